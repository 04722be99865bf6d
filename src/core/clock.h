#pragma once

#include <QDateTime>

namespace tolvenar {

/// The only source of "now", so that a test can choose the day.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    QDate today() const { return now().date(); }
};

} // namespace tolvenar
