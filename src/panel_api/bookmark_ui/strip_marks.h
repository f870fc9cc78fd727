#pragma once
// The hit slots over a time strip's bookmarks and cues, as its QML overlay
// (MarkOverlay.qml) shows them: where each slot stands, which chip shows
// while a mark is hovered, what a press does (seek there) and the menu a
// secondary press opens. The host strip hands in the marks it built for the
// shown track; the hovered ids live here. Ids reach QML as texts, since a
// JS number loses 64-bit digits. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <optional>
#include <vector>

#include "panel_api/bookmark_ui/bookmark_marks.h"

namespace zyv::panel_api {

class StripMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a strip's marks come from its panel")
    Q_PROPERTY(QVariantList bookmarks READ qml_bookmarks NOTIFY marksChanged)
    Q_PROPERTY(QVariantList cues READ qml_cues NOTIFY marksChanged)
    Q_PROPERTY(QVariantMap bookmarkChip READ qml_bookmark_chip NOTIFY hoverChanged)
    Q_PROPERTY(QVariantMap cueChip READ qml_cue_chip NOTIFY hoverChanged)
    Q_PROPERTY(bool onMark READ on_mark NOTIFY hoverChanged)
public:
    explicit StripMarks(QObject* parent = nullptr) : QObject(parent) {}

    /// The marks of `track` for the strip; a hovered id whose mark is gone
    /// is dropped.
    void set_marks(PanelContext context, library::TrackLocation track,
                   std::vector<BookmarkMark> bookmarks, std::vector<CueMark> cues,
                   WindowId window);
    const std::vector<BookmarkMark>& bookmark_marks() const { return bookmarks_; }
    const std::vector<CueMark>& cue_marks() const { return cues_; }

    void hover_bookmark(std::int64_t id, bool entered);
    void hover_cue(std::uint64_t id, bool entered);
    std::optional<std::int64_t> hovered_bookmark() const { return hovered_bookmark_; }
    std::optional<std::uint64_t> hovered_cue() const { return hovered_cue_; }
    bool on_mark() const { return hovered_bookmark_ || hovered_cue_; }
    /// A primary press moves playback to the mark.
    void press_bookmark(std::int64_t id);
    void press_cue(std::uint64_t id);
    /// The menus of one mark, built as they open; empty for an unknown id.
    Menu bookmark_menu_of(std::int64_t id) const;
    Menu cue_menu_of(std::uint64_t id) const;

    QVariantList qml_bookmarks() const;
    QVariantList qml_cues() const;
    QVariantMap qml_bookmark_chip() const;
    QVariantMap qml_cue_chip() const;

    Q_INVOKABLE void hoverBookmark(const QString& id, bool entered);
    Q_INVOKABLE void hoverCue(const QString& id, bool entered);
    Q_INVOKABLE void pressBookmark(const QString& id);
    Q_INVOKABLE void pressCue(const QString& id);
    Q_INVOKABLE QObject* bookmarkMenu(const QString& id);
    Q_INVOKABLE QObject* cueMenu(const QString& id);

Q_SIGNALS:
    void marksChanged();
    void hoverChanged();

private:
    void seek_ms(std::uint32_t ms);

    PanelContext context_;
    library::TrackLocation track_;
    std::vector<BookmarkMark> bookmarks_;
    std::vector<CueMark> cues_;
    WindowId window_{};
    std::optional<std::int64_t> hovered_bookmark_;
    std::optional<std::uint64_t> hovered_cue_;
};

}  // namespace zyv::panel_api
