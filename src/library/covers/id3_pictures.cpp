/*
 * Reads pictures straight from the bytes of an ID3v2.4 tag that has the unsynchronisation flag
 * set. read_embedded_art checks the ten-byte header, loads the whole tag and passes it to
 * read_embedded_art_bytes, which walks the frames. Each APIC frame marked as unsynchronised is
 * restored by undo_unsynchronisation, then split by parse_apic_frame. picture_rank decides whether
 * to return it at once or hold it while the walk goes on.
 */
#include "library/covers/id3_pictures.h"

#include <fstream>
#include <mutex>
#include <set>

#include "base/log.h"
#include "base/utf8.h"
#include "library/covers/image_sniff.h"
#include "library/covers/oversize_log.h"

namespace zyv::library {
namespace {

// Order matters, as the index in the list becomes the rank: for Artist, type 8 comes before 7.
std::span<const int> preference(CoverKind kind) {
    static constexpr int front[] = {3}, back[] = {4}, disc[] = {6}, artist[] = {8, 7};
    return for_kind<std::span<const int>>(kind, front, back, disc, artist);
}

bool frame_id_char(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

std::string lossy_utf8(std::span<const std::uint8_t> bytes);

}  // namespace

// Lower is better and 0 is an exact match. For Back, type 4 gives 0, type 3 gives 1 and the rest
// 2; for Artist, 8, 7, 3 and the rest give 0, 1, 2 and 3.
int picture_rank(CoverKind kind, int picture_type) {
    const auto list = preference(kind);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == picture_type) return static_cast<int>(i);
    }
    return static_cast<int>(list.size()) + (picture_type == 3 ? 0 : 1);
}

std::vector<std::uint8_t> undo_unsynchronisation(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The test looks at the input, not the output, so one 00 goes per FF: FF 00 00 becomes FF
        // 00.
        if (bytes[i] == 0x00 && i > 0 && bytes[i - 1] == 0xFF) continue;
        out.push_back(bytes[i]);
    }
    return out;
}

// Each byte adds seven bits: 00 00 02 01 is 2 * 128 + 1 = 257. The largest value is 2^28 - 1, so
// the shifts cannot overflow.
std::optional<std::uint32_t> syncsafe_u32(std::span<const std::uint8_t> b) {
    if (b.size() != 4) return std::nullopt;
    std::uint32_t v = 0;
    for (std::uint8_t c : b) {
        if (c & 0x80) return std::nullopt;
        v = (v << 7) | c;
    }
    return v;
}

// Expects a body with unsynchronisation already undone: an encoding byte, the MIME text ended by
// 00, a type byte, a description with its terminator, then the image.
std::optional<EmbeddedPicture> parse_apic_frame(std::span<const std::uint8_t> body) {
    if (body.size() < 2) return std::nullopt;
    const std::uint8_t encoding = body[0];
    std::size_t i = 1;
    while (i < body.size() && body[i] != 0) ++i;
    if (i >= body.size()) return std::nullopt;
    const std::string declared = lossy_utf8(body.subspan(1, i - 1));
    const std::size_t type_at = i + 1;
    if (type_at >= body.size()) return std::nullopt;
    const int type = body[type_at];
    std::size_t d = type_at + 1;
    std::size_t data_at = std::string::npos;
    // Encodings 1 and 2 are UTF-16, so the terminator is 00 00 on a two-byte step. In 01 00 00 41
    // the zeros belong to two different characters and do not end the text.
    if (encoding == 1 || encoding == 2) {
        for (std::size_t k = d; k + 1 < body.size(); k += 2) {
            if (body[k] == 0 && body[k + 1] == 0) {
                data_at = k + 2;
                break;
            }
        }
    } else {
        for (std::size_t k = d; k < body.size(); ++k) {
            if (body[k] == 0) {
                data_at = k + 1;
                break;
            }
        }
    }
    // A missing terminator and a frame with no image bytes after it both count as malformed.
    if (data_at == std::string::npos || data_at >= body.size()) return std::nullopt;
    const auto data = body.subspan(data_at);
    std::string mime = sniffed_or_declared_mime(sniff_image_mime(data), declared);
    if (mime.empty()) return std::nullopt;
    return EmbeddedPicture{{data.begin(), data.end()}, std::move(mime), type};
}

std::optional<EmbeddedPicture> read_embedded_art_bytes(std::span<const std::uint8_t> tag, CoverKind kind) {
    if (tag.size() < 10 || tag[0] != 'I' || tag[1] != 'D' || tag[2] != '3' || tag[3] != 4 || !(tag[5] & 0x80)) {
        return std::nullopt;
    }
    const auto size = syncsafe_u32(tag.subspan(6, 4));
    // The declared size leaves out the ten header bytes. Bytes beyond it are ignored, while a tag
    // cut short gives none.
    if (!size || tag.size() - 10 < *size) return std::nullopt;
    const auto body = tag.subspan(10, *size);
    std::size_t pos = 0;
    // With an extended header, its first four bytes give its length, those four included, so the
    // first frame starts at that offset.
    if (tag[5] & 0x40) {
        if (body.size() < 4) return std::nullopt;
        const auto h = syncsafe_u32(body.subspan(0, 4));
        if (!h) return std::nullopt;
        pos = *h;
    }
    // The first test keeps the subtraction from wrapping when pos lies past the end.
    if (body.size() < pos || body.size() - pos < 10) return std::nullopt;
    std::optional<EmbeddedPicture> held;
    int held_rank = 0;
    for (;;) {
        const auto header = body.subspan(pos, 10);
        // Padding after the last frame is zeros, which fail this test and end the walk. Here and
        // at the breaks below, a picture already held is still returned.
        if (!std::all_of(header.begin(), header.begin() + 4, frame_id_char)) break;
        const auto frame_size = syncsafe_u32(header.subspan(4, 4));
        if (!frame_size || body.size() - pos - 10 < *frame_size) break;
        const std::uint8_t flags = header[9];
        if (std::equal(header.begin(), header.begin() + 4, "APIC") && (flags & 0x02)) {
            auto data = body.subspan(pos + 10, *frame_size);
            // This flag puts a four-byte data length before the frame's content, which must go
            // before parsing.
            if (flags & 0x01) {
                if (*frame_size < 4) break;
                data = data.subspan(4);
            }
            if (auto pic = parse_apic_frame(undo_unsynchronisation(data))) {
                const int rank = picture_rank(kind, pic->picture_type);
                // Nothing can beat rank 0, so the remaining frames are not looked at.
                if (rank == 0) return pic;
                if (!held || rank < held_rank) {
                    held = std::move(pic);
                    held_rank = rank;
                }
            }
        }
        // The frame size counts the bytes as stored, before any 00 is dropped. A frame of 257
        // bytes at 0 puts the next one at 267; pos never passes the end, as the size was checked
        // above.
        pos += 10 + *frame_size;
        if (body.size() - pos < 10) break;
    }
    return held;
}

std::optional<EmbeddedPicture> read_embedded_art(const std::filesystem::path& path, CoverKind kind) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> tag(10);
    if (!in.read(reinterpret_cast<char*>(tag.data()), 10)) return std::nullopt;
    // Checking the header here means that other files cost a read of ten bytes, not of a whole
    // tag.
    if (tag[0] != 'I' || tag[1] != 'D' || tag[2] != '3' || tag[3] != 4 || !(tag[5] & 0x80)) return std::nullopt;
    const auto size = syncsafe_u32(std::span<const std::uint8_t>(tag).subspan(6, 4));
    if (!size) return std::nullopt;
    // The declared size decides before anything is read, so a lying header
    // cannot make us allocate more than the cap.
    if (*size > kMaxCoverBytes) {
        log_oversize_once(path, *size);
        return std::nullopt;
    }
    tag.resize(10 + static_cast<std::size_t>(*size));
    if (!in.read(reinterpret_cast<char*>(tag.data() + 10), static_cast<std::streamsize>(*size))) return std::nullopt;
    return read_embedded_art_bytes(tag, kind);
}

namespace {
std::string lossy_utf8(std::span<const std::uint8_t> bytes) {
    return base::utf8::lossy(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
}  // namespace

}  // namespace zyv::library
