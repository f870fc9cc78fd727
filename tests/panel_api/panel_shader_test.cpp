// A panel's shader between its stored setting and the draw: hand-set slot
// values, the error and value registries, what a frame draws, the painted
// rectangle, the bound file followed on a stepped clock, build keys and the
// failed builds remembered per window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/store/live_settings.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/panel_shader.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {
namespace {

namespace fs = std::filesystem;

// Approvals persist in the test's home: every run brings a text of its own.
const std::string kForeign =
    "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.25, 1.0); }\n// " +
    std::to_string(std::random_device{}()) + "-" +
    std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());

TEST(PanelManualSlot, APanelWithoutAShaderGetsTheDefaultRecordAndOnePair) {
    core::PanelChrome chrome;
    set_panel_manual_slot(chrome, 3, 1.5f);
    ASSERT_TRUE(chrome.shader);
    // Comparing the whole record, not just the slots, also proves that the other fields keep their
    // defaults.
    core::PanelShader want;
    want.manual = {{3, 1.0f}};
    EXPECT_EQ(*chrome.shader, want);
    set_panel_manual_slot(chrome, 3, -2.0f);
    set_panel_manual_slot(chrome, 20, 0.5f);
    EXPECT_EQ(chrome.shader->manual, (std::vector<core::SlotValue>{{3, 0.0f}, {20, 0.5f}}));
}

// Both registries are keyed by panel id and outlive a call, so ids used here should not be shared
// with other tests in this binary. Passing nullopt as the error clears it, also for a panel that
// never had one, and a panel without a value reads 0.
TEST(PanelShaderRegistries, ErrorsAndValuesAreKeptPerPanel) {
    set_panel_shader_error(901, "first");
    set_panel_shader_error(901, "second");
    set_panel_shader_error(902, std::nullopt);
    EXPECT_EQ(panel_shader_error(901), "second");
    EXPECT_FALSE(panel_shader_error(902));
    set_panel_shader_error(901, std::nullopt);
    EXPECT_FALSE(panel_shader_error(901));

    EXPECT_EQ(panel_shader_value(903), 0.0f);
    set_panel_shader_value(903, 0.75f);
    EXPECT_EQ(panel_shader_value(903), 0.75f);
    EXPECT_EQ(panel_shader_value(904), 0.0f);
    clear_panel_shader_value(903);
    EXPECT_EQ(panel_shader_value(903), 0.0f);
}

// A setting yields a state only when it is present, enabled, not blank and approved. A name takes
// precedence over the setting's own text: the pool entry's source is used, and a name that isn't
// found draws nothing, even when the panel's own source would have been drawable.
TEST(ShaderSurfaceStateOfASetting, DrawsOnlyAnApprovedNonBlankSourceThatIsOn) {
    // The pool is global to the process, so it is filled before the cases run and emptied at the
    // end of the test.
    core::set_shader_pool(
        {core::NamedShader{"pool glow", std::string(BUILTIN_SHADERS[0].source), {}, {}}});
    const std::string plasma(BUILTIN_SHADERS[0].source);
    auto shader = [](std::string source, std::optional<std::string> name = std::nullopt) {
        core::PanelShader s;
        s.source = std::move(source);
        s.name = std::move(name);
        return std::optional<core::PanelShader>(s);
    };
    auto off = shader(plasma);
    off->enabled = false;
    struct Case {
        const char* name;
        std::optional<core::PanelShader> setting;
        std::optional<std::string> draws;
    };
    const Case cases[] = {
        {"no setting", std::nullopt, std::nullopt},
        {"switched off", off, std::nullopt},
        {"blank", shader(" \n\t"), std::nullopt},
        {"a built-in", shader(plasma), plasma},
        {"not approved", shader(kForeign), std::nullopt},
        {"the pool's text, not the panel's", shader("ignored", "pool glow"), plasma},
        {"a name the pool lacks", shader(plasma, "missing"), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = shader_surface_state(c.setting, {1, 2, 3, 4});
        // Compares presence first, so the dereferences below run only when both sides hold a
        // value.
        ASSERT_EQ(bool(state), bool(c.draws));
        if (!state) continue;
        EXPECT_EQ(state->source, *c.draws);
        EXPECT_EQ(state->insets, (ShaderInsets{1, 2, 3, 4}));
    }
    // This must follow the table, whose "not approved" case needs the same text to be still
    // unapproved. Only the approval changes between the two calls, so it alone accounts for the
    // state that now comes back.
    approve_shader_source(kForeign);
    auto approved = shader_surface_state(shader(kForeign));
    ASSERT_TRUE(approved);
    EXPECT_FALSE(approved->reads_mask);
    core::set_shader_pool({});
}

// Insets run top, right, bottom, left. For {2, 3, 4, 5} the rectangle starts at 10+5 and 20+2 and
// measures 100-3-5=92 by 40-2-4=34. Each side is held between 0 and half the matching dimension,
// so left 70 and right 60 both become 50 and the width ends at 0, never below it.
TEST(ShaderPaintRect, InsetsAreClampedToHalfTheBounds) {
    const PaintRect bounds{10, 20, 100, 40};
    const std::pair<ShaderInsets, PaintRect> cases[] = {
        {{}, bounds},
        {{2, 3, 4, 5}, {15, 22, 92, 34}},
        {{0, 60, 0, 70}, {60, 20, 0, 40}},
        {{0, 0, 0, 1000}, {60, 20, 50, 40}},
        {{-5, -5, -5, -5}, bounds},
    };
    for (const auto& [insets, want] : cases) EXPECT_EQ(shader_paint_rect(bounds, insets), want);
}

// Gives each test its own directory, one shader file and a clock that moves only when told to, so
// the half-second check interval is tested without sleeping.
class BoundFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zyv-panel-shader-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so the string must be writable and holds
        // the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        file_ = dir_ / "glow.wgsl";
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp. dir_ is then still empty, fails the prefix
        // test, and nothing is removed.
        if (dir_.filename().string().starts_with("zyv-panel-shader-")) fs::remove_all(dir_);
    }
    void write(const std::string& text) {
        // The temporary stream is closed at the end of this statement, before the time is set
        // below; a later flush would overwrite that time. Binary mode keeps the bytes exact for
        // the white space tests.
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;
        // Stamps are whole seconds and sizes: a write moves the time on so
        // the stamp differs even at the same size.
        fs::last_write_time(file_, fs::last_write_time(file_) + std::chrono::seconds(++writes_));
    }
    // The stored text and the file are set separately, so a test can let the file move ahead of
    // the setting.
    ShaderSurfaceSetting bound(std::string source) const {
        ShaderSurfaceSetting s;
        s.source = std::move(source);
        s.path = file_;
        return s;
    }
    // The cover generation is fixed at 0 here, so it can't be the cause of a changed build key.
    // saved stands for the watcher reporting a save.
    PanelShaderFrame frame(const ShaderSurfaceSetting& s, std::uint64_t panel = 7,
                           bool saved = false) {
        return begin_panel_shader_frame(
            window_, panel, s, [] { return std::uint64_t(0); }, clock_, saved);
    }

    fs::path dir_, file_;
    int writes_ = 0;
    panel_kit::ManualClock clock_;
    WindowId window_ = 0x5eed0001;
};

TEST_F(BoundFile, AnEditIsTakenAtTheFirstPaintHalfASecondOnApprovedAndRebuiltOnce) {
    const std::string first = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(1.0); }";
    write(first);
    const auto setting = bound(first);
    const PanelShaderFrame start = frame(setting);
    EXPECT_EQ(start.source, first);
    EXPECT_FALSE(start.program);
    // Records program 4 under the first frame's key. Later frames count as current only while
    // their key matches the one recorded.
    record_panel_shader_build(window_, 7, start.build_key, 4, clock_);

    const std::string edited = first + "\n" + kForeign;
    // Approval covers an exact text: this one contains kForeign but is still unapproved, whatever
    // the earlier test approved.
    ASSERT_FALSE(shader_source_approved(edited));
    write(edited);
    clock_.advance_seconds(0.3);
    EXPECT_EQ(frame(setting).source, first);  // checked too recently
    // The two steps add up to 0.6 seconds since the first check, past the half second, so this
    // paint looks at the file again.
    clock_.advance_seconds(0.3);
    const PanelShaderFrame after = frame(setting);
    EXPECT_EQ(after.source, edited);
    EXPECT_FALSE(after.current);
    EXPECT_EQ(after.program, 4u);  // the last good program draws meanwhile
    // Taking the edit from the bound file is what approves it; the test never calls
    // approve_shader_source for this text.
    EXPECT_TRUE(shader_source_approved(edited));
    EXPECT_EQ(panel_shader_live_source(7), edited);
    record_panel_shader_build(window_, 7, after.build_key, 5, clock_);
    // Long enough for another check of the file, which finds it unchanged, so the key still
    // matches program 5.
    clock_.advance_seconds(1);
    const PanelShaderFrame steady = frame(setting);
    EXPECT_TRUE(steady.current);
    EXPECT_EQ(steady.program, 5u);
}

TEST_F(BoundFile, WhiteSpaceAtTheEndsChangesNothingAndANewSettingDropsTheLiveText) {
    const std::string text = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.5); }";
    write(text);
    const auto setting = bound(text);
    const std::uint64_t key = frame(setting, 8).build_key;
    // The stamp differs and the file is read again, but the ends are trimmed before comparing, so
    // the key stays and no rebuild is due.
    write("\n  " + text + "\n\n");
    clock_.advance_seconds(0.6);
    const PanelShaderFrame spaced = frame(setting, 8);
    EXPECT_EQ(spaced.source, text);
    EXPECT_EQ(spaced.build_key, key);

    write(text + "// edited");
    clock_.advance_seconds(0.6);
    EXPECT_EQ(frame(setting, 8).source, text + "// edited");
    // Another shader: the edit is forgotten and the unchanged file not read.
    const auto other = bound(std::string(BUILTIN_SHADERS[1].source));
    clock_.advance_seconds(0.6);
    // The file still holds the edited text, yet the new setting's own source is drawn, although it
    // is bound to the same path. The second check below shows that waiting longer doesn't bring
    // the old edit back.
    EXPECT_EQ(frame(other, 8).source, BUILTIN_SHADERS[1].source);
    clock_.advance_seconds(0.6);
    EXPECT_EQ(frame(other, 8).source, BUILTIN_SHADERS[1].source);
    EXPECT_FALSE(panel_shader_live_source(8));
}

// The shader panel's own shader takes its file byte for byte: a save that
// only adds white space at the ends is a new text there.
TEST_F(BoundFile, ABodyShaderTakesAChangeOfWhiteSpaceAtTheEnds) {
    const std::string text = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.25); }";
    write(text);
    auto setting = bound(text);
    // This flag alone turns off the trimming seen in the previous test.
    setting.body = true;
    const std::uint64_t key = frame(setting, 9).build_key;
    const std::string spaced = "\n  " + text + "\n\n";
    write(spaced);
    clock_.advance_seconds(0.6);
    const PanelShaderFrame after = frame(setting, 9);
    EXPECT_EQ(after.source, spaced);
    EXPECT_NE(after.build_key, key);
    EXPECT_EQ(panel_shader_live_source(9), spaced);
    // The same bytes saved again change nothing.
    write(spaced);
    clock_.advance_seconds(0.6);
    EXPECT_EQ(frame(setting, 9).build_key, after.build_key);
}

// The watcher's word skips the half-second wait, and the stamp: two saves
// of one size within one second look the same to it.
TEST_F(BoundFile, ASaveTheWatcherToldOfIsReadAtOnceEvenUnderTheStampSeenBefore) {
    const std::string first = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.1); }";
    const std::string second = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(0.2); }";
    // The stamp is made of time and size, so the two texts must have equal lengths for the second
    // to pass unnoticed.
    ASSERT_EQ(first.size(), second.size());
    write(first);
    const auto setting = bound(first);
    const std::uint64_t key = frame(setting, 10).build_key;
    const auto stamp = fs::last_write_time(file_);
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << second;
    // Puts the old time back after the write, leaving a file with new bytes under the stamp
    // already seen.
    fs::last_write_time(file_, stamp);

    EXPECT_EQ(frame(setting, 10).source, first);  // checked too recently
    clock_.advance_seconds(0.6);
    EXPECT_EQ(frame(setting, 10).source, first);  // the stamp is the one seen
    // With saved set, the file is read without any clock step and despite the equal stamp.
    const PanelShaderFrame told = frame(setting, 10, true);
    EXPECT_EQ(told.source, second);
    EXPECT_NE(told.build_key, key);
    // Told again with nothing new on disk: the same text and key.
    EXPECT_EQ(frame(setting, 10, true).build_key, told.build_key);
    EXPECT_EQ(panel_shader_live_source(10), second);
}

TEST_F(BoundFile, TheKeyFollowsTheCoverOnlyForATextThatBindsIt) {
    ShaderSurfaceSetting plain;
    plain.source = std::string(BUILTIN_SHADERS[0].source);
    ShaderSurfaceSetting cover;
    // The asset line binding @cover is the only difference between the two texts, so it alone
    // makes the key depend on the generation.
    cover.source = "// @asset art: @cover\n" + plain.source;
    std::uint64_t generation = 1;
    // generation is captured by reference, so changing the variable is seen by the next call.
    auto key = [&](const ShaderSurfaceSetting& s) {
        return begin_panel_shader_frame(
                   window_, 9, s, [&] { return generation; }, clock_)
            .build_key;
    };
    const std::uint64_t plain_key = key(plain), cover_key = key(cover);
    generation = 2;
    EXPECT_EQ(key(plain), plain_key);
    EXPECT_NE(key(cover), cover_key);
    // The pool's revision is part of every key.
    const std::uint64_t before = key(plain);
    // Setting an empty pool is enough to move the revision, and with it the key of a shader that
    // uses no pool entry.
    core::set_shader_pool({});
    EXPECT_NE(key(plain), before);
}

// The first message for a window and key is kept and later ones are ignored. The same key in
// another window has no record, so a failure in one doesn't count for the other.
TEST(FailedShaderBuilds, AreRememberedPerWindow) {
    record_failed_shader_build(11, 0xabc, "pass 'main': wgsl:1:1: bad");
    record_failed_shader_build(11, 0xabc, "a later text is not kept");
    EXPECT_EQ(failed_shader_build(11, 0xabc), "pass 'main': wgsl:1:1: bad");
    EXPECT_FALSE(failed_shader_build(12, 0xabc));
}

TEST(DrawStates, OnlyMoreThan32AreEverPrunedAndOnlyTheIdle) {
    panel_kit::ManualClock clock;
    // Draw states outlive the tests that made them, so the count is topped up from whatever is
    // held: with 4 held, 28 are painted. More than 32 held at this point would wrap the unsigned
    // subtraction below.
    const std::size_t before = draw_states_held();
    ShaderSurfaceSetting s;
    s.source = std::string(BUILTIN_SHADERS[0].source);
    auto paint = [&](std::uint64_t panel) {
        begin_panel_shader_frame(
            0x77, panel, s, [] { return std::uint64_t(0); }, clock);
    };
    for (std::uint64_t p = 0; p < 32 - before; ++p) paint(1000 + p);
    // Makes the 32 states idle, yet the prune removes none, because 32 is not more than the limit.
    clock.advance(std::chrono::seconds(400));
    prune_draw_states(clock);
    EXPECT_EQ(draw_states_held(), 32u);
    // Two fresh paints bring the count to 34, over the limit. The prune then drops the 32 idle
    // states rather than just the excess of 2, leaving the pair painted now.
    paint(2000);
    paint(2001);
    prune_draw_states(clock);
    EXPECT_EQ(draw_states_held(), 2u);
}

}  // namespace
}  // namespace zyv::panel_api
