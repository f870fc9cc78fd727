#pragma once
// What a tooltip says: its text, the element id it gives the element it sits
// on, and optionally an action whose bound key it shows.

#include <optional>
#include <string>

namespace zyv::panel_kit {

struct Tip {
    std::string text;  // already translated, or a fixed text
    std::string id;
    std::optional<std::string> action;
    std::optional<std::string> context;  // key context the binding is looked up in

    /// One fixed text as both text and id, no action.
    static Tip fixed(std::string text) { return Tip{text, text, std::nullopt, std::nullopt}; }
};

/// The tip showing the key of `action` in `context`; an earlier action and
/// context are replaced.
inline Tip tip_with_action(Tip tip, std::string action, std::string context) {
    tip.action = std::move(action);
    tip.context = std::move(context);
    return tip;
}

}  // namespace zyv::panel_kit
