#pragma once

#include "records/item_date_picker.h"
#include "ui/boxes.h"
#include "ui/panel.h"

namespace tolvenar::records {

/// The one value that the item-by-item editor gives to everybody it lists.
class UniformPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit UniformPanel(const ui::Context& context);

    /// Empty and unticked, for an item of this kind.
    void reset(store::ItemKind kind);
    /// A date comes as 2014.10.08.
    QString value() const;
    /// Lets the clerk read a memo whole, and start from it.
    void showMemo(const QString& memo) { text_->setValue(memo); }

signals:
    void assignRequested();

private:
    bool takesDate() const { return wanted_->isChecked() && kind_ == store::ItemKind::Date; }
    void showEntry();

    store::ItemKind kind_ = store::ItemKind::Text;
    QCheckBox* wanted_ = ui::checkBox(u"统一赋值", "uniform");
    ui::MemoBox* text_ = new ui::MemoBox("uniformText");
    ItemDatePicker* date_ = new ItemDatePicker("uniformDate", clock());
    QPushButton* assign_ = button(u"确定赋值", "assign", &UniformPanel::assignRequested);
};

} // namespace tolvenar::records
