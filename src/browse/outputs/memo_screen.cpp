/*
 * Shows one memo with the employee's details above it and prints it on request. The text starts
 * out locked, and a double click on it switches between reading and editing. Printing takes the
 * text as it then stands in the box, and closes the screen afterwards.
 */
#include "browse/outputs/memo_screen.h"

#include "ui/icons.h"

namespace tolvenar::browse {

using namespace ui;

namespace {

Field shown(const char16_t* caption, const char* name, const QString& value)
{
    TextBox* box = TextBox::readOnly(name);
    box->setValue(value);
    return {caption, box};
}

} // namespace

MemoScreen::MemoScreen(const Context& context, Memo memo)
    : Screen(context, "ygllmdy", u"浏览及打印"), memo_(std::move(memo))
{
    text_->setValue(memo_.text);
    setLocked(true);
    QPushButton* printButton = button(u"打印", "print", &MemoScreen::print);
    printButton->setIcon(icon("print", Qt::white));

    setBody(Column{
        heading(memo_.item),
        grow(card(Column{
            Form(4, {shown(u"员工编号：", "number", memo_.number), shown(u"姓  名：", "name", memo_.name),
                     shown(u"性别：", "sex", memo_.sex), shown(u"民族：", "ethnicGroup", memo_.ethnicGroup)}),
            grow(text_),
        })),
        Row{stretch, withToolTip(styled(printButton, Look::Primary), u"打印本内容")},
    });
    setPreferredSize(860, 560);
    setMaximisable();
    text_->setFocus();
    // The read-only state of the box is the one record of the lock, so setLocked() needs no flag
    // of its own.
    on(text_, &MemoBox::doubleClicked, [this] { setLocked(!text_->isReadOnly()); });
}

void MemoScreen::setLocked(bool locked)
{
    text_->setReadOnly(locked);
    text_->setToolTip(locked ? u"双击鼠标左键可以编辑本栏内容"_s : u"双击鼠标左键锁定本编辑栏"_s);
}

void MemoScreen::print()
{
    if (!desk().confirm(Title::Sincere, u"您确定想打印本编辑栏内容吗？"_s))
        return;
    // The print is composed from memo_, so edits made in the box must be copied there first.
    memo_.text = text_->value();
    desk().print(ygll_mxdy1(memo_));
    dismiss();
}

} // namespace tolvenar::browse
