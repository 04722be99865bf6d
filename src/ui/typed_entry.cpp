#include "ui/typed_entry.h"

#include "core/errors.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>

namespace tolvenar::ui {
namespace {

/// Brings forward each page of a frame of pages that holds the box.
void reveal(QWidget* box)
{
    for (QWidget* child = box; child->parentWidget() != nullptr; child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(child);
    }
}

} // namespace

TypedEntry::TypedEntry(QAbstractSpinBox* box) : box_(box), line_(box->findChild<QLineEdit*>()) {}

void TypedEntry::takeEntry()
{
    if (finishEntry())
        return;
    reveal(box_);
    box_->setFocus(Qt::OtherFocusReason);
    box_->selectAll();
    throw Refusal(refusalText());
}

void TypedEntry::takeEntries(const QWidget* scope)
{
    for (QAbstractSpinBox* box : scope->findChildren<QAbstractSpinBox*>()) {
        if (auto* entry = dynamic_cast<TypedEntry*>(box); entry != nullptr && entry->isReadBySteps())
            entry->takeEntry();
    }
}

bool TypedEntry::isReadBySteps() const
{
    return box_->isEnabled();
}

bool TypedEntry::handlesEntryKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!entry_)
            return false;
        dropEntry();
        box_->selectAll();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!entry_ || finishEntry())
            return false;
        showRefusal();
        return true;
    default: return false;
    }
}

void TypedEntry::keepEntryShown()
{
    if (entry_ && line_->text() != *entry_) {
        const QSignalBlocker unheard(line_);
        line_->setText(*entry_);
    }
}

void TypedEntry::forgetReplacedEntry()
{
    if (entry_ && line_->text() != *entry_) {
        entry_.reset();
        markBad(false);
    }
}

bool TypedEntry::refusesLeaving()
{
    if (!entry_ || !box_->hasFocus() || finishEntry())
        return false;
    showRefusal();
    return true;
}

bool TypedEntry::keepsBadEntry(QFocusEvent* event)
{
    if (!entry_ || finishEntry())
        return false;
    static_cast<QObject*>(line_)->event(event);
    return true;
}

void TypedEntry::showRefusal()
{
    box_->selectAll();
    QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())), refusalText(), box_);
}

void TypedEntry::markBad(bool bad)
{
    if (box_->property("badEntry").toBool() == bad)
        return;
    box_->setProperty("badEntry", bad);
    // A long entry does not fit the box; its tip has it whole, with what is wrong with it.
    if (bad) {
        ownToolTip_ = box_->toolTip();
        box_->setToolTip(refusalText());
    } else {
        box_->setToolTip(ownToolTip_);
    }
    if (box_->testAttribute(Qt::WA_WState_Polished)) {
        box_->style()->unpolish(box_);
        box_->style()->polish(box_);
        box_->update();
    }
}

} // namespace tolvenar::ui
