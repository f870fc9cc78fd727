/*
 * Picks the interface locales from a setting or the desktop's environment and keeps them as a list
 * of indices into LOCALES, best match first. Tags are parsed into LanguageId parts, negotiate
 * compares them with the available rows from strict to loose, and index 0 is appended if still
 * absent. The list is made on first use or replaced by select_locale, which also switches the
 * number and date formatters. It is shared under chain_mutex and, once set, is never empty.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <shared_mutex>

#include "i18n/format.h"
#include "i18n/locales.h"

namespace zyv::i18n {

namespace {

// True for an empty string, so callers must test the length as well.
bool all_of(std::string_view s, int (*pred)(int)) {
    return std::all_of(s.begin(), s.end(),
                       [&](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}
bool ascii_alpha(std::string_view s) {
    return all_of(s, [](int c) { return int((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')); });
}
bool ascii_digit(std::string_view s) {
    return all_of(s, [](int c) { return int(c >= '0' && c <= '9'); });
}
bool ascii_alnum(std::string_view s) {
    return all_of(s, [](int c) {
        return int((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    });
}
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Whether A matches R; a part missing from a side taken as a range matches anything.
bool matches(const LanguageId& a, const LanguageId& r, bool a_range, bool r_range) {
    auto part = [&](const std::string& x, const std::string& y) {
        if (x == y) return true;
        return (a_range && x.empty()) || (r_range && y.empty());
    };
    if (!part(a.language, r.language) || !part(a.script, r.script) || !part(a.region, r.region))
        return false;
    if (a.variants == r.variants) return true;
    return (a_range && a.variants.empty()) || (r_range && r.variants.empty());
}

std::vector<LanguageId> available_ids() {
    std::vector<LanguageId> out;
    // Each code in LOCALES must parse, since the optional is dereferenced directly. The order
    // stays that of LOCALES, so an index from negotiate fits both.
    for (const auto& row : LOCALES) out.push_back(*parse_language_id(row.code));
    return out;
}

// Filtering negotiation without a default locale; result in indices of `available`.
std::vector<std::size_t> negotiate(const std::vector<LanguageId>& requested,
                                   const std::vector<LanguageId>& available) {
    std::vector<std::size_t> result;
    std::vector<bool> taken(available.size(), false);
    auto take = [&](const LanguageId& r, bool a_range, bool r_range) {
        for (std::size_t i = 0; i < available.size(); ++i) {
            // A pass takes all rows that match, not just the first; the taken flags stop a later,
            // looser pass from listing one twice.
            if (!taken[i] && matches(available[i], r, a_range, r_range)) {
                taken[i] = true;
                result.push_back(i);
            }
        }
    };
    // Works on a copy of the request, which loses parts step by step. For en-GB against a row
    // en-CA, the passes up to the likely en-Latn-US fail on the region; clearing that region
    // leaves en-Latn, which takes the row in the last pass.
    for (LanguageId r : requested) {
        take(r, false, false);
        take(r, true, false);
        if (add_likely_subtags(r)) take(r, true, false);
        r.variants.clear();
        take(r, true, true);
        r.region.clear();
        if (add_likely_subtags(r)) take(r, true, false);
        r.region.clear();
        take(r, true, true);
    }
    return result;
}

std::shared_mutex chain_mutex;
std::optional<std::vector<std::size_t>> active_chain;

void ensure_chain() {
    {
        std::shared_lock lock(chain_mutex);
        if (active_chain) return;
    }
    // Resolved with no lock held. If another thread stored a list meanwhile, such as
    // select_locale's, that one stays and this one is dropped.
    auto chain = resolve_locale_chain(std::nullopt);
    std::unique_lock lock(chain_mutex);
    if (!active_chain) active_chain = std::move(chain);
}

}  // namespace

std::optional<LanguageId> parse_language_id(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '-' || text[i] == '_') {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    LanguageId id;
    std::size_t i = 0;
    auto lang = parts[i];
    if (!ascii_alpha(lang) || lang.size() < 2 || lang.size() > 8 || lang.size() == 4)
        return std::nullopt;
    id.language = lower(lang);
    // An empty language acts as a range: in the passes where the request may be one, it matches
    // every language.
    if (id.language == "und") id.language.clear();
    ++i;
    // Parts must come in the order language, script, region, variants: zh_hant_tw gives zh, Hant,
    // TW. Whatever fits no earlier slot must pass as a variant, so the empty piece in "en--US"
    // refuses the tag.
    if (i < parts.size() && parts[i].size() == 4 && ascii_alpha(parts[i])) {
        id.script = lower(parts[i]);
        id.script[0] = char(std::toupper(static_cast<unsigned char>(id.script[0])));
        ++i;
    }
    if (i < parts.size() && ((parts[i].size() == 2 && ascii_alpha(parts[i])) ||
                             (parts[i].size() == 3 && ascii_digit(parts[i])))) {
        id.region = upper(parts[i]);
        ++i;
    }
    for (; i < parts.size(); ++i) {
        auto v = parts[i];
        bool ok = ascii_alnum(v) && ((v.size() >= 5 && v.size() <= 8) ||
                                     (v.size() == 4 && v[0] >= '0' && v[0] <= '9'));
        if (!ok) return std::nullopt;
        id.variants.push_back(lower(v));
    }
    return id;
}

bool add_likely_subtags(LanguageId& id) {
    struct Whole {
        std::string_view from, language, script, region;
    };
    static constexpr Whole whole[] = {
        {"en", "en", "Latn", "US"},    {"fr", "fr", "Latn", "FR"},    {"sr", "sr", "Cyrl", "SR"},
        {"sr-RU", "sr", "Latn", "SR"}, {"az-IR", "az", "Arab", "IR"}, {"zh-GB", "zh", "Hant", "GB"},
        {"zh-US", "zh", "Hant", "US"},
    };
    std::string tag = id.language;
    if (!id.script.empty()) tag += "-" + id.script;
    if (!id.region.empty()) tag += "-" + id.region;
    for (const auto& v : id.variants) tag += "-" + v;
    for (const auto& w : whole) {
        if (tag == w.from) {
            id.language = w.language;
            id.script = w.script;
            id.region = w.region;
            return true;
        }
    }
    static constexpr std::string_view own_region[] = {
        "az", "bg", "cs", "de", "es", "fi", "fr", "hu", "it", "lt", "lv", "nl", "pl", "ro", "ru"};
    // Here the region is overwritten, not just filled in: fr-CA becomes fr-FR, which lets
    // negotiate reach a row for France.
    if (std::find(std::begin(own_region), std::end(own_region), id.language) !=
        std::end(own_region)) {
        id.region = upper(id.language);
        return true;
    }
    return false;
}

std::vector<std::string> desktop_languages() {
    std::vector<std::string> raw;
    if (const char* v = std::getenv("LANGUAGE")) {
        std::string_view s(v);
        std::size_t start = 0;
        for (std::size_t i = 0; i <= s.size(); ++i) {
            if (i == s.size() || s[i] == ':') {
                raw.emplace_back(s.substr(start, i - start));
                start = i + 1;
            }
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name)) raw.emplace_back(v);
    std::vector<std::string> out;
    for (auto& entry : raw) {
        // Cuts off encoding and modifier: "fr_CA.UTF-8" ends up as "fr-CA". A plain "C" passes
        // here and is dropped later by parse_language_id, being too short.
        entry = entry.substr(0, entry.find_first_of(".@"));
        std::replace(entry.begin(), entry.end(), '_', '-');
        if (entry.empty()) continue;
        if (std::find(out.begin(), out.end(), entry) == out.end()) out.push_back(entry);
    }
    return out;
}

std::vector<std::size_t> resolve_locale_chain(const std::optional<std::string>& setting) {
    std::vector<LanguageId> requested;
    if (setting) {
        // A setting that doesn't parse leaves the request empty, so the result is just index 0;
        // the desktop languages are not tried.
        if (auto id = parse_language_id(*setting)) requested.push_back(std::move(*id));
    } else {
        for (const auto& lang : desktop_languages())
            if (auto id = parse_language_id(lang)) requested.push_back(std::move(*id));
    }
    auto chain = negotiate(requested, available_ids());
    // Keeps front() valid in the functions below, even with no match at all.
    if (std::find(chain.begin(), chain.end(), 0) == chain.end()) chain.push_back(0);
    return chain;
}

void select_locale(const std::optional<std::string>& setting) {
    auto chain = resolve_locale_chain(setting);
    // Must run without chain_mutex held: set_formatting_locale may ask for the current locale
    // code, which takes that mutex.
    set_formatting_locale(LOCALES[chain.front()].code);
    ensure_chain();
    std::unique_lock lock(chain_mutex);
    active_chain = std::move(chain);
}

std::vector<std::size_t> locale_chain() {
    ensure_chain();
    // Nothing unsets the list between the two locks. A copy is returned because select_locale may
    // replace the list at any time.
    std::shared_lock lock(chain_mutex);
    return *active_chain;
}

std::size_t current_locale_index() {
    ensure_chain();
    std::shared_lock lock(chain_mutex);
    return active_chain->front();
}

std::string_view current_locale_code() {
    return LOCALES[current_locale_index()].code;
}

}  // namespace zyv::i18n
