#include "ui/whole_text.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace tolvenar::ui {

bool WholeTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid() ||
        !index.data(Qt::ToolTipRole).toString().isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QSize needed = sizeHint(option, index);
    if (needed.width() <= option.rect.width() && needed.height() <= option.rect.height()) {
        QToolTip::hideText();
        return true;
    }
    showWholeText(event, view, index.data().toString());
    return true;
}

void showWholeText(const QHelpEvent* event, QWidget* widget, const QString& text)
{
    QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text), widget);
}

} // namespace tolvenar::ui
