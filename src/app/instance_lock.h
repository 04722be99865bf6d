#pragma once

#include <QLockFile>

namespace tolvenar::app {

/// Keeps two instances from sharing a program folder. One that was killed does not block the next.
class InstanceLock {
public:
    /// Throws a Refusal while another instance works in the folder, or when the folder cannot be written.
    explicit InstanceLock(const QString& folder);

private:
    QLockFile file_;
};

} // namespace tolvenar::app
