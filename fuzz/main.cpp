#include "fuzzer.h"

/// The entry point of libFuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        tolvenar::fuzz::tryInput({reinterpret_cast<const char*>(data), size});
    } catch (const tolvenar::Refusal&) {
    }
    return 0;
}
