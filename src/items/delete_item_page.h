#pragma once

#include "items/item_choice_page.h"

namespace tolvenar::items {

class DeleteItemPage : public ItemChoicePage {
public:
    explicit DeleteItemPage(const ui::Context& context);

private:
    void act(const QString& item) override;
};

} // namespace tolvenar::items
