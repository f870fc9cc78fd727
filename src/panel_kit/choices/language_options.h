#pragma once
// The entries of the language choice: the system language, then the ten
// built-in locales under their flags and own names with their search words.
// Built once per UI language and shared. Any thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyv::panel_kit {

struct LanguageOption {
    std::string label;
    std::optional<std::string> value;   // the language tag; none for the system entry
    std::optional<std::string> detail;  // always none here
    std::vector<std::string> keywords;
};

using LanguageOptions = std::shared_ptr<const std::vector<LanguageOption>>;

/// The eleven entries for the active UI language; the same shared list
/// while the language stays, a new one after it changed (holders of the
/// old list keep it). Built under the cache lock, so concurrent callers
/// after a change build it once.
LanguageOptions language_options();

}  // namespace zyv::panel_kit
