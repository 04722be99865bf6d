/*
 * Connects the condition panel to the selection of the frame: changing a condition suspends what
 * is shown, confirming selects anew, and a gap or a restart clears the list. The connections
 * precede layOut, which already shows everybody.
 */
#include "browse/condition_screen.h"

#include "browse/condition_panel.h"
#include "browse/outputs/output_buttons.h"

namespace tolvenar::browse {

ConditionScreen::ConditionScreen(const ui::Context& context)
    : BrowseFrame(context, {"xsdtjxs", u"多条件浏览资料", u"执行后打开更多的自定义操作窗口（单栏）"})
{
    auto* panel = new ConditionPanel(context);
    on(panel, &ConditionPanel::changing, &ConditionScreen::suspend);
    on(panel, &ConditionPanel::confirmed, &ConditionScreen::select);
    on(panel, &ConditionPanel::incomplete, &ConditionScreen::showIncomplete);
    on(panel, &ConditionPanel::restarted, &ConditionScreen::restart);
    addOutputs(context, *this, u"您确定将浏览结果按表格格式进行打印吗？");
    layOut(panel);
    panel->setFocus();
}

void ConditionScreen::showIncomplete()
{
    suspend();
    emptyList();
    // The message stands where the condition line would.
    setConditionLine(u"系统没有您要浏览的资料！"_s);
}

void ConditionScreen::restart()
{
    blank();
    setConditionLine({});
}

} // namespace tolvenar::browse
