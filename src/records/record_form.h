#pragma once

#include "records/choice_lists.h"
#include "records/item_slots.h"
#include "records/photo_panel.h"
#include "ui/overlays.h"

namespace tolvenar::records {

/// What a screen flashes while it reads the employees.
inline const QString loadingText = u"正在载入员工数据资料，请等待........"_s;

/// One employee's items and photo, as the add and the modify screen show them. Enter, like Tab, moves
/// on from a single-line box.
class RecordForm : public ui::Panel {
public:
    RecordForm(const ui::Context& context, const dbf::Table& employees, FormUse use, CameraOpener openCamera);

    ui::ComboBox* numberBox() const { return number_; }
    ui::TextBox* nameBox() const { return name_; }
    ui::ComboBox* categoryBox() const { return category_; }
    PhotoPanel* photo() const { return photo_; }

    EmployeeRecord record() const;
    void showEmployee(const dbf::Table& employees, int row);
    /// The key of the employee shown last, whatever has been typed since.
    const std::optional<store::EmployeeKey>& pickedKey() const { return picked_; }

    void clearTexts();
    /// Ready for the next employee. The photo stays.
    void reset();
    void setReadOnly(bool readOnly);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::Item lineBoxes();
    ui::Item memoBoxes();
    /// The button that opens the panel, which closes the other panel.
    QPushButton* overflowButton(ui::OverflowPanel* panel);
    void offerChoices(const QString& item, ui::ComboBox* box);

    FormUse use_;
    ui::ComboBox* number_;
    ui::TextBox* name_;
    ui::ComboBox* sex_;
    ui::ComboBox* ethnicGroup_;
    ui::ComboBox* category_;
    ItemSlots slots_;
    PhotoPanel* photo_;
    std::vector<ui::OverflowPanel*> overflowPanels_;
    std::optional<store::EmployeeKey> picked_;
};

} // namespace tolvenar::records
