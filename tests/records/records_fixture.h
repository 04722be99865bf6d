/*
 * Common ground for the tests of employee records: a sample store with its media, and short ways
 * to read lists, stored values and photo files. stored() reads the disk and meanwhile() writes to
 * it, both past the open screen.
 */
#pragma once

#include "app/media.h"
#include "store/transaction.h"
#include "support/readers.h"
#include "support/screen_fixture.h"
#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/photo_view.h"

#include <QFileInfo>

namespace tolvenar::test {

class RecordsTest : public ScreenTest {
protected:
    void useSampleWithMedia()
    {
        useSample();
        app::layDownMedia(store());
    }

    /// One employee's value, as the next run of the program would read it. Rows count from 0.
    QString stored(int row, QStringView item)
    {
        // A row past the end gives an empty text, just like an empty value.
        return valuesOf(onDisk(store::tables::qirnxszk), item).value(row);
    }
    QStringList secondOpinion(const store::TableId& id, int row)
    {
        // Records start at index 1 in what dbfread() returns, hence row + 1.
        return dbfread(store().path(id.tableFile())).value(row + 1);
    }

    /// As another screen would, while ours is open.
    void meanwhile(const std::function<void(dbf::Table& employees)>& change)
    {
        store::Transaction transaction(store());
        change(transaction.edit(store::tables::qirnxszk));
        transaction.commit();
    }

    /// A list's rows, each as its cells joined by blanks.
    QStringList listed(const char* name)
    {
        const QAbstractItemModel* model = find<QAbstractItemView>(name)->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells.append(model->index(row, column).data().toString());
            rows.append(cells.join(u' '));
        }
        return rows;
    }

    // Format and path are given apart, so a file can bear an extension that belies its content.
    static QString writePicture(const QString& path, const char* format, QColor color = {0x7F, 0xA8, 0xD8})
    {
        QImage picture(120, 160, QImage::Format_RGB32);
        picture.fill(color);
        writeFile(path, {});
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }
    // An empty name gives the folder itself, on which photoFiles() relies.
    QString photoPath(QStringView file) const { return u"%1/zhaopian/%2"_s.arg(root(), file); }
    QStringList photoFiles() const { return filesIn(photoPath({})); }
    QString photoShown() { return QFileInfo(find<ui::PhotoView>("photo")->path()).fileName(); }

    const QString placeholder = u"WUZHAOPIAN.JPG"_s;
};

// An empty text gives one empty word, not an empty list.
inline QStringList words(const QString& text)
{
    return text.split(u' ');
}

} // namespace tolvenar::test
