/*
 * Builds, on first use, a map from kind name to the facts its settings window needs, and answers
 * lookups from it. The helpers `page` and `pages` assemble the entries; a kind without an entry
 * gets default traits. `kind_page_label` goes through `page` as well, so a page's label message is
 * decided in one place.
 */
#include "dock/kinds/settings_traits.h"

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "i18n/messages.h"

namespace zyv::dock {

namespace {

using panel_api::KindPage;
using panel_api::SettingsTraits;

// Only the listed names get a message id, matched with their capital letter: "Forces" gives
// "panel-page-forces". For others, such as "Presets" and "Tuning", the id stays empty, which
// `kind_page_label` takes as the sign to show the name itself.
KindPage page(std::string_view name, std::string_view icon) {
    std::string id;
    for (std::string_view known :
         {"View", "Scene", "Layout", "Source", "Forces", "Content", "Bindings", "Emitters"})
        if (name == known) {
            id = "panel-page-" + std::string(name);
            for (auto& c : id) c = char(std::tolower(static_cast<unsigned char>(c)));
        }
    return {std::string(name), id, std::string(icon)};
}

SettingsTraits pages(std::vector<KindPage> own) {
    SettingsTraits t;
    t.pages = std::move(own);
    return t;
}

const std::map<std::string, SettingsTraits, std::less<>>& table() {
    // The map is built once and deliberately never deleted, so references into it hold until the
    // process ends.
    static const auto* t = [] {
        auto* m = new std::map<std::string, SettingsTraits, std::less<>>;
        const KindPage layout = page("Layout", "icons/align-left.svg");
        for (const char* k :
             {"genre grid", "artist grid", "drag anchor", "spectrogram", "oscilloscope",
              "theme toggle", "vu meter", "album grid", "status", "spectrum", "waveform",
              "track info", "seek", "window controls", "menu"})
            (*m)[k] = pages({layout});
        for (const char* k : {"volume", "playback"}) {
            auto t = pages({layout});
            t.slider = true;
            (*m)[k] = t;
        }
        (*m)["folder tree"] = pages({page("Content", "icons/folder.svg")});
        (*m)["source browser"] = pages({page("Content", "icons/layout-dashboard.svg")});
        (*m)["cover art"] = pages({page("Content", "icons/image.svg")});
        (*m)["metadata"] = pages({page("Content", "icons/file-text.svg")});
        {
            auto t = pages({page("Content", "icons/file-text.svg")});
            t.font = false;
            (*m)["lyrics"] = t;
        }
        (*m)["history"] = pages({page("Content", "icons/clock.svg")});
        (*m)["biography"] = pages({page("Content", "icons/user-round.svg")});
        for (const char* k : {"queue", "bookmarks", "playlists"})
            (*m)[k] = pages({page("View", "icons/rows-3.svg")});
        (*m)["library"] = pages({layout, page("View", "icons/rows-3.svg")});
        (*m)["custom controls"] = pages({layout, page("Content", "icons/layout-grid.svg")});
        (*m)["milkdrop"] = pages(
            {page("Presets", "icons/folder.svg"), page("Tuning", "icons/sliders-horizontal.svg")});
        {
            auto t = pages({page("Source", "icons/blend.svg"),
                            page("Bindings", "icons/sliders-horizontal.svg")});
            t.shader_page = false;
            (*m)["shader"] = t;
        }
        (*m)["particles"] =
            pages({page("Emitters", "icons/audio-lines.svg"), page("Forces", "icons/move.svg"),
                   page("Scene", "icons/globe.svg")});
        for (const char* k : {"group", "slide", "drawer", "overlay"}) {
            // These kinds have no pages of their own, only the slot controls.
            SettingsTraits t;
            t.slot_controls = true;
            (*m)[k] = t;
        }
        return m;
    }();
    return *t;
}

}  // namespace

// The map's `std::less<>` lets `find` take the view without making a `std::string`. Names match
// exactly, so they have to be spelt as in the kind table.
const SettingsTraits& kind_settings_traits(std::string_view kind_name) {
    static const SettingsTraits kDefault;
    const auto& t = table();
    auto it = t.find(kind_name);
    return it == t.end() ? kDefault : it->second;
}

std::string kind_page_label(std::string_view name) {
    // The icon plays no part in the label, so it is left empty.
    const KindPage p = page(name, "");
    return p.label_id.empty() ? std::string(name) : i18n::tr(p.label_id);
}

}  // namespace zyv::dock
