#include "busy_workspace.h"
#include "support/shown_values.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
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

/// Twenty items that the clerk named with all the room that a name has, 30 Chinese characters or 60 Latin
/// letters without a blank, and values of all the 60 bytes that a text item holds, on a display of 1366×768
/// and of 1024×768. One of them is the transfer item.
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
        for (const auto& [name, kind] : longItems)
            items.push_back(store::itemColumn(name, kind));
        addItems(items);
        addEmployee(u"2026000001", u"欧阳娜仁其木格", {{u"身份证号码", u"419003196505120000"}});

        store::Transaction transaction(store());
        dbf::Table& employees = transaction.edit(store::tables::qirnxszk);
        for (int row = 0; row < employees.rowCount(); ++row) {
            for (const auto& [item, value] : longValues)
                employees.setText(row, employees.columnIndex(item), value);
        }
        transaction.commit();
        settings().setPostItem(longItems[0].first);
    }

    /// Latin names alike but for two letters, so that only the whole name tells them apart.
    static QString latinName(QStringView differing)
    {
        const QString name = u"QualificationAssessmentCommitteeReviewOpinionRecord"_s + differing.toString();
        return name + QString(60 - name.size(), u'Z');
    }

    /// Each Chinese name and after it a Latin one of the same kind.
    static std::vector<std::pair<QString, store::ItemKind>> longItemsOf()
    {
        using Kind = store::ItemKind;
        const struct {
            QString chinese;
            QStringView latin;
            Kind kind;
        } pairs[] = {
            {u"甲级职称评定委员会最近一次评审意见及其书面整理的记录说明文字"_s, u"Ab", Kind::Text},
            {u"乙类岗位技能鉴定结果与年度考核综合评定等级说明书及其全部附件"_s, u"Cd", Kind::Text},
            {u"丙种特殊工种上岗资格证书编号及发证机关全称登记表格的备注栏目"_s, u"Ef", Kind::Text},
            {u"丁等安全生产责任事故调查处理结论及整改措施落实情况的书面说明"_s, u"Gh", Kind::Text},
            {u"戊级继续教育培训学时登记与学分认定结果的汇总说明及其备查材料"_s, u"Ij", Kind::Text},
            {u"己类专业技术人员职业资格证书取得时间与发证单位全称的登记事项"_s, u"Kl", Kind::Date},
            {u"庚种外派驻外工作经历及驻在国家和地区名称与任职时间的说明记录"_s, u"Mn", Kind::Text},
            {u"辛等奖励与惩处情况记录及批准机关名称和文件编号的登记备查事项"_s, u"Op", Kind::Text},
            {u"壬级个人重大事项报告内容及组织审核意见与处理结果的记录和说明"_s, u"Qr", Kind::Memo},
            {u"癸类家庭主要成员及重要社会关系的姓名工作单位和职务的登记说明"_s, u"St", Kind::Memo},
        };
        std::vector<std::pair<QString, store::ItemKind>> items;
        for (const auto& [chinese, latin, kind] : pairs) {
            items.emplace_back(chinese, kind);
            items.emplace_back(latinName(latin), kind);
        }
        return items;
    }
    static inline const std::vector<std::pair<QString, store::ItemKind>> longItems = longItemsOf();
    static inline const QString chineseValues[] = {
        u"内蒙古自治区呼伦贝尔市鄂温克族自治旗巴彦托海镇一街十八号大院"_s,
        u"黑龙江省佳木斯市友谊县友谊镇兴隆工业园区第二十四号厂第四车间"_s,
        u"新疆维吾尔自治区伊犁哈萨克自治州察布查尔锡伯自治县一号大街东"_s,
        u"高级工程师评审委员会第二十六次会议上一致通过并报上级部门备案"_s,
        u"值4北京市海淀区中关村南大街甲十二号院三号楼二单元五层东户101"_s,
    };
    static inline const QString latinValues[] = {
        u"ouyang.narenqimuge.personnel-records.office@mail.example.com"_s,
        u"HEILONGJIANGJIAMUSIYOUYIXIANYOUYIZHENXINGLONGGONGYEYUANQU024"_s,
    };

    /// Three addresses of the sample and every long text item hold all the bytes that they may.
    static std::vector<std::pair<QString, QString>> longValuesOf()
    {
        std::vector<std::pair<QString, QString>> values{{u"籍贯"_s, chineseValues[0]},
                                                        {u"工作单位"_s, chineseValues[1]},
                                                        {u"单位地址"_s, chineseValues[2]}};
        int chinese = 3;
        int latin = 0;
        for (const auto& [name, kind] : longItems) {
            if (kind != store::ItemKind::Text)
                continue;
            if (name.front().unicode() < 0x80)
                values.emplace_back(name, latinValues[latin++ % std::size(latinValues)]);
            else
                values.emplace_back(name, chineseValues[chinese++ % std::size(chineseValues)]);
        }
        values.emplace_back(longItems[4].first, u"丙字第2026000001号"_s);
        return values;
    }
    static inline const std::vector<std::pair<QString, QString>> longValues = longValuesOf();

    /// Opens each 更多 panel of the screen in turn, and looks through it.
    void expectOverflowsWhole(const char* screen, const QString& pictures)
    {
        switchTo(screen);
        QWidget* const shown = workspace().activeSubWindow();
        for (const auto& [more, panelName] :
             {std::pair{"Command_gdzdy1", u"Cont_gdzdy1"}, {"Command_dl1", u"Cont_dlzdy1"}}) {
            auto* button = shown->findChild<QPushButton*>(QString::fromUtf8(more));
            if (!button || !button->isVisible())
                continue;
            button->click();
            settle();
            screenshot(
                qPrintable(u"%1%2-%3"_s.arg(pictures, QString::fromUtf8(screen), QString::fromUtf8(more))));
            EXPECT_THAT(cutsIn(shown), testing::IsEmpty()) << screen << " " << more;
            for (auto* panel : shown->findChildren<QWidget*>(QString::fromUtf16(panelName))) {
                for (auto* back : panel->findChildren<QPushButton*>()) {
                    if (panel->isVisible() && back->text() == u"返回")
                        back->click();
                }
            }
        }
    }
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
    // The pointer over the slideshow's hot zone shows every item of the employee on show.
    switchTo("huandpll");
    QEvent entering(QEvent::Enter);
    QApplication::sendEvent(find("detailsZone"), &entering);
    ASSERT_TRUE(find("details")->isVisible());
    expectEveryScreenWhole(u"long-%1-"_s.arg(GetParam()));
    for (const char* screen : {"xianshixs", "xsdtjxs", "zhuijiaxs", "xiugaixs"})
        expectOverflowsWhole(screen, u"long-%1-"_s.arg(GetParam()));

    // A memo of a long Latin name, in the memo viewer.
    switchTo("xianshixs");
    click("xianshixs/Command_dl1");
    QTest::mouseDClick(find<QPlainTextEdit>("Cont_dlzdy1/Edit2")->viewport(), Qt::LeftButton);
    settle();
    EXPECT_EQ(text("ygllmdy/heading").toUpper(), longItems[17].first.toUpper());
    screenshot(qPrintable(u"long-%1-ygllmdy-latin"_s.arg(GetParam())));
    EXPECT_THAT(cutsIn(workspace().activeSubWindow()), testing::IsEmpty());

    // The transfers of the employee on record, each under the long transfer item.
    switchTo("yglgjilu");
    showPage(u"员工调岗情况浏览");
    clickEntry("browsing/employees", u"000010");
    EXPECT_EQ(text("browsing/name"), u"胡明超"_s);
    screenshot(qPrintable(u"long-%1-yglgjilu-browsing"_s.arg(GetParam())));
    EXPECT_THAT(cutsIn(workspace().activeSubWindow()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Displays, LongNames, testing::Values(1366, 1024));

} // namespace
} // namespace tolvenar::test
