#include "ui/latest_check.h"

#include <QFutureWatcher>
#include <QtConcurrentRun>

namespace tolvenar::ui {

void LatestCheck::start(Check check, const QString& content)
{
    stop();
    running_ = std::stop_source();
    const quint64 number = ++latest_;
    // A watcher of its own, so that the answer of a dropped check can never be taken for this one's.
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, number] {
        watcher->deleteLater();
        if (number == latest_)
            emit answered(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(std::move(check), content, running_.get_token()));
}

void LatestCheck::stop()
{
    running_.request_stop();
    ++latest_;
}

} // namespace tolvenar::ui
