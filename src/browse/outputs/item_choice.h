#pragma once

#include "store/store.h"

namespace tolvenar::browse {

/// The item choice that the table print remembers.
inline const store::TableId dyzdxc_bc{u"dyzdxc_bc"_s};

inline constexpr int orderNumberWidth = 8;

/// An item that the clerk may tick for an output, beside number and name.
struct ChoiceRow {
    QString item;
    bool isTicked = false;
    QString orderNumber;
};

using ItemChoice = std::vector<ChoiceRow>;

/// Every item but number and name, none ticked.
ItemChoice itemsOnOffer(const dbf::Table& employees);

/// The columns of number, name and the ticked items, these by their order numbers: the empty one, then
/// numbers by value, then any other text. Equal ones stay in item order.
std::vector<int> chosenColumns(const ItemChoice& choice, const dbf::Table& employees);

void rememberChoice(store::Store& store, const ItemChoice& choice);
/// `offer` with the ticks and order numbers last remembered for its items.
ItemChoice withRememberedChoice(store::Store& store, ItemChoice offer);

} // namespace tolvenar::browse
