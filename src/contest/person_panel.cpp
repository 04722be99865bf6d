/*
 * Builds one input box per field of a role and moves a person's values into and out of them.
 * boxFor sorts the boxes into number_, texts_ and combos_, each paired with the Person member it
 * edits, and the other methods loop over these lists. The number stands apart because its box
 * holds bare digits, while Person holds the full number text.
 */
#include "contest/person_panel.h"

#include "core/errors.h"
#include "ui/controls.h"
#include "ui/layouts.h"

#include <QRegularExpressionValidator>

namespace tolvenar::contest {

using namespace ui;

namespace {

// A list returned here also decides the kind of box: boxFor makes a combo box where there are
// presets and a text box where there are none.
QStringList presetsFor(QString Person::*member)
{
    if (member == &Person::sex)
        return {u"男"_s, u"女"_s};
    if (member == &Person::education)
        return u"博士研究生 硕士研究生 本科 专科 中专（职业中专、技校） 高中 初中 小学"_s.split(u' ');
    if (member == &Person::title)
        return u"教授 副教授 研究员 助理研究员 高级工程师 工程师 助理工程师 技术员"_s.split(u' ');
    return {};
}

// The limit also keeps toInt in range for the number: eight digits reach 99999999, well within an
// int.
TextBox* digitsBox(const char* name, int digits)
{
    auto* box = new TextBox(name);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,%1}"_s.arg(digits)), box));
    return box;
}

} // namespace

PersonPanel::PersonPanel(const Role& role) : role_(role)
{
    std::vector<Field> fields;
    for (const Role::Field& field : role.fields)
        fields.push_back(boxFor(field));
    fill(this, Form(1, fields));
}

Field PersonPanel::boxFor(const Role::Field& field)
{
    const QByteArray name = field.name.toUtf8();
    if (field.member == &Person::number) {
        number_ = digitsBox(name, 8);
        return {u"第", Row{grow(number_), grow(label(QString(role_.counter)), 2)}};
    }
    // The name's caption is preceded by the role's noun, as in 选手姓名：; the other captions are the
    // bare field name.
    QLabel* caption = label(u"%1%2："_s.arg(field.member == &Person::name ? role_.noun : u"", field.name));

    if (const QStringList presets = presetsFor(field.member); !presets.isEmpty()) {
        auto* box = new ComboBox(name, field.width, presets);
        combos_.emplace_back(field.member, field.member == &Person::sex ? box : box->learning());
        return {caption, box};
    }
    const bool isAge = field.member == &Person::age;
    TextBox* box = isAge ? digitsBox(name, 6) : new TextBox(name, field.width);
    texts_.emplace_back(field.member, box);
    if (field.member == &Person::name)
        name_ = box;
    return {caption, isAge ? Item(Row{grow(box), grow(u"岁", 2)}) : Item(box)};
}

// 第3号 is shown as 3. An empty Person clears the boxes, and so does a malformed number text for the
// number box.
void PersonPanel::showPerson(const Person& person)
{
    number_->setValue(role_.digitsOf(person.number));
    for (const auto& [member, box] : texts_)
        box->setValue(person.*member);
    for (const auto& [member, box] : combos_)
        box->setValue(person.*member);
}

void PersonPanel::learnFrom(const std::vector<Person>& people)
{
    // Sex is skipped because boxFor leaves its combo box with the fixed choices and does not make
    // it a learning one.
    for (const auto& [member, box] : combos_) {
        if (member == &Person::sex)
            continue;
        for (const Person& person : people)
            box->learn(person.*member);
    }
}

void PersonPanel::setAccess(Access access)
{
    number_->setReadOnly(access != Access::Everything);
    for (const auto& [member, box] : texts_)
        box->setReadOnly(access == Access::Nothing);
    for (const auto& [member, box] : combos_)
        box->setReadOnly(access == Access::Nothing);
}

Person PersonPanel::person()
{
    // The number is checked before the name, so with both empty the number is the one reported.
    for (const auto& [box, what] : {std::pair(number_, u"编号"), std::pair(name_, u"姓名")}) {
        if (box->value().isEmpty()) {
            box->revisit();
            throw Refusal(u"对不起，您没有填写竞赛%1【%2】！\n请填写！"_s.arg(role_.noun, QStringView(what)));
        }
    }
    // Scores are filed under 第3号, and would never find a 第03号.
    Person person{role_.numberText(number_->value().toInt())};
    // Members without a box in this role, such as a player's title, keep their empty default.
    for (const auto& [member, box] : texts_)
        person.*member = box->value();
    for (const auto& [member, box] : combos_)
        person.*member = box->value();
    return person;
}

} // namespace tolvenar::contest
