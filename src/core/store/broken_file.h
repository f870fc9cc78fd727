#pragma once
// What the store does with a state file it has to reset to defaults: the
// next save of that part would overwrite the user's file, so a private copy
// is kept beside it first; and the reason is logged without the value found,
// since several fields are passwords, keys or tokens.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/json/text_tree.h"

namespace zyv::core {

/// Copies `text` to `<file name>.broken` beside `path`, mode 0600, replacing
/// an older copy (nothing is written when the copy already holds `text`).
/// A failure is logged and otherwise ignored.
void keep_broken_copy(const std::filesystem::path& path, std::string_view text);

/// Logs `message` (Warn, kSettingsTarget) the first time this process meets
/// `text` in `path` as last written, with that message: every service reads
/// the settings at start, and one broken file would otherwise be reported
/// once per reader.
void warn_broken_once(const std::filesystem::path& path, std::string_view text, const std::string& message);

/// The codec error with any quoted value taken out: the kind of fault, the
/// top-level key it was found under (when known) and its position.
std::string redacted_error(const base::Error& error, const std::optional<std::string>& key);

/// The first top-level member of `value` that fails to read as T on its own.
template <class T>
std::optional<std::string> failing_key(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    for (const auto& [key, member] : value.items()) {
        Json alone = Json::object();
        alone[key] = member;
        if (!from_value<T>(alone)) return key;
    }
    return std::nullopt;
}

/// The same for a text that parses as JSON but does not read as T.
template <class T>
std::optional<std::string> failing_key_of_text(std::string_view text) {
    auto tree = parse_json(text);
    if (!tree) return std::nullopt;
    return failing_key<T>(*tree);
}

}  // namespace zyv::core
