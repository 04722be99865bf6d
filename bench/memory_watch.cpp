#include "memory_watch.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace tolvenar::bench {
namespace {

double resetPeak()
{
    // Freed memory that the allocator kept would hide as much growth.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return peakMebibytes();
}

} // namespace

double peakMebibytes()
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> kibibytes)
            return kibibytes / 1024;
    }
    throw std::runtime_error("The system does not tell the peak of memory");
}

MemoryWatch::MemoryWatch() : before_(resetPeak()) {}

} // namespace tolvenar::bench
