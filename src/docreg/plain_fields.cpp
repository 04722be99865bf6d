/*
 * Implements the slip fields that consist of a single box and carry one column between that box
 * and a Document. display() copies the column into the box, and read() writes the box back to the
 * same column. clear() and takeDefaults() prepare a field for a new document; a blank text setting
 * leaves the box as it is. DateField also remembers the date last shown, because read() judges the
 * spinners against it, and ChoiceField manages a list of choices besides its value.
 */
#include "docreg/plain_fields.h"

#include "dbf/queries.h"
#include "ui/layouts.h"
#include "ui/style_sheet.h"

#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace tolvenar::docreg {

using namespace ui;

namespace {

void placeInCell(QWidget* box, SlipField* cell)
{
    constexpr int cellMargin = 2;
    fill(cell, Row{grow(box)}, cellMargin);
    cell->setFocusProxy(box);
}

QString defaultOf(DefaultText text, const SlipDefaults& defaults)
{
    // A field without a default has a null member pointer, which must not be dereferenced; it
    // counts as a blank setting.
    return text ? defaults.basic.*text : QString();
}

} // namespace

DateSpinners* numberedSpinners(int firstNumber, QDate date)
{
    auto* spinners = new DateSpinners("", date);
    for (int number = firstNumber; QSpinBox * box : {spinners->year(), spinners->month(), spinners->day()}) {
        // With a firstNumber of 4, year, month and day become Spinner4, Spinner5 and Spinner6.
        box->setObjectName(u"Spinner%1"_s.arg(number++));
        box->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    return spinners;
}

DateField::DateField(QStringView column, int firstSpinner, int daysFromToday)
    : SlipField(column), spinners_(numberedSpinners(firstSpinner)), daysFromToday_(daysFromToday)
{
    placeInCell(spinners_, this);
    spinners_->setCaption(column.toString());
    // Replaces the proxy that placeInCell() set, so that focus lands on the day.
    setFocusProxy(spinners_->day());
    layout()->addItem(new QSpacerItem(spacing / 2, 0, QSizePolicy::Fixed));
    // The rules must not move when the arrows come and go.
    static const int yearWidth = styledSizeHint(spinners_->year()).width();
    // Both widths are static: measured on the first DateField made and reused by later ones. The
    // month takes the width of the day.
    static const int dayWidth = styledSizeHint(spinners_->day()).width();
    spinners_->year()->setFixedWidth(yearWidth);
    spinners_->month()->setFixedWidth(dayWidth);
    spinners_->day()->setFixedWidth(dayWidth);
}

void DateField::display(const Document& document)
{
    stored_ = document.dates.value(column());
    spinners_->setDate(stored_);
}

void DateField::read(Document& document) const
{
    // A stored date shows as it was stored, also an empty one or one before 1900. It may stay so, but no such
    // year, and no day that is none, may get in behind another date.
    const QDate date = spinners_->date();
    // With a valid stored date, unchanged means the same date; with an empty one, it means
    // spinners that are still at zero. A stored 1 May 1899 can thus be saved again, but changing
    // it to 2 May 1899 is refused.
    const bool isUnchanged = stored_.isValid() ? date == stored_ : spinners_->isZero();
    if ((!date.isValid() || !spinners_->hasYearInRange()) && !isUnchanged) {
        // The refusal quotes the spinners' own text, since an invalid QDate has no year, month or
        // day to show.
        throw FieldRefusal(column(), u"对不起，没有【%1年%2月%3日】这一天！\n请修改【%4】。"_s.arg(
                                         spinners_->year()->cleanText(), spinners_->month()->cleanText(),
                                         spinners_->day()->cleanText(), column()));
    }
    document.dates[column()] = date;
}

void DateField::setEditable(bool editable)
{
    spinners_->setReadOnly(!editable);
    // Without its arrows, a number must stand nearer to its own unit than to the one before.
    for (QSpinBox* box : spinners_->findChildren<QSpinBox*>()) {
        box->setButtonSymbols(editable ? QSpinBox::UpDownArrows : QSpinBox::NoButtons);
        box->setAlignment(editable ? Qt::AlignLeft : Qt::AlignRight);
    }
}

void DateField::takeDefaults(const SlipDefaults& defaults)
{
    // An offset of 3 on 30 January gives 2 February.
    spinners_->setDate(defaults.today.addDays(daysFromToday_));
}

LineField::LineField(QStringView column, TextBox* box) : SlipField(column), box_(box)
{
    placeInCell(box_, this);
}

void LineField::display(const Document& document)
{
    box_->setValue(document.texts.value(column()));
}

void LineField::read(Document& document) const
{
    document.texts[column()] = box_->value();
}

void LineField::clear()
{
    box_->setValue({});
}

void LineField::setEditable(bool editable)
{
    box_->setReadOnly(!editable);
}

CountField::CountField(QStringView column, const char* name) : LineField(column, new TextBox(name))
{
    box()->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,10}"_s), this));
    CountField::clear();
}

void CountField::clear()
{
    box()->setValue(u"0"_s);
}

MemoField::MemoField(QStringView column, const char* name, DefaultText defaultText)
    : SlipField(column), box_(new MemoBox(name, 1)), defaultText_(defaultText)
{
    placeInCell(box_, this);
}

MemoField* MemoField::startingWith(QStringView text)
{
    box_->setValue(text.toString());
    return this;
}

void MemoField::display(const Document& document)
{
    box_->setValue(document.texts.value(column()));
}

void MemoField::read(Document& document) const
{
    // The text is trimmed on its way out, so displaying and reading a document can change what it
    // holds.
    document.texts[column()] = trimmed(box_->value());
}

void MemoField::clear()
{
    box_->setValue({});
}

void MemoField::setEditable(bool editable)
{
    box_->setReadOnly(!editable);
}

void MemoField::takeDefaults(const SlipDefaults& defaults)
{
    if (const QString text = defaultOf(defaultText_, defaults); !text.isEmpty())
        box_->setValue(text);
}

ChoiceField::ChoiceField(QStringView column, const char* name, int byteLimit, DefaultText defaultText)
    : SlipField(column), box_((new ComboBox(name, byteLimit))->learning()), defaultText_(defaultText)
{
    placeInCell(box_, this);
}

void ChoiceField::display(const Document& document)
{
    const QString text = document.texts.value(column());
    // Emptied first, or choices from the previous document or registration would still be on
    // offer.
    box_->setChoices({});
    box_->learn(text);
    box_->setValue(text);
}

void ChoiceField::read(Document& document) const
{
    document.texts[column()] = box_->value();
}

void ChoiceField::clear()
{
    box_->setValue({});
}

void ChoiceField::setEditable(bool editable)
{
    box_->setReadOnly(!editable);
}

void ChoiceField::takeDefaults(const SlipDefaults& defaults)
{
    if (const QString text = defaultOf(defaultText_, defaults); !text.isEmpty()) {
        box_->learn(text);
        box_->setValue(text);
    }
}

void ChoiceField::startRegistration(const dbf::Table& stored)
{
    // A field with a default setting skips the column's old values; its choices come from
    // takeDefaults() and display().
    if (!defaultText_)
        box_->setChoices(dbf::distinctValues(stored, stored.columnIndex(column())));
}

} // namespace tolvenar::docreg
