/*
 * Declares the page that archives a chosen year and brings it back, with its controls as members.
 */
#pragma once

#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::docreg {

class ArchivePage : public ui::Panel {
public:
    explicit ArchivePage(const ui::Context& context);

    void load();

private:
    int chosenYear() const;
    void choose(int row);
    void archive();
    void bringBack();

    // The controls exist before the constructor's body runs, which places them in the layout and
    // connects the list.
    ui::ListView* years_ = new ui::ListView("years", {QString()});
    ui::TextBox* chosen_ = ui::TextBox::readOnly("chosenYear");
    QPushButton* archiveButton_ = button(u"归档", "archive", &ArchivePage::archive);
    QPushButton* bringBackButton_ = button(u"调档", "bringBack", &ArchivePage::bringBack);
};

} // namespace tolvenar::docreg
