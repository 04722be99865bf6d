#pragma once

#include "core/text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

class QStringListModel;

/// The boxes that take text. Each opens the edit menu on a right click. A limit counts GBK bytes, as
/// columns do, and stops typed or pasted text between characters; 0 means no limit.
namespace tolvenar::ui {

/// The digits of an ID number.
inline constexpr int idNumberDigits = 18;
/// What a drop-down box needs beside its text: frame, margins and arrow.
inline constexpr int chromeWidth = 36;

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(const char* name, int byteLimit = 0);

    /// A value too long for one line wraps, a little smaller, and the box grows to hold it. However
    /// narrow the room, the box keeps so many digits on one line: 18 hold an ID number, and so 60 bytes
    /// on three lines.
    static TextBox* readOnly(const char* name, int leastDigits = 0);
    /// Shows "#" for every character.
    static TextBox* password(const char* name);

    /// The text without the blanks around it.
    QString value() const { return trimmed(text()); }
    /// Shows a text from its start.
    void setValue(const QString& text);
    /// Takes the focus with the text selected, as after a refusal of that text.
    void revisit();

signals:
    /// The focus has moved to another control; a menu or another window does not count.
    void left();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

/// How a box shows its text: the type, the lines, and the room that they must fit.
struct ShownText {
    QFont font;
    QStringList lines;
    QRect room;
};
ShownText shownText(const TextBox* box);

/// Several lines. Tab leaves it.
class MemoBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoBox(const char* name, int lines = 3);

    /// Exactly what setValue() was given while the clerk has not changed it; else with CR LF line ends.
    QString value() const;
    void setValue(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void left();
    void doubleClicked();

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int lines_;
    QString given_;
    QString givenAsShown_;
};

/// A drop-down that only offers its choices. It stays quick with a hundred thousand of them.
/// QComboBox::activated tells of the clerk's picks. Its list is as wide as its longest choice, and a text
/// too long for the box ends in "…" and shows whole in a tip.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(const char* name, const QStringList& choices = {});

    QStringList choices() const;
    /// Keeps the text shown, as far as it can be kept, and emits nothing.
    void setChoices(const QStringList& choices);

    QString value() const { return trimmed(currentText()); }
    /// Shows nothing for a text that is not on offer, unless the box takes typing.
    void setValue(const QString& text);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    void showPopup() override;
    /// Whether the box shows less than the whole of its text.
    bool isCut() const;

signals:
    /// In time to fill the list.
    void aboutToDropDown();
    void entered();
    void left();
    /// Enter, with the list closed: the clerk is done with the box.
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    /// The room for the text inside the frame, beside the arrow.
    QRect textRoom() const;
    /// The width that the list needs to show every choice whole, as far as the screen allows.
    int listWidth();
    void widenList();

    QStringListModel* model_;
    bool readOnly_ = false;
    int listWidth_ = -1; ///< -1 until the choices have been measured
};

/// A drop-down that also takes typing. One whose limit is as short as a number's keeps room for all of it.
class ComboBox : public ChoiceBox {
    Q_OBJECT

public:
    explicit ComboBox(const char* name, int byteLimit = 0, const QStringList& choices = {});

    QSize minimumSizeHint() const override;
    /// The least width that shows so many digits whole, as of a number or an ID number.
    int widthForDigits(int digits) const;
    /// The box is never narrower than that.
    void keepWhole(int digits);

    /// From now on a new text joins the choices when the clerk leaves the box.
    ComboBox* learning();
    /// Appends a choice that is neither blank nor there already.
    void learn(const QString& text);

signals:
    /// The clerk has typed or picked.
    void edited();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int wholeBytes_ = 0;
};

} // namespace tolvenar::ui
