/*
 * Packs dragged tracks into JSON under one MIME type and rebuilds them on the receiving side.
 * track_drag_mime_data calls encode_track_drag, and decode_track_drag checks the text before
 * passing its lists to make_track_drag, which counts the further items afresh. The payload kind of
 * the drag in progress is separate, a single value that set_drag_in_progress replaces and that the
 * encoding never touches.
 */
#include "panel_api/track_ui/track_drag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "i18n/format.h"

namespace zyv::panel_api {

std::string drag_pill_text(const std::string& label, std::size_t extra) {
    if (extra == 0) return label;
    return label + " +" + i18n::format_integer(std::int64_t(extra));
}

std::string PlayDragPreview::text() const {
    return drag_pill_text(label, extra);
}

PlayDragPreview make_track_drag(std::string label, std::vector<services::ItemKey> items,
                                std::vector<services::TrackId> ids) {
    // Items decide the count when there are any: two items and five ids give an extra of 1. It is
    // taken before the vectors are moved away below.
    const std::size_t n = items.empty() ? ids.size() : items.size();
    // The test keeps an empty drag at 0, where n - 1 would wrap around.
    return {std::move(label), std::uint32_t(n > 0 ? n - 1 : 0),
            std::make_shared<const std::vector<services::ItemKey>>(std::move(items)),
            std::make_shared<const std::vector<services::TrackId>>(std::move(ids))};
}

std::string encode_track_drag(const PlayDragPreview& drag) {
    QJsonArray items;
    // A null list is written as an empty array, just like an empty one.
    if (drag.items)
        for (const auto& it : *drag.items)
            items.append(QJsonObject{{"path", QString::fromStdString(it.path)},
                                     {"source", QString::fromStdString(it.source)},
                                     {"sub", int(it.sub_track)}});
    QJsonArray ids;
    if (drag.track_ids)
        for (auto id : *drag.track_ids) ids.append(qint64(id));
    // `extra` is not written, as the reader derives it from the lists.
    const QJsonObject root{
        {"label", QString::fromStdString(drag.label)}, {"items", items}, {"ids", ids}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

std::optional<PlayDragPreview> decode_track_drag(std::string_view text) {
    QJsonParseError error{};
    const auto doc =
        QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
    const QJsonObject root = doc.object();
    const QJsonValue label = root.value("label");
    // A missing label is accepted and becomes an empty string.
    if (!label.isUndefined() && !label.isString()) return std::nullopt;
    // A missing list counts as empty. Another type is refused here because toArray() would quietly
    // turn it into an empty list.
    for (const char* key : {"items", "ids"})
        if (!root.value(key).isUndefined() && !root.value(key).isArray()) return std::nullopt;

    // Anything malformed refuses the whole drop: half of someone else's list
    // would queue the wrong thing.
    std::vector<services::ItemKey> items;
    for (const QJsonValue& v : root.value("items").toArray()) {
        // An entry that is no object becomes an empty one here and fails the path check.
        const QJsonObject o = v.toObject();
        const QJsonValue path = o.value("path"), source = o.value("source"), sub = o.value("sub");
        if (!path.isString() || path.toString().isEmpty() || !source.isString())
            return std::nullopt;
        qint64 n = 0;
        if (!sub.isUndefined()) {
            // toInteger(-1) yields -1 for a fraction, so 1.5 differs from it and is refused. A
            // real -1 passes and falls to the range check.
            if (!sub.isDouble() || sub.toDouble() != double(sub.toInteger(-1))) return std::nullopt;
            n = sub.toInteger();
            // Keeps the cast to 16 bits exact; 65536 would become 0.
            if (n < 0 || n > 0xffff) return std::nullopt;
        }
        items.push_back(
            {path.toString().toStdString(), source.toString().toStdString(), std::uint16_t(n)});
    }
    std::vector<services::TrackId> ids;
    for (const QJsonValue& v : root.value("ids").toArray()) {
        // A fraction or a string yields 0 and is refused with the ids that are not positive.
        const qint64 id = v.toInteger(0);
        if (!v.isDouble() || id <= 0 || v.toDouble() != double(id)) return std::nullopt;
        ids.push_back(id);
    }
    if (items.empty() && ids.empty()) return std::nullopt;
    return make_track_drag(label.toString().toStdString(), std::move(items), std::move(ids));
}

namespace {
// Holds no lock, so both functions belong on the UI thread.
DragPayload current_drag = DragPayload::none;
}

DragPayload drag_in_progress() {
    return current_drag;
}

void set_drag_in_progress(DragPayload payload) {
    current_drag = payload;
}

QVariantMap track_drag_mime_data(const PlayDragPreview& drag) {
    if (drag.item_count() == 0 && drag.id_count() == 0) return {};
    return {
        {QString::fromLatin1(track_drag_mime), QString::fromStdString(encode_track_drag(drag))}};
}

}  // namespace zyv::panel_api
