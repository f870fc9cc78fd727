// The ten example shaders against what the pick menu and the settings pages
// promise of them (names, directives, passes, what they bind), each built
// and baked for real; the built-in test, the digest, approval, the shown
// name and the unsupported-renderer test.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <string>
#include <vector>

#include "core/temp_home.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"
#include "viz/signals/shader_slots.h"
#include "viz/wgsl/chain.h"

namespace {

using namespace zyv::panel_api;
namespace wgsl = zyv::viz::wgsl;

// One row per built-in shader, matched to BUILTIN_SHADERS by index and not by name, so a shader
// added, dropped or moved there needs the same change here.
struct Expected {
    const char* name;
    const char* blurb;
    bool overlay;
    // Labels by slot index. A slot past the end of this list must come back without a label.
    std::vector<std::string> slots;
    // Name and scale of each pass, in the order the chain holds them. The scales are compared
    // exactly, which works because 0.5 and 1 have exact float values.
    std::vector<std::pair<std::string, float>> passes;
    // Decides two checks: whether the source binds the cover, and whether the chain has exactly
    // one asset, named "art", or none.
    bool cover;
    std::vector<const char*> reads;  // template textures it samples
};

const Expected kTable[] = {
    {"Plasma",
     "shader-blurb-plasma",
     false,
     {"bass", "mids", "highs", "sweep"},
     {{"main", 1}},
     false,
     {}},
    {"Trails",
     "shader-blurb-trails",
     false,
     {"bass", "swirl", "fade", "hue"},
     {{"main", 1}},
     false,
     {"prev"}},
    {"Sheen",
     "shader-blurb-sheen",
     true,
     {"bass", "gleam", "shade", "sweep"},
     {{"main", 1}},
     false,
     {}},
    {"Shadow",
     "shader-blurb-shadow",
     true,
     {"soften", "strength", "drop", "lift"},
     {{"soft", 0.5f}, {"out", 1}},
     false,
     {"mask"}},
    {"Cover",
     "shader-blurb-cover",
     false,
     {"bass", "glow", "dim", "zoom"},
     {{"main", 1}},
     true,
     {}},
    {"Badge",
     "shader-blurb-badge",
     true,
     {"bass", "corner", "size", "fade"},
     {{"main", 1}},
     true,
     {}},
    {"Lamp",
     "shader-blurb-lamp",
     true,
     {"bass", "reach", "warmth", "shade"},
     {{"main", 1}},
     false,
     {}},
    {"Cube", "shader-blurb-cube", true, {"bass", "spin", "hue", "glow"}, {{"main", 1}}, false, {}},
    {"Bloom",
     "shader-blurb-bloom",
     false,
     {"bass", "pace", "hue", "lift"},
     {{"glow", 0.5f}, {"out", 1}},
     false,
     {}},
    {"Tube",
     "shader-blurb-tube",
     true,
     {"bend", "lines", "fringe", "rim"},
     {{"main", 1}},
     false,
     {"screen"}},
};

// A plain text search, not a parse: it finds "textureSample(prev," only when the name follows the
// bracket directly and a comma follows the name. A differently spaced call, or textureSampleLevel,
// does not count as a read.
bool samples(std::string_view source, std::string_view texture) {
    return source.find("textureSample(" + std::string(texture) + ",") != std::string_view::npos;
}

TEST(BuiltinShaders, TheTenExamplesAreWhatTheTableSays) {
    // Stops the test on a mismatch, because the loop below indexes kTable by positions in
    // BUILTIN_SHADERS.
    ASSERT_EQ(std::size(kTable), BUILTIN_SHADERS.size());
    // Compares addresses: the two names must refer to one object, and an equal copy would fail.
    EXPECT_EQ(&EXAMPLE_SHADERS, &BUILTIN_SHADERS);
    for (std::size_t i = 0; i < BUILTIN_SHADERS.size(); ++i) {
        const BuiltinShader& shader = BUILTIN_SHADERS[i];
        const Expected& want = kTable[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(shader.name, want.name);
        EXPECT_EQ(shader.blurb, want.blurb);
        EXPECT_TRUE(
            shader.source.starts_with("// zyv preset: " + std::string(want.name) + ".\n//\n// "));
        // Comment lines only, down to the first directive, and at least a
        // paragraph of them under the name.
        const std::string_view header = shader.source.substr(0, shader.source.find("\n// @"));
        // Walks the header line by line, with `at` on the start of each line. The header was cut
        // before the newline of the first directive, so its last line has no newline: find gives
        // npos, the line is still counted, and the loop ends. Without any directive the cut takes
        // the whole source, and the first line of code then fails the "//" check.
        std::size_t lines = 0;
        for (std::size_t at = 0; at != std::string_view::npos && at < header.size(); ++lines) {
            EXPECT_TRUE(header.substr(at).starts_with("//")) << "header line " << lines;
            at = header.find('\n', at);
            if (at != std::string_view::npos) ++at;
        }
        // The prefix checked above already fixes the name line, a bare "//" and the start of a
        // third line. If that third line were itself a directive, the header would end after two
        // lines, and this catches it.
        EXPECT_GE(lines, 3u);
        // Only the lamp follows the pointer, so only it asks for frames as it moves.
        EXPECT_EQ(shader_uses_cursor(shader.source), want.name == std::string_view("Lamp"));
        EXPECT_EQ(shader_declares_overlay(shader.source), want.overlay);
        EXPECT_EQ(shader_binds_cover(shader.source), want.cover);
        const auto labels = zyv::viz::parse_slot_labels(shader.source);
        // Goes over the labels the parser returned, not over the expected ones, so an extra label
        // on a later slot is caught as well.
        for (std::size_t s = 0; s < labels.size(); ++s)
            EXPECT_EQ(labels[s],
                      s < want.slots.size() ? std::optional(want.slots[s]) : std::nullopt)
                << "slot " << s;
        auto chain = wgsl::parse_shader_chain(shader.source);
        ASSERT_TRUE(chain) << chain.error().message;
        // Must stop here on a mismatch, since the next loop reads chain->passes by the expected
        // count.
        ASSERT_EQ(chain->passes.size(), want.passes.size());
        for (std::size_t p = 0; p < want.passes.size(); ++p) {
            EXPECT_EQ(chain->passes[p].name, want.passes[p].first);
            EXPECT_EQ(chain->passes[p].scale, want.passes[p].second);
        }
        // An assertion for the same reason: assets[0] is read just below.
        ASSERT_EQ(chain->assets.size(), want.cover ? 1u : 0u);
        if (want.cover) {
            EXPECT_EQ(chain->assets[0].name, "art");
        }
        // Each of the three textures is checked both ways, so a shader that starts sampling one
        // its row does not list fails too.
        for (const char* texture : {"screen", "prev", "mask"}) {
            const bool expected = std::find_if(want.reads.begin(), want.reads.end(), [&](auto r) {
                                      return std::string_view(r) == texture;
                                  }) != want.reads.end();
            EXPECT_EQ(samples(shader.source, texture), expected) << texture;
        }
        // Translated, checked and baked by the same build every window uses.
        EXPECT_EQ(check_shader_chain(shader.source, {}), std::nullopt);
        // The build and the lookup after it must be given the same number, 900, and the lookup
        // takes the value the build returned. The assertion between them keeps a failed build from
        // being dereferenced.
        auto built = build_shader_program(900, shader.source, {}, std::nullopt);
        ASSERT_TRUE(built) << built.error().message;
        EXPECT_EQ(shader_program(900, *built)->passes.size(), want.passes.size());
    }
}

// Trimming touches only the ends and covers Unicode spaces such as U+00A0 and U+3000, not just
// ASCII ones. Inside the text every byte counts, so the same shader with CRLF line ends is no
// longer built in, and neither is the empty text.
TEST(BuiltinShaders, BuiltInMeansTheSameTrimmedText) {
    const std::string plasma(BUILTIN_SHADERS[0].source);
    std::string crlf;
    for (char c : plasma) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string changed = plasma;
    // Flips the lowest bit of the middle byte, which keeps the length and changes one character,
    // for example 'a' (0x61) to '`' (0x60).
    changed[plasma.size() / 2] ^= 1;
    const struct {
        std::string source;
        bool builtin;
    } cases[] = {
        {plasma, true},
        {"\n\n  " + plasma + "\n\n\t", true},
        {"\u00a0" + std::string(BUILTIN_SHADERS[9].source) + "\u3000", true},
        {crlf, false},
        {changed, false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_builtin_shader_source(c.source), c.builtin) << c.source;
}

TEST(BuiltinShaders, DigestNameAndApproval) {
    (void)zyv::core::testing::kTempHomeReady;
    // SHA-256 of "abc", and of the empty text.
    EXPECT_EQ(shader_source_digest("  abc\n"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Blank text trims to nothing, so it has the digest of the empty text.
    EXPECT_EQ(shader_source_digest(" \n\t"),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // With a blank name the shown one is "shader-" and the first eight hex digits of the source's
    // digest: "abc" hashes to ba7816bf…, giving shader-ba7816bf. A name that is not blank is
    // trimmed and used as it is.
    EXPECT_EQ(shader_display_name("", " "), "shader-e3b0c442");
    EXPECT_EQ(shader_display_name("   ", "abc"), "shader-ba7816bf");
    EXPECT_EQ(shader_display_name("  Glow \n", "abc"), "Glow");

    // Built-ins and blank sources pass without being added to the approved set.
    const std::string wrapped = "\n" + std::string(BUILTIN_SHADERS[4].source) + "\n";
    approve_shader_source(wrapped);
    approve_shader_source("  \n");
    EXPECT_TRUE(shader_source_approved(wrapped));
    EXPECT_TRUE(shader_source_approved(""));
    // Asks the stored set directly. shader_source_approved would say yes here either way, so it
    // could not show that no entry was added.
    EXPECT_FALSE(zyv::core::shader_is_approved(shader_source_digest(wrapped)));
    EXPECT_FALSE(zyv::core::shader_is_approved(shader_source_digest("")));

    const std::string foreign =
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }";
    // Holds only while no other test approves this same text, as approvals outlast a test within
    // one process. The sources approved in the tests below begin with a comment line of their own,
    // which gives them other digests.
    EXPECT_FALSE(shader_source_approved(foreign));
    approve_shader_source(foreign);
    approve_shader_source("\n" + foreign);
    EXPECT_TRUE(shader_source_approved(foreign + "  "));
    EXPECT_TRUE(zyv::core::shared_settings()->session.approved_shaders.contains(
        shader_source_digest(foreign)));
}

// The line rule every directive word shares, seen through the overlay test,
// and the cover test, which looks for "@cover" anywhere in the text.
TEST(BuiltinShaders, DirectiveLines) {
    // The directive must be the first thing in a line comment, and only whitespace may stand
    // before the "//" or between it and the "@". The word must also end there: a colon, a space or
    // U+00A0 may follow, but "s" or "-" makes it another word. Case matters. The cover column
    // follows no such rule, so "@cover" in the middle of a sentence counts while "cover.png" does
    // not.
    const struct {
        const char* source;
        bool overlay;
        bool cover;
    } cases[] = {
        {"// @overlay", true, false},
        {"fn a() {}\n   // @overlay\nfn b() {}", true, false},
        {"//@overlay", true, false},
        {"// @overlay: over the controls", true, false},
        {"// @overlay\r\nfn a() {}", true, false},
        {"\t//\t@overlay\t", true, false},
        {"\u3000// @overlay\u00a0above", true, false},
        {"// @overlays", false, false},
        {"// @overlay-ish", false, false},
        {"/ / @overlay", false, false},
        {"/* @overlay */", false, false},
        {"let a = 1; // @overlay", false, false},
        {"// not @overlay", false, false},
        {"// @Overlay", false, false},
        {"// @asset art: @cover\n// @overlay", true, true},
        {"// takes the @cover in a plain comment", false, true},
        {"// @asset art: cover.png", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shader_declares_overlay(c.source), c.overlay) << c.source;
        EXPECT_EQ(shader_binds_cover(c.source), c.cover) << c.source;
    }
}

// Approval follows the trimmed text: an approved source in other padding is
// approved, one changed character is not, and a built-in passes without an
// entry of its own until its text changes.
TEST(BuiltinShaders, ApprovalByDigest) {
    (void)zyv::core::testing::kTempHomeReady;
    const std::string foreign =
        "// approval\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(1.0); }";
    approve_shader_source(foreign);
    const std::string cube(BUILTIN_SHADERS[7].source);
    std::string cube_crlf;
    for (char c : cube) cube_crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string foreign_changed = foreign;
    foreign_changed[foreign.size() / 2] ^= 1;
    std::string cube_changed = cube;
    cube_changed[cube.size() / 2] ^= 1;
    // The last row is blank text, which counts as approved without an entry although it is not a
    // built-in.
    const struct {
        std::string source;
        bool approved;
    } cases[] = {
        {foreign, true},
        {"\u2028 " + foreign + "\n\n", true},
        {foreign_changed, false},
        {cube, true},
        {"\n" + cube + "\t", true},
        {cube_crlf, false},
        {cube_changed, false},
        {" \u00a0\n", true},
    };
    for (const auto& c : cases) EXPECT_EQ(shader_source_approved(c.source), c.approved) << c.source;

    // A changed built-in needs its own approval, like any other text.
    approve_shader_source(cube_changed);
    EXPECT_TRUE(shader_source_approved(cube_changed));
    // Approving one altered copy of a built-in says nothing about another: the CRLF copy has its
    // own digest and stays unapproved.
    EXPECT_FALSE(shader_source_approved(cube_crlf));
}

// The persisted list takes a digest once: a second approval of the same
// text leaves the files alone, even when the stored list no longer has it.
TEST(BuiltinShaders, ApprovingTwiceWritesOnce) {
    (void)zyv::core::testing::kTempHomeReady;
    const std::string foreign =
        "// written once\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.0); }";
    const std::string digest = shader_source_digest(foreign);
    approve_shader_source(foreign);
    // Reads the settings afresh, to show that the first approval was saved and not just held in
    // memory.
    EXPECT_TRUE(zyv::core::load_settings().session.approved_shaders.contains(digest));
    // Removes the digest from the stored list so that a second write would show: if the next
    // approval saved again, the digest would be back.
    zyv::core::update_settings(
        [&](zyv::core::Settings& s) { s.session.approved_shaders.erase(digest); });
    approve_shader_source("  " + foreign);
    EXPECT_FALSE(zyv::core::load_settings().session.approved_shaders.contains(digest));
    // Still approved after the stored entry is gone, so the answer does not depend on what
    // load_settings returns at that moment.
    EXPECT_TRUE(shader_source_approved(foreign));
}

// Matches either the whole message "unsupported" or one that ends in ": unsupported", with the
// space, as when a pass name is put in front. "x:unsupported" lacks the space, "unsupported
// feature" goes on after the word, and a capital U does not match.
TEST(BuiltinShaders, UnsupportedRendererErrors) {
    const struct {
        const char* message;
        bool unsupported;
    } cases[] = {
        {"unsupported", true},         {"pass 'main': unsupported", true},
        {"shader: unsupported", true}, {"unsupported feature", false},
        {"Unsupported", false},        {"x: Unsupported", false},
        {"x:unsupported", false},      {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_unsupported_shader_error(c.message), c.unsupported) << c.message;
}

}  // namespace
