#pragma once

#include "ui/typed_entry.h"

#include <QSpinBox>

#include <optional>

namespace tolvenar::ui {

/// Gaining the focus by a click selects the whole number, as Tab does, so that typing replaces it.
void selectOnClick(QAbstractSpinBox* box);

/// A whole number, typed or stepped by the arrows.
///
/// What the clerk types is taken as it stands when the box is left, by Tab, Enter or a click elsewhere,
/// when it is a number within the box's entry range; a box left empty keeps its number. Any other text (a
/// number out of range, a letter among the digits, a unit after them) stays in sight, marked, until it is
/// mended or Escape brings the number back, and refuses every step of its screen, naming the box. Gaining
/// the focus by Tab or by a click selects the whole number, so that typing replaces it.
class Spinner : public QSpinBox, public TypedEntry {
    Q_OBJECT

public:
    Spinner(const char* name, int minimum, int maximum, int value);

    /// What the clerk may type or step to, within the spinner's range. A value set from outside may lie
    /// beyond it, as a number that was stored so, and shows as it is.
    void setEntryRange(int least, int most);
    int leastEntry() const { return std::max(least_.value_or(minimum()), minimum()); }
    int mostEntry() const { return std::min(most_.value_or(maximum()), maximum()); }
    /// What a refusal calls the number, as "年份"; "数" unless set. The box itself is named by its
    /// accessible name.
    void setPart(const QString& part) { part_ = part; }
    /// For a number that serves its screen at once, as a font size: no step waits for it to be mended.
    void setReadBySteps(bool read) { isReadBySteps_ = read; }

    /// A number set from outside ends what the clerk was typing, also when it is the number shown.
    void setValue(int value);

    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

signals:
    /// The clerk has given this number: stepped to it, typed it (as soon as the digits make a number that
    /// the box takes), typed the number that it showed already and left the box, or dropped an entry by
    /// Escape that had given another number on the way.
    void given(int value);

protected:
    bool finishEntry() override;
    QString refusalText() const override;
    bool isReadBySteps() const override;
    void dropEntry() override;

    StepEnabled stepEnabled() const override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// The number that the text stands for, if the box takes it.
    std::optional<int> entered(const QString& text) const;
    /// Notes what the box showed, in case the entry is dropped.
    void beginEntry();
    void typed(const QString& text);
    void give(int value);

    std::optional<int> least_;
    std::optional<int> most_;
    QString part_;
    bool isReadBySteps_ = true;
    int shownBefore_ = 0;
    /// How often `given` has told of a number, in all and when the entry began.
    int givenCount_ = 0;
    int givenBefore_ = 0;
    /// Set while a change of the number is the clerk's.
    bool byClerk_ = false;
};

} // namespace tolvenar::ui
