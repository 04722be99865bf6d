#include "busy_workspace.h"
#include "support/shown_values.h"

#include <QMdiSubWindow>
#include <QTreeView>

namespace tolvenar::test {
namespace {

/// An office display of 1024×768.
class SmallDisplay : public BusyWorkspaceTest {
protected:
    void SetUp() override
    {
        windowSize = {1024, 700};
        BusyWorkspaceTest::SetUp();
    }
};

TEST_F(SmallDisplay, EveryScreenShowsItsValuesWholeWithoutScrollingSideways)
{
    switchTo("xianshixs");
    clickRow("tree", 0);
    clickRow("List1", 1);
    ASSERT_EQ(text("xianshixs/Text_w5"), u"230824196608300000"_s);

    for (QMdiSubWindow* each : workspace().subWindowList()) {
        workspace().setActiveSubWindow(each);
        settle();
        const QString name = each->widget()->findChild<ui::Screen*>()->objectName();
        screenshot(qPrintable(u"small-"_s + name));
        EXPECT_THAT(cutsIn(each), testing::IsEmpty()) << name.toStdString();
    }
}

} // namespace
} // namespace tolvenar::test
