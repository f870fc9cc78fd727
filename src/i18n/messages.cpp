/*
 * Turns a message key into text by walking the active locale chain and taking the first bundle
 * that defines the key. Bundles are parsed on demand, once per locale, and then shared read-only
 * between threads. The public calls differ in how they treat a miss: one returns a visible marker
 * and logs it once, one returns nothing, and one caches whatever text came out. Two separate
 * mutexes guard the record of missing keys and the text cache; the cache lock is taken first when
 * both are needed.
 */
#include "i18n/messages.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "base/log.h"
#include "i18n/fluent/parser.h"
#include "i18n/format.h"
#include "i18n/icu/icu.h"
#include "i18n/locales.h"
#include "i18n/text_util.h"

namespace zyv::i18n {

namespace {

constexpr std::string_view kTarget = "zyv_i18n";

// A locale's messages are parsed when a lookup first needs them: a process
// shows one locale and its fallbacks, and every parsed locale holds about a
// megabyte of messages.
struct LocaleSlot {
    std::once_flag parsed;
    // Empty until the call_once in bundle_of has filled it; read it only after that call.
    std::optional<fluent::Bundle> bundle;
};

fluent::Bundle parse_locale(const LocaleInfo& row) {
    if (!parse_language_id(row.code)) {
        std::fprintf(stderr, "registry ids are static and valid\n");
        std::abort();
    }
    auto resource = fluent::parse(row.source);
    for (const auto& e : resource.errors)
        base::log_error(kTarget, "i18n: parsing {}: {}", row.code, e.describe());
    resource.errors.clear();
    // Shared ownership lets the plural callback be copied with the bundle while the rules live as
    // long as any copy.
    auto rules = std::make_shared<icu::PluralRules>(row.code);
    fluent::Bundle bundle(format_message_number, [rules](double x) { return rules->select(x); });
    for (const auto& e : bundle.add_resource(std::move(resource)))
        base::log_error(kTarget, "i18n: loading {}: {}", row.code, e);
    return bundle;
}

// Threads that ask for the same locale at once wait for a single parse. If parsing throws, the
// flag stays unset and the next caller tries again. An index outside the table throws from at().
const fluent::Bundle& bundle_of(std::size_t index) {
    static std::array<LocaleSlot, std::tuple_size_v<decltype(LOCALES)>> slots;
    LocaleSlot& slot = slots.at(index);
    std::call_once(slot.parsed, [&] { slot.bundle.emplace(parse_locale(LOCALES[index])); });
    return *slot.bundle;
}

bool pseudo_flag() {
    // Only presence counts, so a variable set to an empty value also turns the pseudo-locale on.
    static const bool on = std::getenv("ZYV_PSEUDOLOCALE") != nullptr;
    return on;
}

std::mutex missing_mutex;
std::set<std::string, std::less<>> missing_messages;

std::mutex static_mutex;
// Texts are never freed; a deque keeps their addresses stable.
std::map<std::pair<std::size_t, std::string>, const std::string*, std::less<>> static_texts;
std::deque<std::string> static_storage;

std::optional<std::string> lookup(std::string_view key, const MessageArgs* args) {
    std::vector<const fluent::Bundle*> chain;
    // Works on a copy of the chain, so a locale switch cannot change it midway. Each bundle of the
    // chain is loaded here, even when the first one has the key.
    for (std::size_t index : locale_chain()) chain.push_back(&bundle_of(index));
    return detail::lookup_in(chain, key, args);
}

}  // namespace

std::optional<std::string> detail::lookup_in(std::span<const fluent::Bundle* const> chain,
                                             std::string_view key, const MessageArgs* args) {
    // Splits at the first dot: "a.b.c" gives id "a" and attribute "b.c". A key ending in its first
    // dot, such as "a.", is refused.
    auto dot = key.find('.');
    std::string_view id = key.substr(0, dot);
    std::string_view attribute =
        dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    if (dot != std::string_view::npos && attribute.empty()) return std::nullopt;
    for (const fluent::Bundle* b : chain) {
        const fluent::Message* m = b->message(id);
        if (!m) continue;
        const fluent::Pattern* p = fluent::find_pattern(*m, attribute);
        // A message without the wanted pattern counts as undefined here, so the next locale gets
        // its chance.
        if (!p) continue;
        std::vector<std::string> errors;
        std::string text = b->format(*p, args, errors);
        if (base::log_enabled(base::LogLevel::Warn))
            for (const auto& e : errors) base::log_warn(kTarget, "i18n: formatting {}: {}", key, e);
        return pseudolocalize(std::move(text));
    }
    return std::nullopt;
}

std::string pseudolocalized(std::string_view text) {
    std::size_t n = text::count_code_points(text);
    std::string out = "⟦";
    out += text;
    // Rounds up: 7 code points give 3 tildes, and empty text gives none.
    out.append((n + 2) / 3, '~');
    out += "⟧";
    return out;
}

std::string pseudolocalize(std::string text) {
    if (!pseudo_flag()) return text;
    return pseudolocalized(text);
}

std::string tr(std::string_view key, const MessageArgs& args) {
    if (auto text = lookup(key, &args)) return std::move(*text);
    bool inserted;
    {
        // The lock covers only the insertion, so logging never runs under it.
        std::lock_guard lock(missing_mutex);
        inserted = missing_messages.emplace(key).second;
    }
    if (inserted) base::log_warn(kTarget, "i18n: no locale defines {}", key);
    std::string marker = "⟦";
    marker += key;
    marker += "⟧";
    return marker;
}

std::optional<std::string> try_tr(std::string_view key) {
    return lookup(key, nullptr);
}

std::string_view tr_static(std::string_view key) {
    std::size_t index = current_locale_index();
    std::lock_guard lock(static_mutex);
    auto k = std::make_pair(index, std::string(key));
    auto it = static_texts.find(k);
    if (it != static_texts.end()) return *it->second;
    // tr runs with static_mutex held, so nothing it calls may come back into tr_static. The marker
    // of a missing key is cached like any other text.
    const std::string& stored = static_storage.emplace_back(tr(key));
    static_texts.emplace(std::move(k), &stored);
    return stored;
}

}  // namespace zyv::i18n
