/*
 * Prepares the sample data, a unit name and, on request, a changed value or a photo for the tests
 * of what the browse screen puts out. Tests change the data first and then call browse().
 */
#pragma once

#include "browse/browse_screen.h"
#include "support/screen_fixture.h"

#include <QPainter>

namespace tolvenar::test {

/// The browse screen on the sample data, whose first employee is 徐强, number 000001.
class OutputsTest : public ScreenTest {
protected:
    void SetUp() override
    {
        useSample();
        settings().setUnit({u"青山机械厂"_s});
    }

    void browse() { open<browse::BrowseScreen>(); }

    void setFirstEmployee(QStringView item, QStringView value)
    {
        store::Transaction transaction(store());
        dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
        // The column is looked up by name, so an item that a test adds must be in the table before
        // its value is set.
        employees.setText(0, employees.columnIndex(item), value);
        transaction.commit();
    }

    void givePhotoToFirstEmployee()
    {
        QImage image(600, 800, QImage::Format_RGB32);
        image.fill(0x438EDB);
        QPainter painter(&image);
        painter.setBrush(QColor(0xE8C3A0));
        painter.drawEllipse(QPoint(300, 330), 160, 160);
        painter.setBrush(Qt::darkGray);
        painter.drawEllipse(QPoint(300, 820), 280, 300);
        // QImage::save does not create folders, so the folder has to be there first.
        QDir().mkpath(store().path(store::photoFolder));
        ASSERT_TRUE(image.save(store().path(u"zhaopian/徐强_000001.jpg"_s)));
        // Runs after the file is saved, so that the store's photos take it in.
        store().photos().zhpshouji();
    }

    // Needs at least one earlier printout, since last() must not be called on an empty list.
    Pdf lastPrint() { return desk.printouts.last().read(); }
};

} // namespace tolvenar::test
