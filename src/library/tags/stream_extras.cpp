/*
 * Reads three things by hand from an open stream: the ADTS frames of an AAC file, the comment
 * packet of an Ogg Opus stream and the text chunks of an AIFF file. The three functions do not
 * call one another; they share read_at, which seeks before it reads, so none depends on where the
 * stream stood before, and a caller must seek again afterwards. Damage in the middle of the
 * frames, the comment list or the chunks ends that walk and keeps what came before.
 */
#include "library/tags/stream_extras.h"

#include <taglib/tbytevector.h>

#include <cstring>

namespace zyv::library {
namespace {

// Indexed by the 4-bit rate field of the ADTS header, whose values 13 to 15 have no entry.
constexpr std::uint32_t kAdtsRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                          22050, 16000, 12000, 11025, 8000,  7350};

// Succeeds only with all n bytes; on a short read `out` keeps its old contents, so a caller must
// not use it.
bool read_at(TagLib::IOStream& s, std::uint64_t pos, void* out, std::size_t n) {
    s.seek(static_cast<long>(pos));
    const TagLib::ByteVector v = s.readBlock(static_cast<unsigned long>(n));
    if (v.size() != n) return false;
    std::memcpy(out, v.data(), n);
    return true;
}

}  // namespace

std::optional<AdtsProperties> adts_properties(TagLib::IOStream& s) {
    std::uint8_t h[10];
    std::uint64_t pos = 0;
    if (read_at(s, 0, h, 10) && h[0] == 'I' && h[1] == 'D' && h[2] == '3') {
        std::uint32_t size = 0;
        // Four bytes of 7 bits each: 00 00 02 01 is 2 * 128 + 1 = 257.
        for (int i = 6; i < 10; ++i) size = (size << 7) | (h[i] & 0x7f);
        // Flag 0x10 announces a 10-byte footer that the size does not count.
        pos = 10 + std::uint64_t{size} + ((h[5] & 0x10) ? 10 : 0);
    }
    s.seek(0, TagLib::IOStream::End);
    const auto end = static_cast<std::uint64_t>(s.tell());
    // The first frame may follow a little junk.
    std::uint64_t first = pos;
    for (;; ++first) {
        if (first > pos + 1024 || first + 7 > end) return std::nullopt;
        if (!read_at(s, first, h, 7)) return std::nullopt;
        // The mask 0xF6 ignores the MPEG version and CRC bits and wants both layer bits to be
        // zero, which tells ADTS from MP3. Refusing rate indexes above 12 keeps the table lookup
        // below in range.
        if (h[0] == 0xFF && (h[1] & 0xF6) == 0xF0 && ((h[2] >> 2) & 0x0F) < 13) break;
    }
    AdtsProperties out;
    out.sample_rate = kAdtsRates[(h[2] >> 2) & 0x0F];
    out.channels = static_cast<std::uint8_t>(((h[2] & 1) << 2) | (h[3] >> 6));
    std::uint64_t samples = 0, bytes = 0;
    for (std::uint64_t p = first; p + 7 <= end;) {
        if (!read_at(s, p, h, 7) || h[0] != 0xFF || (h[1] & 0xF6) != 0xF0) break;
        // The 13-bit length is spread over three bytes and includes the header: low bits 0 of
        // h[3], then 0x2E and 0x60, give 46 * 8 + 3 = 371.
        const std::uint32_t len = ((h[3] & 3u) << 11) | (std::uint32_t{h[4]} << 3) | (h[5] >> 5);
        // A length of 0 would leave p in place and the loop would never end.
        if (len < 7) break;
        // The low two bits hold the number of data blocks less one, each of 1024 samples.
        samples += 1024u * ((h[6] & 3u) + 1);
        bytes += len;
        p += len;
    }
    if (out.sample_rate == 0 || samples == 0) return std::nullopt;
    out.duration_ms = static_cast<std::uint32_t>(samples * 1000 / out.sample_rate);
    // Bits per millisecond equal kbit/s: 160000 bytes over 10000 ms give 128. A stream that rounds
    // down to 0 ms keeps bitrate 0.
    if (out.duration_ms > 0) out.bitrate = static_cast<std::uint32_t>(bytes * 8 / out.duration_ms);
    return out;
}

std::optional<VorbisComments> opus_comments(TagLib::IOStream& s) {
    // The second packet of the stream, gathered from the lacing values of
    // the pages until a value below 255 ends it.
    constexpr std::size_t kMaxPacket = 64u << 20;
    std::string packet;
    int packet_no = 0;
    std::uint64_t pos = 0;
    std::uint8_t h[27];
    while (read_at(s, pos, h, 27) && std::memcmp(h, "OggS", 4) == 0) {
        const std::size_t nseg = h[26];
        std::uint8_t lacing[255];
        if (!read_at(s, pos + 27, lacing, nseg)) return std::nullopt;
        std::uint64_t data = pos + 27 + nseg;
        for (std::size_t i = 0; i < nseg; ++i) {
            if (packet_no == 1) {
                const std::size_t at = packet.size();
                if (at + lacing[i] > kMaxPacket) return std::nullopt;
                packet.resize(at + lacing[i]);
                if (lacing[i] && !read_at(s, data, packet.data() + at, lacing[i]))
                    return std::nullopt;
            }
            data += lacing[i];
            // Zero is a real lacing value: a packet of 510 bytes is laced 255, 255, 0, and the 0
            // ends it without adding bytes.
            if (lacing[i] < 255 && ++packet_no == 2) goto parsed;
        }
        pos = data;
    }
    return std::nullopt;
parsed:
    if (packet.size() < 16 || packet.compare(0, 8, "OpusTags") != 0) return std::nullopt;
    {
        std::size_t off = 8;
        auto u32 = [&](std::uint32_t& v) {
            // off never passes the packet's size, so the subtraction cannot wrap.
            if (packet.size() - off < 4) return false;
            const auto* p = reinterpret_cast<const unsigned char*>(packet.data() + off);
            v = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                (std::uint32_t{p[3]} << 24);
            off += 4;
            return true;
        };
        std::uint32_t n = 0, count = 0;
        if (!u32(n) || packet.size() - off < n) return std::nullopt;
        off += n;
        if (!u32(count)) return std::nullopt;
        VorbisComments out;
        for (std::uint32_t i = 0; i < count; ++i) {
            // A count larger than the packet can hold ends here, with the comments read so far
            // kept.
            if (!u32(n) || packet.size() - off < n) break;
            const std::string c = packet.substr(off, n);
            off += n;
            const auto eq = c.find('=');
            // Split at the first '=', so a value may contain more of them; an entry without one is
            // dropped.
            if (eq != std::string::npos) out.emplace_back(c.substr(0, eq), c.substr(eq + 1));
        }
        return out;
    }
}

std::optional<GenericTag> aiff_text_chunks(TagLib::IOStream& s) {
    s.seek(0, TagLib::IOStream::End);
    const auto end = static_cast<std::uint64_t>(s.tell());
    GenericTag tag;
    tag.format = TagFormat::AiffText;
    // Skips "FORM", its size and the form type, 4 bytes each.
    std::uint64_t pos = 12;
    std::uint8_t h[8];
    while (pos + 8 <= end && read_at(s, pos, h, 8)) {
        const std::string id(reinterpret_cast<const char*>(h), 4);
        const std::uint64_t len = (std::uint64_t{h[4]} << 24) | (std::uint64_t{h[5]} << 16) |
                                  (std::uint64_t{h[6]} << 8) | h[7];
        if (len > end - pos - 8) break;
        std::optional<ItemKey> key;
        if (id == "NAME")
            key = ItemKey::TrackTitle;
        else if (id == "AUTH")
            key = ItemKey::TrackArtist;
        else if (id == "ANNO")
            key = ItemKey::Comment;
        else if (id == "(c) ")
            key = ItemKey::CopyrightMessage;
        // A text of 1 MiB or more is passed over, but the walk goes on to the chunks behind it.
        if (key && len < (1u << 20)) {
            std::string text(static_cast<std::size_t>(len), '\0');
            if (!read_at(s, pos + 8, text.data(), text.size())) break;
            while (!text.empty() && text.back() == '\0') text.pop_back();
            tag.push(*key, latin1_to_text(text));
        }
        pos += 8 + len + (len & 1);  // chunks are padded to even lengths
    }
    if (tag.items.empty()) return std::nullopt;
    return tag;
}

}  // namespace zyv::library
