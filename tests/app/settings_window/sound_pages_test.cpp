// The settings window's Audio and Radio pages without QML: the output
// card's tones, the selects and what they store, the ReplayGain status
// line and buttons, the rows the search keeps; the stations added through
// a checked stream (against the fake radio server), refused, imported and
// removed one by one, and the capture section with its folder switch.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/actions/action_targets.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/settings_window/audio_page.h"
#include "app/settings_window/page_dispatch.h"
#include "app/settings_window/radio_page.h"
#include "app/settings_window/settings_window.h"
#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "library/support/temp_dir.h"
#include "net/fakes/fake_process.h"
#include "playback/streams/icy.h"
#include "services/capture/capture_service.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using services::testing::wait_until;
using Json = nlohmann::json;

// Builds a SettingsWindow over a rig that holds a Player or a Library and recording seams, acts on
// its rows through setValue, press and setText, then reads back the rows shown and the stored
// settings. Rows are looked up by the tail of their key, and an empty key means the row isn't on
// the page. Stored settings and the capture streams' flag outlive a test, so the fixture resets
// them before each one; tests that need other stored values write them before they make the
// window. Helpers that need no window are checked with tables of cases. Stream checks and folder
// scans finish after the call that starts them, so tests wait for them.
class SoundPagesTest : public ::testing::Test {
protected:
    // Resets just the settings listed here. There is no matching teardown, so what a test stores
    // stays until the next SetUp, and a test that depends on a setting outside this list has to
    // set it itself, as the one on cancelled prompts does with acoustic_auto and tempo_auto.
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        services::testing::set_library_settings({}, false, 0);
        core::update_settings([](core::Settings& s) {
            s.output = {};
            s.replay_gain = {};
            s.crossfade_secs = 0;
            s.crossfade_restore_secs = 4;
            s.crossfade_albums = false;
            s.capture = core::CaptureSettings{};
            s.live_buffer_secs = 900;
        });
        // The streams keep their own flag beside the stored capture setting, so resetting
        // s.capture alone would leave capture switched on for the next test.
        playback::streams::set_capture_streams_enabled(false);
    }
};

// Every record logged while it lives.
class LogLines {
public:
    // The sink holds a pointer to this object, which is why the destructor has to replace it. The
    // lock covers records logged from other threads while a test reads the lines.
    LogLines() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(r.target) + " " + std::string(r.text));
        });
    }
    // Puts a sink that drops its records in place of the one pointing here. Without this, the next
    // record logged would write into a destroyed object.
    ~LogLines() {
        base::set_log_sink([](const base::LogRecord&) {});
    }
    // Searches for a part of the joined "target text" line, so a caller can give just the start of
    // a message whose end depends on the system.
    bool has(std::string_view part) const {
        std::lock_guard lock(mutex_);
        for (const auto& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Returns the first key that ends with the tail, or an empty string when none does, which tests
// use to check that a row is absent. Tails start with "|" so that a whole id has to match: without
// the bar, an id that merely ends in the same words would be found too.
QString item_key(const SettingsWindow& w, const QString& tail) {
    for (const auto& it : w.shown().items())
        if (it.key.endsWith(tail)) return it.key;
    return {};
}

// The row ids shown, in order (section heads left out).
std::vector<std::string> row_ids(const SettingsWindow& w) {
    std::vector<std::string> out;
    for (const auto& it : w.shown().items())
        if (!it.section) out.push_back(it.row.id);
    return out;
}

// Finds the key again on each call, so it reads the page as it stands now. Tests can therefore
// call it before and after a change without keeping a key themselves.
QVariantMap extra_of(const SettingsWindow& w, const QString& tail) {
    return w.shown().extra(item_key(w, tail));
}

// ---- the Audio page

services::OutputStatus status(std::uint32_t rate, std::optional<std::uint32_t> source,
                              bool fallback = false) {
    // Device, format and channel count are fixed, so that cases differ in just the three things
    // given: the output's rate, the source's rate (none when it isn't known) and whether a
    // fallback took place.
    services::OutputStatus s;
    s.device = "Speakers";
    s.format = "f32";
    s.rate = rate;
    s.channels = 2;
    s.source_rate = source;
    if (fallback) s.fallback_reason = "the card is busy";
    return s;
}

// The tone depends on whether there is a status, an error, a fallback reason, and on how the two
// rates compare. The texts are checked afterwards for the idle, failed and shared cards.
TEST_F(SoundPagesTest, TheOutputCardTakesItsToneFromTheRatesAndTheFallback) {
    struct Case {
        std::optional<services::OutputStatus> status;
        std::optional<std::string> error;
        int tone;
    };
    // Tone 0 is for no output and no error, 3 for an error or a fallback, 2 for differing rates
    // and 1 for the rest. So 44100 played at 48000 gives 2, while 48000 at 48000, or a source rate
    // that isn't known, gives 1. A fallback outranks the rates: with 48000 on both sides it still
    // gives 3.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, 0},
        {std::nullopt, std::string("device busy"), 3},
        {status(48000, 44100), std::nullopt, 2},
        {status(48000, 48000), std::nullopt, 1},
        {status(48000, std::nullopt), std::nullopt, 1},
        {status(48000, 48000, true), std::nullopt, 3},
        {status(48000, std::nullopt, true), std::nullopt, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(output_status_card(c.status, c.error).tone, c.tone)
            << (c.status ? c.status->rate : 0) << " " << c.error.value_or("-");

    const OutputCard idle = output_status_card(std::nullopt, std::nullopt);
    EXPECT_EQ(idle.title, "Nothing playing");
    EXPECT_EQ(idle.lines, std::vector<std::string>{"The output opens when playback starts"});
    const OutputCard failed = output_status_card(std::nullopt, std::string("device busy"));
    EXPECT_EQ(failed.title, "No output");
    EXPECT_EQ(failed.lines, (std::vector<std::string>{
                                "device busy", "Pick another device, or turn exclusive off"}));
    // The title is checked in two parts, before and after the rate, so the test doesn't fix how
    // the rate's digits are written.
    const OutputCard shared = output_status_card(status(48000, 44100), std::nullopt);
    EXPECT_EQ(shared.title.rfind("Shared on Speakers, ", 0), 0u) << shared.title;
    EXPECT_NE(shared.title.find(" Hz, 2 ch, f32"), std::string::npos) << shared.title;
}

// Each list has its default at index 0, and selected_option returns 0 both for no value and for a
// value that isn't in the list. 22050 matches none of the seven rates and gives 0, while 96000 is
// found at 4.
TEST(SoundPageSelects, OptionsAreLabelledAndAStrangeValueShowsTheFirst) {
    i18n::select_locale(std::string("en-CA"));
    const auto rates = rate_options();
    ASSERT_EQ(rates.size(), 7u);
    EXPECT_EQ(rates[1].label, "44.1 kHz");
    EXPECT_EQ(rates[6].label, "192.0 kHz");
    EXPECT_EQ(selected_option(rates, std::optional<std::uint32_t>(22050)), 0u);
    EXPECT_EQ(selected_option(rates, std::optional<std::uint32_t>(96000)), 4u);
    EXPECT_EQ(selected_option(rates, std::optional<std::uint32_t>()), 0u);
    const auto periods = period_options();
    ASSERT_EQ(periods.size(), 6u);
    // The default's label names the period it stands for. The others are written with one decimal,
    // so 5 ms reads "5.0 ms".
    EXPECT_EQ(periods[0].label, "Default (10 ms)");
    EXPECT_EQ(periods[1].label, "2.5 ms");
    EXPECT_EQ(periods[2].label, "5.0 ms");
    EXPECT_EQ(selected_option(periods, std::optional<double>(40.0)), 5u);
    const auto formats = format_options();
    EXPECT_EQ(selected_option(formats, std::optional<std::string>("s16")), 3u);
    EXPECT_EQ(selected_option(formats, std::optional<std::string>("s24")), 0u);
    const auto devices = device_options({});
    ASSERT_EQ(devices.size(), 1u);  // an empty list still offers the default
    EXPECT_EQ(devices[0].label, "System Default");
    // The default entry carries no value, so choosing it clears the stored device instead of
    // storing a name.
    EXPECT_FALSE(devices[0].value);
}

// A running pass takes the line over from the coverage. With neither a pass nor any track counted
// there is no line at all, which is not the same as an empty one.
TEST_F(SoundPagesTest, TheReplayGainLineFollowsThePassThenTheCoverage) {
    services::passes::PassReading over;
    // A reading whose done count has run past its total. The line caps it, so 12 of 10 is shown as
    // "10 of 10". The reading after it keeps its defaults and stands for a pass that has counted
    // nothing yet.
    over.done = 12;
    over.total = 10;
    services::passes::PassReading starting;
    struct Case {
        services::ReplayGainCoverage coverage;
        std::optional<services::passes::PassReading> pass;
        float pace;
        std::optional<std::string> line;
    };
    // The three coverage numbers are the tracks with a gain from tags, those measured, and those
    // with none. {40, 10, 50} thus reads as 40 + 10 = 50 tracks with a gain out of 100, 10 of them
    // measured, and 50 left over. A pace of 0 adds no estimate; 2.4 adds the one in brackets.
    const std::vector<Case> cases = {
        {{0, 0, 0}, over, 0, "Measuring 10 of 10"},
        {{0, 0, 0}, starting, 0, "Starting the measurement..."},
        {{0, 0, 0}, std::nullopt, 0, std::nullopt},
        {{100, 0, 0}, std::nullopt, 0, "All 100 tracks have a gain from their tags"},
        {{90, 10, 0}, std::nullopt, 0, "All 100 tracks have a gain; 10 were measured"},
        {{40, 10, 50},
         std::nullopt,
         0,
         "50 of 100 scanned tracks have a gain to level by, 10 of them measured by zyv. The "
         "other 50 play at the untagged setting"},
        {{40, 10, 50},
         std::nullopt,
         2.4f,
         "50 of 100 scanned tracks have a gain to level by, 10 of them measured by zyv. The "
         "other 50 play at the untagged setting (about a minute at 2 workers)"},
        {{0, 0, 1200},
         std::nullopt,
         0,
         "None of the 1200 tracks scanned have a ReplayGain to level by. Measure Missing "
         "analyzes them and saves the numbers"},
        {{1500, 200, 300},
         std::nullopt,
         0,
         "1700 of 2000 scanned tracks have a gain to level by, 200 of them measured by zyv. The "
         "other 300 play at the untagged setting"},
    };
    // The 2 is the number of workers, which the line mentions only together with an estimate.
    for (const Case& c : cases)
        EXPECT_EQ(replaygain_status_line(c.coverage, c.pass, 2, c.pace), c.line)
            << c.line.value_or("(none)");
    // The two sentences about missing gains are fixed English in every
    // language, their counts plain digits; the estimate after them is the
    // language's own.
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(replaygain_status_line({0, 0, 2000}, std::nullopt, 2, 0),
              "None of the 2000 tracks scanned have a ReplayGain to level by. Measure Missing "
              "analyzes them and saves the numbers");
    EXPECT_EQ(replaygain_status_line({1500, 200, 300}, std::nullopt, 2, 0),
              "1700 of 2000 scanned tracks have a gain to level by, 200 of them measured by zyv. The "
              "other 300 play at the untagged setting");
    // With a pace given, the line has both parts: the fixed English sentence at its start and,
    // after it, the estimate in German, recognised here by its " bei ".
    const auto german_estimate = replaygain_status_line({1500, 200, 300}, std::nullopt, 2, 2.4f);
    ASSERT_TRUE(german_estimate);
    EXPECT_EQ(german_estimate->rfind("1700 of 2000", 0), 0u);
    EXPECT_NE(german_estimate->find(" bei "), std::string::npos) << *german_estimate;
    // The chosen language holds for the whole process, so it is put back for whatever runs next.
    i18n::select_locale(std::string("en-CA"));
}

// A player with seams that record what the window asks for. The seams and the signal handler hold
// a pointer to the rig, and the context holds one to its player, so the rig must stay where it was
// made and outlive the window: declare it first in a test, as they all do here.
struct AudioRig {
    services::Player player;
    WindowSeams seams;
    std::vector<bool> listed;  // the modes devices were asked for
    std::vector<services::passes::PassKind> prompts;
    int notices = 0;

    AudioRig() {
        // Notes the mode of each request, so tests can tell how often and for which mode the
        // devices were listed. The two modes return different devices, which shows on the page
        // which list is in use.
        seams.list_devices = [this](bool exclusive) {
            listed.push_back(exclusive);
            if (exclusive) return std::vector<OutputDeviceOption>{{"hw:0,0", "Card 0"}};
            return std::vector<OutputDeviceOption>{{"pulse", "Pulse"}, {"usb", "USB DAC"}};
        };
        // With this seam set, a request for a pass prompt ends here and is merely recorded. A test
        // that wants the window's own prompt has to empty the seam before it makes the window.
        seams.open_pass_prompt = [this](services::passes::PassKind kind, bool, bool) {
            prompts.push_back(kind);
        };
        // Counts each notice from the player, so that a test can show an action changed nothing by
        // finding the count where it was.
        QObject::connect(&player, &services::Player::changed, [this] { ++notices; });
    }
    // Fills in the player alone. The pages therefore run without a library, and tests that need
    // coverage numbers write them into the window's record themselves.
    panel_api::PanelContext context() {
        panel_api::PanelContext c;
        c.player = &player;
        return c;
    }
};

// Each search replaces the one before it, and the rows kept stay in page order. Case doesn't
// matter: "khz" finds the sample rate row, whose options are labelled in "kHz".
TEST_F(SoundPagesTest, TheSearchKeepsOnlyTheRowsItMatches) {
    AudioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Audio));
    w.toggle_scope();
    w.set_search_text("khz");
    EXPECT_EQ(row_ids(w), std::vector<std::string>{"settings-audio-output-sample-rate"});
    w.set_search_text("output");
    EXPECT_EQ(row_ids(w), (std::vector<std::string>{
                              "settings-audio-exclusive-mode", "settings-audio-output-device",
                              "settings-audio-output-sample-rate", "settings-audio-output-format",
                              "settings-audio-output-buffer", "output-status"}));
    w.set_search_text("splice");
    EXPECT_EQ(row_ids(w), std::vector<std::string>{"settings-audio-fade-inside-albums"});
    w.set_search_text("treble");
    EXPECT_EQ(row_ids(w), std::vector<std::string>{"settings-audio-equalizer-note"});
}

// Each section of the Audio, Playback and Radio pages, in page order, with
// its title and icon.
TEST_F(SoundPagesTest, EachSectionCarriesItsTitleAndIcon) {
    AudioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    using Section = std::pair<std::string, std::string>;
    struct Case {
        SettingsPage page;
        std::vector<Section> sections;
    };
    const std::vector<Case> cases = {
        {SettingsPage::Audio,
         {{"settings-audio-section-playback", "icons/audio-lines.svg"},
          {"settings-audio-section-replaygain", "icons/gauge.svg"},
          {"settings-audio-section-equalizer", "icons/sliders-horizontal.svg"},
          {"settings-audio-section-output", "icons/volume-2.svg"}}},
        {SettingsPage::Playback,
         {{"settings-playback-section-queue", "icons/list-music.svg"},
          {"settings-playback-section-stepping", "icons/move-horizontal.svg"},
          {"settings-playback-section-streaming", "icons/radio.svg"},
          {"settings-playback-section-startup", "icons/play.svg"},
          {"settings-playback-section-ratings", "icons/star.svg"}}},
        {SettingsPage::Radio,
         {{"settings-sources-section-stations", "icons/radio.svg"},
          {"settings-playback-section-capture", "icons/download.svg"}}},
    };
    for (const Case& c : cases) {
        w.selectPage(int(c.page));
        std::vector<Section> shown;
        // Renders with an empty search so that no section is filtered out. Comparing whole lists
        // means that a section moved to another place fails the test just as a wrong title or icon
        // does.
        for (const auto& s :
             render_settings_page(w, c.page, panel_kit::settings_search("")).sections)
            shown.emplace_back(s.title_id, s.icon);
        EXPECT_EQ(shown, c.sections) << int(c.page);
    }
}

// The coverage line and the output card have no label: a search finds them
// by their own words, never by the texts of the row or section beside them.
TEST_F(SoundPagesTest, RowsWithoutALabelAnswerOnlyToTheirOwnWords) {
    AudioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    // The coverage line exists only when some tracks are counted: with the three numbers at zero
    // there would be no row for the searches to find.
    w.record().replaygain_coverage = {40, 10, 50};
    w.selectPage(int(SettingsPage::Audio));
    w.toggle_scope();
    struct Case {
        const char* search;
        std::vector<std::string> rows;
    };
    // The status row is matched by search words of its own and not by the sentence it shows:
    // "level" misses it although the sentence says "level by", and "coverage" finds it although
    // the sentence has no such word. The preamp row is absent from the "replaygain" result because
    // the page hides it until a gain mode is chosen.
    const std::vector<Case> cases = {
        {"level", {"settings-audio-replaygain-level-by"}},
        {"coverage", {"replaygain-status"}},
        {"negotiated", {"output-status"}},
        {"plays through", {}},
        {"replaygain",
         {"settings-audio-replaygain-level-by", "settings-audio-replaygain-save",
          "settings-audio-replaygain-measure-new", "replaygain-status"}},
    };
    for (const Case& c : cases) {
        w.set_search_text(c.search);
        EXPECT_EQ(row_ids(w), c.rows) << c.search;
    }
}

// The player notifies every 16 ms while it plays: the open Audio page is
// built again for a notice that changes what it shows, and for no other.
TEST_F(SoundPagesTest, TheAudioPageIsBuiltAgainOnlyForNoticesThatChangeWhatItShows) {
    AudioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Audio));
    int built = 0;
    QObject::connect(&w, &SettingsWindow::rebuilt, [&] { ++built; });
    using Change = void (*)(services::Player&);
    // Notices that alter nothing the Audio page shows. The first is a bare signal with no change
    // behind it, as a tick of playback is.
    const std::pair<const char*, Change> quiet[] = {
        {"a tick", [](services::Player& p) { Q_EMIT p.changed(); }},
        {"the volume", [](services::Player& p) { p.set_volume(0.5f); }},
    };
    // Each of these has to differ from what the player already holds, or there would be nothing to
    // rebuild for: the crossfade goes from 0 to 5 and the live buffer from 900 to 120. The gain
    // mode is set before the preamp because the preamp's row is on the page only once a mode is
    // chosen.
    const std::pair<const char*, Change> shown[] = {
        {"the crossfade", [](services::Player& p) { p.set_crossfade(5); }},
        {"fading inside albums", [](services::Player& p) { p.set_crossfade_albums(true); }},
        {"the live buffer", [](services::Player& p) { p.set_live_buffer(120); }},
        {"the gain mode",
         [](services::Player& p) { p.set_replaygain_mode(core::GainModeSetting::album); }},
        {"the preamp", [](services::Player& p) { p.set_replaygain_preamp(3); }},
        {"the output format", [](services::Player& p) { p.set_output_format("s16"); }},
        {"the buffer", [](services::Player& p) { p.set_period_ms(40.0); }},
    };
    for (const auto& [what, change] : shown) {
        // The quiet notices are repeated before each change and not just once at the start. This
        // catches a page that fails to remember what it last showed: after the crossfade moved to
        // 5, a plain tick would then build it again.
        for (const auto& [tick, still] : quiet) {
            const int before = built;
            still(rig.player);
            EXPECT_EQ(built, before) << tick << ", before " << what;
        }
        const int before = built;
        change(rig.player);
        // Exactly one more, counted straight after the call: the rebuild has to happen within the
        // notice itself, and a change must not cause two.
        EXPECT_EQ(built, before + 1) << what;
    }
}

TEST_F(SoundPagesTest, ExclusiveModeEnablesTheSelectsAndListsTheCards) {
    // Written before the player and the window exist, so both start from these values. The two
    // device fields are kept apart, one for each mode.
    core::update_settings([](core::Settings& s) {
        s.output.rate = 22050;  // stored by hand
        s.output.exclusive_device = "hw:0,0";
        s.output.device = "usb";
    });
    AudioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Audio));
    // Opening the page lists the devices once, for shared mode.
    EXPECT_EQ(rig.listed, std::vector<bool>{false});
    const QString rate = item_key(w, QStringLiteral("|settings-audio-output-sample-rate"));
    EXPECT_FALSE(w.shown().extra(rate).value("enabled").toBool());
    // 22050 is not among the options, so the select falls back to its first entry. That is display
    // only: the stored rate stays 22050, as the check after the refused press confirms.
    EXPECT_EQ(w.shown().extra(rate).value("current").toString().toStdString(), "Follow the file");
    EXPECT_EQ(extra_of(w, QStringLiteral("|settings-audio-output-device"))
                  .value("current")
                  .toString()
                  .toStdString(),
              "USB DAC");
    // press takes the option's index as text. The select is disabled in shared mode, and a press
    // that reaches it all the same must not change the rate.
    w.press(rate, QStringLiteral("2"));  // not operable while shared
    EXPECT_EQ(rig.player.settings().output.rate, std::optional<std::uint32_t>(22050));

    w.setValue(item_key(w, QStringLiteral("|settings-audio-exclusive-mode")), 1);
    EXPECT_TRUE(rig.player.settings().output.exclusive);
    EXPECT_TRUE(core::load_settings().output.exclusive);
    // Switching the mode lists the devices again, this time for exclusive use, since the earlier
    // list holds none of the cards.
    EXPECT_EQ(rig.listed, (std::vector<bool>{false, true}));
    EXPECT_TRUE(extra_of(w, QStringLiteral("|settings-audio-output-sample-rate"))
                    .value("enabled")
                    .toBool());
    // Each mode shows its own device.
    const QVariantMap device = extra_of(w, QStringLiteral("|settings-audio-output-device"));
    EXPECT_EQ(device.value("current").toString().toStdString(), "Card 0");
    // Called on the spot to fetch the device row's description, or none when the row isn't there.
    // The text changes with the mode, so it has to be read after the switch.
    const auto description = [&] {
        for (const auto& it : w.shown().items())
            if (it.row.id == "settings-audio-output-device") return it.row.description;
        return std::optional<std::string>();
    }();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->rfind("Exclusive claims a card", 0), 0u);

    // "Follow the file" stores none; the same option again changes nothing.
    w.press(item_key(w, QStringLiteral("|settings-audio-output-sample-rate")), QStringLiteral("0"));
    // The stored 22050 is gone from both the player and the settings file. No value is what makes
    // the output follow the file's own rate.
    EXPECT_FALSE(rig.player.settings().output.rate);
    EXPECT_FALSE(core::load_settings().output.rate);
    const int before = rig.notices;
    w.press(item_key(w, QStringLiteral("|settings-audio-output-sample-rate")), QStringLiteral("0"));
    // Choosing what is already set must not reach listeners, or each repeated press would have the
    // page compared and the settings handled again for nothing.
    EXPECT_EQ(rig.notices, before);
    w.press(item_key(w, QStringLiteral("|settings-audio-output-buffer")), QStringLiteral("1"));
    EXPECT_EQ(core::load_settings().output.period_ms, std::optional<double>(2.5));
    w.press(item_key(w, QStringLiteral("|settings-audio-output-format")), QStringLiteral("3"));
    EXPECT_EQ(core::load_settings().output.format, std::optional<std::string>("s16"));
    w.press(item_key(w, QStringLiteral("|settings-audio-output-device")), QStringLiteral("0"));
    // Index 0 is the system default. In exclusive mode it clears the exclusive device alone, so
    // "usb" is still there when the mode is switched back.
    EXPECT_FALSE(core::load_settings().output.exclusive_device);
    EXPECT_EQ(core::load_settings().output.device, std::optional<std::string>("usb"));
    w.press(item_key(w, QStringLiteral("|settings-audio-output-device")), QStringLiteral("rescan"));
    // "rescan" takes the place of an index and asks for the list again. It accounts for the single
    // new entry: none of the choices made since the mode switch listed the devices.
    EXPECT_EQ(rig.listed, (std::vector<bool>{false, true, true}));

    const QVariantMap card = extra_of(w, QStringLiteral("|output-status"));
    // Nothing has been played, so the card stays idle however the output is set up.
    EXPECT_EQ(card.value("tone").toInt(), 0);
    EXPECT_EQ(card.value("title").toString().toStdString(), "Nothing playing");
}

// The fade row depends on the crossfade's length: at 0 it can't be operated, and above 0 it can.
// Its stored flag is kept through both states, so setting a crossfade again brings back the
// earlier choice.
TEST_F(SoundPagesTest, CrossfadeRoundsToATenthAndDimsFadesInsideAlbumsAtZero) {
    AudioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Audio));
    const QString fade = QStringLiteral("|settings-audio-fade-inside-albums");
    EXPECT_FALSE(extra_of(w, fade).value("operable").toBool());
    w.setValue(item_key(w, fade), 1);  // inert at no crossfade
    EXPECT_FALSE(rig.player.settings().crossfade_albums);

    w.setValue(item_key(w, QStringLiteral("|settings-audio-crossfade")), 3.96);
    // 3.96 is stored as 4.0, the nearest tenth.
    EXPECT_FLOAT_EQ(rig.player.settings().crossfade_secs, 4.0f);
    EXPECT_TRUE(extra_of(w, fade).value("operable").toBool());
    w.setValue(item_key(w, fade), 1);
    EXPECT_TRUE(rig.player.settings().crossfade_albums);
    w.setValue(item_key(w, QStringLiteral("|settings-audio-crossfade")), 0);
    EXPECT_FLOAT_EQ(rig.player.settings().crossfade_secs, 0.0f);
    // Going to zero must not overwrite the length to restore, or switching the crossfade back on
    // would have nothing to return to.
    EXPECT_FLOAT_EQ(rig.player.settings().crossfade_restore_secs, 4.0f);
    EXPECT_FALSE(extra_of(w, fade).value("operable").toBool());
    EXPECT_TRUE(extra_of(w, fade).value("on").toBool());  // still shows the stored flag
}

TEST_F(SoundPagesTest, TheReplayGainSlidersFollowTheModeAndMeasuringNewFilesMayPrompt) {
    AudioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Audio));
    // No gain mode is chosen yet, so there is no level to adjust and the preamp row is left out.
    // The switch for measuring new files doesn't depend on the mode and is shown regardless.
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-audio-replaygain-preamp")).isEmpty());
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-audio-replaygain-measure-new")).isEmpty());
    w.setValue(item_key(w, QStringLiteral("|settings-audio-replaygain-level-by")), 1);
    EXPECT_EQ(rig.player.settings().replay_gain.mode, core::GainModeSetting::track);
    const QString preamp = item_key(w, QStringLiteral("|settings-audio-replaygain-preamp"));
    ASSERT_FALSE(preamp.isEmpty());
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-audio-replaygain-untagged")).isEmpty());
    w.setValue(preamp, 15);
    EXPECT_FLOAT_EQ(rig.player.settings().replay_gain.preamp_db, 15.0f);
    // 15 was accepted just above, while 22 lies beyond the range and must not get through to the
    // player: the gain stays at 15.
    w.setValue(preamp, 22);
    EXPECT_FLOAT_EQ(rig.player.settings().replay_gain.preamp_db, 15.0f);
    w.setValue(item_key(w, QStringLiteral("|settings-audio-replaygain-untagged")), -6.04);
    // The slider's -6.04 is rounded to a tenth, as the crossfade is.
    EXPECT_FLOAT_EQ(rig.player.settings().replay_gain.fallback_db, -6.0f);

    // Turning it on prompts only with tracks missing a gain; off never does.
    const QString measure_new = QStringLiteral("|settings-audio-replaygain-measure-new");
    // The coverage is read when the switch is flipped, so writing it into the record just before
    // is enough and no rebuild is needed.
    w.record().replaygain_coverage = {0, 0, 0};
    w.setValue(item_key(w, measure_new), 1);
    EXPECT_TRUE(rig.player.settings().replay_gain.auto_);
    EXPECT_TRUE(rig.prompts.empty());
    // Switched off first so that the next press really turns it on again, now with 120 tracks
    // missing a gain.
    w.setValue(item_key(w, measure_new), 0);
    w.record().replaygain_coverage = {0, 0, 120};
    w.setValue(item_key(w, measure_new), 1);
    EXPECT_EQ(rig.prompts, std::vector<services::passes::PassKind>{services::passes::PassKind::replaygain});
    w.setValue(item_key(w, measure_new), 0);
    EXPECT_FALSE(core::load_settings().replay_gain.auto_);
    EXPECT_EQ(rig.prompts.size(), 1u);
    // Without a ready library Measure Missing stays disabled.
    for (const auto& it : w.shown().items())
        if (it.section && it.head.title_id == "settings-audio-section-replaygain") {
            ASSERT_EQ(it.head.buttons.size(), 1u);
            EXPECT_EQ(it.head.buttons[0].id, "measure-replaygain");
            EXPECT_FALSE(it.head.buttons[0].enabled);
        }
}

// A prompt opened by switching a pass's automatic setting on switches it
// back off when cancelled, on the page and in settings.json; a prompt the
// same window opened otherwise leaves the setting alone.
TEST_F(SoundPagesTest, CancellingAPromptItsAutomaticSwitchOpenedSwitchesItBackOff) {
    using services::passes::PassKind;
    // The fixture doesn't reset these two, and the test has to start with each switch off.
    core::update_settings([](core::Settings& s) {
        s.acoustic_auto = false;
        s.tempo_auto = false;
    });
    AudioRig rig;
    // Must happen before the window is made from these seams. With the recording seam left in
    // place the window's controller would never open, and there would be nothing to cancel.
    rig.seams.open_pass_prompt = {};  // the window's own prompt
    SettingsWindow w(rig.context(), rig.seams);
    auto* prompt = qobject_cast<pass_prompt::PassPromptController*>(w.pass_prompt());
    ASSERT_NE(prompt, nullptr);
    w.record().acoustic_on = true;
    w.record().tempo_on = true;
    struct Case {
        SettingsPage page;
        QString row;
        PassKind kind;
        std::function<bool()> stored;
    };
    // Each case pairs a row with the kind of prompt it should open and a function that reads the
    // setting back from the stored settings, so a value changed only on the page would not pass.
    const std::vector<Case> cases = {
        {SettingsPage::Audio, QStringLiteral("|settings-audio-replaygain-measure-new"),
         PassKind::replaygain, [] { return core::load_settings().replay_gain.auto_; }},
        {SettingsPage::Library, QStringLiteral("|settings-library-acoustic-auto"),
         PassKind::acoustic, [] { return core::load_settings().acoustic_auto; }},
        {SettingsPage::Library, QStringLiteral("|settings-library-tempo-auto"), PassKind::tempo,
         [] { return core::load_settings().tempo_auto; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.toStdString());
        // Something is missing, so turning the switch on offers to do it now.
        w.record().replaygain_coverage = {0, 0, 120};
        w.record().tempo_coverage.missing = 30;
        w.selectPage(int(c.page));
        w.setValue(item_key(w, c.row), 1);
        ASSERT_TRUE(prompt->is_open());
        EXPECT_EQ(prompt->prompt()->kind, c.kind);
        // The setting is stored as soon as the switch is flipped, before the prompt is answered.
        // Cancelling therefore has to undo a stored value and not just drop a pending one.
        EXPECT_TRUE(c.stored());
        prompt->cancel();
        EXPECT_FALSE(prompt->is_open());
        EXPECT_FALSE(c.stored());
        EXPECT_FALSE(extra_of(w, c.row).value("on").toBool());
    }
    // Opened other than by the switch, its cancel leaves the switch on.
    rig.player.set_replaygain_auto(true);
    // The same kind of prompt as in the first case, but opened directly. The kind alone can't tell
    // whether cancelling should undo the switch, so the way it was opened has to be remembered,
    // and forgotten again once that prompt closes.
    prompt->openPrompt(int(PassKind::replaygain), false);
    prompt->cancel();
    EXPECT_TRUE(core::load_settings().replay_gain.auto_);
}

// ---- the Radio page

struct RadioRig {
    // Declared before the library because members are built in order and destroyed in reverse: the
    // database's path comes from this directory, and the directory is still there when the library
    // shuts down.
    library::testing_support::TempDir data;
    services::Library library{services::CatalogueSetup{data.path() / "db"}};
    WindowSeams seams;
    std::optional<fs::path> picked_file;
    std::vector<fs::path> opened;

    RadioRig() {
        // Waits out the library's start so that tests begin with it idle. The capture test relies
        // on this when it takes the switch greying out as the sign of its own folder's scan.
        EXPECT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
        // Answers within the call, and reads picked_file at that moment, so a test can choose
        // another file after the window is made. No file stands for a cancelled dialog.
        seams.pick_file = [this](WindowSeams::PathAnswer answer) { answer(picked_file); };
        seams.open_path = [this](const fs::path& p) { opened.push_back(p); };
    }
    panel_api::PanelContext context() {
        panel_api::PanelContext c;
        c.library = &library;
        return c;
    }
    // Reads the database through a connection of its own, as "address|title" lines, so tests see
    // what was written and not what the page believes. A connection or query that fails gives an
    // empty list.
    std::vector<std::string> stored() {
        auto conn = library::open_library_connection(library.db_path());
        std::vector<std::string> out;
        if (!conn) return out;
        if (auto rows = library::source_track_titles(*conn))
            for (auto& [path, title, genre] : *rows) out.push_back(path + "|" + title);
        return out;
    }
};

// Puts the text into the window's record, where submit_station looks for it, with no typing events
// involved.
void type_station(SettingsWindow& w, const std::string& url, const std::string& name) {
    w.record().fields[std::string(kStationUrlField)] = url;
    w.record().fields[std::string(kStationNameField)] = name;
}

TEST_F(SoundPagesTest, AddressesThatAreNoStreamKeepTheirTextAndSayWhy) {
    RadioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    struct Case {
        std::string url, note;
    };
    // The ending is judged without regard to case and with the query or fragment cut off:
    // "LIVE.M3U8?token=1" still counts as HLS and "list.pls#top" as a playlist. The last two fail
    // for their scheme, one unsupported and one absent.
    for (const Case& c : {Case{"HTTP://radio.example/LIVE.M3U8?token=1",
                               "That address is an HLS stream, which stations don't support"},
                          Case{"http://radio.example/list.pls#top",
                               "That address is a playlist; import it from the station list "
                               "instead"},
                          Case{"ftp://radio.example/a.mp3",
                               "That address doesn't play as a stream"},
                          Case{"radio.example/a.mp3", "That address doesn't play as a stream"}}) {
        type_station(w, c.url, "Name");
        submit_station(w);
        // Such an address is refused within the call itself, before a check is started.
        EXPECT_FALSE(w.record().station_checking) << c.url;
        EXPECT_EQ(w.record().station_note, c.note) << c.url;
        EXPECT_EQ(w.record().fields[std::string(kStationUrlField)], c.url);
    }
    type_station(w, "   ", "");
    // Clears the note left by the last case, so the check below shows that a blank address writes
    // none of its own.
    w.record().station_note.reset();
    submit_station(w);
    EXPECT_FALSE(w.record().station_note);
    EXPECT_TRUE(rig.stored().empty());
}

TEST_F(SoundPagesTest, ATypedStationIsCheckedOnceThenStoredOrRefused) {
    testing::fakes::FakeProcess fake{"stations.py"};
    Json cue = Json::object();
    // The icy-name header marks a radio stream and outweighs the content type: this answer claims
    // text/html and must still be accepted.
    cue["/probe/audio.mp3"] = Json::array(
        {{{"status", 200}, {"headers", {{"icy-name", "Jazz"}, {"Content-Type", "text/html"}}},
          {"body", ""}}});
    // Without an icy-name header the content type decides. Its mixed case and its charset part are
    // there to be normalised, since the note has to read plain "text/html".
    cue["/probe/page.mp3"] = Json::array(
        {{{"status", 200}, {"headers", {{"Content-Type", "text/HTML; charset=utf-8"}}},
          {"body", ""}}});
    fake.cue({{"answers", cue}});
    RadioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Radio));
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-sources-stations-none")).isEmpty());

    // An HTML answer: nothing stored, the fields keep their text.
    const std::string page = fake.url("/probe/page.mp3");
    type_station(w, page, "Page");
    submit_station(w);
    // submit_station returns before the answer is in. Until then this flag is what blocks a second
    // check and disables the form's button.
    EXPECT_TRUE(w.record().station_checking);
    EXPECT_EQ(w.record().station_note, "Checking the stream...");
    // The record has changed but the rows were built earlier, so the page is rebuilt before its
    // button is read.
    w.rebuild();
    EXPECT_FALSE(extra_of(w, QStringLiteral("|station-form"))
                     .value("button")
                     .toMap()
                     .value("enabled")
                     .toBool());
    submit_station(w);  // a second Enter while checking starts nothing
    ASSERT_TRUE(wait_until([&] { return !w.record().station_checking; }));
    EXPECT_EQ(w.record().station_note, "That URL answers with text/html, not audio");
    EXPECT_EQ(w.record().fields[std::string(kStationUrlField)], page);
    EXPECT_EQ(w.record().fields[std::string(kStationNameField)], "Page");
    EXPECT_TRUE(rig.stored().empty());
    // One request in total, so the second submit was ignored and not queued behind the first.
    EXPECT_EQ(fake.requests().size(), 1u);

    // Audio with an empty name: stored under its address, note and fields emptied.
    const std::string audio = fake.url("/probe/audio.mp3");
    // The blanks must be trimmed from both fields: the address is stored without them, and a name
    // of blanks alone counts as no name.
    type_station(w, "  " + audio + " ", "   ");
    submit_station(w);
    ASSERT_TRUE(wait_until([&] { return !w.record().station_checking; }));
    EXPECT_FALSE(w.record().station_note);
    EXPECT_EQ(w.record().fields[std::string(kStationUrlField)], "");
    EXPECT_EQ(w.record().fields[std::string(kStationNameField)], "");
    // The title is the address's label, as every station without a name gets.
    const std::string label = library::station_track({audio, "", ""}).title;
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(rig.stored(), std::vector<std::string>{audio + "|" + label});
    ASSERT_EQ(w.record().stations.size(), 1u);
    w.rebuild();
    const QString row = item_key(w, QStringLiteral("|station:") + QString::fromStdString(audio));
    ASSERT_FALSE(row.isEmpty());
    // Unnamed, it is listed by its whole address, on both lines.
    const auto* shown = w.shown().find(row);
    ASSERT_TRUE(shown);
    // The stored title is a label made from the address, but the row shows the address in full, so
    // an unnamed station can be told from others with a similar label.
    EXPECT_EQ(shown->row.label, audio);
    EXPECT_EQ(shown->row.description.value_or(""), audio);

    // Nothing answers: stored anyway, with the reason.
    const std::string silent = "http://127.0.0.1:9/quiet.mp3";
    type_station(w, silent, "Quiet");
    submit_station(w);
    ASSERT_TRUE(wait_until([&] { return !w.record().station_checking; }));
    ASSERT_TRUE(w.record().station_note);
    // Only the start is compared, as the reason in the brackets comes from the failed connection
    // and can differ between systems.
    EXPECT_EQ(w.record().station_note->rfind("Added without a check: the stream didn't answer (", 0),
              0u)
        << *w.record().station_note;
    // Adding without a check still counts as adding: the fields are emptied just as after a
    // successful check.
    EXPECT_EQ(w.record().fields[std::string(kStationUrlField)], "");
    EXPECT_EQ(rig.stored().size(), 2u);
}

TEST_F(SoundPagesTest, AFailedWriteLeavesTheFieldsAndTheNote) {
    SettingsWindow w({}, {});  // no catalogue: nothing can be written
    type_station(w, "http://radio.example/a.mp3", "A");
    w.record().station_note = "Checking the stream...";
    // Called directly with a playable result, which skips the check and goes straight to the
    // write. Note and fields may be cleared only once the station is stored; otherwise a failed
    // write would lose what the user typed.
    finish_station_add(w, "http://radio.example/a.mp3", "A", net::StreamPlayable{});
    EXPECT_EQ(w.record().station_note, "Checking the stream...");
    EXPECT_EQ(w.record().fields[std::string(kStationUrlField)], "http://radio.example/a.mp3");
    EXPECT_EQ(w.record().fields[std::string(kStationNameField)], "A");
}

TEST_F(SoundPagesTest, RemovingAStationTakesExactlyItsTrack) {
    RadioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    // Saving through the window also updates the list in its record, which the next check relies
    // on.
    ASSERT_TRUE(save_stations(w, {{"http://a.example/1", "One", ""},
                                  {"http://b.example/2", "Two", ""}}));
    ASSERT_EQ(w.record().stations.size(), 2u);
    // Added elsewhere after the page read its list (the directory, an import).
    {
        auto conn = library::open_library_connection(rig.library.db_path());
        ASSERT_TRUE(conn);
        // Goes in through a separate connection, so the window's record still holds two stations
        // while the database has three.
        const std::vector<library::StationEntry> late{{"http://c.example/3", "Three", ""}};
        ASSERT_TRUE(library::save_stations(*conn, late));
    }
    // The removal has to work on the database as it is now. Writing back the page's own list
    // without "One" would delete "Three" as well, which the page hasn't seen.
    remove_station(w, "http://a.example/1");
    EXPECT_EQ(rig.stored(), (std::vector<std::string>{"http://c.example/3|Three",
                                                      "http://b.example/2|Two"}));
    // Still two, though not the same two: the list was read again after the removal, so "One" has
    // gone and "Three" has come in.
    EXPECT_EQ(w.record().stations.size(), 2u);
    remove_station(w, "http://nowhere.example/");  // none: nothing goes
    EXPECT_EQ(rig.stored().size(), 2u);
}

TEST_F(SoundPagesTest, ImportedListsAddTheirNewStreams) {
    RadioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    const fs::path comments = rig.data.path() / "comments.m3u";
    std::ofstream(comments) << "#EXTM3U\n# nothing here\n";
    const fs::path list = rig.data.path() / "list.m3u";
    // Of the four addresses one is stored: the m3u8 is an HLS stream, the second jazz line repeats
    // the first, and ftp can't be played. The name comes from the EXTINF line above the address.
    std::ofstream(list) << "#EXTM3U\n#EXTINF:-1,Jazz\nhttp://jazz.example/live\n"
                           "#EXTINF:-1,Hls\nhttp://hls.example/live.m3u8\n"
                           "http://jazz.example/live\nftp://x.example/a\n";

    w.record().station_note = "kept";
    rig.picked_file.reset();  // cancelled
    choose_station_file(w);
    // A cancelled dialog must leave the page as it was, so even an old note survives.
    EXPECT_EQ(w.record().station_note, "kept");
    rig.picked_file = comments;
    choose_station_file(w);
    EXPECT_EQ(w.record().station_note, "That file holds no stream URLs");
    rig.picked_file = list;
    choose_station_file(w);
    EXPECT_FALSE(w.record().station_note);
    EXPECT_EQ(rig.stored(), std::vector<std::string>{"http://jazz.example/live|Jazz"});
    choose_station_file(w);  // again: nothing new
    // Importing the same file again finds its stream already stored and adds no second copy.
    EXPECT_EQ(rig.stored().size(), 1u);
}

TEST(CaptureRows, TheLibrarySwitchSeesAFolderHeldByAnother) {
    const fs::path music = "/home/me/Music";
    const fs::path inside = "/home/me/Music/zyv Captures";
    struct Case {
        fs::path folder;
        std::vector<fs::path> roots;
        bool idle;
        CaptureLibrarySwitch shown;
    };
    // The expected values read: on, can be switched, and the other folder that holds this one. A
    // folder inside a library root is on but locked, since switching it off would mean removing
    // the whole root. A busy library locks the switch as well. "/home/me/Musical" is not inside
    // "/home/me/Music": paths are compared part by part, not as text.
    const std::vector<Case> cases = {
        {inside, {music}, true, {true, false, music}},
        {inside, {music / ""}, true, {true, false, music / ""}},
        {inside, {inside}, true, {true, true, std::nullopt}},
        {inside, {inside, "/srv"}, false, {true, false, std::nullopt}},
        {"/home/me/Musical", {music}, true, {false, true, std::nullopt}},
        {inside, {}, true, {false, true, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capture_library_switch(c.folder, c.roots, c.idle), c.shown) << c.folder;
}

// The note is given below 900 seconds and is absent from there on. 899 is 14 × 60 + 59 and reads
// "14 min 59 s"; 300 divides evenly, so the seconds are left out and it reads "5 min".
TEST(CaptureRows, TheBufferWarningStopsAtFifteenMinutes) {
    i18n::select_locale(std::string("en-CA"));
    EXPECT_FALSE(capture_buffer_note(900));
    EXPECT_EQ(capture_buffer_note(899),
              "The live buffer holds 14 min 59 s, so longer songs are saved cut short. 15 min "
              "covers most songs");
    ASSERT_TRUE(capture_buffer_note(300));
    EXPECT_EQ(capture_buffer_note(300)->rfind("The live buffer holds 5 min,", 0), 0u);
}

TEST(CaptureRows, ThePreviewNamesTheSampleOrShowsThePatternsError) {
    i18n::select_locale(std::string("en-CA"));
    const auto sample = services::capture::default_preview_sample();
    const CapturePreview fine = capture_preview("%station%/%artist% - %title%", sample);
    EXPECT_FALSE(fine.error);
    EXPECT_EQ(fine.text, "Preview: " + sample.station + "/" + sample.artist + " - " +
                             sample.title + "." + sample.extension);
    // The last placeholder lacks its closing percent sign. The error's text takes the place of the
    // preview, so it must not be empty.
    const CapturePreview broken = capture_preview("%station%/%artist", sample);
    EXPECT_TRUE(broken.error);
    EXPECT_FALSE(broken.text.empty());
    // An emptied field leaves songs their default names, and the preview says so.
    for (const char* blank : {"", "  \t"}) {
        // An empty pattern is not an error but means the default one, which for this sample gives
        // the same name as the pattern above.
        const CapturePreview empty = capture_preview(blank, sample);
        EXPECT_FALSE(empty.error) << '"' << blank << '"';
        EXPECT_EQ(empty.text, fine.text) << '"' << blank << '"';
    }
}

TEST_F(SoundPagesTest, CaptureShowsItsRowsWhenOnAndItsFolderCanJoinTheLibrary) {
    RadioRig rig;
    // Neither the folder nor its parent exists yet, so the test can tell when each is created.
    const fs::path folder = rig.data.path() / "saved" / "songs";
    core::update_settings([&](core::Settings& s) { s.capture.folder = folder; });
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Radio));
    EXPECT_FALSE(item_key(w, QStringLiteral("|settings-playback-capture-enable")).isEmpty());
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-playback-capture-folder")).isEmpty());

    w.setValue(item_key(w, QStringLiteral("|settings-playback-capture-enable")), 1);
    EXPECT_TRUE(playback::streams::capture_streams_enabled());
    EXPECT_TRUE(core::load_settings().capture.enabled);
    for (const char* id : {"|settings-playback-capture-caveat", "|settings-playback-capture-folder",
                           "|settings-playback-capture-library", "|settings-playback-capture-pattern",
                           "|settings-playback-capture-album"})
        EXPECT_FALSE(item_key(w, QString::fromLatin1(id)).isEmpty()) << id;
    // The fixture's live buffer of 900 seconds is just long enough to need no warning.
    EXPECT_TRUE(item_key(w, QStringLiteral("|capture-buffer-warning")).isEmpty());
    EXPECT_EQ(extra_of(w, QStringLiteral("|settings-playback-capture-folder"))
                  .value("value")
                  .toString()
                  .toStdString(),
              folder.string());

    // On: the folder is made with its parents and becomes a library folder.
    EXPECT_FALSE(fs::exists(folder));
    const QString library_row = QStringLiteral("|settings-playback-capture-library");
    EXPECT_FALSE(extra_of(w, library_row).value("on").toBool());
    w.setValue(item_key(w, library_row), 1);
    EXPECT_TRUE(fs::is_directory(folder));
    // The page follows the library by itself: the switch is greyed while the
    // folder's scan runs and can be switched again as soon as it is over.
    auto operable = [&] { return extra_of(w, library_row).value("operable").toBool(); };
    // Checked straight after the switch, when the new folder's scan has not finished. The wait
    // that follows makes no call to rebuild, so the page has to notice the end of the scan
    // unaided.
    EXPECT_FALSE(operable());
    ASSERT_TRUE(wait_until([&] { return operable(); }));
    EXPECT_TRUE(rig.library.idle());
    EXPECT_EQ(rig.library.catalog_roots(), std::vector<fs::path>{folder});
    EXPECT_TRUE(extra_of(w, library_row).value("on").toBool());
    // Off: out of the library, still on disk.
    w.setValue(item_key(w, library_row), 0);
    // Both conditions are needed: the library could be idle with the folder still listed, or have
    // dropped it and still be at work.
    ASSERT_TRUE(wait_until([&] { return rig.library.idle() && rig.library.catalog_roots().empty(); }));
    EXPECT_TRUE(fs::is_directory(folder));
    ASSERT_TRUE(wait_until([&] { return operable(); }));
    EXPECT_FALSE(extra_of(w, library_row).value("on").toBool());

    // The pattern and album fields store what is typed.
    w.setText(item_key(w, QStringLiteral("|settings-playback-capture-pattern")),
              QStringLiteral("%artist%/%title%"));
    EXPECT_EQ(core::load_settings().capture.pattern, "%artist%/%title%");
    EXPECT_EQ(extra_of(w, QStringLiteral("|settings-playback-capture-pattern"))
                  .value("note")
                  .toString()
                  .toStdString()
                  .rfind("Preview: ", 0),
              0u);
    w.setText(item_key(w, QStringLiteral("|settings-playback-capture-album")),
              QStringLiteral("Radio %station%"));
    EXPECT_EQ(core::load_settings().capture.album, "Radio %station%");
    // Blanks around either text are not stored; the field keeps them.
    w.setText(item_key(w, QStringLiteral("|settings-playback-capture-pattern")),
              QStringLiteral("  %album%/%title% "));
    EXPECT_EQ(core::load_settings().capture.pattern, "%album%/%title%");
    // The field has to keep the blanks, or a space typed between two words would vanish as soon as
    // it was entered.
    EXPECT_EQ(w.record().fields[std::string(kCapturePatternField)], "  %album%/%title% ");
    w.setText(item_key(w, QStringLiteral("|settings-playback-capture-album")),
              QStringLiteral("   "));
    EXPECT_EQ(core::load_settings().capture.album, "");

    // The key action flips the switch the page shows.
    toggle_capture(nullptr);
    EXPECT_FALSE(core::load_settings().capture.enabled);
    EXPECT_FALSE(playback::streams::capture_streams_enabled());
    // toggle_capture was given no window, so this one is rebuilt by hand before its rows are
    // checked.
    w.rebuild();
    EXPECT_TRUE(item_key(w, QStringLiteral("|settings-playback-capture-folder")).isEmpty());
}

TEST_F(SoundPagesTest, RevealMakesTheFolderOrLogsWhyNot) {
    RadioRig rig;
    SettingsWindow w(rig.context(), rig.seams);
    const fs::path fresh = rig.data.path() / "a" / "b";
    // Creates the missing parent "a" too, then hands the folder to the open_path seam.
    reveal_capture_folder(w, fresh);
    EXPECT_TRUE(fs::is_directory(fresh));
    EXPECT_EQ(rig.opened, std::vector<fs::path>{fresh});

    // Without write permission on this directory the folder inside it can't be created. The
    // permission is given back before the checks, so the temporary directory can be cleaned up
    // whatever they find.
    const fs::path locked = rig.data.path() / "locked";
    fs::create_directories(locked);
    ::chmod(locked.c_str(), 0500);
    LogLines log;
    reveal_capture_folder(w, locked / "captures");
    ::chmod(locked.c_str(), 0700);
    // Root may write regardless of permission bits, so the failure doesn't occur there and these
    // checks are skipped.
    if (::geteuid() != 0) {
        EXPECT_TRUE(log.has("capture: creating the folder failed: "));
        // Still the one folder from before: after a failed creation nothing may be opened.
        EXPECT_EQ(rig.opened.size(), 1u);
    }
}

// The key's action goes through the same switch as the row: each press
// flips the stored setting and the streams' flag, and the row follows.
TEST_F(SoundPagesTest, TheCaptureKeyFlipsTheSwitchTheRowShows) {
    // Registers the action under its name. It has to come before the first run_action_target,
    // which looks the name up.
    install_capture_target();
    RadioRig rig;
    core::update_settings([](core::Settings& s) { s.capture.enabled = false; });
    playback::streams::set_capture_streams_enabled(false);
    SettingsWindow w(rig.context(), rig.seams);
    w.selectPage(int(SettingsPage::Radio));
    const QString row = QStringLiteral("|settings-playback-capture-enable");
    // Looks the row up on each call, since a rebuild replaces the items. The result of find is
    // used unchecked, which works because the enable row is on the page whether capture is on or
    // off.
    auto shown = [&] { return w.shown().find(item_key(w, row))->row.value; };
    EXPECT_EQ(shown(), 0.f);
    // Capture starts off, so the first press must turn it on and the second off again.
    for (const bool on : {true, false}) {
        ASSERT_TRUE(app_actions::run_action_target("zyv::ToggleCapture", nullptr));
        EXPECT_EQ(core::load_settings().capture.enabled, on);
        EXPECT_EQ(playback::streams::capture_streams_enabled(), on);
        w.rebuild();
        EXPECT_EQ(shown(), on ? 1.f : 0.f);
        // Its rows come and go with it.
        EXPECT_EQ(item_key(w, QStringLiteral("|settings-playback-capture-folder")).isEmpty(), !on);
    }
}

}  // namespace
}  // namespace zyv::settings_window
