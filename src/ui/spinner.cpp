#include "ui/spinner.h"

#include "core/text.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace tolvenar::ui {
namespace {

/// Selects the whole text once a click has given the box the focus: the click itself places the cursor.
class ClickSelection : public QObject {
public:
    explicit ClickSelection(QAbstractSpinBox* box)
        : QObject(box), box_(box), line_(box->findChild<QLineEdit*>())
    {
        box->installEventFilter(this);
        line_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusIn)
            armed_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        else if (watched == box_ && event->type() == QEvent::FocusOut)
            armed_ = false;
        else if (watched == line_ && event->type() == QEvent::MouseButtonRelease &&
                 std::exchange(armed_, false))
            if (!line_->hasSelectedText())
                box_->selectAll();
        return false;
    }

private:
    QAbstractSpinBox* box_;
    QLineEdit* line_;
    bool armed_ = false;
};

} // namespace

void selectOnClick(QAbstractSpinBox* box)
{
    new ClickSelection(box);
}

Spinner::Spinner(const char* name, int minimum, int maximum, int value) : TypedEntry(this)
{
    setObjectName(name);
    setRange(minimum, maximum);
    setValue(value);
    // A wheel turned over the box would take the focus, and change the number unnoticed.
    setFocusPolicy(Qt::StrongFocus);
    selectOnClick(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, &Spinner::typed);
    connect(this, &QSpinBox::valueChanged, this, [this](int value) {
        if (byClerk_)
            give(value);
    });
}

void Spinner::setEntryRange(int least, int most)
{
    least_ = least;
    most_ = most;
    update();
}

void Spinner::setValue(int value)
{
    entry_.reset();
    markBad(false);
    QSpinBox::setValue(value);
}

bool Spinner::isReadBySteps() const
{
    return isReadBySteps_ && isEnabled() && !isReadOnly();
}

QValidator::State Spinner::validate(QString& input, int& /*position*/) const
{
    // Anything may be typed, and is judged when the box is left: a validator that refused keys would
    // swallow them without a word.
    constexpr int longestEntry = 20;
    if (input.size() > longestEntry)
        return QValidator::Invalid;
    return entered(input) ? QValidator::Acceptable : QValidator::Intermediate;
}

void Spinner::fixup(QString& /*input*/) const
{
    // Qt's fixup would put the last number back in place of what was typed.
}

void Spinner::stepBy(int steps)
{
    if (entry_ && !finishEntry()) {
        showRefusal();
        return;
    }
    const qint64 next = qint64(value()) + qint64(steps) * singleStep();
    const QScopedValueRollback byClerk(byClerk_, true);
    setValue(int(std::clamp<qint64>(next, leastEntry(), mostEntry())));
    selectAll();
}

QAbstractSpinBox::StepEnabled Spinner::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value() < mostEntry())
        enabled |= StepUpEnabled;
    if (value() > leastEntry())
        enabled |= StepDownEnabled;
    return enabled;
}

bool Spinner::focusNextPrevChild(bool next)
{
    return refusesLeaving() || QSpinBox::focusNextPrevChild(next);
}

void Spinner::changeEvent(QEvent* event)
{
    QSpinBox::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange) {
        // The style sheet does not notice by itself.
        if (event->type() == QEvent::ReadOnlyChange)
            setLook(this, isReadOnly() ? Look::ReadOnly : Look::Plain);
        // A box that can no longer be typed in shows its number.
        if (entry_ && (isReadOnly() || !isEnabled()))
            dropEntry();
    }
}

void Spinner::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    keepEntryShown();
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: selectAll(); break;
    default: break;
    }
}

void Spinner::focusOutEvent(QFocusEvent* event)
{
    if (keepsBadEntry(event))
        QWidget::focusOutEvent(event); // NOLINT(bugprone-parent-virtual-call)
    else
        QSpinBox::focusOutEvent(event);
}

void Spinner::keyPressEvent(QKeyEvent* event)
{
    forgetReplacedEntry();
    if (handlesEntryKey(event))
        return;
    beginEntry();
    // Enter has Qt tell of the number once more, which the clerk has given already.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QScopedValueRollback byClerk(byClerk_, !isEnter);
    QSpinBox::keyPressEvent(event);
}

void Spinner::inputMethodEvent(QInputMethodEvent* event)
{
    beginEntry();
    const QScopedValueRollback byClerk(byClerk_, true);
    QSpinBox::inputMethodEvent(event);
}

void Spinner::showEvent(QShowEvent* event)
{
    // Qt shows the number again, and the entry would be gone without a word.
    QSpinBox::showEvent(event);
    keepEntryShown();
}

void Spinner::hideEvent(QHideEvent* event)
{
    // Qt would judge the entry by itself, and put the number back in place of one that it cannot take.
    QSpinBox::hideEvent(event);
    keepEntryShown();
}

void Spinner::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a box must not change a number unnoticed.
    if (hasFocus())
        QSpinBox::wheelEvent(event);
    else
        event->ignore();
}

std::optional<int> Spinner::entered(const QString& text) const
{
    // Full-width digits are what an input method in Chinese mode gives.
    QString number = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    static const QRegularExpression digits(uR"(^[+-]?\d{1,10}$)"_s);
    if (!digits.match(number.trimmed()).hasMatch())
        return {};
    bool isNumber = false;
    const qint64 taken = number.trimmed().toLongLong(&isNumber);
    if (!isNumber || taken < leastEntry() || taken > mostEntry())
        return {};
    return int(taken);
}

void Spinner::beginEntry()
{
    if (entry_)
        return;
    shownBefore_ = value();
    givenBefore_ = givenCount_;
}

void Spinner::typed(const QString& text)
{
    // An entry that does not begin at a key, as a paste from a menu.
    if (!byClerk_)
        beginEntry();
    entry_ = text;
    markBad(false);
}

void Spinner::give(int value)
{
    ++givenCount_;
    emit given(value);
}

bool Spinner::finishEntry()
{
    // Emptied, a spinner keeps its number.
    return finishWith([this](const QString& text) { return entered(text); },
                      [this](int number) {
                          {
                              const QScopedValueRollback byClerk(byClerk_, true);
                              setValue(number);
                          }
                          // The number shown, typed again, changes nothing; but it is the clerk's word all
                          // the same.
                          if (givenCount_ == givenBefore_)
                              give(number);
                      });
}

void Spinner::dropEntry()
{
    entry_.reset();
    markBad(false);
    // Whatever has followed the digits typed on the way follows the number shown before.
    const QScopedValueRollback byClerk(byClerk_, givenCount_ != givenBefore_);
    setValue(shownBefore_);
}

QString Spinner::refusalText() const
{
    const QString box = accessibleName().isEmpty() ? QString() : u"【%1】中的"_s.arg(accessibleName());
    const QString range = mostEntry() == std::numeric_limits<int>::max()
                              ? u"%1或更大的整数"_s.arg(leastEntry())
                              : u"%1到%2之间的整数"_s.arg(leastEntry()).arg(mostEntry());
    const QString part = part_.isEmpty() ? u"数"_s : part_;
    return u"对不起，%1%2【%3】不是%4，请改正，或按Esc键恢复原来的%5！"_s.arg(
        box, part_, entry_.value_or(QString()), range, part);
}

} // namespace tolvenar::ui
