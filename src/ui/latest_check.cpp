/*
 * Runs the check on a pool thread and brings its outcome back to this object's thread through a
 * watcher. There a running number decides whether the outcome still counts.
 */
#include "ui/latest_check.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace tolvenar::ui {

void LatestCheck::start(Check check, const QString& content)
{
    stop();
    // A stop source stays stopped for good, so each check gets a new one.
    dropped_ = std::stop_source();
    running_ = true;
    const quint64 number = ++latest_;
    // A watcher of its own, so that the answer of a dropped check can never be taken for this one's.
    auto* watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, number] {
        watcher->deleteLater();
        // The first start() takes number 2 and the next takes 4, as stop() counts too. The first
        // outcome then finds 2 != 4 and is dropped.
        if (number != latest_)
            return;
        running_ = false;
        answer_ = watcher->result();
        emit answered();
    });
    watcher->setFuture(QtConcurrent::run(
        [check = std::move(check)](const QString& content, const std::stop_token& stop) {
            if (stop.stop_requested())
                return Outcome{};
            try {
                return Outcome{check(content), {}};
            } catch (...) {
                return Outcome{false, std::current_exception()};
            }
        },
        content, dropped_.get_token()));
}

void LatestCheck::stop()
{
    dropped_.request_stop();
    running_ = false;
    ++latest_;
}

bool LatestCheck::answer() const
{
    if (answer_.error)
        std::rethrow_exception(answer_.error);
    return answer_.yes;
}

} // namespace tolvenar::ui
