/*
 * Decides which settings rows a typed query lets through. The query is split at white space and
 * each piece folded; a row passes when every term occurs somewhere in its label, description or
 * keywords, or when its section's title already matched. `row_texts` looks a row's texts up and
 * filters them without counting, while `section_admit` applies the same test and adds to the
 * section's row count. Row and title matching share a per-thread cache of folded texts.
 */
#include "panel_kit/rows/settings_search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "i18n/fold.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"

namespace zyv::panel_kit {

std::vector<std::string> split_white_space(std::string_view text) {
    std::vector<std::string> out;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        // Moves `i` past the code point, so `start` to `i` are its bytes and the loop needs no
        // increment of its own.
        const char32_t c = i18n::text::next_code_point(text, i);
        if (i18n::text::is_white_space(c)) {
            if (!piece.empty()) out.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before the next
            // piece.
            piece.clear();
        } else {
            piece.append(text.substr(start, i - start));
        }
    }
    if (!piece.empty()) out.push_back(std::move(piece));
    return out;
}

SettingsSearch settings_search(std::string_view query) {
    SettingsSearch search;
    for (const auto& piece : split_white_space(query))
        search.terms.push_back(i18n::fold_for_search(piece));
    return search;
}

bool search_matches(const SettingsSearch& search, std::span<const std::string_view> texts) {
    if (search.terms.empty()) return true;
    std::vector<std::string> folded;
    folded.reserve(texts.size());
    for (auto t : texts) folded.push_back(i18n::fold_for_search(t));
    for (const auto& term : search.terms) {
        const bool found = std::any_of(folded.begin(), folded.end(), [&](const std::string& f) {
            return f.find(term) != std::string::npos;
        });
        if (!found) return false;
    }
    return true;
}

namespace {

// The folded form of the texts rows show: the same labels, descriptions and
// keywords are matched again at every keystroke, and folding is the costly
// part. Per thread, emptied when it grows past any window's texts.
struct TextHash {
    using is_transparent = void;
    // Transparent hashing, together with `std::equal_to<>`, lets a string_view be looked up
    // without building a string for each hit.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The reference lasts only until a later call empties the cache, so use it before folding another
// text. Growth alone does not move the map's entries.
const std::string& folded(std::string_view text) {
    thread_local std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> cache;
    if (auto it = cache.find(text); it != cache.end()) return it->second;
    // Emptied before the insert, so the entry returned below is never one that was just cleared.
    if (cache.size() >= 16384) cache.clear();
    return cache.emplace(std::string(text), i18n::fold_for_search(text)).first->second;
}

// Every term in one of the texts, each text folded once at most.
bool matches_folded(const SettingsSearch& search, std::span<const std::string_view> texts) {
    // Terms may be met by different texts: "dark font" passes with "dark" in the label and "font"
    // in a keyword.
    for (const auto& term : search.terms) {
        const bool found = std::any_of(texts.begin(), texts.end(), [&](std::string_view t) {
            return folded(t).find(term) != std::string::npos;
        });
        if (!found) return false;
    }
    return true;
}

}  // namespace

Section section(const SettingsSearch& search, bool title_matches) {
    // The section keeps a pointer, so `search` must outlive it; a temporary would dangle.
    return Section{&search, title_matches, 0};
}

Section titled_section(const SettingsSearch& search, std::string_view title) {
    const std::string_view texts[] = {title};
    return section(search, search.terms.empty() || matches_folded(search, texts));
}

bool row_matches_search(const Section& section, std::span<const std::string> keywords,
                        std::string_view label, const std::optional<std::string>& description) {
    // A section with no search attached filters nothing.
    if (section.title_matches || !section.search) return true;
    // Views into the caller's strings, used only within this call.
    std::vector<std::string_view> texts;
    texts.reserve(keywords.size() + 2);
    texts.push_back(label);
    if (description) texts.push_back(*description);
    for (const auto& k : keywords) texts.push_back(k);
    return section.search->terms.empty() || matches_folded(*section.search, texts);
}

bool section_admit(Section& section, std::span<const std::string> keywords, std::string_view label,
                   const std::optional<std::string>& description) {
    if (!row_matches_search(section, keywords, label, description)) return false;
    ++section.rows;
    return true;
}

std::optional<RowTexts> row_texts(const Section& section, std::string_view id,
                                  std::span<const std::string> extra_keywords) {
    RowTexts texts{i18n::tr(id), i18n::try_tr(std::string(id) + ".description")};
    std::vector<std::string> keywords(extra_keywords.begin(), extra_keywords.end());
    // A missing attribute adds no keywords; the row can still match by its other texts.
    if (auto words = i18n::try_tr(std::string(id) + ".keywords"))
        for (auto& w : split_white_space(*words)) keywords.push_back(std::move(w));
    if (!row_matches_search(section, keywords, texts.label, texts.description)) return std::nullopt;
    return texts;
}

unsigned grid_columns_for_width(float width) {
    const float quotient = (width - 160.0f - 24.0f) / 150.0f;
    // NaN is caught before the cast below, where converting it to unsigned would be undefined. A
    // width of 700 gives 516 / 150 = 3.44, so 3 columns.
    if (std::isnan(quotient) || quotient < 2.0f) return 2;
    return quotient >= 4.0f ? 4u : unsigned(quotient);
}

}  // namespace zyv::panel_kit
