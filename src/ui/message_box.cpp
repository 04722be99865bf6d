/*
 * Shows a plain text with an icon and buttons in a dialog whose size is settled before it appears.
 * The constructor builds the widgets, setVisible() has fitScreen() measure the text against the
 * screen while the box is still hidden, and showEvent() moves the box if its frame reaches past
 * the screen. A click stores its button as the answer and ends the dialog.
 */
#include "ui/message_box.h"

#include "ui/layouts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace tolvenar::ui {
namespace {

/// The widest that a text runs before it breaks: lines of a clerk's names stay readable.
constexpr int widestText = 600;
/// The room that a window manager's title bar and frame take, which the box's own size leaves out.
constexpr QSize frameRoom(16, 48);

} // namespace

// `answer_` starts as the escape button and changes only on a click, so a box closed in another
// way already has its answer.
MessageBox::MessageBox(QWidget* parent, const QString& title, const QString& text,
                       QDialogButtonBox::StandardButtons buttons, QDialogButtonBox::StandardButton byDefault,
                       QDialogButtonBox::StandardButton onEscape)
    : QDialog(parent), text_(text), textBox_(new QTextEdit), iconLabel_(new QLabel),
      buttons_(new QDialogButtonBox(buttons)), onEscape_(onEscape), answer_(onEscape)
{
    setWindowTitle(title);
    iconLabel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    textBox_->setObjectName("messageText");
    // Messages quote what the clerk typed, which must never be taken for markup.
    textBox_->setPlainText(text);
    textBox_->setReadOnly(true);
    textBox_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Out of the focus order, the text is passed over by Tab, while the mouse can still select in
    // it.
    textBox_->setFocusPolicy(Qt::NoFocus);
    textBox_->setFrameShape(QFrame::NoFrame);
    textBox_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textBox_->setContextMenuPolicy(Qt::NoContextMenu);
    textBox_->document()->setDocumentMargin(0);
    textBox_->viewport()->setAutoFillBackground(false);

    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    for (QAbstractButton* each : buttons_->buttons()) {
        auto* push = qobject_cast<QPushButton*>(each);
        // With this set, Enter presses the button that has the focus, and the default one when no
        // button has it.
        push->setAutoDefault(true);
        push->setDefault(buttons_->standardButton(each) == byDefault);
    }
    connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* clicked) {
        answer_ = buttons_->standardButton(clicked);
        done(answer_);
    });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(screenMargin, screenMargin, screenMargin, screenMargin);
    grid->setHorizontalSpacing(screenMargin);
    grid->setVerticalSpacing(screenMargin);
    grid->addWidget(iconLabel_, 0, 0, Qt::AlignTop);
    grid->addWidget(textBox_, 0, 1);
    grid->addWidget(buttons_, 1, 0, 1, 2);
    // The dialog always takes the size of its contents, so fitScreen() has only to fix the size of
    // the text box.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // There is no such button when `byDefault` is not among `buttons`.
    if (QAbstractButton* first = button(byDefault))
        first->setFocus(Qt::OtherFocusReason);
}

void MessageBox::setIconPixmap(const QPixmap& icon)
{
    iconLabel_->setPixmap(icon);
}

QAbstractButton* MessageBox::button(QDialogButtonBox::StandardButton which) const
{
    return buttons_->button(which);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // As a message box does, so that a screen reader reads it out and the system may sound.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // The frame that the window system has given the box is known only now.
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (!room.contains(frame)) {
        // right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919, a frame 400
        // wide may start at 1520 at most. The inner max keeps the upper bound from falling below
        // the lower, which std::clamp requires; a frame larger than the screen thus lies at its
        // left or top edge.
        move(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width() + 1)) +
                 (x() - frame.left()),
             std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height() + 1)) +
                 (y() - frame.top()));
    }
}

void MessageBox::setVisible(bool visible)
{
    // Measured only on the way from hidden to shown, and before the base class shows the window,
    // so that it opens at its final size.
    if (visible && !isVisible())
        fitScreen();
    QDialog::setVisible(visible);
}

void MessageBox::fitScreen()
{
    // The style may change fonts and sizes, so it has to be applied before anything is measured.
    ensurePolished();
    const QScreen* where = parentWidget() ? parentWidget()->screen() : screen();
    const QSize room = where->availableGeometry().size() - frameRoom;
    const QMargins margins = layout()->contentsMargins();
    const int besideText = margins.left() + margins.right() + iconLabel_->sizeHint().width() + screenMargin;
    const int aboveAndBelow = margins.top() + margins.bottom() + screenMargin + buttons_->sizeHint().height();
    const int scrollBar = textBox_->verticalScrollBar()->sizeHint().width();

    QTextDocument* document = textBox_->document();
    // A line set in by blanks is an entry of a list: what does not fit stands under its text, so that
    // each entry can be told from the next.
    const QFontMetricsF metrics(textBox_->font());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        const auto blanks = std::ranges::find_if(line, [](QChar c) { return c != u' ' && c != u'\u3000'; });
        const qreal indent = metrics.horizontalAdvance(line.first(blanks - line.begin()));
        QTextBlockFormat format = block.blockFormat();
        // The margin moves the whole paragraph in and the negative indent takes its first line
        // back. With blanks 16 wide, the first line starts at 0 and its words at 16, where the
        // lines that follow start too. A line without blanks gets 0 and stays as it was.
        format.setLeftMargin(indent);
        format.setTextIndent(-indent);
        QTextCursor(block).setBlockFormat(format);
    }
    // Without a width the document does not wrap, so its ideal width is that of its longest line.
    document->setTextWidth(-1);
    const int natural = int(std::ceil(document->idealWidth())) + 1;
    const auto heightAt = [&](int width) {
        document->setTextWidth(width);
        return int(std::ceil(document->size().height()));
    };
    // A text 820 wide gets 600, and less if the screen leaves less beside the icon. The measured
    // height holds for this width alone.
    int width = std::max(1, std::min({natural, widestText, room.width() - besideText}));
    int height = heightAt(width);
    // Three lines stay visible even where the screen has room for fewer.
    const int tallest = std::max(fontMetrics().lineSpacing() * 3, room.height() - aboveAndBelow);
    const bool scrolls = height > tallest;
    if (scrolls) {
        // The text gives up width for the scroll bar only where the screen demands it. With 605 to
        // spare and a bar of 17, a text of 600 shrinks to 588, and the two fill 605.
        width = std::max(1, std::min(width, room.width() - besideText - scrollBar));
        height = tallest;
    }
    textBox_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    textBox_->setFixedSize(width + (scrolls ? scrollBar : 0), height);
    // Applies the new size at once instead of when the event loop next runs, which would be after
    // the box is shown.
    layout()->activate();
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QTextCursor selected = textBox_->textCursor();
        // A selection is copied alone; with none, the whole message is. Qt parts the paragraphs of
        // a selection with a separator of its own, which other programs may not take for a line
        // break.
        QApplication::clipboard()->setText(
            selected.hasSelection() ? selected.selectedText().replace(QChar::ParagraphSeparator, u'\n')
                                    : text_);
        return;
    }
    QScrollBar* bar = textBox_->verticalScrollBar();
    const auto scroll = [&](QAbstractSlider::SliderAction action) { bar->triggerAction(action); };
    switch (event->key()) {
    case Qt::Key_Up: return scroll(QAbstractSlider::SliderSingleStepSub);
    case Qt::Key_Down: return scroll(QAbstractSlider::SliderSingleStepAdd);
    case Qt::Key_PageUp: return scroll(QAbstractSlider::SliderPageStepSub);
    case Qt::Key_PageDown: return scroll(QAbstractSlider::SliderPageStepAdd);
    case Qt::Key_Home: return scroll(QAbstractSlider::SliderToMinimum);
    case Qt::Key_End: return scroll(QAbstractSlider::SliderToMaximum);
    default: break;
    }
    // A button's letter presses it, as in every message box.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QAbstractButton* each : buttons_->buttons()) {
            const QKeySequence shortcut = each->shortcut();
            // Only the key is compared, because the shortcut of a button marked with a letter
            // includes Alt: for Alt+Y a plain Y is enough.
            if (!shortcut.isEmpty() && shortcut[0].key() == Qt::Key(event->key())) {
                each->animateClick();
                return;
            }
        }
    }
    // Enter and Escape get their meaning from the base class.
    QDialog::keyPressEvent(event);
}

} // namespace tolvenar::ui
