#pragma once
// The lyrics matcher and editor windows: at most one of each per track, a
// second opening raising the first.

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

#include "app/lyrics/lyrics_target.h"
#include "panel_api/panel/panel_context.h"

class QQuickWindow;

namespace zyv::lyrics {

/// Open windows by track, in opening order.
class LyricsWindowRegistry {
public:
    /// Raises the live window of `key` and answers true; windows that are gone
    /// leave the list.
    bool activate(const library::LyricsKey& key, const std::function<void(QObject*)>& raise);
    void add(library::LyricsKey key, QObject* window);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        library::LyricsKey key;
        QPointer<QObject> window;
    };
    std::vector<Entry> entries_;
};

/// "zyv - Find Lyrics" for the track, 720 x 560, searching at once.
void open_lyrics_matcher(const LyricsTarget& target, QObject* art = nullptr);
/// "zyv - Edit Lyrics" for the track, 575 x 620, its sheet loading.
void open_lyrics_editor(const LyricsTarget& target, QPointer<services::Player> player,
                        QObject* art = nullptr);

/// The panels' openers: the target resolved through the context's catalogue.
void open_lyrics_search_for(panel_api::PanelContext context, panel_api::LyricsTarget target);
void open_lyrics_editor_for(panel_api::PanelContext context, panel_api::LyricsTarget target);

}  // namespace zyv::lyrics
