/*
 * Serves the language list from a one-entry cache tagged with the UI language it was built for,
 * and rebuilds it when that tag no longer matches.
 */
#include "panel_kit/choices/language_options.h"

#include <mutex>

#include "i18n/locales.h"
#include "i18n/messages.h"

namespace zyv::panel_kit {

LanguageOptions language_options() {
    static std::mutex lock;
    static std::string built_for;
    static LanguageOptions cached;
    const std::string code(i18n::current_locale_code());
    std::lock_guard guard(lock);
    if (cached && built_for == code) return cached;
    auto list = std::make_shared<std::vector<LanguageOption>>();
    list->push_back({i18n::tr("settings-language-system"), std::nullopt, std::nullopt, {}});
    for (const auto& row : i18n::LOCALES) {
        LanguageOption option;
        option.label = std::string(row.flag) + " " + std::string(row.native_name);
        option.value = std::string(row.code);
        for (auto k : row.search_keywords) option.keywords.emplace_back(k);
        list->push_back(std::move(option));
    }
    // The cache changes only once the new list is complete, so an exception while filling it
    // leaves the old list and its tag in place.
    cached = std::move(list);
    built_for = code;
    return cached;
}

}  // namespace zyv::panel_kit
