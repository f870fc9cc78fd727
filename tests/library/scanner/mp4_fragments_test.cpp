/*
 * Builds small MP4 atom trees byte by byte and checks which length in seconds the fragment reader
 * gets from them, or that it gets none. The builders nest: one pair wraps a body in a size and
 * type, others fill the two headers the length is worked out from, and joined parts become
 * siblings. The bytes go in from memory, through an in-memory reader, or as a real file, so the
 * last test needs a runnable ffmpeg.
 */
#include "library/scanner/mp4_fragments.h"

#include <gtest/gtest.h>

#include <fstream>

#include "library/scanner/audio_fixtures.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The highest byte goes first, as MP4 stores its integers: 1000 in 4 bytes is appended as 0, 0, 3,
// 232.
void put_be(Bytes& out, std::uint64_t v, int n) {
    for (int i = n - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The size counts its own 8 header bytes, so a 5-byte body is stored as 13. Passing `declared`
// changes the stored size alone and not the body, which lets a test write a size that doesn't
// match.
Bytes box(const char* type, const Bytes& body, std::optional<std::uint32_t> declared = {}) {
    Bytes out;
    put_be(out, declared ? *declared : body.size() + 8, 4);
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A 32-bit size of 1 means that the real size follows the type as 64 bits, so the header takes 16
// bytes instead of 8.
Bytes box64(const char* type, const Bytes& body) {
    Bytes out;
    put_be(out, 1, 4);
    out.insert(out.end(), type, type + 4);
    put_be(out, body.size() + 16, 8);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Version 1 widens the times and the duration but not the timescale, which moves from body offset
// 12 to 20. Other versions, 2 included, get the short layout.
Bytes mvhd(int version, std::uint32_t timescale) {
    Bytes b = {static_cast<std::uint8_t>(version), 0, 0, 0};
    put_be(b, 0, version == 1 ? 16 : 8);  // creation and modification times
    put_be(b, timescale, 4);
    put_be(b, 0, version == 1 ? 8 : 4);  // the unfragmented duration
    return box("mvhd", b);
}

// The duration counts ticks of the mvhd timescale, not seconds.
Bytes mehd(int version, std::uint64_t duration) {
    Bytes b = {static_cast<std::uint8_t>(version), 0, 0, 0};
    put_be(b, duration, version == 1 ? 8 : 4);
    return box("mehd", b);
}

std::optional<double> of(const Bytes& b) {
    return mp4_fragment_duration_of(b);
}

TEST(Mp4Fragments, DurationFromTheMovieExtendsHeader) {
    const Bytes ftyp = box("ftyp", {'M', '4', 'A', ' ', 0, 0, 0, 0});
    // Version 1 mehd of 44100 * 3600 over a timescale of 44100, behind a 64-bit sized free box.
    EXPECT_EQ(of(cat({ftyp, box64("free", Bytes(5)),
                      box("moov", cat({mvhd(0, 44100), box("mvex", mehd(1, 44100ull * 3600))}))})),
              3600.0);
    // 2500 ticks at 1000 per second. The header versions are swapped against the case above, so
    // each atom is read in both layouts.
    EXPECT_EQ(of(cat({box("moov", cat({mvhd(1, 1000), box("mvex", mehd(0, 2500))}))})), 2.5);
}

TEST(Mp4Fragments, NothingForBrokenOrUnfragmentedFiles) {
    const Bytes ftyp = box("ftyp", Bytes(8));
    const Bytes ok_mvex = box("mvex", mehd(0, 1000));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Each row spoils one thing. The mvhd that claims 200 bytes sits in a moov of 64; a size of 0
    // means "up to the end of the file" and so swallows the moov; the short mehd says version 1
    // but has 4 duration bytes where 8 are needed.
    const Case cases[] = {
        {"no mvex", cat({ftyp, box("moov", mvhd(0, 1000))})},
        {"timescale 0", cat({box("moov", cat({mvhd(0, 0), ok_mvex}))})},
        {"duration 0", cat({box("moov", cat({mvhd(0, 1000), box("mvex", mehd(0, 0))}))})},
        {"mvhd version 2", cat({box("moov", cat({mvhd(2, 1000), ok_mvex}))})},
        {"child past its parent", cat({box("moov", cat({box("mvhd", Bytes(24), 200), ok_mvex}))})},
        {"size 0 hides moov",
         cat({box("free", Bytes(4), 0), box("moov", cat({mvhd(0, 1000), ok_mvex}))})},
        {"size below its header",
         cat({box("free", Bytes(4), 4), box("moov", cat({mvhd(0, 1000), ok_mvex}))})},
        {"short mehd",
         cat({box("moov",
                  cat({mvhd(0, 1000), box("mvex", box("mehd", {1, 0, 0, 0, 0, 0, 0, 1}))}))})},
        {"empty", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(of(c.bytes), std::nullopt) << c.what;
}

TEST(Mp4Fragments, FindAtomAndHeads) {
    struct Input final : AtomInput {
        Bytes b;
        bool read_at(std::uint64_t pos, std::span<std::uint8_t> out) override {
            // A read fills the whole span or fails; it never returns part of it.
            if (pos + out.size() > b.size()) return false;
            std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(pos), out.size(), out.begin());
            return true;
        }
    } in;
    in.b = cat({box("free", Bytes(3)), box("abcd", {1, 2, 3, 4, 5})});
    const auto hit = find_mp4_atom(in, {0, in.b.size()}, "abcd");
    ASSERT_TRUE(hit);
    // The range covers the body without its header: 11 bytes of free, then 8 of header, gives 19,
    // and 5 body bytes end at 24.
    EXPECT_EQ(*hit, (AtomRange{19, 24}));
    EXPECT_EQ(read_atom_head(in, *hit, 2), (Bytes{1, 2}));
    // Asking for more than the atom holds is cut to its body.
    EXPECT_EQ(read_atom_head(in, *hit, 99), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_FALSE(find_mp4_atom(in, {0, in.b.size()}, "zzzz"));
    EXPECT_FALSE(find_mp4_atom(in, {0, 18}, "abcd"));  // range ends inside the atom
}

// A fragmented file made by the encoder carries no duration of its own; with
// an mehd put into its mvex (sizes of mvex and moov raised) the file reads
// as the length that was declared.
TEST(Mp4Fragments, RealFragmentedFile) {
    testing_support::TempDir dir;
    const auto path = dir / "frag.m4a";
    ASSERT_TRUE(testing_support::run_tool(
        {"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=2", "-c:a",
         "aac", "-movflags", "+frag_keyframe+empty_moov+default_base_moof", path.string()}));
    // Has to run before the next step, which changes this same file in place.
    EXPECT_EQ(mp4_fragment_duration(path), std::nullopt);

    ASSERT_TRUE(testing_support::add_fragment_duration(path, 2));
    const auto seconds = mp4_fragment_duration(path);
    ASSERT_TRUE(seconds);
    EXPECT_DOUBLE_EQ(*seconds, 2.0);
    EXPECT_EQ(mp4_fragment_duration(dir / "missing.m4a"), std::nullopt);
}

}  // namespace
}  // namespace zyv::library
