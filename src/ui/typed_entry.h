#pragma once

#include <QString>

#include <optional>

class QAbstractSpinBox;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace tolvenar::ui {

/// What a box keeps of the text that the clerk types until the box is left and the text is taken.
///
/// An entry the box cannot take stays in sight, marked, with the whole of it and what is wrong with it in
/// the box's tip; it keeps the focus from Tab and refuses every step of its screen, naming the box. The
/// box says how an entry is taken (finishEntry()) and what its refusal says (refusalText()).
class TypedEntry {
public:
    TypedEntry(const TypedEntry&) = delete;
    TypedEntry& operator=(const TypedEntry&) = delete;
    TypedEntry(TypedEntry&&) = delete;
    TypedEntry& operator=(TypedEntry&&) = delete;
    virtual ~TypedEntry() = default;

    /// Takes what is being typed. Refuses, and takes the keyboard, when the box cannot take it.
    void takeEntry();
    /// Takes what is being typed in each box of `scope`; refuses at the first that cannot take it.
    static void takeEntries(const QWidget* scope);

protected:
    explicit TypedEntry(QAbstractSpinBox* box);

    bool isEntering() const { return entry_.has_value(); }
    /// Ends the entry if the box can take it; says whether it did.
    virtual bool finishEntry() = 0;
    virtual QString refusalText() const = 0;
    /// Whether the steps of its screen wait for the box. A box that is disabled has nothing to take, and
    /// the close button of a locked screen must still close it.
    virtual bool isReadBySteps() const;
    /// Brings back the value that the box showed before the entry.
    virtual void dropEntry() = 0;

    /// Escape drops the entry, and Enter and the step keys wait until it can be taken: says whether the
    /// key was thus handled.
    bool handlesEntryKey(const QKeyEvent* event);
    /// Shows the entry again after a step of Qt's own that showed the value in its place.
    void keepEntryShown();
    /// A value set from outside ends the entry. Qt writes it into the box unheard.
    void forgetReplacedEntry();

    /// Leaving by Tab: says whether the entry refused it, and the box keeps the focus.
    bool refusesLeaving();
    /// Losing the focus: when the entry cannot be taken, it stays in sight and the line shows the focus
    /// gone; says whether it did, and the box's own focusOutEvent() must then be passed over.
    bool keepsBadEntry(QFocusEvent* event);
    void showRefusal();
    void markBad(bool bad);

    /// Ends the entry of a box that cannot be blank: an emptied one keeps its value, one that `read` makes a
    /// value of is handed to `take`, anything else stays marked. Says whether the entry ended.
    template <typename Read, typename Take>
    bool finishWith(Read read, Take take)
    {
        forgetReplacedEntry();
        if (!entry_)
            return true;
        if (entry_->trimmed().isEmpty()) {
            dropEntry();
            return true;
        }
        const auto value = read(*entry_);
        if (!value) {
            markBad(true);
            return false;
        }
        entry_.reset();
        markBad(false);
        take(*value);
        return true;
    }

    /// What is being typed, or what was typed and cannot be taken; none while the box shows its value.
    std::optional<QString> entry_;

private:
    QAbstractSpinBox* box_;
    QLineEdit* line_;
    /// The tip that the box has while its entry is not marked.
    QString ownToolTip_;
};

} // namespace tolvenar::ui
