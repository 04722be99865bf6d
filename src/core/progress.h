#pragma once

#include <QtGlobal>

#include <functional>

namespace tolvenar {

/// How a long rule tells how far it is. Cheap enough to call once a row; by default nobody listens.
class Progress {
public:
    using Listener = std::function<void(qint64 done, qint64 total)>;

    Progress() = default;
    explicit Progress(Listener listener) : listener_(std::move(listener)) {}

    void operator()(qint64 done, qint64 total) const
    {
        if (listener_)
            listener_(done, total);
    }

private:
    Listener listener_;
};

} // namespace tolvenar
