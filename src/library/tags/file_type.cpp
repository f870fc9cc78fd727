/*
 * Recognises the audio container from a file's first bytes, with a separate lookup by extension
 * that never opens the file. The sniffing functions for bytes, sources and files all supply the
 * same two pieces, the head and the bytes behind a leading ID3v2 tag, and sniff_content alone
 * decides. A result without a type means nothing matched; only sniff_file reports read errors,
 * through io_error.
 */
#include "library/tags/file_type.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "base/ascii.h"
#include "library/tags/id3v2_repair.h"
#include "library/tags/tag_source.h"
#include "library/tags/text_parse.h"

namespace zyv::library {
namespace {

// The last offset at which a frame sync is still searched behind an ID3v2 tag. Readers fetch kHead
// bytes more, so a header starting right at the limit is complete.
constexpr std::size_t kJunkLimit = 1024;
constexpr std::size_t kHead = 64;

// The length test comes first, so a short buffer is simply no match and callers need no bounds
// checks of their own.
bool at(std::span<const std::uint8_t> b, std::size_t off, std::string_view sig) {
    return b.size() >= off + sig.size() && std::memcmp(b.data() + off, sig.data(), sig.size()) == 0;
}

// An MPEG audio frame header: sync, a version other than reserved, a layer,
// a bitrate index other than 15 and a sample rate index other than 3.
bool mpeg_header(const std::uint8_t* p) {
    // FF FB 90 passes: version bits 3, layer bits 1, bitrate index 9, sample rate index 0.
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    if (((p[1] >> 3) & 3) == 1 || ((p[1] >> 1) & 3) == 0) return false;
    return (p[2] >> 4) != 15 && ((p[2] >> 2) & 3) != 3;
}

// An ADTS header: 12-bit sync, layer 0, a valid sample rate index.
bool adts_header(const std::uint8_t* p) {
    // The mask F6 leaves out the version and protection bits, so both FF F1 and FF F9 match.
    return p[0] == 0xFF && (p[1] & 0xF6) == 0xF0 && ((p[2] >> 2) & 0x0F) < 13;
}

// The limit is inclusive, so 0 tests the first byte only. The two header tests cannot both match,
// as ADTS needs layer bits of zero and mpeg_header refuses them.
std::optional<FileType> sync_type(std::span<const std::uint8_t> b, std::size_t limit) {
    for (std::size_t i = 0; i + 4 <= b.size() && i <= limit; ++i) {
        if (b[i] != 0xFF) continue;
        if (adts_header(b.data() + i)) return FileType::Aac;
        if (mpeg_header(b.data() + i)) return FileType::Mpeg;
    }
    return std::nullopt;
}

}  // namespace

std::string_view file_type_name(FileType type) noexcept {
    switch (type) {
        case FileType::Aac: return "Aac";
        case FileType::Aiff: return "Aiff";
        case FileType::Ape: return "Ape";
        case FileType::Flac: return "Flac";
        case FileType::Mpeg: return "Mpeg";
        case FileType::Mp4: return "Mp4";
        case FileType::Mpc: return "Mpc";
        case FileType::Opus: return "Opus";
        case FileType::Vorbis: return "Vorbis";
        case FileType::Speex: return "Speex";
        case FileType::Wav: return "Wav";
        case FileType::WavPack: return "WavPack";
    }
    return "";
}

std::optional<FileType> sniff_content(std::span<const std::uint8_t> head,
                                      std::span<const std::uint8_t> after_id3) noexcept {
    // With no bytes behind the tag, as when it fills the file, each test fails and no type is
    // returned.
    if (at(head, 0, "ID3")) {
        // Behind an ID3v2 tag: the stream kinds that may carry one.
        const auto b = after_id3;
        if (at(b, 0, "fLaC")) return FileType::Flac;
        if (at(b, 0, "MAC ")) return FileType::Ape;
        if (at(b, 0, "MPCK") || at(b, 0, "MP+")) return FileType::Mpc;
        if (at(b, 0, "wvpk")) return FileType::WavPack;
        return sync_type(b, kJunkLimit);
    }
    if (at(head, 0, "fLaC")) return FileType::Flac;
    if (at(head, 0, "OggS")) {
        // The first packet starts after the page header and its segment table.
        if (head.size() < 27) return std::nullopt;
        // Byte 26 counts the segment table's entries, one byte each: with one segment the packet
        // starts at 28. A table that pushes the packet past the end of the head yields no type.
        const std::size_t first = 27 + std::size_t{head[26]};
        if (at(head, first, "OpusHead")) return FileType::Opus;
        if (at(head, first, "\x01vorbis")) return FileType::Vorbis;
        if (at(head, first, "Speex   ")) return FileType::Speex;
        return std::nullopt;
    }
    if (at(head, 0, "RIFF") && at(head, 8, "WAVE")) return FileType::Wav;
    if (at(head, 0, "FORM") && (at(head, 8, "AIFF") || at(head, 8, "AIFC"))) return FileType::Aiff;
    // An MP4 box begins with its four-byte size, so the type stands at offset 4.
    if (at(head, 4, "ftyp")) return FileType::Mp4;
    if (at(head, 0, "MAC ")) return FileType::Ape;
    if (at(head, 0, "MPCK") || at(head, 0, "MP+")) return FileType::Mpc;
    if (at(head, 0, "wvpk")) return FileType::WavPack;
    // Without a tag in front, the sync must be at the very start; scanning further would let stray
    // FF bytes in other files pass as audio.
    return sync_type(head, 0);
}

std::optional<FileType> type_from_extension(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    if (ext.empty()) return std::nullopt;
    // Drops the dot and folds case, so ".FLAC" finds "flac".
    ext = base::lower_ascii(ext.substr(1));
    struct Row {
        const char* ext;
        FileType type;
    };
    static constexpr Row rows[] = {
        {"aac", FileType::Aac},    {"aiff", FileType::Aiff},  {"aif", FileType::Aiff},
        {"afc", FileType::Aiff},   {"aifc", FileType::Aiff},  {"ape", FileType::Ape},
        {"flac", FileType::Flac},  {"mp1", FileType::Mpeg},   {"mp2", FileType::Mpeg},
        {"mp3", FileType::Mpeg},   {"mp4", FileType::Mp4},    {"m4a", FileType::Mp4},
        {"m4b", FileType::Mp4},    {"m4p", FileType::Mp4},    {"m4r", FileType::Mp4},
        {"m4v", FileType::Mp4},    {"3gp", FileType::Mp4},    {"mpc", FileType::Mpc},
        {"mp+", FileType::Mpc},    {"mpp", FileType::Mpc},    {"opus", FileType::Opus},
        {"ogg", FileType::Vorbis}, {"spx", FileType::Speex},  {"wav", FileType::Wav},
        {"wave", FileType::Wav},   {"wv", FileType::WavPack},
    };
    for (const Row& r : rows)
        if (ext == r.ext) return r.type;
    return std::nullopt;
}

SniffResult sniff_bytes(std::span<const std::uint8_t> whole) {
    SniffResult out;
    std::span<const std::uint8_t> after;
    std::uint32_t size = 0;
    if (whole.size() >= 10 && at(whole, 0, "ID3") && read_syncsafe(whole.subspan(6, 4), size)) {
        // The stored size excludes the 10-byte header and the optional 10-byte footer, which flag
        // 0x10 announces: size 257 with a footer ends at 277.
        std::size_t end = 10 + std::size_t{size} + ((whole[5] & 0x10) ? 10 : 0);
        if (end < whole.size())
            after = whole.subspan(end, std::min(whole.size() - end, kJunkLimit + kHead));
    }
    out.type = sniff_content(whole.first(std::min(whole.size(), kHead)), after);
    return out;
}

SniffResult sniff_source(const TagSource& source) {
    if (source.in_memory) return sniff_bytes(source.bytes);
    SniffResult out;
    out.type = sniff_content(source.head, source.after_tag);
    return out;
}

SniffResult sniff_file(const std::filesystem::path& path) {
    SniffResult out;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.io_error = true;
        return out;
    }
    std::vector<std::uint8_t> head(kHead);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    // A file shorter than the head sets only the end and fail bits, which is no error; gcount then
    // gives the real length.
    if (in.bad()) {
        out.io_error = true;
        return out;
    }
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::vector<std::uint8_t> after;
    std::uint32_t size = 0;
    if (head.size() >= 10 && at(head, 0, "ID3") &&
        read_syncsafe(std::span<const std::uint8_t>(head).subspan(6, 4), size)) {
        // seekg does nothing while the fail bit from a short first read is set, so the state is
        // cleared first.
        in.clear();
        in.seekg(static_cast<std::streamoff>(10 + std::size_t{size} + ((head[5] & 0x10) ? 10 : 0)));
        after.resize(kJunkLimit + kHead);
        in.read(reinterpret_cast<char*>(after.data()), static_cast<std::streamsize>(after.size()));
        if (in.bad()) {
            out.io_error = true;
            return out;
        }
        // A tag size pointing past the end of the file reads nothing, leaving this empty.
        after.resize(static_cast<std::size_t>(in.gcount()));
    }
    out.type = sniff_content(head, after);
    return out;
}

}  // namespace zyv::library
