#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace tolvenar {

using namespace Qt::StringLiterals;

/// File contents and GBK text, as stored. They compare in unsigned byte order.
using Bytes = std::string;
using BytesView = std::string_view;

/// Only the half-width blank counts: that is what columns are padded with.
inline BytesView trimmedRight(BytesView text)
{
    // Wide columns are mostly padding, so it is skipped a word at a time.
    constexpr BytesView blanks = "        ";
    while (text.ends_with(blanks))
        text.remove_suffix(blanks.size());
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

inline BytesView trimmed(BytesView text)
{
    text = trimmedRight(text);
    while (text.starts_with(' '))
        text.remove_prefix(1);
    return text;
}

/// Unlike QString::trimmed(), keeps full-width blanks and line breaks, so that it agrees with the tables.
inline QString trimmed(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    while (text.startsWith(u' '))
        text = text.sliced(1);
    return text.toString();
}

} // namespace tolvenar
