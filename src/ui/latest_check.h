#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <stop_token>

namespace tolvenar::ui {

/// Runs a slow check of what a box holds beside the event loop, for its latest content alone: each new
/// content stops the check of the one before, whose answer is never given. So checks never queue up
/// behind the typing, and the answer comes one check after the last key.
class LatestCheck : public QObject {
    Q_OBJECT

public:
    /// Should answer soon, whatever, once `stop` is requested. It runs on another thread.
    using Check = std::function<bool(const QString& content, std::stop_token stop)>;

    explicit LatestCheck(QObject* parent = nullptr) : QObject(parent) {}
    ~LatestCheck() override { stop(); }

    void start(Check check, const QString& content);
    /// Drops the check that is running, if any.
    void stop();

signals:
    /// For the content of the latest start().
    void answered(bool yes);

private:
    std::stop_source running_;
    quint64 latest_ = 0;
};

} // namespace tolvenar::ui
