#pragma once

#include "ui/boxes.h"
#include "ui/list_view.h"
#include "ui/panel.h"

namespace tolvenar::items {

/// What the rename page and the delete page share: the clerk picks a user item from a list, and one
/// button acts on it. The list follows every change of the layout, the page's own included.
class ItemChoicePage : public ui::Panel {
public:
    /// The page's tab was chosen: the button waits for a fresh pick.
    void enter();

protected:
    /// `verb` is what the page does to an item, and the caption of its button.
    ItemChoicePage(const ui::Context& context, const char* name, QStringView verb, ui::Look look);

    /// `form` places chosenBox().
    void build(QStringView title, const ui::Item& form, QStringView warning);
    ui::TextBox* chosenBox() const { return chosen_; }

    virtual void act(const QString& item) = 0;
    /// An item was picked, or the picked one is no more.
    virtual void choiceChanged(bool /*hasItem*/) {}

private:
    enum class Occasion { Opened, Entered, Changed };

    void showItems(Occasion occasion);
    void choose(int row);
    void catchUp();

    QString verb_;
    QStringList names_;
    ui::ListView* list_ = new ui::ListView("items", {QString()});
    QLabel* count_ = ui::styled(ui::label({}, "count"), ui::Look::Accent);
    ui::TextBox* chosen_ = ui::TextBox::readOnly("chosen");
    QPushButton* button_;
};

} // namespace tolvenar::items
