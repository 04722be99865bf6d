#include "busy_workspace.h"
#include "support/shown_values.h"

#include <QMdiSubWindow>
#include <QTreeView>

namespace tolvenar::test {
namespace {

/// Every screen open, each looked through for what a clerk could not read whole.
class EveryScreenTest : public BusyWorkspaceTest {
protected:
    void expectEveryScreenWhole(const QString& pictures)
    {
        for (QMdiSubWindow* each : workspace().subWindowList()) {
            workspace().setActiveSubWindow(each);
            settle();
            const QString name = each->widget()->findChild<ui::Screen*>()->objectName();
            screenshot(qPrintable(pictures + name));
            EXPECT_THAT(cutsIn(each), testing::IsEmpty()) << name.toStdString();
        }
    }
};

/// An office display of 1024×768.
class SmallDisplay : public EveryScreenTest {
protected:
    void SetUp() override
    {
        windowSize = {1024, 700};
        EveryScreenTest::SetUp();
    }
};

TEST_F(SmallDisplay, EveryScreenShowsItsValuesWholeWithoutScrollingSideways)
{
    switchTo("xianshixs");
    clickRow("tree", 0);
    clickRow("List1", 1);
    ASSERT_EQ(text("xianshixs/Text_w5"), u"230824196608300000"_s);
    expectEveryScreenWhole(u"small-"_s);
}

/// Three items that the clerk named with all the 30 characters that a name may have, and values of all
/// the 60 bytes that a text item holds, on a display of 1366×768 and of 1024×768.
class LongNames : public EveryScreenTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        windowSize = {GetParam(), 700};
        EveryScreenTest::SetUp();
    }

    void adaptSample() override
    {
        dbf::Columns items;
        for (const QString& name : longItems)
            items.push_back(store::itemColumn(name, store::ItemKind::Text));
        addItems(items);
        addEmployee(u"2026000001", u"欧阳娜仁其木格", {{u"身份证号码", u"419003196505120000"}});

        store::Transaction transaction(store());
        dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
        for (int row = 0; row < employees.rowCount(); ++row) {
            for (const auto& [item, value] : longValues)
                employees.setText(row, employees.columnIndex(item), value);
        }
        transaction.commit();
    }

    static inline const QString longItems[] = {
        u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字"_s,
        u"乙类岗位技能鉴定结果与年度考核综合评定等级说明书及其全部附件"_s,
        u"丙种特殊工种上岗资格证书编号及发证机关全称登记表格的备注栏目"_s,
    };
    static inline const std::pair<QString, QString> longValues[] = {
        {u"籍贯"_s, u"内蒙古自治区呼伦贝尔市鄂温克族自治旗巴彦托海镇一街十八号大院"_s},
        {u"工作单位"_s, u"黑龙江省佳木斯市友谊县友谊镇兴隆工业园区第二十四号厂第四车间"_s},
        {u"单位地址"_s, u"新疆维吾尔自治区伊犁哈萨克自治州察布查尔锡伯自治县一号大街东"_s},
        {longItems[0], u"甲级"_s},
        {longItems[2], u"丙字第2026000001号"_s},
    };
};

TEST_P(LongNames, EveryScreenShowsTheirNamesAndValuesWholeWithoutScrollingSideways)
{
    switchTo("xianshixs");
    clickRow("tree", 0);
    clickEntry("List1", u"欧阳娜仁其木格");
    EXPECT_EQ(text("Text19"), u"2026000001"_s);
    switchTo("xsdtjxs");
    click("restart");
    pick("condition1/item", u"员工编号");
    type("condition1/value", u"2026000001");
    click("confirm");
    EXPECT_EQ(text("Text19"), u"2026000001"_s);
    expectEveryScreenWhole(u"long-%1-"_s.arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Displays, LongNames, testing::Values(1366, 1024));

} // namespace
} // namespace tolvenar::test
