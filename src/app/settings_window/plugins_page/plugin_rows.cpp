/*
 * Turns a plugin's scan result, stored record and host state into plain values and text for a page
 * to draw, keeping nothing between calls. plugin_standing makes the decision and standing_label
 * puts it into words, while plugin_card gathers the byline, source abilities, program checks and
 * manifest differences into lines. For options, property_field_kind reads the schema first, and
 * the kind it returns then steers parse_property_input to the right reader. Option values stay
 * JSON throughout: a JSON null means the option is cleared, whereas an empty optional means the
 * text was refused.
 */
#include "app/settings_window/plugins_page/plugin_rows.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/c_number.h"
#include "core/settings/white_space.h"
#include "i18n/messages.h"

namespace zyv::settings_window {

namespace {

using Json = core::Json;
using Standing = PluginStanding::Kind;

// The one stop message the catalogue translates; any other is shown as sent.
constexpr std::string_view kCrashStop = "Stopped after repeated crashes";

// The separator depends on what has been written so far, not on the position, so leading empty
// parts vanish: "", "a" gives "a", but "a", "", "b" with ", " gives "a, , b".
std::string joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += between;
        out += p;
    }
    return out;
}

std::string trimmed(std::string_view text) {
    return std::string(core::trim_white(text));
}

// At most one sign and then digits only, checked before converting, so "+42" gives 42 while "+-5",
// "12.0" and a lone "-" give none.
std::optional<Json> parse_integer(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // from_chars takes a minus but not a plus.
    if (text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number outside 64 bits passes the digit check and is refused here: 9223372036854775808 is
    // one too large.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Json(value);
}

std::optional<Json> parse_float(std::string_view text) {
    // One leading plus is dropped by hand. A second sign right after it is refused, otherwise
    // "+-1" would be read as -1.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    const auto value = base::parse_decimal<double>(text);
    // Infinities and not-a-number are refused because JSON has no way to write them.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return Json(*value);
}

}  // namespace

PluginStanding plugin_standing(const zyv::plugins::ScannedPlugin* entry,
                               const core::PluginRecord* record, bool approved,
                               const std::optional<zyv::plugins::HostStatus>& host) {
    // The tests run from the most basic trouble down, and each early return hides the later ones:
    // a folder that failed to scan never reads as changed, stopped or short of a program.
    if (!entry) return {Standing::Missing, {}, {}};
    if (entry->failure) return {Standing::Failed, *entry->failure, {}};
    if (!entry->manifest) return {Standing::Failed, {}, {}};
    PluginStanding out{Standing::Off, {}, {}};
    // A record that is off but still carries a hash also reads as changed once the current digest
    // is not approved. A record that is off and has no hash goes on as merely off.
    if (record && !approved && (record->enabled || !record->hash.empty()))
        return {Standing::Changed, {}, {}};
    if (record && approved && record->enabled) {
        // Only a stopped host overrides the switch. With no host status, or any other kind, a
        // plugin that is approved and enabled reads as on.
        if (host && host->kind == zyv::plugins::HostStatusKind::Stopped)
            return {Standing::Stopped, host->message, {}};
        out.kind = Standing::On;
    }
    for (const auto& [program, found] : entry->program_checks)
        if (!found) out.programs.push_back(program);
    // Missing programs replace both On and Off, so a plugin that was never switched on already
    // shows what it needs.
    if (!out.programs.empty()) out.kind = Standing::Needs;
    return out;
}

std::string standing_label(const PluginStanding& standing) {
    switch (standing.kind) {
        case Standing::Missing: return i18n::tr("settings-plugins-standing-missing");
        case Standing::Failed: return i18n::tr("settings-plugins-standing-failed");
        case Standing::Changed: return i18n::tr("settings-plugins-standing-changed");
        case Standing::Stopped:
            return standing.text == kCrashStop ? i18n::tr("settings-plugins-standing-stopped")
                                               : standing.text;
        case Standing::Needs:
            return i18n::tr("settings-plugins-standing-needs",
                            {{"programs", joined(standing.programs, ", ")}});
        case Standing::On: return i18n::tr("settings-library-source-on");
        case Standing::Off: return i18n::tr("settings-library-source-off");
    }
    // Reached only by a value outside the enumerators, since every kind returns above.
    return {};
}

// Approval plays no part here: a plugin whose files changed while it was enabled is still
// foldable, even though its standing is Changed.
bool plugin_foldable(const zyv::plugins::ScannedPlugin* entry, const core::PluginRecord* record) {
    return record && record->enabled && entry && entry->manifest && !entry->failure;
}

std::string plugin_display_name(const std::string& id, const zyv::plugins::ScannedPlugin* entry,
                                const core::PluginRecord* record) {
    if (entry && entry->manifest) return entry->manifest->name;
    if (record && !record->label.empty()) return record->label;
    return id;
}

// An id known to both lists appears once, at its folder's place: folders b, a and records a, c
// give b, a, c.
std::vector<std::string> listed_plugin_ids(const std::vector<zyv::plugins::ScannedPlugin>& entries,
                                           const std::vector<core::PluginRecord>& records) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.id);
    for (const auto& r : records)
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const zyv::plugins::ScannedPlugin& e) { return e.id == r.id; }))
            out.push_back(r.id);
    return out;
}

PropertyKind property_field_kind(const Json& schema) {
    PropertyKind out;
    if (!schema.is_object()) return out;
    // An enum wins over the type, so {"type":"integer","enum":[1,2]} becomes a choice and not a
    // number field. An empty enum array still gives a choice, with nothing to pick.
    if (auto e = schema.find("enum"); e != schema.end() && e->is_array()) {
        out.kind = PropertyKind::Kind::Choice;
        for (const auto& v : *e) out.choices.push_back(v);
        return out;
    }
    const auto t = schema.find("type");
    // A type given as a list, such as ["string","null"], is not a string and leaves the option
    // unsupported.
    if (t == schema.end() || !t->is_string()) return out;
    const std::string type = t->get<std::string>();
    if (type == "string") {
        out.kind = PropertyKind::Kind::Text;
        const auto f = schema.find("format");
        out.password = f != schema.end() && f->is_string() && f->get<std::string>() == "password";
    } else if (type == "number" || type == "integer") {
        out.kind = PropertyKind::Kind::Number;
        out.integer = type == "integer";
    } else if (type == "boolean") {
        out.kind = PropertyKind::Kind::Toggle;
    }
    return out;
}

// Strings lose their quotes, so the string "5" and the number 5 read the same; the text alone does
// not tell the type.
std::string value_display(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::optional<Json> parse_property_input(const PropertyKind& kind, std::string_view text) {
    // A text option is the plugin's to read: it gets what was typed, spaces
    // and all (a separator, a prefix, a password may hold them).
    if (kind.kind == PropertyKind::Kind::Text) return Json(std::string(text));
    // Choices and toggles are not typed, so text for them yields no value.
    if (kind.kind != PropertyKind::Kind::Number) return std::nullopt;
    // An emptied number field clears the option: the plugin's default applies.
    const std::string_view t = core::trim_white(text);
    if (t.empty()) return Json(nullptr);
    // "3.5" is refused for an integer option but accepted for a number one, where "3" is also
    // stored as a floating value.
    return kind.integer ? parse_integer(t) : parse_float(t);
}

std::string change_text(const services::plugins::ManifestChange& change) {
    const std::string_view id = services::plugins::change_message_id(change);
    const std::string_view arg = services::plugins::change_message_argument(change);
    if (arg.empty()) return i18n::tr(id);
    return i18n::tr(id, {{std::string(arg), change.text}});
}

PluginCard plugin_card(const zyv::plugins::ScannedPlugin& entry, const core::PluginRecord* record) {
    PluginCard card;
    // The card keeps its own copy of the scanned entry. accept_plugin_card approves that copy, so
    // what gets approved is what the card described, even if the page's entries were reloaded
    // while it was open.
    card.entry = entry;
    if (!entry.manifest) return card;
    const auto& m = *entry.manifest;
    card.name = m.name;
    std::vector<std::string> byline;
    if (const std::string author = trimmed(m.meta.author); !author.empty())
        byline.push_back(i18n::tr("workspace-byline-author", {{"author", author}}));
    byline.push_back(i18n::tr("workspace-byline-version", {{"version", m.version}}));
    card.header.push_back(joined(byline, ", "));
    if (const std::string about = trimmed(m.meta.description); !about.empty())
        card.header.push_back(about);

    if (const auto& source = m.capabilities.source) {
        card.body.push_back(i18n::tr("settings-plugins-card-source", {{"label", source->label}}));
        if (source->scrobble) card.body.push_back(i18n::tr("settings-plugins-card-scrobbles"));
        if (source->lyrics) card.body.push_back(i18n::tr("settings-plugins-card-lyrics"));
        if (source->favourites) card.body.push_back(i18n::tr("settings-plugins-card-favourites"));
        if (!source->actions.empty()) {
            std::vector<std::string> labels;
            for (const auto& a : source->actions) labels.push_back(a.label);
            card.body.push_back(
                i18n::tr("settings-plugins-card-actions", {{"actions", joined(labels, ", ")}}));
        }
    }
    for (const auto& [program, found] : entry.program_checks)
        card.body.push_back(i18n::tr(found ? "settings-plugins-card-program-found"
                                           : "settings-plugins-card-program-missing",
                                     {{"program", program}}));
    // Without an earlier approved manifest there is nothing to compare, and the card says neither
    // changed nor unchanged.
    if (record && !record->approved_manifest.is_null()) {
        // An entry without manifest JSON is compared as null.
        const auto changes = services::plugins::manifest_changes(
            record->approved_manifest, entry.manifest_json.value_or(Json()));
        if (changes.empty()) {
            card.body.push_back(i18n::tr("settings-plugins-card-unchanged"));
        } else {
            card.body.push_back(i18n::tr("settings-plugins-card-changed"));
            for (const auto& c : changes) card.body.push_back(change_text(c));
        }
    }
    return card;
}

}  // namespace zyv::settings_window
