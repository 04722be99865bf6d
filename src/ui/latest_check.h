#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <stop_token>

namespace tolvenar::ui {

/// Runs a slow check of what a box holds beside the event loop, for its latest content alone: each new
/// content drops the check of the one before, whose answer is never given. A check that has not begun
/// by then does not run, so checks never queue up behind the typing, and the answer comes one check after
/// the last key.
class LatestCheck : public QObject {
    Q_OBJECT

public:
    /// Runs on another thread, on values of its own.
    using Check = std::function<bool(const QString& content)>;

    explicit LatestCheck(QObject* parent = nullptr) : QObject(parent) {}
    ~LatestCheck() override { stop(); }

    void start(Check check, const QString& content);
    /// Drops the check that is running, if any.
    void stop();
    /// Whether an answer is still to come.
    bool isRunning() const { return running_; }
    /// The answer that answered() announced. What the check threw is thrown here, on the caller's thread.
    bool answer() const;

signals:
    /// For the content of the latest start().
    void answered();

private:
    struct Outcome {
        bool yes = false;
        std::exception_ptr error;
    };

    std::stop_source dropped_;
    quint64 latest_ = 0;
    bool running_ = false;
    Outcome answer_;
};

} // namespace tolvenar::ui
