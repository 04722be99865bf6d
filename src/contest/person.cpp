/*
 * Defines the two roles as tables that drive how a person is stored, checked and shown, and
 * converts between numbers and their texts.
 */
#include "contest/person.h"

namespace tolvenar::contest {

// The order of the fields is the stored format: Roster::read assigns the parts of a line by
// position, so moving a field would put stored values into other members.
const Role playerRole{u"选手",
                      u'号',
                      {
                          {&Person::number, u"序号", 20},
                          {&Person::name, u"姓名", 60},
                          {&Person::sex, u"性别", 4},
                          {&Person::age, u"年龄", 10},
                          {&Person::education, u"学历", 60},
                          {&Person::unit, u"选手单位", 120},
                          {&Person::telephone, u"联系电话", 60},
                      }};

const Role judgeRole{u"裁判",
                     u'位',
                     {
                         {&Person::number, u"序号", 20},
                         {&Person::name, u"姓名", 60},
                         {&Person::sex, u"性别", 4},
                         {&Person::age, u"年龄", 10},
                         {&Person::education, u"学历", 60},
                         {&Person::title, u"职称", 60},
                         {&Person::speciality, u"特长", 60},
                         {&Person::unit, u"裁判单位", 120},
                         {&Person::telephone, u"联系电话", 60},
                     }};

// 第3号 gives 3 for the players but nothing for the judges, whose counter is 位. What stands between
// is not checked to be digits.
QString Role::digitsOf(const QString& numberText) const
{
    const bool isNumberText = numberText.startsWith(u'第') && numberText.endsWith(counter);
    return isNumberText ? numberText.sliced(1).chopped(1) : QString();
}

QString judgeLabel(int judge)
{
    return judgeRole.numberText(judge) + judgeRole.noun.toString();
}

} // namespace tolvenar::contest
