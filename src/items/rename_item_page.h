/*
 * Adds a box for the new name to the item choice page and fills in its two hooks.
 */
#pragma once

#include "items/item_choice_page.h"
#include "items/item_name.h"

namespace tolvenar::items {

class RenameItemPage : public ItemChoicePage {
public:
    explicit RenameItemPage(const ui::Context& context);

private:
    void act(const QString& item) override;
    void choiceChanged(bool hasItem) override;

    ui::TextBox* newName_ = new ui::TextBox("newName", longestItemName);
};

} // namespace tolvenar::items
