/*
 * Keeps one process-wide list of lyrics panels and calls them in turn to reload, redraw or show
 * edited text. Panels are held by QPointer, so a destroyed one turns null by itself and is swept
 * out at the next walk or count. The list has no lock and belongs to one thread.
 */
#include "app/lyrics/lyrics_watch.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "panels/lyrics/lyrics_panel.h"

namespace zyv::lyrics {

namespace {

using panels::lyrics::LyricsPanel;

std::vector<QPointer<LyricsPanel>>& watched() {
    static std::vector<QPointer<LyricsPanel>> list;
    return list;
}

void for_each_panel(const std::function<void(LyricsPanel&)>& fn) {
    auto& list = watched();
    std::erase_if(list, [](const QPointer<LyricsPanel>& p) { return p.isNull(); });
    // A panel may close another while it reloads: walk a copy.
    const auto now = list;
    // A panel destroyed earlier in this walk is null in the copy too, hence the test before each
    // call.
    for (const auto& p : now)
        if (p) fn(*p);
}

}  // namespace

void watch_lyrics_panel(QPointer<QObject> panel, panel_api::WindowId) {
    auto* lyrics = qobject_cast<LyricsPanel*>(panel.data());
    if (!lyrics) return;
    auto& list = watched();
    // A panel registered twice would otherwise reload twice for each notice.
    if (std::find(list.begin(), list.end(), lyrics) == list.end()) list.emplace_back(lyrics);
}

void reload_watched_lyrics() {
    for_each_panel([](LyricsPanel& p) { p.lyrics_reload_all(); });
}

void redraw_watched_lyrics() {
    for_each_panel([](LyricsPanel& p) { p.render(); });
}

LyricsListeners watched_panel_listeners() {
    LyricsListeners l;
    l.changed = [](const library::LyricsKey& key) {
        for_each_panel([&key](LyricsPanel& p) { p.lyrics_reload(key); });
    };
    l.preview = [](const library::LyricsKey& key, const std::optional<std::string>& text) {
        for_each_panel([&key, &text](LyricsPanel& p) { p.lyrics_edited(key, text); });
    };
    return l;
}

std::size_t watched_lyrics_panels() {
    auto& list = watched();
    std::erase_if(list, [](const QPointer<LyricsPanel>& p) { return p.isNull(); });
    return list.size();
}

}  // namespace zyv::lyrics
