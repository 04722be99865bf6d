#include "fuzzer.h"

void tolvenar::fuzz::tryInput(BytesView input)
{
    checkRoundTrip(readJoinedFiles(input).table);
}
