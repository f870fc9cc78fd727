// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/audio_page.h"

#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "app/settings_window/library_passes.h"
#include "app/settings_window/page_dispatch.h"
#include "core/store/settings_store.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/text/qt_text.h"
#include "playback/output/open_output.h"
#include "playback/streams/icy.h"
#include "services/passes/replaygain_pass.h"
#include "services/player/player.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;
using services::passes::PassKind;

namespace {

using panel_kit::qt_text;

// Counts go into translated messages as doubles, which hold whole numbers exactly up to 2^53.
double num(std::uint64_t n) {
    return double(n);
}

// A slider the window draws with its own scale: `decimals` fraction digits
// and `unit` after the number; the value handed on is rounded to them.
void fine_slider(PageOut& out, panel_api::SettingRow* row, float min, float max, int decimals,
                 const char* unit, float value, std::function<void(float)> set) {
    // The row is null when the search has left it out, and there is then nothing to fill in.
    if (!row) return;
    // One decimal gives a scale of 10: a slider value of 3.14 becomes 31.4, rounds to 31 and is
    // handed on as 3.1.
    const float scale = std::pow(10.0f, float(decimals));
    row->min = min;
    row->max = max;
    // Only the drawn value is clamped. The setter is not called here, so building the page does
    // not change a stored value that lies outside the range.
    row->value = std::clamp(value, min, max);
    row->set = [min, max, scale, set = std::move(set)](float v) {
        // Clamping does not turn a NaN into a number in range, so a value that is not finite is
        // dropped before it can reach the player.
        if (!std::isfinite(v)) return;
        set(std::clamp(std::round(v * scale) / scale, min, max));
    };
    element(out, row, "slider",
            {{QStringLiteral("decimals"), decimals}, {QStringLiteral("unit"), QString::fromLatin1(unit)}});
}

// A switch that may be drawn dimmed and take no clicks.
void dim_switch(PageOut& out, panel_api::SettingRow* row, bool on, bool operable,
                std::function<void(bool)> set) {
    if (!row) return;
    row->value = on ? 1 : 0;
    // Whether clicks count is fixed when the row is built. A change in what the switch depends on
    // needs a rebuild to take effect.
    row->set = [operable, set = std::move(set)](float v) {
        if (operable) set(v != 0);
    };
    element(out, row, "switch", {{QStringLiteral("on"), on}, {QStringLiteral("operable"), operable}});
}

// Passes only the labels on, in the order of the options. The index that comes back through
// `choose` is therefore also an index into `options`, which the callers rely on.
template <class T>
void select_row(PageOut& out, panel_api::SettingRow* row, const char* select_id,
                const std::vector<SelectOption<T>>& options, std::size_t selected, bool enabled,
                std::function<void(std::size_t)> choose, QVariantList extra = {},
                std::function<void(const std::string&)> other = {}) {
    std::vector<std::string> labels;
    labels.reserve(options.size());
    for (const auto& o : options) labels.push_back(o.label);
    select_row(out, row, select_id, labels, selected, enabled, std::move(choose),
               std::move(extra), std::move(other));
}

// A list function in the seams replaces the real enumeration entirely. The mode is passed along
// because the list is asked for again whenever the mode changes.
std::vector<OutputDeviceOption> devices_for(const SettingsWindow& w, bool exclusive) {
    if (w.seams().list_devices) return w.seams().list_devices(exclusive);
    std::vector<OutputDeviceOption> out;
    for (auto& d : playback::list_output_devices(exclusive)) out.push_back({d.id, d.label});
    return out;
}

// Works without a player too: the crossfade then shows as 0, the album switch as off, and the
// callbacks do nothing.
void playback_section(const panel_kit::SettingsSearch& search, PageOut& out,
                      services::Player* player) {
    panel_api::SectionBuilder b(search, "settings-audio-section-playback", "icons/audio-lines.svg");
    // The callbacks run long after the page was built. The guarded pointer turns null when the
    // player is destroyed, and for that reason each callback tests it first.
    QPointer<services::Player> p(player);
    if (auto* row = b.add(Kind::Custom, "settings-audio-transport",
                          {"play", "pause", "seek", "random", "preview"})) {
        // The icon is chosen at build time. It follows play and pause because catch_up() tracks
        // the playing state and a change there rebuilds the page.
        const bool playing = player && player->is_playing();
        element(out, row, "transport",
                {{QStringLiteral("buttons"),
                  QVariantList{element_button("random", "settings-audio-transport", "icons/dice-5.svg"),
                               element_button("back", "settings-audio-transport", "icons/rotate-ccw.svg"),
                               element_button("play", "settings-audio-transport",
                                              playing ? "icons/pause.svg" : "icons/play.svg"),
                               element_button("forward", "settings-audio-transport",
                                              "icons/rotate-cw.svg")}}});
        // The ids are those of the four buttons above. Back and forward are the same step of 15
        // with opposite signs.
        out.actions[row->id] = [p](const std::string& id) {
            if (!p) return;
            if (id == "random") p->play_random();
            if (id == "back") p->seek_by(-15);
            if (id == "play") p->toggle_pause();
            if (id == "forward") p->seek_by(15);
        };
    }
    // Read once for two uses: the slider's position, and whether the switch below takes clicks.
    const float crossfade = player ? player->settings().crossfade_secs : 0;
    fine_slider(out,
                b.add(Kind::Custom, "settings-audio-crossfade",
                      {"crossfade", "fade", "gapless", "overlap", "transition"}),
                0, 12, 1, " s", crossfade, [p](float v) {
                    if (p) p->set_crossfade(v);
                });
    const bool albums = player && player->settings().crossfade_albums;
    // The album switch only matters while tracks overlap, so it is dimmed at a crossfade of 0 and
    // operable from the first step of 0.1.
    dim_switch(out,
               b.add(Kind::Custom, "settings-audio-fade-inside-albums",
                     {"crossfade", "fade", "gapless", "album", "splice"}),
               albums, crossfade > 0, [p, albums](bool) {
                   if (p) p->set_crossfade_albums(!albums);
               });
    b.into(out.sections);
}

// Brings together three sources: the levels from the player's settings, the coverage counts from
// the window's record, and the state of a running pass from the shared status slots. Without a
// player the levels are the defaults of the settings type and their callbacks do nothing.
void replaygain_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out,
                        services::Player* player) {
    auto& r = w.record();
    panel_api::SectionBuilder b(search, "settings-audio-section-replaygain", "icons/gauge.svg");
    QPointer<services::Player> p(player);
    const core::ReplayGainSettings rg =
        player ? player->settings().replay_gain : core::ReplayGainSettings{};
    panel_api::choice(b.add(Kind::Choice, "settings-audio-replaygain-level-by",
                            {"volume", "normalization", "loudness", "leveling"}),
                      {{"settings-audio-replaygain-mode-off", 0},
                       {"settings-audio-replaygain-mode-track", 1},
                       {"settings-audio-replaygain-mode-album", 2}},
                      int(rg.mode), [p](int v) {
                          // The choices are numbered like the values of the setting, so the number
                          // is cast straight to it. The range test keeps any other number from
                          // becoming a mode that does not exist.
                          if (p && v >= 0 && v <= 2) p->set_replaygain_mode(core::GainModeSetting(v));
                      });
    // The two gain sliders apply only while levelling is on. Where the gains are saved and the
    // measuring of new files stay available with it off, since measuring does not need levelling.
    if (rg.mode != core::GainModeSetting::off) {
        fine_slider(out,
                    b.add(Kind::Custom, "settings-audio-replaygain-preamp",
                          {"volume", "gain", "boost", "loudness"}),
                    -15, 15, 1, " dB", rg.preamp_db, [p](float v) {
                        if (p) p->set_replaygain_preamp(v);
                    });
        fine_slider(out,
                    b.add(Kind::Custom, "settings-audio-replaygain-untagged",
                          {"fallback", "default gain", "missing"}),
                    -15, 15, 1, " dB", rg.fallback_db, [p](float v) {
                        if (p) p->set_replaygain_fallback(v);
                    });
    }
    panel_api::choice(b.add(Kind::Choice, "settings-audio-replaygain-save",
                            {"write", "tags", "database", "analysis"}),
                      {{"settings-common-database", 0}, {"settings-common-tags", 1}},
                      int(rg.save), [p](int v) {
                          if (p && (v == 0 || v == 1)) p->set_replaygain_save(core::ReplayGainSave(v));
                      });
    // Read once for the whole section, so the status line and the button below agree even if the
    // pass ends while the page is being built.
    const auto pass = services::passes::pass_status_slots().read(PassKind::replaygain);
    panel_api::toggle(b.add(Kind::Toggle, "settings-audio-replaygain-measure-new",
                            {"automatic", "auto", "new files", "watch"}),
                      rg.auto_, [&w, p](bool) {
                          if (!p) return;
                          // The player is asked for its present state, and the argument is
                          // ignored. The old value is kept because it also decides about the
                          // prompt after the setting has changed.
                          const bool was = p->settings().replay_gain.auto_;
                          // Set before the prompt opens, so the switch does not wait for an
                          // answer. The prompt needs something left to measure, no pass already
                          // running and a window that can open it.
                          p->set_replaygain_auto(!was);
                          // Turning it on offers to measure what is missing first.
                          if (!was && w.record().replaygain_coverage.missing > 0 &&
                              !services::passes::pass_status_slots().running(PassKind::replaygain) &&
                              w.seams().open_pass_prompt)
                              w.seams().open_pass_prompt(PassKind::replaygain, false, true);
                      });
    // The line has no label: its words find it, not the texts of Level By.
    constexpr std::array<std::string_view, 4> kCoverageWords{"coverage", "measure", "missing",
                                                             "progress"};
    if (auto line = replaygain_status_line(r.replaygain_coverage, pass, r.replaygain_workers,
                                           r.replaygain_pace);
        line && block_shown(search, kCoverageWords, "settings-audio-section-replaygain"))
        if (auto* row = b.add(Kind::Custom, "settings-audio-replaygain-level-by",
                              {kCoverageWords.begin(), kCoverageWords.end()})) {
            // The row was made under the text id of Level By only to get past the builder. It
            // needs an id of its own to stay distinct from the real choice row, and the borrowed
            // label and description must go as well.
            row->id = "replaygain-status";
            row->label = *line;
            row->description.reset();
            note(out, row, "muted");
        }
    // One button takes the other's place. While a pass runs it can be stopped once: after that the
    // button stays, disabled and reading as stopping, until the pass is gone from the slots.
    if (pass) {
        b.button({"stop-replaygain",
                  i18n::tr(pass->stopping ? "settings-common-stopping" : "settings-common-stop"),
                  "icons/square.svg", !pass->stopping, [] { services::passes::stop_replaygain_pass(); }});
    } else {
        // Measuring needs missing gains and an idle library, so the button is disabled without
        // either. The guarded pointer covers a library that goes away between the build and the
        // click.
        services::Library* library = w.context().library.data();
        QPointer<services::Library> lib(library);
        b.button({"measure-replaygain", i18n::tr("settings-audio-replaygain-measure-missing-button"),
                  "icons/gauge.svg",
                  r.replaygain_coverage.missing > 0 && library && library->idle(), [&w, lib] {
                      if (!lib) return;
                      services::passes::start_replaygain_job(lib);
                      w.refresh_analysis_counts();
                  }});
    }
    b.into(out.sections);
}

// Holds no setting of its own: a note and a button that opens the equalizer window, which is why
// it needs neither the window's record nor the player.
void equalizer_section(const panel_kit::SettingsSearch& search, PageOut& out) {
    panel_api::SectionBuilder b(search, "settings-audio-section-equalizer",
                                "icons/sliders-horizontal.svg");
    note(out,
         b.add(Kind::Custom, "settings-audio-equalizer-note",
               {"eq", "bands", "bass", "treble", "tone"}),
         "muted");
    b.button({"open-equalizer", i18n::tr("settings-audio-open-equalizer"), "icons/audio-lines.svg",
              true, [] { panel_api::open_equalizer_window(); }});
    b.into(out.sections);
}

// The switch and the enabled state of the lower three rows follow the record, while the selected
// entries come from the player's settings. Sample rate, format and buffer stay visible in shared
// mode but take no choice there.
void output_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out,
                    services::Player* player) {
    auto& r = w.record();
    panel_api::SectionBuilder b(search, "settings-audio-section-output", "icons/volume-2.svg");
    QPointer<services::Player> p(player);
    const core::OutputSettings o = player ? player->settings().output : core::OutputSettings{};
    panel_api::toggle(b.add(Kind::Toggle, "settings-audio-exclusive-mode",
                            {"bit perfect", "wasapi", "asio", "hog"}),
                      r.output_exclusive, [&w](bool) { set_exclusive_mode(w, !w.record().output_exclusive); });
    {
        // The callback below keeps its own copy of this list. An index from the menu is then
        // looked up in the list that was drawn, even if a rescan has since replaced the one in the
        // record.
        const auto options = device_options(r.output_devices);
        // Each mode remembers its own device, so switching modes brings back the one chosen there
        // and leaves the other untouched.
        const auto& shown = o.exclusive ? o.exclusive_device : o.device;
        select_row<std::string>(
            out,
            b.add(Kind::Custom, "settings-audio-output-device",
                  {"device", "soundcard", "headphones", "interface", "rescan"},
                  r.output_exclusive ? "settings-audio-output-device.description-linux"
                                     : "settings-audio-output-device.description-default"),
            "output-device", options, selected_option(options, shown), true,
            [p, options](std::size_t i) {
                if (p) p->set_output_device(options[i].value);
            },
            {element_button("rescan", "settings-common-rescan", "icons/refresh-cw.svg")},
            [&w](const std::string& id) {
                // This id is not made of digits, so select_row() passes it here and does not take
                // it for a menu entry.
                if (id == "rescan") rescan_output_devices(w);
            });
    }
    {
        // The options and the callback's copy of them share one order, so the chosen index leads
        // back to the rate itself. The format and buffer rows below work the same way.
        const auto options = rate_options();
        select_row<std::uint32_t>(
            out,
            b.add(Kind::Custom, "settings-audio-output-sample-rate",
                  {"sample rate", "hz", "khz", "resample"}),
            "output-rate", options, selected_option(options, o.rate), r.output_exclusive,
            [p, options](std::size_t i) {
                if (p) p->set_output_rate(options[i].value);
            });
    }
    {
        const auto options = format_options();
        select_row<std::string>(
            out,
            b.add(Kind::Custom, "settings-audio-output-format",
                  {"format", "bit depth", "float", "integer"}),
            "output-format", options, selected_option(options, o.format), r.output_exclusive,
            [p, options](std::size_t i) {
                if (p) p->set_output_format(options[i].value);
            });
    }
    {
        const auto options = period_options();
        select_row<double>(
            out,
            b.add(Kind::Custom, "settings-audio-output-buffer",
                  {"buffer", "latency", "period", "underrun"}),
            "output-period", options, selected_option(options, o.period_ms), r.output_exclusive,
            [p, options](std::size_t i) {
                if (p) p->set_period_ms(options[i].value);
            });
    }
    constexpr std::array<std::string_view, 4> kStatusWords{"status", "negotiated", "stream",
                                                           "fallback"};
    // The card has no label: its words find it, not the section's description.
    auto* row = block_shown(search, kStatusWords, "settings-audio-section-output")
                    ? b.add(Kind::Custom, "settings-audio-section-output",
                            {kStatusWords.begin(), kStatusWords.end()})
                    : nullptr;
    if (row) {
        // As with the gain status line, the section's text id only served to create the row. It
        // gets its own id, and the section's description is dropped.
        row->id = "output-status";
        row->description.reset();
        // Without a player the card is made from no status and no error, which gives the idle
        // card.
        const OutputCard card = player ? output_status_card(player->output_status(), player->notice())
                                       : output_status_card(std::nullopt, std::nullopt);
        QStringList lines;
        for (const auto& line : card.lines) lines.push_back(qt_text(line));
        row->label = card.title;
        element(out, row, "callout",
                {{QStringLiteral("tone"), card.tone},
                 {QStringLiteral("title"), qt_text(card.title)},
                 {QStringLiteral("lines"), lines}});
    }
    b.into(out.sections);
}

// What the two pages show of the player, to tell a notice that changes
// them from the steady ticks of playback.
struct PlayerShown {
    std::optional<services::OutputStatus> status;
    std::optional<std::string> notice;
    core::OutputSettings output;
    core::ReplayGainSettings replay_gain;
    float crossfade = 0;
    bool albums = false, playing = false, capture = false;
    // The buffer length and the tags of a live stream are read by no section above. They are
    // tracked because init_audio_page() rebuilds the Radio page from the same comparison.
    std::uint32_t live_buffer = 0;
    std::optional<std::pair<std::string, std::string>> live_tags;
};

// Brings `last` up to what the player shows; true when anything changed.
// Compares in place and copies only what moved: the player notifies every
// 16 ms while playing, and nearly every notice changes nothing shown here.
bool catch_up(PlayerShown& last, const services::Player& p) {
    bool moved = false;
    // Assigns only on a difference, so strings and settings are not copied on each notice. A value
    // newly shown on one of the pages needs a field in PlayerShown and a line here, or the page
    // will not follow it.
    auto follow = [&moved](auto& held, const auto& now) {
        if (held == now) return;
        held = now;
        moved = true;
    };
    const core::Settings& s = p.settings();
    follow(last.playing, p.is_playing());
    follow(last.output, s.output);
    follow(last.replay_gain, s.replay_gain);
    follow(last.crossfade, s.crossfade_secs);
    follow(last.albums, s.crossfade_albums);
    follow(last.capture, playback::streams::capture_streams_enabled());
    follow(last.live_buffer, s.live_buffer_secs);
    follow(last.status, p.output_status());
    follow(last.notice, p.notice());
    follow(last.live_tags, p.now_playing_live_tags());
    return moved;
}

}  // namespace

// The menu and the extra buttons share one action, told apart by the form of the id: menu entries
// are numbered "0", "1" and so on, and anything else goes to `other`. An extra button must
// therefore not have an id made only of digits.
void select_row(PageOut& out, panel_api::SettingRow* row, const char* select_id,
                const std::vector<std::string>& labels, std::size_t selected, bool enabled,
                std::function<void(std::size_t)> choose, QVariantList extra,
                std::function<void(const std::string&)> other) {
    if (!row) return;
    QVariantList menu;
    for (std::size_t i = 0; i < labels.size(); ++i)
        menu.push_back(QVariantMap{{QStringLiteral("id"), QString::number(i)},
                                   {QStringLiteral("label"), qt_text(labels[i])},
                                   {QStringLiteral("icon"), QString()},
                                   {QStringLiteral("enabled"), true}});
    QVariantMap select{{QStringLiteral("id"), QStringLiteral("select")},
                       {QStringLiteral("label"), QString()},
                       {QStringLiteral("icon"), QString()},
                       {QStringLiteral("enabled"), enabled},
                       {QStringLiteral("menu"), menu}};
    QVariantList buttons{select};
    for (const QVariant& b : extra) buttons.push_back(b);
    // A selection past the end of the labels shows as an empty current text and does not read
    // outside the list.
    element(out, row, "select",
            {{QStringLiteral("selectId"), QString::fromLatin1(select_id)},
             {QStringLiteral("current"),
              selected < labels.size() ? qt_text(labels[selected]) : QString()},
             {QStringLiteral("enabled"), enabled},
             {QStringLiteral("buttons"), buttons}});
    // The action outlives this call but `labels` is only a reference, so just its length is kept.
    const std::size_t count = labels.size();
    out.actions[row->id] = [enabled, count, choose = std::move(choose),
                            other = std::move(other)](const std::string& id) {
        // The test for an empty id is needed because all_of is true for an empty range, and stoul
        // throws when there are no digits to read.
        if (!id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            const std::size_t i = std::stoul(id);
            // Checked again at the click, not only in the drawing. With the seven entries of
            // rate_options(), "6" picks the last one and "7" is ignored, as is any number while
            // the row is disabled.
            if (enabled && i < count) choose(i);
        } else if (other) {
            other(id);
        }
    };
}


// The first entry carries no rate and stands for following the source. The others are divided by
// 1000.0 and not by 1000, since whole number division would turn 44100 into 44 where the label
// needs 44.1.
std::vector<SelectOption<std::uint32_t>> rate_options() {
    std::vector<SelectOption<std::uint32_t>> out{{i18n::tr("settings-audio-output-rate-follow"), {}}};
    for (std::uint32_t rate : {44100u, 48000u, 88200u, 96000u, 176400u, 192000u})
        out.push_back({i18n::format_decimal_unit(1, "kHz", rate / 1000.0), rate});
    return out;
}

// The label is translated, while the short name beside it is what the player is given. The first
// entry has an empty value and leaves the format open.
std::vector<SelectOption<std::string>> format_options() {
    return {{i18n::tr("settings-audio-output-format-widest"), {}},
            {i18n::tr("settings-audio-output-format-f32"), "f32"},
            {i18n::tr("settings-audio-output-format-s32"), "s32"},
            {i18n::tr("settings-audio-output-format-s16"), "s16"}};
}

// The first entry has no value and means the default buffer. The labels carry one decimal because
// of the 2.5 ms entry.
std::vector<SelectOption<double>> period_options() {
    std::vector<SelectOption<double>> out{{i18n::tr("settings-audio-output-buffer-default"), {}}};
    for (double ms : {2.5, 5.0, 10.0, 20.0, 40.0})
        out.push_back({i18n::format_decimal_unit(1, "ms", ms), ms});
    return out;
}

// The system default comes first with an empty value, so the menu has an entry to show even when
// no device was found. For the others the label is shown and the name is what gets stored.
std::vector<SelectOption<std::string>> device_options(const std::vector<OutputDeviceOption>& list) {
    std::vector<SelectOption<std::string>> out{
        {i18n::tr("settings-audio-output-device-system-default"), {}}};
    for (const auto& d : list) out.push_back({d.label, d.name});
    return out;
}

OutputCard output_status_card(const std::optional<services::OutputStatus>& status,
                              const std::optional<std::string>& error) {
    OutputCard card;
    // Without a status there is no open stream to describe. An error then gives the error card
    // with a hint, and no error gives the idle card, which keeps the tone a new card starts with.
    if (!status) {
        if (error) {
            card.tone = 3;
            card.title = i18n::tr("settings-audio-output-status-error-title");
            card.lines = {*error, i18n::tr("settings-audio-output-status-error-hint")};
        } else {
            card.title = i18n::tr("settings-audio-output-status-idle-title");
            card.lines = {i18n::tr("settings-audio-output-status-idle-hint")};
        }
        return card;
    }
    const auto& s = *status;
    // The first match decides the tone. A source at 44100 played at 48000 gives 2, the same with a
    // fallback reason gives 3, and equal rates give 1. A source whose rate is not known cannot be
    // compared and also gives 1.
    if (s.fallback_reason)
        card.tone = 3;
    else if (s.source_rate && *s.source_rate != s.rate)
        card.tone = 2;
    else
        card.tone = 1;
    card.title = i18n::tr(
        "settings-audio-output-headline",
        {{"mode", i18n::tr(s.exclusive ? "settings-audio-output-mode-exclusive"
                                       : "settings-audio-output-mode-shared")},
         {"note", std::string()},
         {"device", s.device},
         {"rate", std::int64_t(s.rate)},
         {"channels", std::int64_t(s.channels)},
         {"format", s.format}});
    card.lines = services::output_status_text(s, true, true);
    return card;
}

// A running pass goes before the stored counts. Otherwise the counts choose the sentence, and none
// tells replaygain_section() to leave the row out.
std::optional<std::string> replaygain_status_line(
    const services::ReplayGainCoverage& c, const std::optional<services::passes::PassReading>& pass,
    std::uint64_t workers, float pace) {
    if (pass) {
        // A pass that has not counted its tracks yet gets the starting text, because progress out
        // of a total of 0 would say nothing.
        if (pass->total == 0) return i18n::tr("settings-audio-replaygain-measuring-start");
        return pass_progress_text("settings-audio-replaygain-measuring-progress", {}, *pass,
                                  "tasks-failed-suffix");
    }
    const std::uint64_t total = c.tagged + c.measured + c.missing;
    // Nothing scanned, so there is nothing to report. Past this point at least one of the three
    // counts is above 0.
    if (total == 0) return std::nullopt;
    const std::uint64_t with_gain = c.tagged + c.measured;
    const std::string estimate = estimate_suffix(workers, c.missing, pace);
    // The two sentences about missing gains are fixed English in every
    // language, their counts plain digits without grouping.
    const auto plain = [](std::uint64_t n) { return std::to_string(n); };
    // With a total above 0 and no gains, the missing count is the whole total, so this case has to
    // be told apart before the next one, which would otherwise take it.
    if (with_gain == 0)
        return "None of the " + plain(total) +
               " tracks scanned have a ReplayGain to level by. Measure Missing analyzes them and "
               "saves the numbers" +
               estimate;
    // With 70 tagged, 20 measured and 10 missing, the total is 100 and the line reads that 90 of
    // 100 have a gain, 20 of them measured, and that the other 10 play at the untagged setting.
    if (c.missing > 0)
        return plain(with_gain) + " of " + plain(total) + " scanned tracks have a gain to level by, " +
               plain(c.measured) + " of them measured by zyv. The other " + plain(c.missing) +
               " play at the untagged setting" + estimate;
    // From here on nothing is missing. One measured track is enough for the sentence that names
    // both counts; without any, all gains came from tags.
    if (c.measured > 0)
        return i18n::tr("settings-audio-replaygain-status-measured",
                        {{"total", num(total)}, {"measured", num(c.measured)}});
    return i18n::tr("settings-audio-replaygain-status-tagged", {{"total", num(total)}});
}

// Expects init_audio_page() to have filled the record's exclusive flag and device list. The player
// is looked up once per build and may be null, which the sections that take it allow for. Building
// reads state and attaches callbacks; changes reach the player only through those.
void audio_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    services::Player* player = w.context().player.data();
    playback_section(search, out, player);
    replaygain_section(w, search, out, player);
    equalizer_section(search, out);
    output_section(w, search, out, player);
}

// The record takes the new mode first, so a rebuild set off by the player's own notice already
// reads it. The device list is then fetched for the new mode, and the rebuild comes last because
// it draws from both.
void set_exclusive_mode(SettingsWindow& w, bool on) {
    w.record().output_exclusive = on;
    if (auto* player = w.context().player.data()) player->set_exclusive(on);
    w.record().output_devices = devices_for(w, on);
    w.rebuild();
}

// Lists again for the mode the page shows and leaves the chosen device as it is.
void rescan_output_devices(SettingsWindow& w) {
    w.record().output_devices = devices_for(w, w.record().output_exclusive);
    w.rebuild();
}

// Prepares the record and then keeps the page in step with the player for as long as both exist.
void init_audio_page(SettingsWindow& w) {
    auto& r = w.record();
    services::Player* player = w.context().player.data();
    // Without a player the stored settings supply the mode, so the switch and the device list
    // still match what was saved.
    r.output_exclusive =
        player ? player->settings().output.exclusive : core::shared_settings()->output.exclusive;
    r.output_devices = devices_for(w, r.output_exclusive);
    // With no player there is nothing to follow, and the page changes only through its own
    // controls.
    if (!player) return;
    PlayerShown last;
    // Filled before connecting. Starting from empty values, the first notice would count as a
    // change and rebuild the page for nothing.
    catch_up(last, *player);
    // The window is the connection's context: the call never outlives it.
    QObject::connect(player, &services::Player::changed, &w, [&w, player, last]() mutable {
        if (!catch_up(last, *player)) return;
        // Rebuilds only where the change can be seen: on the Audio or Radio page, or in a search
        // that is not limited to the open page, as its results may include rows from either. A
        // page opened later is built from the current state anyway.
        const auto& rec = w.record();
        if (rec.page == SettingsPage::Audio || rec.page == SettingsPage::Radio ||
            (w.searching() && !rec.scope_open_page))
            w.rebuild();
    });
}

}  // namespace zyv::settings_window
