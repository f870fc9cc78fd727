#pragma once
// Saved lyrics: sidecar files beside the audio file, files in the lyrics
// folder, the audio file's tag, and a per-track "no lyrics" mark.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "library/lyrics/lyrics_types.h"

namespace zyv::library {

enum class LyricsKeyKind : std::uint8_t { File = 0, Text = 1 };

struct LyricsKey {
    LyricsKeyKind kind = LyricsKeyKind::File;
    std::string text;  // the audio path for File; "track:…" or "song:…" for Text
};

std::array<std::filesystem::path, 4> lyrics_sidecar_paths(const std::filesystem::path& audio);
std::filesystem::path sidecar_lrc_path(const std::filesystem::path& audio);
std::optional<std::string> lyrics_song_key(std::string_view artist, std::string_view title);
std::string lyrics_track_key(std::string_view id);
/// 16 lower-case hex digits of FNV-1a 64 over the key text.
std::string lyrics_key_hash(const LyricsKey& key);

using OptionalFolder = const std::filesystem::path*;  // null: no lyrics folder

/// Sidecars, then the folder file, then the tag; nothing under a mark.
std::optional<SavedLyrics> load_saved_lyrics(const LyricsKey& key, OptionalFolder folder);
bool has_no_lyrics_mark(const LyricsKey& key, OptionalFolder folder);
base::Result<> set_no_lyrics_mark(const LyricsKey& key, const std::filesystem::path& folder, bool mark);
base::Result<> save_lyrics(const LyricsKey& key, const LyricsLocation& target, std::string_view text,
                           OptionalFolder folder);
base::Result<> wipe_lyrics(const LyricsKey& key, OptionalFolder folder);
base::Result<> write_lyrics_file(const std::filesystem::path& path, std::string_view text, bool create_folder);
base::Result<> remove_file_if_exists(const std::filesystem::path& path);

}  // namespace zyv::library
