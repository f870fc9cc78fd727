#pragma once
// Lyrics keys compared as the store names them: a file by its path,
// component by component; a text id byte for byte.

#include <filesystem>

#include "library/lyrics/lyrics_store.h"

namespace zyv::panels::lyrics {

inline bool same_key(const zyv::library::LyricsKey& a, const zyv::library::LyricsKey& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == zyv::library::LyricsKeyKind::File)
        return std::filesystem::path(a.text).lexically_normal() ==
               std::filesystem::path(b.text).lexically_normal();
    return a.text == b.text;
}

}  // namespace zyv::panels::lyrics
