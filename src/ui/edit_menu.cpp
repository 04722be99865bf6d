#include "ui/edit_menu.h"

#include "core/text.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusTipEvent>
#include <QToolTip>

namespace tolvenar::ui {
namespace {

/// Qt tells the help of the highlighted entry to the menu, a window of its own, where nobody hears it.
/// Passed on to the box, it reaches the status bar of the main window; where no window on the way has
/// one, as in a dialog, it shows beside the entry.
class HelpRelay : public QObject {
public:
    HelpRelay(QMenu* menu, QWidget* box) : QObject(menu), menu_(menu), box_(box)
    {
        menu->installEventFilter(this);
        connect(menu, &QMenu::aboutToHide, this, [this] { tell({}); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::StatusTip)
            return false;
        tell(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }

private:
    void tell(const QString& help)
    {
        QStatusTipEvent passed(help);
        if (box_ && QApplication::sendEvent(box_, &passed))
            return;
        QAction* entry = menu_->activeAction();
        if (help.isEmpty() || !entry)
            QToolTip::hideText();
        else
            QToolTip::showText(menu_->mapToGlobal(menu_->actionGeometry(entry).topRight()), help, menu_);
    }

    QMenu* menu_;
    QPointer<QWidget> box_;
};

template <typename Box>
QMenu* editMenu(Box* box, bool canCopy)
{
    const struct {
        QString text;
        QString help;
        std::function<void(Box*)> operation;
        bool applies;
    } entries[] = {
        {u"粘贴(&P)\tCtrl+V"_s, u"粘贴剪贴板上的内容"_s, &Box::paste, !box->isReadOnly()},
        {u"复制(&C)\tCtrl+C"_s, u"将选定内容复制到剪贴板上"_s, &Box::copy, canCopy},
        {u"剪切(&T)\tCtrl+X"_s, u"移除选定内容并将其放入剪贴板"_s, &Box::cut, canCopy && !box->isReadOnly()},
        {u"全部选定(&L)\tCtrl+A"_s, u"选定当前窗口中的所有文本或数据项"_s, &Box::selectAll, true},
    };

    auto* menu = new QMenu(box);
    menu->setObjectName("bjykjcd");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& entry : entries) {
        if (!menu->isEmpty())
            menu->addSeparator();
        QAction* action =
            menu->addAction(entry.text, box, [box, operation = entry.operation] { operation(box); });
        action->setStatusTip(entry.help);
        action->setEnabled(entry.applies);
    }
    new HelpRelay(menu, box);
    return menu;
}

} // namespace

QMenu* bjykjcd(QLineEdit* box)
{
    return editMenu(box, box->hasSelectedText() && box->echoMode() == QLineEdit::Normal);
}

QMenu* bjykjcd(QPlainTextEdit* box)
{
    return editMenu(box, box->textCursor().hasSelection());
}

} // namespace tolvenar::ui
