// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/playback_page.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/settings_window/page_dispatch.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "playback/engine_shared.h"
#include "playback/streams/live_buffer.h"
#include "services/player/player.h"
#include "services/player/player_types.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;

namespace {

// Seconds: from half a minute to 12 hours. The row, its scale and the final clamp share these
// bounds, so they must change in one place.
constexpr float kBufferMin = 30.0f, kBufferMax = 43200.0f;

// Bytes for `secs` at `rate` bytes a second: nothing below zero, saturated above.
std::uint64_t bytes_for(double rate, std::uint32_t secs) {
    // Multiplied as double, so a large product cannot wrap around as an integer would: 16000 bytes
    // a second for 30 seconds gives 480000.
    const double bytes = rate * double(secs);
    // Written as a negation so that NaN, for which every comparison is false, also yields 0.
    if (!(bytes > 0)) return 0;
    // The 64-bit maximum rounds up to 2^64 as a double. The test is therefore >=, as converting
    // 2^64 itself back to the integer type would be undefined.
    if (bytes >= double(std::numeric_limits<std::uint64_t>::max()))
        return std::numeric_limits<std::uint64_t>::max();
    return std::uint64_t(bytes);
}

// One exclusive choice as cards, each with its own description under its
// title; an entry off (`enabled` false) is drawn faded and takes no press.
struct OptionCard {
    // Message id of the title; the description is looked up under the same id with ".description"
    // appended, and is left empty when there is no such message.
    const char* id;
    int value;
    bool enabled = true;
};

// The chosen card's value travels through the row's float `value` and `set`. Small whole numbers
// survive that exactly, so the cast back to int gives the card's own value.
void option_cards(PageOut& out, panel_api::SettingRow* row, const std::vector<OptionCard>& cards,
                  int current, std::function<void(int)> set) {
    if (!row) return;
    QVariantList options;
    for (const OptionCard& c : cards)
        options.push_back(QVariantMap{
            {QStringLiteral("title"), QString::fromStdString(i18n::tr(c.id))},
            {QStringLiteral("description"),
             QString::fromStdString(i18n::try_tr(std::string(c.id) + ".description").value_or(""))},
            {QStringLiteral("value"), c.value},
            {QStringLiteral("enabled"), c.enabled}});
    row->value = float(current);
    row->set = [set = std::move(set)](float v) { set(int(v)); };
    element(out, row, "option-cards", {{QStringLiteral("options"), options}});
}

void queue_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    // Without a player the section is left out. The callbacks below keep this raw pointer, so the
    // player must outlive the rows built here.
    services::Player* player = w.context().player.data();
    if (!player) return;
    panel_api::SectionBuilder b(search, "settings-playback-section-queue", "icons/list-music.svg");
    // The similar card is disabled when similar_available() is false, but the current choice still
    // comes from the player. On a press, 1 selects similar and any other value selects random.
    option_cards(out,
                 b.add(Kind::Custom, "settings-playback-play-order",
                       {"shuffle", "order", "random", "similar", "sound", "play order"}),
                 {{"settings-playback-shuffle-random", 0},
                  {"settings-playback-shuffle-similar", 1, services::similar_available()}},
                 player->similar_shuffle_active() ? 1 : 0, [player](int v) {
                     player->set_shuffle_mode(v == 1 ? core::ShuffleMode::similar
                                                     : core::ShuffleMode::random);
                 });
    // The mode is turned into a card value here and back again in the callback, with weighted as
    // the remaining case both ways. A new mode needs a card and a branch in both conversions, or
    // it would show and be set as weighted.
    const core::ContinuationMode mode = player->settings().session.continuation;
    option_cards(out,
                 b.add(Kind::Custom, "settings-playback-keep-playing",
                       {"continue", "continuation", "endless", "queue", "radio", "weighted",
                        "keep playing"}),
                 {{"settings-playback-continuation-off", 0},
                  {"settings-playback-continuation-continue", 1},
                  {"settings-playback-continuation-weighted", 2}},
                 mode == core::ContinuationMode::off         ? 0
                 : mode == core::ContinuationMode::continue_ ? 1
                                                         : 2,
                 [player](int v) {
                     player->set_continuation(v == 0   ? core::ContinuationMode::off
                                              : v == 1 ? core::ContinuationMode::continue_
                                                       : core::ContinuationMode::weighted);
                 });
    b.into(out.sections);
}

// The step commands' length and how much plays after each, in whole ms;
// the player clamps and stores them.
void stepping_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    services::Player* player = w.context().player.data();
    if (!player) return;
    panel_api::SectionBuilder b(search, "settings-playback-section-stepping",
                                "icons/move-horizontal.svg");
    // Whole ms, and a key press moves one of them, as the rows' step says:
    // the scale's own step (a hundredth of the range) would skip the default.
    auto ms = [](panel_api::SettingRow* row) {
        if (!row) return;
        row->unit = "ms";
        // A fraction of the range, so one key press moves 1 ms: 1/4999 for the step row (1 to
        // 5000) and 1/4990 for the preview row (10 to 5000).
        row->fine_step = 1.0f / (row->max - row->min);
    };
    auto* step = b.add(Kind::Slider, "settings-playback-step",
                       {"step", "frame", "nudge", "comma", "dot", "fine", "seek"});
    panel_api::slider(step, 1, 5000, player->step_ms(),
                      [player](float v) { player->set_step_ms(v); });
    // Called after slider() has been given the range, because the helper divides by the row's max
    // minus min.
    ms(step);
    auto* preview = b.add(Kind::Slider, "settings-playback-step-preview",
                          {"step", "preview", "audition", "blip", "hear", "paused"});
    panel_api::slider(preview, 10, 5000, player->step_preview_ms(),
                      [player](float v) { player->set_step_preview_ms(v); });
    ms(preview);
    b.into(out.sections);
}

void streaming_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    services::Player* player = w.context().player.data();
    if (!player) return;
    panel_api::SectionBuilder b(search, "settings-playback-section-streaming", "icons/radio.svg");
    if (auto* row = b.add(Kind::Custom, "settings-playback-live-buffer",
                          {"live", "buffer", "radio", "rewind", "timeshift"})) {
        const std::uint32_t secs = player->live_buffer_secs();
        // Stays empty when the engine has no shared state to read; the description then leaves out
        // the sentence about the current stream.
        std::optional<double> rate;
        // A single reading of an atomic value: the text describes the rate at the time the rows
        // were built and does not follow it afterwards.
        if (auto shared = player->engine_shared()) rate = shared->tape_byte_rate.load();
        row->description = live_buffer_description(secs, rate, playback::streams::total_memory());
        row->min = kBufferMin;
        row->max = kBufferMax;
        row->value = float(secs);
        row->unit = " s";
        // The dragged float is snapped and clamped by live_buffer_value first, so the player
        // receives whole seconds within the bounds.
        row->set = [player](float v) { player->set_live_buffer(live_buffer_value(v)); };
        // The fields are empty because the range, value and unit are already on the row itself.
        element(out, row, "time-slider", {});
    }
    b.into(out.sections);
}

void startup_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    panel_api::SectionBuilder b(search, "settings-playback-section-startup", "icons/play.svg");
    // The toggle's callback holds this reference, so the window's record must outlive the row. The
    // callback updates the record as well as the settings, so that a rebuild draws the new state.
    auto& r = w.record();
    panel_api::toggle(
        b.add(Kind::Toggle, "settings-playback-restore-last-session",
              {"resume", "reopen", "track", "queue"}),
        r.restore_last_track, [&r](bool on) {
            // Read at the next start only: no live value to set.
            r.restore_last_track = on;
            core::update_settings([on](core::Settings& s) { s.restore_last_track = on; });
        });
    b.into(out.sections);
}

// Needs no window: the current values are read from the live settings in core, and each change is
// made live first and then stored for the next start.
void ratings_section(const panel_kit::SettingsSearch& search, PageOut& out) {
    panel_api::SectionBuilder b(search, "settings-playback-section-ratings", "icons/star.svg");
    panel_api::choice(b.add(Kind::Choice, "settings-playback-rating-scale", {"stars", "numeric"}),
                      {{"settings-playback-rating-scale-stars", 0},
                       {"settings-playback-rating-scale-numeric", 1}},
                      core::rating_style() == core::RatingStyle::numeric ? 1 : 0, [](int v) {
                          const auto style =
                              v == 1 ? core::RatingStyle::numeric : core::RatingStyle::stars;
                          core::set_rating_style(style);
                          core::update_settings([style](core::Settings& s) {
                              s.look.bundle.appearance.rating_style = style;
                          });
                      });
    panel_api::toggle(b.add(Kind::Toggle, "settings-playback-unrated-dots", {"stars", "empty"}),
                      core::rating_dots(), [](bool on) {
                          core::set_rating_dots(on);
                          core::update_settings([on](core::Settings& s) {
                              s.look.bundle.appearance.rating_dots = on;
                          });
                      });
    b.into(out.sections);
}

}  // namespace

// The range spans a factor of 1440, hence the logarithmic scale. On a linear one, a ten-minute
// buffer would sit at (600 - 30) / 43170, about 1.3% of the travel, leaving short buffers almost
// impossible to pick.
panel_kit::SliderSpec live_buffer_scale() {
    panel_kit::SliderSpec spec;
    spec.unit = " s";
    spec.min = kBufferMin;
    spec.max = kBufferMax;
    spec.time = true;
    spec.log = true;
    return spec;
}

std::uint32_t live_buffer_value(float dragged) {
    // NaN and both infinities become the minimum of 30 seconds. NaN would otherwise pass through
    // the clamp below, and converting it to an integer is undefined.
    if (!std::isfinite(dragged)) dragged = kBufferMin;
    const auto spec = live_buffer_scale();
    // Going from value to fraction and back applies the scale's own rounding, so the stored number
    // matches a position the slider can show.
    const float snapped =
        panel_kit::slider_value_at(spec, panel_kit::slider_fraction(spec, dragged));
    // Rounded before the clamp, so the result is a whole number within 30 to 43200 and the cast
    // loses nothing.
    return std::uint32_t(std::clamp(std::round(snapped), kBufferMin, kBufferMax));
}

// Builds one paragraph from up to four sentences, each later one preceded by a space. The first
// two are present in every case; the others depend on what is known.
std::string live_buffer_description(std::uint32_t secs, std::optional<double> byte_rate,
                                    std::optional<std::uint64_t> total_memory) {
    std::string text = i18n::tr("settings-playback-live-buffer.description");
    text += ' ';
    // A low and a high estimate at two fixed byte rates: for 60 seconds, 960000 and 2400000 bytes.
    text += i18n::tr("settings-playback-live-buffer-memory",
                     {{"low", i18n::format_bytes(bytes_for(16000, secs))},
                      {"high", i18n::format_bytes(bytes_for(40000, secs))}});
    // A rate of zero counts as unknown, since it would claim that the buffer takes no memory.
    if (byte_rate && *byte_rate > 0) {
        text += ' ';
        text += i18n::tr("settings-playback-live-buffer-playing",
                         {{"size", i18n::format_bytes(bytes_for(*byte_rate, secs))}});
    }
    // When the machine's memory is unknown, the text mentions no cap.
    if (total_memory) {
        text += ' ';
        text += i18n::tr(
            "settings-playback-live-buffer-cap",
            {{"cap", i18n::format_bytes(playback::streams::live_buffer_cap_for(total_memory))}});
    }
    return text;
}

// The call order is the order of the sections on the page. The first three need a player and add
// nothing without one; startup and ratings are offered regardless.
void playback_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    queue_section(w, search, out);
    stepping_section(w, search, out);
    streaming_section(w, search, out);
    startup_section(w, search, out);
    ratings_section(search, out);
}

// The window parameter is unnamed because nothing here uses it; the live flag in core supplies the
// state, and a change sets that flag before storing it.
void development_page(SettingsWindow&, const panel_kit::SettingsSearch& search, PageOut& out) {
    panel_api::SectionBuilder b(search, "settings-development-section-features",
                                "icons/flask-conical.svg");
    panel_api::toggle(b.add(Kind::Toggle, "settings-development-experimental-panels",
                            {"debug", "beta", "unfinished"}),
                      core::experimental(), [](bool on) {
                          core::set_experimental(on);
                          core::update_settings([on](core::Settings& s) { s.experimental = on; });
                      });
    b.into(out.sections);
}

}  // namespace zyv::settings_window
