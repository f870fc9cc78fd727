/*
 * Holds the rules for drawing and clicking the cells of a track line: cover size, rating,
 * favourite heart, source badge, drag label and cell widths. The free functions carry the rules
 * for C++ callers, while TrackCellRules offers them to QML, converting Qt types on the way in and
 * out. The width methods only convert; the layout itself is computed in cell_fit.
 */
#include "panel_api/track_ui/track_cells.h"

#include "core/store/live_settings.h"
#include "i18n/messages.h"
#include "library/projection/source_labels.h"
#include "panel_api/track_ui/cell_fit.h"
#include "services/plugins/plugin_service.h"

namespace zyv::panel_api {

// Leaves 6 px of the given size around the cover: 40 gives 34.
float cover_side(float size) {
    return size - 6;
}

// An unrated track still shows its cell when dots are on.
bool rating_cell_hides(std::uint8_t rating, bool dots) {
    return rating == 0 && !dots;
}

const char* favourite_icon(bool favourite) {
    return favourite ? "icons/heart-filled.svg" : "icons/heart.svg";
}

const char* favourite_color(bool favourite) {
    return favourite ? "accent" : "text_faint";
}

// Takes the state as it is now and stores the opposite, so passing true removes the favourite.
void toggle_favourite(services::Library* library, services::TrackId track, bool favourite) {
    if (library) library->catalog_set_favourite({track}, !favourite);
}

SourceBadge source_badge(const std::string& source_key) {
    return {library::intern_name(source_key),
            services::plugins::plugin_service()->owner_plugin_icon(source_key)};
}

std::string favourite_tooltip_id(const FavouriteButtonState& state) {
    const char* id = "transport-favourite-add";
    // The half states need both sides known and different: here true with there false gives
    // half-here. When there is unset or agrees, here alone decides between remove and add.
    if (state.track && state.there && *state.there != state.here)
        id = state.here ? "transport-favourite-half-here" : "transport-favourite-half-there";
    else if (!state.track)
        id = "transport-favourite-nothing";
    else if (state.here)
        id = "transport-favourite-remove";
    return i18n::tr(id);
}

bool TrackCellRules::ratingHides(int rating) const {
    // Clamped before the narrowing: 256 would otherwise wrap to 0 and pass for unrated.
    return rating_cell_hides(std::uint8_t(std::clamp(rating, 0, 100)), core::rating_dots());
}

void TrackCellRules::toggleFavourite(services::Library* library, qlonglong track,
                                     bool favourite) const {
    toggle_favourite(library, track, favourite);
}

QVariantMap TrackCellRules::sourceBadge(const QString& key) const {
    const SourceBadge badge = source_badge(key.toStdString());
    // A source without an icon gives an empty string, so the map always has both keys.
    return {{"label", QString::fromStdString(badge.label)},
            {"icon", QString::fromStdString(badge.icon.value_or(""))}};
}

QString TrackCellRules::dragText(const QString& label, int count) const {
    return QString::fromStdString(
        drag_pill_text(label.toStdString(), std::size_t(std::max(count - 1, 0))));
}

int TrackCellRules::cellsThatFit(const QVariantList& widths, qreal width, qreal gap,
                                 qreal minFlexible) const {
    std::vector<float> w;
    w.reserve(std::size_t(widths.size()));
    // The sign must survive the conversion, as a negative width marks a flexible cell.
    for (const auto& v : widths) w.push_back(float(v.toDouble()));
    return int(cells_that_fit(w, float(width), float(gap), float(minFlexible)));
}

QVariantList TrackCellRules::flexibleWidths(const QVariantList& needs, int title, qreal width,
                                            qreal least, qreal readable) const {
    std::vector<float> n;
    n.reserve(std::size_t(needs.size()));
    for (const auto& v : needs) n.push_back(float(v.toDouble()));
    QVariantList out;
    // Results keep the order of needs. Needs 100 and 300 with title 1, width 300, least 40 and
    // readable 0 give 40 and 260.
    for (float w : flexible_widths(n, title, float(width), float(least), float(readable)))
        out.push_back(qreal(w));
    return out;
}

QVariantList TrackCellRules::widthsByNeed(const QVariantList& needs, qreal width) const {
    std::vector<float> n;
    n.reserve(std::size_t(needs.size()));
    for (const auto& v : needs) n.push_back(float(v.toDouble()));
    QVariantList out;
    // Needs 50 and 200 in a width of 200 give 50 and 150: the first leaves half of its even share
    // to the second.
    for (float w : widths_by_need(n, float(width))) out.push_back(qreal(w));
    return out;
}

}  // namespace zyv::panel_api
