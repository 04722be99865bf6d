#pragma once

#include "core/notice.h"

#include <stdexcept>

namespace tolvenar {

/// A step was declined and nothing has changed. The clerk is shown the notice and the program goes on.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& text, Title title = Title::Special, Icon icon = Icon::Stop);

    const Notice& notice() const { return notice_; }

private:
    Notice notice_;
};

/// A file is missing, unreadable or not what it claims to be.
class DamagedFile : public Refusal {
public:
    DamagedFile(const QString& path, const QString& reason);
};

/// A file or folder could not be written.
class WriteError : public Refusal {
public:
    WriteError(const QString& path, const QString& reason);

    /// Why, without the name; a step that wrote to a file of its own tells it of the file it replaces.
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

/// The program cannot safely go on. Like any exception but a refusal, it ends in `yxcuowutishi`.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& cause) : runtime_error(cause.toStdString()) {}
};

} // namespace tolvenar
