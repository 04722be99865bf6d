/*
 * Gives the browse tests their ways to read and work the active screen: its list, its tree, its
 * photos and the tables behind them. Widgets are looked up by name on every call, so the helpers
 * work on whichever screen is in front. Those that click or open nodes end with settle(), which
 * lets the screen catch up before the caller looks at it.
 */
#pragma once

#include "browse/browse_screen.h"
#include "browse/condition_screen.h"
#include "support/screen_fixture.h"
#include "ui/list_view.h"
#include "ui/photo_view.h"

#include <QTest>
#include <QTreeView>

namespace tolvenar::test {

class BrowseTest : public ScreenTest {
protected:
    /// The names in the active screen's list, separated by blanks.
    QString listed()
    {
        const auto* list = find<ui::ListView>("List1");
        QStringList names;
        for (int row = 0; row < list->rowCount(); ++row)
            names.append(list->text(row));
        return names.join(u' ');
    }

    /// A node of the tree by its captions, separated by "/"; the nodes above it are opened.
    QModelIndex node(QStringView path)
    {
        auto* tree = find<QTreeView>("tree");
        QModelIndex index;
        for (const QStringView caption : path.split(u'/')) {
            // The invalid index of the first round stands for the root. For "A/B" that round finds
            // A at the top level; the second opens A and searches its children, which may only
            // appear once the node is open and the screen has settled.
            tree->expand(index);
            settle();
            const QModelIndex first = tree->model()->index(0, 0, index);
            index = tree->model()
                        ->match(first, Qt::DisplayRole, caption.toString(), 1, Qt::MatchExactly)
                        .value(0);
            // Either the node has no children or none has exactly this caption.
            if (!first.isValid() || !index.isValid())
                throw Failure(u"no node "_s + path.toString());
        }
        return index;
    }

    void clickNode(QStringView path)
    {
        const QModelIndex index = node(path);
        auto* tree = find<QTreeView>("tree");
        // A row outside the visible part could not be hit, so it is scrolled into view before its
        // position is read.
        tree->scrollTo(index);
        const QRect row = tree->visualRect(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, {row.left() + 30, row.center().y()});
        settle();
    }

    void doubleClick(const char* name)
    {
        QWidget* widget = find(name);
        // A scroll area takes its mouse events on the viewport, so a double click on the area
        // itself would miss the content.
        const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        QTest::mouseDClick(area ? area->viewport() : widget, Qt::LeftButton);
        settle();
    }

    /// Returns the photo's path.
    QString addPhoto(const QString& fileName)
    {
        QImage photo(300, 400, QImage::Format_RGB32);
        photo.fill(QColor(0x6C, 0x9B, 0xD2));
        // QImage::save() makes no folders, and a fresh store may not have this one.
        QDir().mkpath(store().path(store::photoFolder));
        const QString path = store().path(store::photoFolder) + u'/' + fileName;
        photo.save(path);
        return path;
    }
    QString pictureIn(const char* name) { return find<ui::PhotoView>(name)->path(); }

    /// Drops an item from the employee table, as another screen would.
    void dropItem(QStringView name)
    {
        // Both tables lose the column in one transaction, so they can't be left with different
        // columns. The position is looked up in each table separately, and the name must exist in
        // both.
        store::Transaction transaction(store());
        for (const store::TableId& id : {store::tables::qirnxszk, store::tables::qirn_llzk}) {
            dbf::Table& table = transaction.edit(id);
            dbf::Columns columns = table.columns();
            columns.erase(columns.begin() + table.columnIndex(name));
            table = table.withColumns(columns);
        }
        transaction.commit();
    }
};

} // namespace tolvenar::test
