#pragma once

namespace tolvenar::bench {

constexpr double mebibyte = 1024 * 1024;

/// The most memory that this process has had resident, since its start or the last MemoryWatch.
double peakMebibytes();

/// Tells by how much the process has grown, at its largest, since the watch was made.
class MemoryWatch {
public:
    MemoryWatch();

    double addedMebibytes() const { return peakMebibytes() - before_; }

private:
    double before_;
};

} // namespace tolvenar::bench
