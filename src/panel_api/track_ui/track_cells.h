#pragma once
// The cells of a track row beyond a line of text: the cover square, the
// rating and the favourite heart (both hidden on unrated and ordinary rows
// until the row is hovered), the source badge, the favourite button's hover
// text, and the pill that follows the pointer while tracks are dragged.
// UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <string>

#include "panel_api/track_ui/track_drag.h"
#include "services/catalogue/library.h"

namespace zyv::panel_api {

/// The cover square's side before the text scale: size - 6, not clamped.
float cover_side(float size);
/// Whether the rating cell hides until its row is hovered: unrated and dots
/// off.
bool rating_cell_hides(std::uint8_t rating, bool dots);
/// Whether the favourite cell hides until its row is hovered.
inline bool favourite_cell_hides(bool favourite) {
    return !favourite;
}
/// The heart a favourite cell shows and its colour token.
const char* favourite_icon(bool favourite);
const char* favourite_color(bool favourite);
/// A press on the heart: this one track becomes the opposite of what shows.
void toggle_favourite(services::Library* library, services::TrackId track, bool favourite);

struct SourceBadge {
    std::string label;
    std::optional<std::string> icon;
    friend bool operator==(const SourceBadge&, const SourceBadge&) = default;
};
/// The source's display name, and the icon its plugin declares.
SourceBadge source_badge(const std::string& source_key);

/// What the favourite button of a transport panel knows.
struct FavouriteButtonState {
    bool track = false;
    bool here = false;          // a favourite in the library
    std::optional<bool> there;  // what the track's plugin source reports
};
/// The button's hover text (one of five messages).
std::string favourite_tooltip_id(const FavouriteButtonState& state);

/// The cells' rules for QML (TrackCells singleton).
class TrackCellRules : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrackCells)
    QML_SINGLETON
    /// The MIME type of a drag of tracks between panels.
    Q_PROPERTY(QString dragMime READ drag_mime CONSTANT)
public:
    using QObject::QObject;
    QString drag_mime() const { return QString::fromLatin1(track_drag_mime); }
    Q_INVOKABLE bool ratingHides(int rating) const;
    Q_INVOKABLE void toggleFavourite(zyv::services::Library* library, qlonglong track,
                                     bool favourite) const;
    /// {label, icon} of a source key; icon is "" when there is none.
    Q_INVOKABLE QVariantMap sourceBadge(const QString& key) const;
    Q_INVOKABLE QString dragText(const QString& label, int count) const;
    /// cells_that_fit over the cells' widths (negative: flexible).
    Q_INVOKABLE int cellsThatFit(const QVariantList& widths, qreal width, qreal gap,
                                 qreal minFlexible) const;
    /// flexible_widths of the flexible cells' text widths.
    Q_INVOKABLE QVariantList flexibleWidths(const QVariantList& needs, int title, qreal width,
                                            qreal least, qreal readable = 0) const;
    /// widths_by_need of the texts' widths.
    Q_INVOKABLE QVariantList widthsByNeed(const QVariantList& needs, qreal width) const;
};

}  // namespace zyv::panel_api
