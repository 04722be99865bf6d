#pragma once

#include "core/text.h"

#include <QtEndian>

namespace tolvenar {

/// The caller has checked that `bytes` is long enough.
template <typename Number>
Number readLittle(BytesView bytes, size_t offset = 0)
{
    Q_ASSERT(offset + sizeof(Number) <= bytes.size());
    return qFromLittleEndian<Number>(bytes.data() + offset);
}

template <typename Number>
void appendLittle(Bytes& bytes, Number number)
{
    bytes.resize(bytes.size() + sizeof(Number));
    qToLittleEndian(number, bytes.data() + bytes.size() - sizeof(Number));
}

} // namespace tolvenar
