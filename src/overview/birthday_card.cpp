/*
 * Shows one employee's photo with four captioned texts and prints the same as a label. The table
 * of lines drives it all: the constructor makes one box for each entry, in order, and
 * showEmployee() and printLabel() then match box and entry by index.
 */
#include "overview/birthday_card.h"

#include "overview/label.h"
#include "ui/boxes.h"
#include "ui/photo_view.h"

namespace tolvenar::overview {
namespace {

constexpr struct {
    const char16_t* caption;
    const char* name;
    BirthdayList::Field field;
} lines[] = {
    {u"姓  名：", "name", BirthdayList::Name},
    {u"单  位：", "unit", BirthdayList::Unit},
    {u"手  机：", "mobile", BirthdayList::Mobile},
    {u"生  日：", "birthday", BirthdayList::BirthDate},
};

} // namespace

using namespace ui;

BirthdayCard::BirthdayCard(const Context& context)
    : Panel(context, "card"), photo_(new PhotoView("photo", {102, 136}))
{
    std::vector<Field> fields;
    for (const auto& line : lines) {
        boxes_.push_back(TextBox::readOnly(line.name));
        fields.push_back({line.caption, boxes_.back()});
    }
    QPushButton* close = withToolTip(button(u"×", "closeCard", &BirthdayCard::hide), u"关闭本窗口");

    setLook(this, Look::Overlay);
    setBody(Row{photo_, grow(Form(1, fields)),
                Column{styled(close, Look::Compact), stretch,
                       toolButton("print", u"打印本项生日提示", "printLabel", &BirthdayCard::printLabel)}},
            spacing);
}

void BirthdayCard::showEmployee(const BirthdayList& list, int index)
{
    for (size_t line = 0; line < boxes_.size(); ++line)
        boxes_[line]->setValue(list.text(index, lines[line].field));
    const QString path = store().photos().find(list.key(index));
    photo_->setPicture(path, store().photos().placeholder());
    // Set on each call, so picking an employee without a photo also hides the card left from the
    // one before.
    setVisible(!path.isEmpty());
}

void BirthdayCard::printLabel()
{
    if (!desk().confirm(Title::Sincere, u"您确定想打印该员工的生日资料吗？"_s))
        return;
    QStringList texts;
    // The texts come from the boxes and not from a list, so the label matches what the card shows
    // even if the lists have been rebuilt since.
    for (size_t line = 0; line < boxes_.size(); ++line)
        texts.append(QString::fromUtf16(lines[line].caption) + boxes_[line]->value());
    desk().print(ygsr_dy1(photo_->path(), texts));
}

} // namespace tolvenar::overview
