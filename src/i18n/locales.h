#pragma once
// The ten built-in locales and the active locale chain that message lookup walks.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::i18n {

struct LocaleInfo {
    std::string_view code;         // language tag: "en-CA", "de", … "zh-Hans"
    std::string_view flag;         // flag emoji for pickers
    std::string_view native_name;  // the language's name in itself
    std::span<const std::string_view> search_keywords;  // lower case
    std::string_view source;  // the compiled-in Fluent resource <code>/zyv.ftl
};

/// Row position = locale index; index 0 (en-CA) is the source and default locale.
extern const std::array<LocaleInfo, 10> LOCALES;

/// A parsed language identifier, normalised: language lower case, script title
/// case, region upper case, variants lower case. An empty part is absent.
struct LanguageId {
    std::string language;
    std::string script;
    std::string region;
    std::vector<std::string> variants;
    friend bool operator==(const LanguageId&, const LanguageId&) = default;
};

/// Parses "de", "de_AT", "zh-Hans-CN", "sl-rozaj-biske" (subtags split by "-"
/// or "_", any letter case); nothing when the text is not an identifier.
std::optional<LanguageId> parse_language_id(std::string_view text);

/// Adds likely subtags from the small built-in table; false when none can be added.
bool add_likely_subtags(LanguageId& id);

/// The desktop's preferred languages: the entries of LANGUAGE, then LC_ALL,
/// LC_MESSAGES and LANG, without encoding and modifier, "_" turned into "-",
/// without duplicates. Read from the environment at each call.
std::vector<std::string> desktop_languages();

/// The locale indices for a language setting (nothing = the desktop's
/// languages), most preferred first, always containing 0.
std::vector<std::size_t> resolve_locale_chain(const std::optional<std::string>& setting);

/// Resolves the chain, points the formatters at its first locale, then replaces
/// the active chain. Called by the settings store; any thread.
void select_locale(const std::optional<std::string>& setting);

/// A copy of the active chain (created from the desktop's languages on first use).
std::vector<std::size_t> locale_chain();
std::size_t current_locale_index();
/// The code of the first locale of the chain; lives for the whole run.
std::string_view current_locale_code();

}  // namespace zyv::i18n
