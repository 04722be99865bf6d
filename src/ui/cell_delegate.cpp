#include "ui/cell_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace tolvenar::ui {

CellDelegate::CellDelegate(QObject* parent, EndEditHint afterEnter)
    : WholeTextDelegate(parent), afterEnter_(afterEnter)
{
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    // Qt selects the text of a line editor by itself, but not that of a drop-down that takes typing.
    if (auto* box = qobject_cast<QComboBox*>(editor); box && box->lineEdit())
        box->lineEdit()->selectAll();
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
    if (!key || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return QStyledItemDelegate::eventFilter(watched, event);
    if (afterEnter_ == EditNextItem) {
        // What Tab does, tidying of a half-typed value included.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        return QStyledItemDelegate::eventFilter(watched, &tab);
    }
    auto* editor = static_cast<QWidget*>(watched);
    emit commitData(editor);
    emit closeEditor(editor, afterEnter_);
    return true;
}

} // namespace tolvenar::ui
