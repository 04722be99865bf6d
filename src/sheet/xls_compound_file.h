#pragma once

#include "core/text.h"

#include <optional>
#include <span>

/// The compound file around an .xls workbook: a small file system whose files are called streams.
namespace tolvenar::sheet::compound_file {

/// A compound file that holds this one stream.
Bytes around(const char* streamName, BytesView stream);

/// The first of these streams that the file holds. Nothing when it holds none, is damaged or is no
/// compound file.
std::optional<Bytes> stream(BytesView file, std::span<const char* const> names);

} // namespace tolvenar::sheet::compound_file
