#include "ui/screen.h"

#include "ui/overlays.h"

namespace tolvenar::ui {

Screen::Screen(const Context& context, const char* name, QStringView caption) : Panel(context, name)
{
    setWindowTitle(caption.toString());
}

QSize Screen::sizeHint() const
{
    const QSize needed = Panel::sizeHint();
    const int width = std::max(needed.width(), preferredSize_.width());
    // Wrapped notes take fewer lines in a screen that is wider than they would be alone.
    const int height = hasHeightForWidth() ? layout()->totalHeightForWidth(width) : needed.height();
    return {width, std::max(height, preferredSize_.height())};
}

int Screen::heightForWidth(int width) const
{
    // Its scroller takes this for the least height: what can give way up and down does so before
    // the screen scrolls.
    return layout() ? layout()->totalMinimumHeightForWidth(width) : Panel::heightForWidth(width);
}

void Screen::expireWithLayout()
{
    on(&store(), &store::Store::layoutChanged, &Screen::expire);
}

void Screen::expire()
{
    if (std::exchange(expired_, true))
        return;
    expiring();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(false);

    auto* notice = new Overlay(this, "expiredNotice");
    fill(notice,
         Column{
             label(u"员工项目或数据库已经变更，请关闭本窗口后重新打开。"),
             Row{stretch, styled(button(u"关闭", "closeExpired", &Screen::dismiss), Look::Primary), stretch}},
         screenMargin);
    notice->show();
}

} // namespace tolvenar::ui
