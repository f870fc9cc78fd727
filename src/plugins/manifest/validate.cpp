/*
 * Decides whether a manifest is acceptable and words the refusal when it isn't. read_manifest
 * checks the file's type, size and encoding, then passes the text to validate_manifest, which
 * parses it and checks id, api, panels and source in that order, stopping at the first failure.
 * panel_fault and action_fault return the tail of a sentence, empty for a pass, and their callers
 * put the file name and the quoted panel name or action id in front.
 */
#include "plugins/manifest/validate.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

#include <fmt/format.h>

#include "core/json/json_in.h"
#include "plugins/wire/text_rules.h"

namespace zyv::plugins {

namespace {

// Both ends of the range are inclusive, so with these values api 1 passes while 0 and 2 are
// refused.
constexpr std::uint32_t kApiLowest = 1;
constexpr std::uint32_t kApiHighest = 1;
constexpr std::size_t kMaxActions = 16;

// Accepts 2 to 64 bytes of lowercase ASCII letters, digits and hyphens, not starting with a
// hyphen: "a-1" passes, "a" and "-ab" don't. Bytes of a multi-byte UTF-8 character fall outside
// the ranges and fail.
bool valid_plugin_id(std::string_view id) {
    if (id.size() < 2 || id.size() > 64) return false;
    auto lower_or_digit = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    if (!lower_or_digit(id[0])) return false;
    for (char c : id.substr(1))
        if (!lower_or_digit(c) && c != '-') return false;
    return true;
}

// Looser than a plugin id: one byte is enough, and "_" or "-" may come first. "!" isn't in the
// set, so "!!x" still fails after action_fault has removed one "!".
bool valid_flag_name(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// The reason a declared panel is refused, or empty when it passes.
std::string panel_fault(const DeclaredPanel& panel, const std::string& source_key) {
    const core::Json& preset = panel.preset;
    auto name = panel_name(panel);
    // panel_name gives a value only for an object preset, so past this point the lookups below can
    // rely on preset being an object.
    if (!name || name->empty()) return "has no panel_name";
    if (auto it = preset.find("children"); it != preset.end()) {
        // An empty "children" array is accepted; null or an object under that key is not.
        if (!it->is_array() || !it->empty()) return "has children; a declared panel is a single panel";
    }
    auto info = preset.find("info");
    // The order of these tests counts: the type is settled before the members are looked at.
    // {"panel": {}} passes, and {"panel": {}, "x": 1} fails on its size.
    if (info == preset.end() || !info->is_object() || info->size() != 1 || !info->contains("panel") ||
        !(*info)["panel"].is_object())
        return "needs info as { \"panel\": { ... } }";
    // Just this panel name is tied to a source. For a plugin with id "abc" the inner "source" has
    // to be the string "plugin:abc".
    if (*name == "source browser") {
        const core::Json& inner = (*info)["panel"];
        auto src = inner.find("source");
        if (src == inner.end() || !src->is_string() || src->get_ref<const std::string&>() != source_key)
            return fmt::format("has to name its own source, {}", source_key);
    }
    return {};
}

std::string action_fault(const ActionDecl& action) {
    if (is_blank(action.label)) return "has no label";
    if (action.on.empty()) return "is offered nowhere; `on` is empty";
    if (!action.when.empty()) {
        std::string_view flag = action.when;
        // A `when` of "!" alone leaves an empty name here, which valid_flag_name refuses.
        if (flag.front() == '!') flag.remove_prefix(1);
        if (!valid_flag_name(flag)) return "has a `when` that isn't a flag name or one negated with `!`";
    }
    const core::Json& params = action.params;
    if (!params.is_null()) {
        bool ok = params.is_object();
        if (ok) {
            auto props = params.find("properties");
            // A schema object without "properties" passes; one whose "properties" is an array or
            // null doesn't.
            ok = props == params.end() || props->is_object();
        }
        if (!ok) return "has params that aren't a JSON Schema object";
    }
    return {};
}

base::Result<> check_source(const SourceCap& source) {
    // Exactly 16 actions are still accepted; the 17th is what fails.
    if (source.actions.size() > kMaxActions) return base::fail(fmt::format("{}: more than {} actions", kManifestFile, kMaxActions));
    // The set holds views into the actions' own ids, which works because the source is const and
    // outlives it.
    std::set<std::string_view> ids;
    for (const auto& action : source.actions) {
        if (action.id.empty() || action.id.size() > 64)
            return base::fail(fmt::format("{}: an action's id is empty or over 64 bytes", kManifestFile));
        std::string fault;
        // A failed insert means an earlier action has the same id. For ids a, b, a the third
        // action is reported as the duplicate, and its other rules aren't looked at.
        if (!ids.insert(action.id).second) {
            fault = "is declared twice";
        } else {
            fault = action_fault(action);
        }
        if (!fault.empty()) return base::fail(fmt::format("{}: action {} {}", kManifestFile, quoted_literal(action.id), fault));
    }
    if (!source.favourites) return {};
    // Ids are known to be unique by now, so at most one action can match. An action offered on
    // "node" alone doesn't count.
    auto on_tracks = [&](const std::string& id) {
        for (const auto& a : source.actions)
            if (a.id == id && action_applies_to(a, "track")) return true;
        return false;
    };
    // `add` is tested first, so when both names are wrong the message is about that one.
    for (const std::string* id : {&source.favourites->add, &source.favourites->remove}) {
        if (!on_tracks(*id))
            return base::fail(
                fmt::format("{}: favourites names {}, which isn't an action on tracks", kManifestFile, quoted_literal(*id)));
    }
    if (source.favourites->add == source.favourites->remove)
        return base::fail(fmt::format("{}: favourites adds and removes with one action", kManifestFile));
    return {};
}

}  // namespace

base::Result<Manifest> validate_manifest(std::string_view text) {
    auto parsed = parse_manifest_text(text);
    if (!parsed) return base::fail(fmt::format("{}: {}", kManifestFile, parsed.error().message));
    Manifest& m = *parsed;
    if (!valid_plugin_id(m.id)) return base::fail(fmt::format("{}: id {} is not a valid plugin id", kManifestFile, quoted_literal(m.id)));
    if (m.api < kApiLowest || m.api > kApiHighest)
        return base::fail(fmt::format("{}: api {} is outside what this zyv supports ({}..={})", kManifestFile, m.api,
                                      kApiLowest, kApiHighest));
    // Built after the id check, so the key contains an accepted id.
    const std::string source_key = "plugin:" + m.id;
    std::set<std::string_view> names;
    for (const auto& panel : m.capabilities.panels) {
        if (is_blank(panel.name)) return base::fail(fmt::format("{}: a declared panel has no name", kManifestFile));
        std::string fault;
        if (!names.insert(panel.name).second) {
            fault = "is declared twice";
        } else {
            fault = panel_fault(panel, source_key);
        }
        if (!fault.empty()) return base::fail(fmt::format("{}: panel {} {}", kManifestFile, quoted_literal(panel.name), fault));
    }
    if (m.capabilities.source) {
        auto ok = check_source(*m.capabilities.source);
        // check_source has already put the file name in front, so its error is passed on as it is,
        // unlike the parse error above.
        if (!ok) return base::fail(ok.error());
    }
    return std::move(*parsed);
}

base::Result<Manifest> read_manifest(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kManifestFile;
    struct stat st {};
    // lstat describes a symbolic link itself, so a link ends in the "not a plain file" message
    // below. A FIFO found here is refused too, before an open that could block on it.
    if (::lstat(file.c_str(), &st) != 0)
        return base::fail(fmt::format("{}: {}", kManifestFile, std::strerror(errno)));
    if (!S_ISREG(st.st_mode)) return base::fail(fmt::format("{} is not a plain file", kManifestFile));
    if (std::uintmax_t(st.st_size) > kManifestMaxBytes)
        return base::fail(fmt::format("{} is larger than {} bytes", kManifestFile, kManifestMaxBytes));
    std::ifstream in(file, std::ios::binary);
    if (!in) return base::fail(fmt::format("{}: {}", kManifestFile, std::strerror(errno)));
    // Read at most one byte past the limit, so a file that grew after the
    // size check cannot make the read unbounded.
    std::string text(kManifestMaxBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    // Asking for more than the file holds sets the stream's fail state, which is expected here.
    // gcount gives the bytes that arrived, and cutting to it keeps the padding zeros away from the
    // parser.
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kManifestMaxBytes)
        return base::fail(fmt::format("{} is larger than {} bytes", kManifestFile, kManifestMaxBytes));
    if (!core::is_valid_utf8(text))
        return base::fail(fmt::format("{}: stream did not contain valid UTF-8", kManifestFile));
    return validate_manifest(text);
}

}  // namespace zyv::plugins
