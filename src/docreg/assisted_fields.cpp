/*
 * Implements two slip fields whose second control fills the main box: an opinion with a drop-down
 * of phrases, and a number with a floating list of known values. The value itself stays in the
 * main box, and the helper merely writes into it. Both fields withdraw their helper when they stop
 * being editable.
 */
#include "docreg/assisted_fields.h"

#include "dbf/queries.h"
#include "ui/controls.h"
#include "ui/layouts.h"
#include "ui/list_view.h"

namespace tolvenar::docreg {

using namespace ui;

OpinionField::OpinionField(QStringView column, const char* name, PhraseList list, QStringView phrasesCaption,
                           const char* phrasesName)
    : MemoField(column, name), list_(list), phrases_((new ComboBox(phrasesName))->learning())
{
    phrases_->setMinimumContentsLength(10);
    QWidget* const offer = group(Column{styled(label(phrasesCaption), Look::Note), phrases_});
    offer->layout()->setSpacing(0);
    // It is gone from a slip that is only read, and the rules must not move when it goes.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    offer->setSizePolicy(policy);
    layout()->addWidget(offer);

    connect(phrases_, &QComboBox::textActivated, box(), &MemoBox::setValue);
    // Typing a phrase empties the opinion at once. The base version is called because this class's
    // own clear() would also wipe the text being typed. Setting the text from code does not emit
    // textEdited, so display() does not end up here.
    connect(phrases_->lineEdit(), &QLineEdit::textEdited, this, [this] {
        isTyping_ = true;
        MemoField::clear();
    });
    // The typed phrase is copied on leaving, and the exchange resets the flag so that this happens
    // once per typing. An opinion filled in the meantime is kept.
    connect(phrases_, &ComboBox::left, this, [this] {
        // Merely tabbing through must not bring back a phrase that the clerk has deleted from the opinion.
        if (std::exchange(isTyping_, false) && trimmed(box()->value()).isEmpty())
            box()->setValue(phrases_->value());
    });
}

void OpinionField::display(const Document& document)
{
    MemoField::display(document);
    phrases_->setValue({});
}

void OpinionField::clear()
{
    MemoField::clear();
    phrases_->setValue({});
}

void OpinionField::setEditable(bool editable)
{
    MemoField::setEditable(editable);
    phrases_->setReadOnly(!editable);
    // The parent is the group made in the constructor, so the caption disappears together with the
    // drop-down.
    phrases_->parentWidget()->setVisible(editable);
}

void OpinionField::takeDefaults(const SlipDefaults& defaults)
{
    phrases_->setChoices(defaults.phrases.at(list_));
    phrases_->setValue({});
}

PickerField::PickerField(QStringView column, TextBox* box, const char* buttonName)
    : LineField(column, box), button_(styled(pushButton(u"···", buttonName), Look::Compact)),
      list_(styled(new ListView("numbers", {QString()}), Look::Overlay))
{
    button_->setToolTip(u"已有的%1"_s.arg(column));
    layout()->setSpacing(2);
    layout()->addWidget(button_);
    list_->setParent(this);
    list_->hide();

    connect(button_, &QPushButton::clicked, this, &PickerField::toggleList);
    connect(box, &QLineEdit::textEdited, this, &PickerField::closeList);
    connect(list_, &ListView::clicked, this, &PickerField::take);
    connect(list_, &ListView::activated, this, &PickerField::take);
}

void PickerField::setEditable(bool editable)
{
    LineField::setEditable(editable);
    button_->setEnabled(editable);
    if (!editable)
        closeList();
}

void PickerField::startRegistration(const dbf::Table& stored)
{
    numbers_ = dbf::distinctValues(stored, stored.columnIndex(column()));
}

void PickerField::goOnAfter(const Document& document)
{
    // Only the picker on the key column learns the number of the document just registered; the
    // others keep the values read by startRegistration(). The check avoids a duplicate entry.
    if (column() == describe(document.kind).keyColumn && !numbers_.contains(document.key()))
        numbers_.append(document.key());
    closeList();
}

void PickerField::toggleList()
{
    constexpr qsizetype mostRows = 8;

    // The button also closes an open list, and with no numbers to offer nothing opens.
    if (list_->isVisible() || numbers_.isEmpty()) {
        closeList();
        return;
    }
    list_->setEntries(numbers_);
    // It floats over the neighbouring cells, on the side where the slip has more room.
    list_->setParent(parentWidget());
    // Three numbers give a list three rows high, twenty give eight rows. The entries must be set
    // first, because the height is taken from row 0.
    const int height =
        int(std::min(numbers_.size(), mostRows)) * list_->rowHeight(0) + 2 * list_->frameWidth();
    // The field and the list now share a parent, so their coordinates agree. In a parent 600 high,
    // a field centred at 400 lies past 300 and opens upwards.
    const bool opensUpwards = geometry().center().y() > parentWidget()->height() / 2;
    list_->setGeometry(x(), opensUpwards ? y() - height : geometry().bottom() + 1, width(), height);
    // Needed on each opening, since setParent() hides a widget.
    list_->show();
    list_->raise();
    list_->setFocus();
}

void PickerField::closeList()
{
    // Focus returns to the box before the list is hidden, as Qt would otherwise pass it to another
    // widget. If the list lacks focus, as while typing in the box, it is left alone.
    if (list_->hasFocus())
        box()->setFocus();
    list_->hide();
}

void PickerField::take(const QModelIndex& entry)
{
    box()->setValue(list_->text(entry.row()));
    closeList();
}

} // namespace tolvenar::docreg
