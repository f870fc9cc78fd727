#pragma once
// Telling an audio file's type from its content, before its extension.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace zyv::library {

enum class FileType : std::uint8_t {
    Aac,
    Aiff,
    Ape,
    Flac,
    Mpeg,
    Mp4,
    Mpc,
    Opus,
    Vorbis,
    Speex,
    Wav,
    WavPack
};

/// The name refusals print: "Aac", "Aiff", "Ape", "Flac", "Mpeg", "Mp4", "Mpc", …
std::string_view file_type_name(FileType type) noexcept;

/// The type the first bytes of a file show (up to 1024 junk bytes are
/// skipped after a leading ID3v2 tag). `head` is the start of the file,
/// `after_id3` the bytes that follow its ID3v2 tag when it has one.
std::optional<FileType> sniff_content(std::span<const std::uint8_t> head,
                                      std::span<const std::uint8_t> after_id3) noexcept;

/// The type a lower-cased extension suggests.
std::optional<FileType> type_from_extension(const std::filesystem::path& path);

/// Reads what sniff_content needs from a file or a buffer.
struct SniffResult {
    bool io_error = false;
    std::optional<FileType> type;
};
SniffResult sniff_file(const std::filesystem::path& path);
SniffResult sniff_bytes(std::span<const std::uint8_t> whole);
/// From what open_tag_source read on the way (no further reads).
struct TagSource;
SniffResult sniff_source(const TagSource& source);

}  // namespace zyv::library
