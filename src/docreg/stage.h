#pragma once

namespace tolvenar::docreg {

/// Where the clerk is in the work on one kind of document.
enum class Stage {
    NoKind,
    NothingShown,
    Shown,
    Found,      ///< a search has filled the list, and nothing is shown yet
    FoundShown, ///< the document shown was found by a search, and may lie in an archive
    Registering,
    Modifying,
    Saved, ///< a modification is done; the clerk goes on from the list or the kind boxes
};

/// What the clerk can do: a toolbar button each, and writing into the slip.
struct Allowed {
    bool search;
    bool start;
    bool sort;
    bool modify;
    bool remove;
    bool output; ///< the workbook and the print
    bool write;
};

constexpr Allowed allowedIn(Stage stage, bool isSearchOpen)
{
    const bool search = !isSearchOpen;
    // clang-format off
    switch (stage) {
    //                                 search  start  sort   modify remove output write
    case Stage::NothingShown: return {search, true,  true,  false, false, false, false};
    case Stage::Shown:        return {search, true,  true,  true,  true,  true,  false};
    case Stage::Found:        return {search, true,  false, false, false, false, false};
    case Stage::FoundShown:   return {search, true,  false, false, false, true,  false};
    case Stage::Registering:  return {search, true,  true,  false, false, false, true};
    case Stage::Modifying:    return {false,  false, false, true,  false, false, true};
    case Stage::NoKind:
    case Stage::Saved:        break;
    }
    // clang-format on
    return {};
}

} // namespace tolvenar::docreg
