/*
 * Holds the marks a strip last handed in and answers its QML overlay: where marks stand, which
 * chip to show, where a press seeks and which menu opens. set_marks replaces the data at each
 * drawing and signals just when the marks differ, while the hover calls change the hovered ids
 * that the chip maps are built from. The QML-facing slots parse a text id and pass it to the typed
 * method; text that is no number is ignored or gives a null menu.
 */
#include "panel_api/bookmark_ui/strip_marks.h"

#include <algorithm>

#include "i18n/time_texts.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/text/qt_text.h"
#include "services/player/player.h"

namespace zyv::panel_api {

namespace {

template <class Id>
std::optional<Id> id_of(const QString& text) {
    // `ok` separates a real id 0 from text that does not parse. Bookmark ids are signed and cue
    // ids unsigned, so each is read with its own conversion: a cue id above 9223372036854775807
    // would fail as a signed one.
    bool ok = false;
    if constexpr (std::is_signed_v<Id>) {
        const qlonglong v = text.toLongLong(&ok);
        if (ok) return Id(v);
    } else {
        const qulonglong v = text.toULongLong(&ok);
        if (ok) return Id(v);
    }
    return std::nullopt;
}

using panel_kit::qt_text;

}  // namespace

void StripMarks::set_marks(PanelContext context, library::TrackLocation track,
                           std::vector<BookmarkMark> bookmarks, std::vector<CueMark> cues,
                           WindowId window) {
    // Strips hand their marks in at every drawing; the overlay's bindings
    // run again only when the marks themselves moved.
    const bool same = bookmarks == bookmarks_ && cues == cues_;
    // Stored even when the marks are equal, because presses and menus use the latest context,
    // track and window and those are not part of the comparison. The comparison itself has to come
    // before the moves.
    context_ = std::move(context);
    track_ = std::move(track);
    bookmarks_ = std::move(bookmarks);
    cues_ = std::move(cues);
    window_ = window;
    // Read before the stale ids are dropped, so that losing the hovered mark can still be
    // signalled below.
    const bool had = on_mark();
    if (hovered_bookmark_ &&
        std::none_of(bookmarks_.begin(), bookmarks_.end(),
                     [&](const BookmarkMark& m) { return m.id == *hovered_bookmark_; }))
        hovered_bookmark_.reset();
    if (hovered_cue_ && std::none_of(cues_.begin(), cues_.end(), [&](const CueMark& m) {
            return m.id == *hovered_cue_;
        }))
        hovered_cue_.reset();
    if (same) return;
    Q_EMIT marksChanged();
    // Dropping ids can only end a hover, so this fires whenever a mark was hovered before. It is
    // needed even if that mark survived, as the chip takes its name, time and fraction from the
    // new marks.
    if (had != on_mark() || had) Q_EMIT hoverChanged();
}

void StripMarks::hover_bookmark(std::int64_t id, bool entered) {
    if (entered)
        hovered_bookmark_ = id;
    else if (hovered_bookmark_ == id)
        hovered_bookmark_.reset();
    Q_EMIT hoverChanged();
}

void StripMarks::hover_cue(std::uint64_t id, bool entered) {
    if (entered)
        hovered_cue_ = id;
    else if (hovered_cue_ == id)
        hovered_cue_.reset();
    Q_EMIT hoverChanged();
}

void StripMarks::seek_ms(std::uint32_t ms) {
    if (context_.player) context_.player->seek_to(ms / 1000.0);
}

void StripMarks::press_bookmark(std::int64_t id) {
    for (const auto& m : bookmarks_)
        if (m.id == id) return seek_ms(m.position_ms);
}

void StripMarks::press_cue(std::uint64_t id) {
    for (const auto& m : cues_)
        if (m.id == id) return seek_ms(m.position_ms);
}

Menu StripMarks::bookmark_menu_of(std::int64_t id) const {
    for (const auto& m : bookmarks_)
        if (m.id == id) return bookmark_menu(Menu{}, context_, track_, id, window_);
    return {};
}

Menu StripMarks::cue_menu_of(std::uint64_t id) const {
    // The id is checked against the current marks first, so an overlay slot that outlived its cue
    // gets an empty menu instead of one acting on a missing cue.
    for (const auto& m : cues_)
        if (m.id == id) return cue_menu(Menu{}, context_.cues, track_, id);
    return {};
}

QVariantList StripMarks::qml_bookmarks() const {
    QVariantList out;
    for (const auto& m : bookmarks_) {
        QVariantMap v;
        // Sent as text and read back by id_of: a JS number is exact only up to 2^53, so
        // 9007199254740993 would come back as another id.
        v["id"] = QString::number(m.id);
        v["fraction"] = m.fraction;
        v["color"] = m.color;
        out.push_back(v);
    }
    return out;
}

QVariantList StripMarks::qml_cues() const {
    QVariantList out;
    for (const auto& m : cues_) {
        QVariantMap v;
        v["id"] = QString::number(m.id);
        v["fraction"] = m.fraction;
        out.push_back(v);
    }
    return out;
}

QVariantMap StripMarks::qml_bookmark_chip() const {
    QVariantMap v;
    // An empty map, not a null, stands for no chip. The same map comes back if the hovered id has
    // no mark.
    if (!hovered_bookmark_) return v;
    for (const auto& m : bookmarks_) {
        if (m.id != *hovered_bookmark_) continue;
        const auto chip = bookmark_chip(m);
        v["name"] = qt_text(chip.name);
        v["time"] = qt_text(chip.time);
        v["fraction"] = m.fraction;
        break;
    }
    return v;
}

QVariantMap StripMarks::qml_cue_chip() const {
    QVariantMap v;
    if (!hovered_cue_) return v;
    for (const auto& m : cues_) {
        if (m.id != *hovered_cue_) continue;
        v["time"] = qt_text(i18n::format_clock(m.position_ms / 1000.0));
        v["fraction"] = m.fraction;
        break;
    }
    return v;
}

void StripMarks::hoverBookmark(const QString& id, bool entered) {
    if (auto v = id_of<std::int64_t>(id)) hover_bookmark(*v, entered);
}

void StripMarks::hoverCue(const QString& id, bool entered) {
    if (auto v = id_of<std::uint64_t>(id)) hover_cue(*v, entered);
}

void StripMarks::pressBookmark(const QString& id) {
    if (auto v = id_of<std::int64_t>(id)) press_bookmark(*v);
}

void StripMarks::pressCue(const QString& id) {
    if (auto v = id_of<std::uint64_t>(id)) press_cue(*v);
}

QObject* StripMarks::bookmarkMenu(const QString& id) {
    auto v = id_of<std::int64_t>(id);
    if (!v) return nullptr;
    auto menu = bookmark_menu_of(*v);
    // The model is a child of this object, so the QML engine does not take ownership of it, and it
    // is destroyed with this object at the latest.
    return menu.empty() ? nullptr : new MenuModel(std::move(menu), this);
}

QObject* StripMarks::cueMenu(const QString& id) {
    auto v = id_of<std::uint64_t>(id);
    if (!v) return nullptr;
    auto menu = cue_menu_of(*v);
    return menu.empty() ? nullptr : new MenuModel(std::move(menu), this);
}

}  // namespace zyv::panel_api
