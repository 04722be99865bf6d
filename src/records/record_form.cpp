/*
 * Builds the form for one employee from five fixed boxes, the boxes that slots_ supplies for
 * further items, and the photo panel. Items without room on the form go to overflow panels opened
 * by buttons. showEmployee() fills everything from a table row and keeps the key in picked_, while
 * record() reads back whatever the boxes hold at that moment. The two keys can therefore differ
 * once the user has typed.
 */
#include "records/record_form.h"

#include "dbf/queries.h"

#include <QKeyEvent>

namespace tolvenar::records {

using namespace ui;

// The photo panel receives number_ and name_, so these must stay declared before photo_ in the
// class: members are initialised in the order of declaration.
RecordForm::RecordForm(const Context& context, const dbf::Table& employees, FormUse use,
                       CameraOpener openCamera)
    : Panel(context), use_(use), number_(new ComboBox("Combo1", employees.column(store::NumberColumn).width,
                                                      dbf::distinctValues(employees, store::NumberColumn))),
      name_(new TextBox("Text1", employees.column(store::NameColumn).width)),
      sex_(new ComboBox("Combo2", employees.column(store::SexColumn).width, sexChoices())),
      ethnicGroup_(new ComboBox("Combo4", employees.column(store::EthnicGroupColumn).width,
                                ethnicGroupChoices(employees))),
      category_(new ComboBox("Combo3", employees.column(store::CategoryColumn).width,
                             categoryChoices(employees, use))),
      slots_(employees, clock()), photo_(new PhotoPanel(context, number_, name_, std::move(openCamera)))
{
    for (ComboBox* box : {number_, ethnicGroup_, category_})
        box->learning();
    // The choices are worked out when a box is entered, not now, so they follow later changes to
    // the table. The slot is captured by value because the handler outlives the loop.
    for (const auto& slot : slots_.textSlots())
        on(slot.box, &ChoiceBox::entered, [this, slot] { offerChoices(slot.item, slot.box); });

    setBody(Row{grow(card(Column{lineBoxes(), separator(), grow(memoBoxes())})), card(photo_)});
}

Item RecordForm::lineBoxes()
{
    std::vector<Field> fields{{u"员工编号：", number_},
                              {u"姓  名：", name_},
                              {u"性别：", sex_},
                              {u"民族：", ethnicGroup_},
                              {u"员工类别：", category_}};
    std::ranges::copy(slots_.onForm().lines, std::back_inserter(fields));
    if (const std::vector<Field>& more = slots_.inOverflow().lines; !more.empty()) {
        // A single further box gets one column, two or more get two. With none, neither panel nor
        // button is made.
        auto* panel =
            new OverflowPanel(this, "Cont_gdzdy1", "Command_gdzdy1", Form(more.size() > 1 ? 2 : 1, more));
        panel->moreButton()->setToolTip(u"执行后打开更多的自定义操作窗口（单栏）"_s);
        // In the place after the last box, where it takes no room from the boxes.
        fields.push_back({label(), aligned(overflowButton(panel), Qt::AlignRight | Qt::AlignVCenter)});
    }
    // On a small display two boxes a row, rather than three too narrow for an ID number.
    return new FlowingForm(3, fields, number_->widthForDigits(idNumberDigits));
}

Item RecordForm::memoBoxes()
{
    // Never more columns than memos: with a limit of 2, one memo has the full width, and three
    // memos take two rows.
    const auto grid = [](const std::vector<Item>& memos, int mostColumns) {
        return Grid(std::min(mostColumns, int(memos.size())), memos);
    };
    const Grid boxes = grid(slots_.onForm().memos, 2);

    const std::vector<Item>& more = slots_.inOverflow().memos;
    if (more.empty())
        return boxes;
    QPushButton* button =
        overflowButton(new OverflowPanel(this, "Cont_dlzdy1", "Command_dl1", grid(more, 3)));
    return Row{grow(boxes), aligned(button, Qt::AlignBottom)};
}

QPushButton* RecordForm::overflowButton(OverflowPanel* panel)
{
    // The list serves the click handler below and reset(), which hides every panel in it.
    overflowPanels_.push_back(panel);
    // Each panel would hide the other.
    on(panel->moreButton(), &QPushButton::clicked, [this, panel] {
        for (OverflowPanel* other : overflowPanels_)
            other->setVisible(other == panel);
    });
    return styled(panel->moreButton(), Look::Compact);
}

void RecordForm::offerChoices(const QString& item, ComboBox* box)
{
    const dbf::Table employees = store().employees();
    // The focus can pass through here while a screen whose item has just gone is being locked.
    const std::optional<int> column = employees.findColumn(item);
    if (!column)
        return;
    // When adding, some boxes list every value of the column. Otherwise the choices may depend on
    // the picked employee, whose row is looked up by key because row numbers from showEmployee()
    // may belong to an earlier table. Without a picked employee no row is passed.
    if (use_ == FormUse::Add && slots_.listsEveryValue(box))
        box->setChoices(allItemChoices(employees, *column));
    else
        box->setChoices(
            itemChoices(employees, *column, picked_ ? picked_->firstRowIn(employees) : std::nullopt));
}

EmployeeRecord RecordForm::record() const
{
    // Takes the texts as typed and checks nothing. The three fixed items go in under their column
    // names, then slots_ adds its own.
    EmployeeRecord record{number_->value(),
                          name_->value(),
                          {{u"性别"_s, sex_->value()},
                           {u"民族"_s, ethnicGroup_->value()},
                           {u"员工类别"_s, category_->value()}}};
    slots_.readInto(record);
    return record;
}

void RecordForm::showEmployee(const dbf::Table& employees, int row)
{
    // Set before the boxes, as number, name and photo are all taken from it. The previous key is
    // replaced.
    picked_.emplace(employees, row);
    number_->setValue(picked_->number());
    name_->setValue(picked_->name());
    sex_->setValue(employees.text(row, store::SexColumn));
    ethnicGroup_->setValue(employees.text(row, store::EthnicGroupColumn));
    category_->setValue(employees.text(row, store::CategoryColumn));
    slots_.show(employees, row);
    photo_->showPhotoOf(*picked_);
}

// Leaves the dates, the photo and picked_ as they are; reset() goes further and clears the dates
// too.
void RecordForm::clearTexts()
{
    name_->setValue({});
    for (ComboBox* box : {number_, sex_, ethnicGroup_, category_})
        box->setValue({});
    slots_.clearTexts();
}

void RecordForm::reset()
{
    clearTexts();
    slots_.clearDates();
    // A panel left open would otherwise cover the form for the next employee.
    for (OverflowPanel* panel : overflowPanels_)
        panel->hide();
    // Without this the button could still wait for a picture of the previous employee.
    photo_->resetCameraButton();
}

void RecordForm::setReadOnly(bool readOnly)
{
    name_->setReadOnly(readOnly);
    for (ComboBox* box : {number_, sex_, ethnicGroup_, category_})
        box->setReadOnly(readOnly);
    // The photo buttons are not touched here; they have their own setters in PhotoPanel.
    slots_.setReadOnly(readOnly);
}

void RecordForm::keyPressEvent(QKeyEvent* event)
{
    // Qt passes a key on to the form only if the focused box left it unhandled, so a box that uses
    // Enter for its own line breaks keeps it. Key_Enter is the one on the keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        focusNextChild();
    else
        Panel::keyPressEvent(event);
}

} // namespace tolvenar::records
