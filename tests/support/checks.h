/*
 * Makes GoogleTest print Qt texts and dates readably when a check fails, and turns a Refusal into
 * its text, so that tests can match it with HasText.
 */
#pragma once

#include "core/errors.h"

#include <QDateTime>

#include <gmock/gmock.h>

#include <ostream>

// Declared outside the namespace, beside QString itself, because GoogleTest finds a printer by the
// type's own namespace.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(QDate date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

namespace tolvenar::test {

MATCHER_P(HasText, part, "contains \"" + QString(part).toStdString() + '"')
{
    return arg.contains(QString(part));
}

/// The text with which `step` is refused; empty when it is not.
template <typename Step>
QString refusalOf(Step step)
{
    // Exceptions other than Refusal pass through and fail the test.
    try {
        step();
        return {};
    } catch (const Refusal& refusal) {
        return refusal.notice().text;
    }
}

} // namespace tolvenar::test
