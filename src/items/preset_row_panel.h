#pragma once

#include "items/item_changes.h"
#include "items/item_name.h"
#include "ui/boxes.h"
#include "ui/controls.h"

namespace tolvenar::items {

struct Preset {
    QStringView name;
    store::ItemKind kind;
};

/// One row of the add-items screen: a tick box and the name, kind and position of the item it stands for.
class PresetRowPanel : public QWidget {
public:
    /// Rows are numbered from 1.
    PresetRowPanel(int number, Preset preset);

    QCheckBox* tickBox() const { return tick_; }
    ui::TextBox* nameBox() const { return name_; }

    /// Nothing unless the row is ticked and has a name.
    std::optional<NewItem> item() const;

    /// Ticks the row and brings its preset back.
    void choose(int position);
    /// Unticks the row and empties it, all but its kind.
    void clear();
    void setKind(store::ItemKind kind) { kind_->setCurrentIndex(int(kind)); }
    /// How much wider the name box would have to be to show the preset name whole; less than 0 to spare.
    int nameShortfall() const;

private:
    Preset preset_;
    QCheckBox* tick_;
    ui::TextBox* name_ = new ui::TextBox("name", longestItemName);
    /// In the order of ItemKind.
    ui::ChoiceBox* kind_ = new ui::ChoiceBox("kind", {u"文本"_s, u"日期"_s, u"多栏"_s});
    QSpinBox* position_ = ui::spinner("position", 0, 30, 0);
};

} // namespace tolvenar::items
