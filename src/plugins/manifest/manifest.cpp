/*
 * Turns manifest text into a Manifest record and answers small questions about a finished one. The
 * record types hand out static tables that pair JSON names with members and mark the required
 * ones; parse_manifest_text builds a JSON tree and has read_strict_record fill the record by those
 * tables. The entry member goes through EntryCodec instead, because its JSON shape depends on
 * which variant it holds. The helpers at the end keep no state and work on records that are
 * already read.
 */
#include "plugins/manifest/manifest.h"

#include "core/json/text_tree.h"
#include "plugins/wire/strict_record.h"

namespace zyv::plugins {

using core::field;
using core::Fields;
using core::JsonIn;

namespace {

// The JSON form is an object with one member whose key picks the variant, such as {"native":
// {"linux-x86_64": "bin/tool"}}. write produces the same shape that read accepts.
struct EntryCodec {
    static base::Result<EntryPoint> read(JsonIn in) {
        static const std::vector<std::string_view> kVariants = {"script", "native"};
        // A bare string is refused whatever it says; the branch just picks the better message.
        // "script" is a known name without its body, so it gets the type error, while "python"
        // gets the unknown variant error.
        if (in.kind() == JsonIn::Kind::String) {
            const std::string& name = in.as_string();
            if (name != "script" && name != "native")
                return base::fail(in.error(core::unknown_variant_message(name, kVariants)));
            return base::fail(in.error("invalid type: unit variant, expected newtype variant"));
        }
        // Both {} and an object holding "script" and "native" together stop here, so key(0) and
        // item(0) below refer to the sole member.
        if (in.kind() != JsonIn::Kind::Object || in.size() != 1) return base::fail(in.error("expected value"));
        const std::string& name = in.key(0);
        if (name == "script") {
            auto script = read_strict_record<Script>(in.item(0));
            if (!script) return base::fail(script.error());
            return EntryPoint{std::move(*script)};
        }
        if (name == "native") {
            // Platform keys are free text, so the builds are read as a plain map rather than
            // against a table of fields.
            auto builds = core::Codec<NativeBuilds>::read(in.item(0));
            if (!builds) return base::fail(builds.error());
            return EntryPoint{std::move(*builds)};
        }
        // The error is placed at the key, since the key is what's wrong here and not the value
        // under it.
        return base::fail(in.error_at_key(0, core::unknown_variant_message(name, kVariants)));
    }
    static base::Result<core::Json> write(const EntryPoint& e, core::Sink sink) {
        if (const auto* s = std::get_if<Script>(&e.how)) {
            auto v = core::write_record(*s, sink);
            if (!v) return v;
            return core::Json{{"script", std::move(*v)}};
        }
        // Starting from an object keeps an empty set of builds as {} instead of null.
        core::Json map = core::Json::object();
        for (const auto& [k, v] : std::get<NativeBuilds>(e.how)) map[k] = v;
        return core::Json{{"native", std::move(map)}};
    }
};

}  // namespace

const Fields<Script>& Script::fields() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The language makes this first initialisation thread-safe; the other tables rely
    // on the same.
    static const Fields<Script> f = {
        field("path", &Script::path, required_member<Script>()),
        field("interpreter", &Script::interpreter, required_member<Script>())};
    return f;
}

const Fields<Meta>& Meta::fields() {
    static const Fields<Meta> f = {field("author", &Meta::author), field("description", &Meta::description),
                                   field("website", &Meta::website), field("version", &Meta::version),
                                   field("license", &Meta::license)};
    return f;
}

const Fields<ActionDecl>& ActionDecl::fields() {
    // Just id and label are marked required. An action without `on` can therefore get through the
    // reading, but action_fault refuses it later because the list is empty.
    static const Fields<ActionDecl> f = {
        field("id", &ActionDecl::id, required_member<ActionDecl>()),
        field("label", &ActionDecl::label, required_member<ActionDecl>()),
        field("on", &ActionDecl::on),
        field("params", &ActionDecl::params),
        field("icon", &ActionDecl::icon),
        field("when", &ActionDecl::when)};
    return f;
}

const Fields<FavouritesDecl>& FavouritesDecl::fields() {
    // Both names are required, so a source can leave out favourites altogether but can't declare
    // half of the pair.
    static const Fields<FavouritesDecl> f = {
        field("add", &FavouritesDecl::add, required_member<FavouritesDecl>()),
        field("remove", &FavouritesDecl::remove, required_member<FavouritesDecl>())};
    return f;
}

const Fields<SourceCap>& SourceCap::fields() {
    static const Fields<SourceCap> f = {
        field("label", &SourceCap::label, required_member<SourceCap>()),
        field("scrobble", &SourceCap::scrobble),
        field("icon", &SourceCap::icon),
        field("radio", &SourceCap::radio),
        field("links", &SourceCap::links),
        field("lyrics", &SourceCap::lyrics),
        field("actions", &SourceCap::actions),
        field("favourites", &SourceCap::favourites)};
    return f;
}

const Fields<DeclaredPanel>& DeclaredPanel::fields() {
    static const Fields<DeclaredPanel> f = {
        field("name", &DeclaredPanel::name, required_member<DeclaredPanel>()),
        field("preset", &DeclaredPanel::preset, required_member<DeclaredPanel>())};
    return f;
}

const Fields<Capabilities>& Capabilities::fields() {
    static const Fields<Capabilities> f = {field("source", &Capabilities::source),
                                           field("panels", &Capabilities::panels)};
    return f;
}

const Fields<Manifest>& Manifest::fields() {
    // EntryPoint has no table of its own, so the entry member names its codec explicitly.
    static const Fields<Manifest> f = {
        field("id", &Manifest::id, required_member<Manifest>()),
        field("name", &Manifest::name, required_member<Manifest>()),
        field("version", &Manifest::version, required_member<Manifest>()),
        field("api", &Manifest::api, required_member<Manifest>()),
        field<EntryCodec>("entry", &Manifest::entry, required_member<Manifest>()),
        field("meta", &Manifest::meta),
        field("capabilities", &Manifest::capabilities),
        field("programs", &Manifest::programs),
        field("config_schema", &Manifest::config_schema)};
    return f;
}

base::Result<Manifest> parse_manifest_text(std::string_view text) {
    auto tree = core::parse_text_tree(text);
    if (!tree) return base::fail(tree.error());
    return read_strict_record<Manifest>(JsonIn(*tree));
}

// With `when` as "!liked", the flags {"liked"} give false and an empty list gives true. With
// "liked" those two answers swap. A null list is different from an empty one: it gives true in
// both cases.
bool action_when_holds(const ActionDecl& action, const std::vector<std::string>* flags) {
    if (flags == nullptr) return true;
    if (action.when.empty()) return true;
    auto holds = [&](std::string_view name) {
        for (const auto& f : *flags)
            if (f == name) return true;
        return false;
    };
    if (action.when.front() == '!') {
        if (flags->empty()) return true;
        // The view skips the "!" so that the bare flag name is compared.
        return !holds(std::string_view(action.when).substr(1));
    }
    if (flags->empty()) return false;
    return holds(action.when);
}

bool action_applies_to(const ActionDecl& action, std::string_view place) {
    for (const auto& p : action.on)
        if (p == place) return true;
    return false;
}

std::vector<std::pair<std::string, core::Json>> config_schema_properties(const Manifest& manifest) {
    return config_schema_properties(manifest.config_schema);
}

// The pairs hold copies, so the result may outlive the schema. {"properties": {"a": {}}} gives one
// pair, while a "properties" that is an array gives none.
std::vector<std::pair<std::string, core::Json>> config_schema_properties(const core::Json& schema) {
    std::vector<std::pair<std::string, core::Json>> out;
    if (!schema.is_object()) return out;
    auto it = schema.find("properties");
    if (it == schema.end() || !it->is_object()) return out;
    for (auto m = it->begin(); m != it->end(); ++m) out.emplace_back(m.key(), m.value());
    return out;
}

// The returned view points into panel.preset, so it's good only while the panel lives and its
// preset is unchanged. An empty string comes back as an empty view, not as nullopt, and callers
// have to test for both.
std::optional<std::string_view> panel_name(const DeclaredPanel& panel) {
    if (!panel.preset.is_object()) return std::nullopt;
    auto it = panel.preset.find("panel_name");
    if (it == panel.preset.end() || !it->is_string()) return std::nullopt;
    // Taking a reference matters: a view of a copied string would dangle as soon as the function
    // returned.
    return std::string_view(it->get_ref<const std::string&>());
}

}  // namespace zyv::plugins
