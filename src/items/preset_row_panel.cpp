/*
 * Ties a tick box to the name, kind and position of one item to be added. choose() ticks the row,
 * restores its preset and unlocks the name; clear() does the reverse, and item() turns a ticked,
 * named row into a NewItem.
 */
#include "items/preset_row_panel.h"

#include "ui/layouts.h"

namespace tolvenar::items {

using namespace ui;

PresetRowPanel::PresetRowPanel(int number, Preset preset)
    : preset_(preset), tick_(checkBox(u"项目%1"_s.arg(number), "tick"))
{
    setObjectName(u"row%1"_s.arg(number));
    // Rows line up whether their number has one digit or two.
    tick_->setText(u"项目20"_s);
    // The width has to be taken while the two-digit caption is set, before the row's real caption
    // replaces it.
    tick_->setMinimumWidth(tick_->sizeHint().width());
    tick_->setText(u"项目%1"_s.arg(number));
    // Two characters say each kind.
    kind_->setMinimumContentsLength(2);
    name_->setMinimumWidth(fontMetrics().horizontalAdvance(u'项') * 6);
    name_->setValue(preset.name.toString());
    name_->setReadOnly(true);
    setKind(store::ItemKind::Text);
    position_->setAccessibleName(u"项目%1的位置"_s.arg(number));
    fill(this, Row{tick_, u"名称：", grow(name_), u"类型", kind_, u"位置", position_});
    layout()->setSpacing(spacing / 2 - 1);
}

std::optional<NewItem> PresetRowPanel::item() const
{
    if (!tick_->isChecked() || name_->value().isEmpty())
        return std::nullopt;
    // The last field is the caption with a suffix: row 3 gives 项目3的【名称】.
    return NewItem{name_->value(), store::ItemKind(kind_->currentIndex()), position_->value(),
                   u"%1的【名称】"_s.arg(tick_->text())};
}

int PresetRowPanel::nameShortfall() const
{
    // A name 90 wide in a room of 80 gives 10; in a room of 100 it gives -10.
    return name_->fontMetrics().horizontalAdvance(preset_.name.toString()) - shownText(name_).room.width();
}

void PresetRowPanel::choose(int position)
{
    tick_->setChecked(true);
    name_->setReadOnly(false);
    name_->setValue(preset_.name.toString());
    setKind(preset_.kind);
    position_->setValue(position);
}

void PresetRowPanel::clear()
{
    tick_->setChecked(false);
    name_->setReadOnly(true);
    name_->setValue({});
    position_->setValue(0);
}

} // namespace tolvenar::items
