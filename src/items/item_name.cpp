#include "items/item_name.h"

#include "core/errors.h"
#include "core/gbk.h"

#include <algorithm>

namespace tolvenar::items {
namespace {

bool mayBeginName(QChar c)
{
    constexpr char16_t fullWidthBlank = 0x3000;
    if (c.unicode() < 0x80)
        return c.isLetter();
    return c != fullWidthBlank && gbk::encode({&c, 1}).size() == 2;
}

bool mayStandInName(QChar c)
{
    return mayBeginName(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

void checkItemName(const QString& name)
{
    if (gbk::encode(name).size() > longestItemName)
        throw Refusal(u"对不起，项目名称【%1】太长，最多只能有%2个汉字！"_s.arg(
            name, QString::number(longestItemName / 2)));
    if (name.isEmpty() || !mayBeginName(name.front()) || !std::ranges::all_of(name, mayStandInName))
        throw Refusal(u"对不起，项目名称【%1】不能使用！\n"
                      "项目名称中不能有空格，也不能包含半角的*!^-&/等系统不能识别的符号，"
                      "并且必须以汉字或英文字母开头。\n请修改该项目名称！"_s.arg(name));
}

} // namespace tolvenar::items
