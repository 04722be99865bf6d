#include "ui/boxes.h"

#include "core/gbk.h"
#include "ui/edit_menu.h"
#include "ui/theme.h"
#include "ui/whole_text.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QListView>
#include <QMenu>
#include <QScreen>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tolvenar::ui {
namespace {

/// A validator never sees an input method's unfinished composition, so it cannot disturb one.
class ByteLimit : public QValidator {
public:
    ByteLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    State validate(QString& text, int& cursor) const override
    {
        // What has just come in stands before the cursor; what was there already is kept.
        for (qsizetype excess = gbk::width(text) - limit_; excess > 0;) {
            const qsizetype end = cursor > 0 ? std::min<qsizetype>(cursor, text.size()) : text.size();
            const qsizetype size = end > 1 && text[end - 1].isLowSurrogate() ? 2 : 1;
            excess -= gbk::width(QStringView(text).sliced(end - size, size));
            text.remove(end - size, size);
            cursor = int(std::min<qsizetype>(cursor, end - size));
        }
        return Acceptable;
    }

private:
    int limit_;
};

void setUpList(QComboBox* box)
{
    if (auto* list = static_cast<QListView*>(box->view()); !list->uniformItemSizes()) {
        list->setUniformItemSizes(true);
        list->setTextElideMode(Qt::ElideRight);
        box->setItemDelegate(new WholeTextDelegate(box));
    }
}

/// Roughly how wide a text is: its characters' widths added up, which a hundred thousand texts allow.
class RoughWidths {
public:
    explicit RoughWidths(const QFont& font) : metrics_(font) {}

    qreal of(const QString& text)
    {
        qreal width = 0;
        for (const QChar character : text) {
            auto known = widths_.constFind(character);
            if (known == widths_.cend())
                known = widths_.insert(character, metrics_.horizontalAdvance(character));
            width += *known;
        }
        return width;
    }

private:
    QFontMetricsF metrics_;
    QHash<QChar, qreal> widths_;
};

bool movesBetweenControls(const QFocusEvent* event)
{
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::MenuBarFocusReason;
}

} // namespace

TextBox::TextBox(const char* name, int byteLimit)
{
    setObjectName(name);
    if (byteLimit > 0)
        setValidator(new ByteLimit(byteLimit, this));
}

TextBox* TextBox::password(const char* name)
{
    auto* box = new TextBox(name);
    box->setEchoMode(Password);
    return box;
}

void TextBox::setValue(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

void TextBox::revisit()
{
    setFocus();
    selectAll();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    bjykjcd(this)->popup(event->globalPos());
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (movesBetweenControls(event))
        emit left();
}

MemoBox::MemoBox(const char* name, int lines) : lines_(lines)
{
    setObjectName(name);
    setTabChangesFocus(true);
}

QString MemoBox::value() const
{
    QString shown = document()->toRawText();
    if (shown == givenAsShown_)
        return given_;
    return shown.replace(QChar::ParagraphSeparator, u"\r\n"_s).replace(QChar::LineSeparator, u"\r\n"_s);
}

void MemoBox::setValue(const QString& text)
{
    setPlainText(text);
    given_ = text;
    givenAsShown_ = document()->toRawText();
}

QSize MemoBox::sizeHint() const
{
    return {240, fontMetrics().lineSpacing() * lines_ + 14};
}

QSize MemoBox::minimumSizeHint() const
{
    return {80, fontMetrics().lineSpacing() + 14};
}

void MemoBox::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    // The style sheet does not notice by itself.
    if (event->type() == QEvent::ReadOnlyChange)
        setLook(this, isReadOnly() ? Look::ReadOnly : Look::Plain);
}

void MemoBox::contextMenuEvent(QContextMenuEvent* event)
{
    bjykjcd(this)->popup(event->globalPos());
}

void MemoBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (movesBetweenControls(event))
        emit left();
}

void MemoBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

ChoiceBox::ChoiceBox(const char* name, const QStringList& choices)
    : model_(new QStringListModel(choices, this))
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // Otherwise the box measures every choice.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    setMaxVisibleItems(14);
    setModel(model_);
    const auto remeasure = [this] { listWidth_ = -1; };
    connect(model_, &QAbstractItemModel::modelReset, this, remeasure);
    connect(model_, &QAbstractItemModel::rowsInserted, this, remeasure);
    connect(model_, &QAbstractItemModel::dataChanged, this, remeasure);
}

QStringList ChoiceBox::choices() const
{
    return model_->stringList();
}

void ChoiceBox::setChoices(const QStringList& choices)
{
    const QSignalBlocker silence(this);
    const QString shown = currentText();
    model_->setStringList(choices);
    setValue(shown);
}

void ChoiceBox::setValue(const QString& text)
{
    setCurrentIndex(int(choices().indexOf(text)));
    if (isEditable()) {
        setEditText(text);
        if (!hasFocus())
            lineEdit()->setCursorPosition(0);
    }
}

void ChoiceBox::setReadOnly(bool readOnly)
{
    if (std::exchange(readOnly_, readOnly) == readOnly)
        return;
    if (isEditable())
        lineEdit()->setReadOnly(readOnly);
    setAttribute(Qt::WA_InputMethodEnabled, isEditable() && !readOnly);
    setLook(this, readOnly ? Look::ReadOnly : Look::Plain);
}

void ChoiceBox::showPopup()
{
    if (readOnly_)
        return;
    emit aboutToDropDown();
    // The list is set up only now: a form has dozens of these boxes, and few are ever dropped down.
    setUpList(this);
    QComboBox::showPopup();
    widenList();
}

bool ChoiceBox::isCut() const
{
    const QString text = currentText();
    if (isEditable())
        return lineEdit()->fontMetrics().horizontalAdvance(text) > lineEdit()->contentsRect().width() - 4;
    return fontMetrics().horizontalAdvance(text) > textRoom().width();
}

QRect ChoiceBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The label keeps a pixel clear at either side.
    return style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
        .adjusted(1, 0, -1, 0);
}

int ChoiceBox::listWidth()
{
    if (listWidth_ >= 0)
        return listWidth_;
    // The few that are roughly the widest are measured as the list will show them.
    constexpr qsizetype measured = 8;
    RoughWidths rough(view()->font());
    std::vector<std::pair<qreal, int>> widest;
    const QStringList& texts = model_->stringList();
    for (int row = 0; row < texts.size(); ++row) {
        widest.emplace_back(rough.of(texts[row]), row);
        if (std::ssize(widest) > 4 * measured) {
            std::ranges::nth_element(widest, widest.begin() + measured, std::ranges::greater());
            widest.resize(measured);
        }
    }
    int width = 0;
    for (const auto& [roughly, row] : widest)
        width = std::max(width, view()->sizeHintForIndex(model_->index(row)).width());
    listWidth_ = width;
    return width;
}

void ChoiceBox::widenList()
{
    QWidget* list = view()->window();
    const QRect screen = list->screen()->availableGeometry();
    // The list's frame, margins and scroll bar.
    const int frames = list->width() - view()->viewport()->width();
    const int wanted = std::min(listWidth() + frames, screen.width());
    if (wanted <= list->width())
        return;
    QRect place = list->geometry();
    place.setWidth(wanted);
    if (place.right() > screen.right())
        place.moveRight(screen.right());
    list->setGeometry(place);
}

bool ChoiceBox::event(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        listWidth_ = -1;
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isCut()) {
        showWholeText(static_cast<QHelpEvent*>(event), this, currentText());
        return true;
    }
    return QComboBox::event(event);
}

void ChoiceBox::focusInEvent(QFocusEvent* event)
{
    if (movesBetweenControls(event))
        emit entered();
    QComboBox::focusInEvent(event);
}

void ChoiceBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (movesBetweenControls(event))
        emit left();
}

void ChoiceBox::keyPressEvent(QKeyEvent* event)
{
    if (!readOnly_)
        QComboBox::keyPressEvent(event);
    else if (isEditable())
        lineEdit()->event(event);
    else
        event->ignore();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit enterPressed();
}

void ChoiceBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!isEditable())
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRoom().width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    // Scrolling past a box must not change a value unnoticed.
    event->ignore();
}

ComboBox::ComboBox(const char* name, int byteLimit, const QStringList& choices) : ChoiceBox(name, choices)
{
    setEditable(true);
    // That has created the list, which would measure every choice each time the box is given a parent.
    setUpList(this);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    // On leaving, Qt would replace a typed text by a choice that differs from it only in case.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    if (byteLimit > 0)
        setValidator(new ByteLimit(byteLimit, this));
    constexpr int shortLimit = 12;
    if (byteLimit <= shortLimit)
        wholeBytes_ = byteLimit;
    setValue({});
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::edited);
    connect(this, &QComboBox::activated, this, &ComboBox::edited);
}

QSize ComboBox::minimumSizeHint() const
{
    const QSize least = ChoiceBox::minimumSizeHint();
    return {std::max(least.width(), wholeBytes_ > 0 ? widthForDigits(wholeBytes_) : 0), least.height()};
}

int ComboBox::widthForDigits(int digits) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The box keeps a few pixels clear at either side of its text.
    constexpr int textMargins = 6;
    const QSize text(fontMetrics().horizontalAdvance(QString(digits, u'0')) + textMargins,
                     fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this).width();
}

void ComboBox::keepWhole(int digits)
{
    wholeBytes_ = digits;
    updateGeometry();
}

ComboBox* ComboBox::learning()
{
    connect(this, &ChoiceBox::left, this, [this] { learn(currentText()); });
    return this;
}

void ComboBox::learn(const QString& text)
{
    if (const QString choice = trimmed(text); !choice.isEmpty() && !choices().contains(choice))
        setChoices(choices() << choice);
}

void ComboBox::contextMenuEvent(QContextMenuEvent* event)
{
    bjykjcd(lineEdit())->popup(event->globalPos());
}

} // namespace tolvenar::ui
