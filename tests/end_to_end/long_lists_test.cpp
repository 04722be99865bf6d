#include "busy_workspace.h"
#include "support/cut_cells.h"
#include "ui/boxes.h"

#include <QAbstractItemView>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace tolvenar::test {
namespace {

/// Twenty items named with all that a name may hold, ten of Chinese characters and ten of Latin letters
/// without a space, and values of all the 60 bytes that a text item holds, on a display of 1366×768 and
/// of 1024×768: every list that names the items shows each name whole, and every drop-down's list too.
class LongLists : public BusyWorkspaceTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        windowSize = {GetParam(), 700};
        BusyWorkspaceTest::SetUp();
    }

    void adaptSample() override
    {
        dbf::Columns items;
        for (const QString& name : names())
            items.push_back(store::itemColumn(name, store::ItemKind::Text));
        addItems(items);
        store::Transaction transaction(store());
        dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
        for (int row = 0; row < employees.rowCount(); ++row) {
            for (const QString& name : names())
                employees.setText(row, employees.columnIndex(name), value(row));
        }
        transaction.commit();
    }

    static QStringList names()
    {
        QStringList names;
        for (const QChar first : QStringView(u"甲乙丙丁戊己庚辛壬癸"))
            names.append(first + u"类岗位技能鉴定结果与年度考核综合评定等级说明书及其全部附件"_s);
        for (char16_t first = u'A'; first < u'A' + 10; ++first)
            names.append(first + u"BCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH"_s);
        return names;
    }

    static QString value(int row)
    {
        return row % 2 == 0 ? u"新疆维吾尔自治区伊犁哈萨克自治州察布查尔锡伯自治县一号大街东"_s
                            : u"ZHANGSANFENG.WORKSHOP-ASSEMBLY@EXAMPLE-MACHINERY-FACTORY.CN"_s;
    }

    /// The lists that name items: the browse tree, the item grids and lists, and the item order.
    static bool namesItems(const QAbstractItemView* view)
    {
        static const QStringList lists{u"tree"_s, u"items"_s, u"current"_s, u"chosen"_s};
        return lists.contains(view->objectName());
    }
};

TEST_P(LongLists, EveryListOfItemsAndEveryDropDownShowsTheNamesWhole)
{
    for (QMdiSubWindow* each : workspace().subWindowList()) {
        workspace().setActiveSubWindow(each);
        settle();
        const QString screen = each->widget()->findChild<ui::Screen*>()->objectName();
        for (QAbstractItemView* view : each->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !namesItems(view))
                continue;
            view->scrollToBottom();
            settle();
            EXPECT_THAT(cutCells(view), testing::IsEmpty())
                << (screen + u'/' + view->objectName()).toStdString();
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << screen.toStdString();
        }
        for (ui::ChoiceBox* box : each->findChildren<ui::ChoiceBox*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || box->count() == 0)
                continue;
            box->showPopup();
            const QAbstractItemView* list = box->view();
            int widest = 0;
            for (int row = 0; row < std::min(box->count(), 200); ++row)
                widest = std::max(widest, list->sizeHintForIndex(list->model()->index(row, 0)).width());
            EXPECT_GE(list->viewport()->width(), widest) << (screen + u'/' + box->objectName()).toStdString();
            box->hidePopup();
        }
        screenshot(qPrintable(u"lists-%1-%2"_s.arg(GetParam()).arg(screen)));
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, LongLists, testing::Values(1366, 1024));

} // namespace
} // namespace tolvenar::test
