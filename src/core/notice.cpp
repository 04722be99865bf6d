/*
 * Gives message boxes their captions and cuts long lists down to a few lines and a count.
 */
#include "core/notice.h"

#include <algorithm>

namespace tolvenar {

QString titleText(Title title)
{
    switch (title) {
    case Title::Gentle: return u"温馨提示："_s;
    case Title::GentleBare: return u"温馨提示"_s;
    case Title::Sincere: return u"真情提示："_s;
    case Title::Special: return u"特别提示："_s;
    case Title::Solemn: return u"郑重提示："_s;
    case Title::Plain: return u"提示："_s;
    case Title::Program: return u"Tolvenar："_s;
    case Title::Error: return u"Tolvenar操作错误："_s;
    case Title::Untitled: break;
    }
    return {};
}

QStringList listedLines(const QStringList& lines, qsizetype most)
{
    return listedLines(lines, lines.size(), most);
}

QStringList listedLines(const QStringList& first, qsizetype total, qsizetype most)
{
    if (total <= most)
        return first;
    // The rest is counted from the lines really named, not from `most`. With 4 lines at hand, a
    // total of 25 and a limit of 10, it names 4 and reports 21 more.
    const QStringList named = first.first(std::min(most, first.size()));
    return named + QStringList{u"……另有%1项，不再一一列出。"_s.arg(total - named.size())};
}

} // namespace tolvenar
