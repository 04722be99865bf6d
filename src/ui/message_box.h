#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QLabel;
class QTextEdit;

namespace tolvenar::ui {

/// The desk's message: an icon, a plain text and its buttons, never larger than the screen it is on. A
/// line too long for the box breaks between words, and inside a word only where it must; a text too tall
/// for the screen scrolls, by wheel or by the arrow and page keys, while the buttons stay in sight.
///
/// The keys are a message box's own: Enter presses the default button, Escape and the close box the
/// escape button, a button's letter presses it, Tab goes from button to button, and Ctrl+C copies the text.
class MessageBox : public QDialog {
    Q_OBJECT

public:
    MessageBox(QWidget* parent, const QString& title, const QString& text,
               QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton byDefault,
               QDialogButtonBox::StandardButton onEscape);

    QString text() const { return text_; }
    /// Set once the box has its style, so that the picture is as sharp as the screen.
    void setIconPixmap(const QPixmap& icon);
    QAbstractButton* button(QDialogButtonBox::StandardButton which) const;
    /// The button that ended the box, as a QDialogButtonBox::StandardButton; the escape button's when the
    /// box was closed otherwise.
    int answer() const { return answer_; }

protected:
    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Sizes the box to its text within the screen that it is on.
    void fitScreen();

    QString text_;
    QTextEdit* textBox_;
    QLabel* iconLabel_;
    QDialogButtonBox* buttons_;
    QDialogButtonBox::StandardButton onEscape_;
    int answer_;
};

} // namespace tolvenar::ui
