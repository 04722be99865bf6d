/*
 * Builds a screen of three tabs, two for deleting employees and one for the archive, and keeps
 * their contents current. The choosing and archive tabs are refilled when they are opened or
 * clicked again, and a deletion on either of the other two pages refills the choosing list as
 * well.
 */
#include "records/delete_screen.h"

#include "records/archive_page.h"
#include "records/delete_pages.h"

namespace tolvenar::records {

using namespace ui;

DeleteScreen::DeleteScreen(const Context& context) : Screen(context, "shanquxs", u"删除信息资料")
{
    store().photos().zhpshouji();
    auto* choosing = new ChooseToDeletePage(context);
    auto* archive = new ArchivePage(context);
    auto* typing = new TypeToDeletePage(context);
    QTabWidget* frame =
        pages("pages", {{u"选择删除", choosing}, {u"输入删除", typing}, {u"删除资料整理", archive}});
    setBody(Column{heading(u"删除信息资料"), grow(frame)});
    setPreferredSize(720, 540);
    expireWithLayout();
    choosing->setFocus();

    const auto refill = [=](int tab) {
        const QWidget* page = frame->widget(tab);
        // A tab holds the page's parent and not the page itself, hence parentWidget(). The typing
        // tab matches neither test, as it has no list to refill.
        if (page == choosing->parentWidget())
            choosing->refill();
        else if (page == archive->parentWidget())
            archive->refill();
    };
    on(frame, &QTabWidget::currentChanged, refill);
    // currentChanged stays silent when the open tab is clicked again. The test leaves a click on
    // another tab to that signal.
    on(frame, &QTabWidget::tabBarClicked, [=](int tab) {
        if (tab == frame->currentIndex())
            refill(tab);
    });

    const auto catchUp = [this, choosing, typing] {
        choosing->showPlaceholder();
        typing->showPlaceholder();
        choosing->refill();
        store().photos().zhpshouji();
    };
    on(choosing, &DeletePage::deleted, catchUp);
    on(typing, &DeletePage::deleted, catchUp);
}

} // namespace tolvenar::records
