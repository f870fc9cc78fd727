/*
 * Builds the item lists for the font and icon pickers and keeps one shared copy of each in a
 * function-local static. The font path turns the family names from Qt into standard strings and
 * passes them to a builder that touches no shared state. The icon path walks the catalogue and
 * derives search keywords from each file name.
 */
#include "panel_kit/choices/picker_choices.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <mutex>

#include "i18n/messages.h"
#include "panel_kit/choices/icon_catalogue.h"

namespace zyv::panel_kit {
namespace {

// The name of an icon path: after the last "/", without ".svg".
std::string icon_name(std::string_view path) {
    // For example, "icons/window-close.svg" becomes "window-close"; a path without a slash keeps
    // its whole text.
    if (auto slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (path.ends_with(".svg")) path.remove_suffix(4);
    return std::string(path);
}

}  // namespace

PickerItems build_font_choices(std::span<const std::string> families) {
    std::vector<std::string> names(families.begin(), families.end());
    // Sorting comes first because std::unique removes only neighbouring repeats.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    auto items = std::make_shared<std::vector<PickerItem>>();
    items->reserve(names.size() + 1);
    // A fixed word of the list, not a message: the font setting stores it.
    items->push_back(PickerItem{"Default", std::nullopt, std::nullopt, {}});
    for (auto& name : names) items->push_back(PickerItem{name, name, std::nullopt, {}});
    return items;
}

PickerItems font_choices() {
    static std::mutex mutex;
    static PickerItems list;
    std::lock_guard lock(mutex);
    // A null list means not built yet; the test, the build and the returned copy all happen under
    // the lock.
    if (!list) {
        std::vector<std::string> families;
        for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
        list = build_font_choices(families);
    }
    return list;
}

PickerItems icon_choices() {
    static std::once_flag once;
    static PickerItems list;
    std::call_once(once, [] {
        auto items = std::make_shared<std::vector<PickerItem>>();
        for (const IconEntry& entry : icon_catalogue()) {
            const std::string name = icon_name(entry.value);
            std::vector<std::string> keywords{name};
            // For "window-close" the dash is at 6, giving "window", and start becomes 7. The next
            // search finds none, so substr takes the rest, "close", and the loop ends.
            for (std::size_t start = 0;;) {
                const auto dash = name.find('-', start);
                keywords.push_back(name.substr(start, dash - start));
                if (dash == std::string::npos) break;
                start = dash + 1;
            }
            items->push_back(PickerItem{entry.label, entry.value, entry.icon, std::move(keywords)});
        }
        list = std::move(items);
    });
    return list;
}

}  // namespace zyv::panel_kit
