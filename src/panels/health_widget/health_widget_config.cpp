/*
 * Gives the widget's records their saved keys and makes the five tag flags reachable by index.
 * check_switches and toggle_check both go through kMembers, so loops over tags need no code per
 * tag.
 */
#include "panels/health_widget/health_widget_config.h"

namespace zyv::panels::health_widget {

const core::Fields<CountedChecks>& CountedChecks::fields() {
    using R = CountedChecks;
    static const core::Fields<R> f = {
        core::field("title", &R::title), core::field("artist", &R::artist),
        core::field("album", &R::album), core::field("genre", &R::genre),
        core::field("year", &R::year),
    };
    return f;
}

const core::Fields<HealthWidgetConfig>& HealthWidgetConfig::fields() {
    using R = HealthWidgetConfig;
    static const core::Fields<R> f = {
        core::field("checks", &R::checks),
        core::field("show_percent", &R::show_percent),
        core::field("open_on_click", &R::open_on_click),
    };
    return f;
}

base::Result<HealthWidgetConfig> health_widget_config_from_json(const core::Json& value) {
    return core::config_from_json<HealthWidgetConfig>(value);
}

namespace {

// The order must match kLabels and the report's tag order: index 3 is genre in both tables.
// Changing one alone would let a menu entry flip another tag's flag.
bool CountedChecks::*const kMembers[library::kHealthFacts] = {
    &CountedChecks::title, &CountedChecks::artist, &CountedChecks::album, &CountedChecks::genre,
    &CountedChecks::year};

}  // namespace

std::array<bool, library::kHealthFacts> check_switches(const CountedChecks& checks) {
    std::array<bool, library::kHealthFacts> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = checks.*kMembers[i];
    return out;
}

// The range check comes first because the index is used on the table directly.
void toggle_check(CountedChecks& checks, std::size_t index) {
    if (index >= library::kHealthFacts) return;
    checks.*kMembers[index] = !(checks.*kMembers[index]);
}

// An index past the last tag yields an empty string instead of a read beyond the table.
const char* tag_label_id(std::size_t index) {
    static constexpr const char* kLabels[library::kHealthFacts] = {
        "health-tile-title", "health-tile-artist", "health-tile-album", "health-tile-genre",
        "health-tile-year"};
    return index < library::kHealthFacts ? kLabels[index] : "";
}

}  // namespace zyv::panels::health_widget
