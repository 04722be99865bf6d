#pragma once

#include "browse/conditions.h"
#include "ui/boxes.h"
#include "ui/date_boxes.h"

namespace tolvenar::browse {

/// One condition: an item, and the text or date wanted in it. Each of the two is disabled, locked or open.
class ConditionRow : public QWidget {
    Q_OBJECT

public:
    ConditionRow(int number, QStringView title);

    Condition condition() const;

    /// Empty and disabled, with these items on offer.
    void reset(const QStringList& items);
    void openItem();
    /// Asks for a value of the item chosen: a text, with the item's values on offer, or a date.
    void openValue(const dbf::Table& employees, QDate today);
    /// What is enabled still shows its value, but can no longer be changed.
    void lock();

signals:
    void itemChosen();
    void valueEntered();
    /// The clerk has picked a text from the list, or typed one and left the box.
    void valueSettled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDateEntry(bool shown);
    void settle();

    ui::ChoiceBox* item_ = new ui::ChoiceBox("item");
    ui::ComboBox* text_ = new ui::ComboBox("value");
    ui::DateSpinners* date_ = new ui::DateSpinners("date", {});
    QWidget* textLine_ = nullptr;
};

} // namespace tolvenar::browse
