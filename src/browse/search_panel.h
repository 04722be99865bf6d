#pragma once

#include "browse/search.h"
#include "ui/boxes.h"
#include "ui/date_boxes.h"
#include "ui/panel.h"

namespace tolvenar::browse {

/// Where the clerk completes the search that a node of the tree has begun.
class SearchPanel : public ui::Panel {
    Q_OBJECT

public:
    explicit SearchPanel(const ui::Context& context);

    /// The search's item must be one of the employee table's.
    void begin(const Search& search);

signals:
    void confirmed(const tolvenar::browse::Query& query);

private:
    QWidget* datePart();
    void presetDateParts(bool birthdays);
    void wholeDateClicked(bool ticked);
    void datePartClicked(bool ticked);
    void pair(const ui::ComboBox* from, int fromColumn, ui::ComboBox* to, int toColumn);
    void confirm();

    /// The pending search.
    Search xs_tiaojian{};

    QLabel* prompt_ = ui::label({}, "Label_name");
    ui::ComboBox* value_ = new ui::ComboBox("Combo1");
    QLabel* namePrompt_ = ui::label(u"请选择或输入您要浏览的【姓名】：", "Label1");
    ui::ComboBox* name_ = new ui::ComboBox("Combo2");

    QWidget* datePart_ = nullptr;
    QLabel* datePrompt_ = ui::label({}, "Label1");
    ui::DatePicker* date_ = new ui::DatePicker("date", clock().today());
    QCheckBox* wholeDate_ = ui::checkBox(u"按年月日", "wholeDate");
    QCheckBox* byYear_ = ui::checkBox(u"按年", "byYear");
    QCheckBox* byMonth_ = ui::checkBox(u"按月", "byMonth");
    QCheckBox* byDay_ = ui::checkBox(u"按日", "byDay");
};

} // namespace tolvenar::browse
