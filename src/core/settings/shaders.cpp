/*
 * Converts shader, signal and route settings to and from JSON. Source is a tagged union with a
 * hand-written codec: its kind is settled first and then decides which further keys apply. Reading
 * and the schema share one list of keys per kind, while writing spells the keys out itself, so the
 * two must agree. The remaining records only hand out tables that pair a JSON key with a member; a
 * table is built on its first use and shared afterwards.
 */
#include "core/settings/shaders.h"

namespace zyv::core {

namespace {

// The position of a name is the numeric value of its Source::Kind, and both directions rely on it:
// read_kind casts the index it finds, and write indexes with the enum. "trigger" at index 3 is
// Kind::trigger. A new kind needs its name here at the same position as in the enum, or stored
// signals change meaning.
const std::vector<std::string_view>& source_kinds() {
    static const std::vector<std::string_view> names = {"band", "level", "onset", "trigger",
                                                        "aggregate"};
    return names;
}

// Serves only the message about a short array; the stored tag comes from source_kinds.
std::string_view variant_title(Source::Kind k) {
    switch (k) {
        case Source::Kind::band: return "Band";
        case Source::Kind::level: return "Level";
        case Source::Kind::onset: return "Onset";
        case Source::Kind::trigger: return "Trigger";
        case Source::Kind::aggregate: return "Aggregate";
    }
    // Reached only by a value outside the enumerators, since each named kind returns from the
    // switch.
    return "Band";
}

// The order is the slot order: both readers and read_variant_value take index 0 for `lo` or `of`
// and index 1 for `hi` or `rate`. The tag is not listed, so a level has an empty list and needs
// nothing beyond its kind.
std::vector<std::string_view> variant_keys(Source::Kind k) {
    if (k == Source::Kind::level) return {};
    if (k == Source::Kind::aggregate) return {"of", "rate"};
    return {"lo", "hi"};
}

// Compares whole names with exact case: "onset" gives index 2 and so Kind::onset, while "Onset"
// ends in the unknown-variant error.
base::Result<Source::Kind> read_kind(JsonIn in) {
    if (in.kind() != JsonIn::Kind::String) return base::fail(in.invalid_type("variant identifier"));
    const auto& names = source_kinds();
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k] == in.as_string()) return static_cast<Source::Kind>(k);
    }
    return base::fail(in.error(unknown_variant_message(in.as_string(), names)));
}

// Needs out.kind set beforehand, because the kind decides both the member and the number type:
// slot 0 is an unsigned integer for an aggregate but a float for a band. The member is assigned
// only once its value has decoded. Any slot other than 0 lands in the second member.
base::Result<> read_variant_value(Source& out, std::size_t slot, JsonIn in) {
    if (out.kind == Source::Kind::aggregate) {
        if (slot == 0) {
            auto v = Codec<std::uint64_t>::read(in);
            if (!v) return base::fail(v.error());
            out.of = *v;
        } else {
            auto v = Codec<float>::read(in);
            if (!v) return base::fail(v.error());
            out.rate = *v;
        }
        return {};
    }
    auto v = Codec<float>::read(in);
    if (!v) return base::fail(v.error());
    (slot == 0 ? out.lo : out.hi) = *v;
    return {};
}

}  // namespace

// Accepts an object with named keys or an array in slot order. Members the kind does not use keep
// their initializers, so a level comes back with lo 30 and hi 120, and the defaulted equality
// still compares them.
base::Result<Source> Codec<Source>::read(JsonIn in) {
    Source out;
    if (in.kind() == JsonIn::Kind::Object) {
        // The tag gets a pass of its own because keys may come in any order: in {"lo": 40, "kind":
        // "band", "hi": 90} it is not known what `lo` belongs to until `kind` is read. The loop
        // does not stop at the first match, so that a second `kind` is caught.
        std::optional<std::size_t> tag;
        for (std::size_t m = 0; m < in.size(); ++m) {
            if (in.key(m) != "kind") continue;
            if (tag) return base::fail(in.error_at_key(m, "duplicate field `kind`"));
            tag = m;
        }
        if (!tag) return base::fail(in.error("missing field `kind`"));
        auto kind = read_kind(in.item(*tag));
        if (!kind) return base::fail(kind.error());
        out.kind = *kind;
        auto keys = variant_keys(out.kind);
        std::vector<bool> seen(keys.size(), false);
        // Keys outside the kind's list are passed over without an error, such as `kind` itself or
        // a `rate` on a band.
        for (std::size_t m = 0; m < in.size(); ++m) {
            for (std::size_t s = 0; s < keys.size(); ++s) {
                if (in.key(m) != keys[s]) continue;
                if (seen[s])
                    return base::fail(
                        in.error_at_key(m, fmt::format("duplicate field `{}`", keys[s])));
                seen[s] = true;
                auto r = read_variant_value(out, s, in.item(m));
                if (!r) return base::fail(r.error());
            }
        }
        // Runs after the values, so a value that fails to decode is reported ahead of a missing
        // key.
        for (std::size_t s = 0; s < keys.size(); ++s) {
            if (!seen[s]) return base::fail(in.error(fmt::format("missing field `{}`", keys[s])));
        }
        return out;
    }
    if (in.kind() == JsonIn::Kind::Array) {
        if (in.size() == 0) return base::fail(in.error("missing field `kind`"));
        auto kind = read_kind(in.item(0));
        if (!kind) return base::fail(kind.error());
        out.kind = *kind;
        auto keys = variant_keys(out.kind);
        // The empty array has already returned, so the subtraction cannot wrap. ["aggregate", 7,
        // 0.5] gives 2 values, of = 7 and rate = 0.5; ["level"] gives 0 and is complete.
        std::size_t given = in.size() - 1;
        if (given > keys.size())
            return base::fail(in.error(fmt::format(
                "invalid length {}, expected {} elements in sequence", given, keys.size())));
        for (std::size_t s = 0; s < given; ++s) {
            auto r = read_variant_value(out, s, in.item(s + 1));
            if (!r) return base::fail(r.error());
        }
        // A short array fails only after the values it does hold have decoded, whereas a long one
        // is refused before any is read. ["band", 40] brings 1 of 2 values and is reported as
        // Source::Band.
        if (given < keys.size())
            return base::fail(in.error(fmt::format(
                "invalid length {}, expected struct variant Source::{} with {} elements", given,
                variant_title(out.kind), keys.size())));
        return out;
    }
    return base::fail(in.invalid_type("internally tagged enum Source"));
}

// Emits just the members the kind uses. Reading requires each key of the kind, so one left out
// here would make the stored source unreadable. Unused members are not preserved: a level whose lo
// was set to 50 reads back with 30.
base::Result<Json> Codec<Source>::write(const Source& v, Sink sink) {
    Json out{{"kind", std::string(source_kinds()[std::size_t(v.kind)])}};
    if (v.kind == Source::Kind::aggregate) {
        out["of"] = v.of;
        out["rate"] = f32_json(v.rate, sink);
    } else if (v.kind != Source::Kind::level) {
        out["lo"] = f32_json(v.lo, sink);
        out["hi"] = f32_json(v.hi, sink);
    }
    return out;
}

// Describes the object form only, not the array form that read also takes.
Json Codec<Source>::schema(SchemaGen& gen) {
    return gen.reference("Source", [](SchemaGen& g) {
        struct Variant {
            Source::Kind kind;
            std::string_view doc;
        };
        // Each row carries its own kind, so row order affects only the order inside `oneOf`. A
        // kind without a row would be absent from the schema although read accepts it.
        static const Variant variants[] = {
            {Source::Kind::band, "Peak magnitude across a band, normalized into the dB window."},
            {Source::Kind::level, "The whole spectrum's peak."},
            {Source::Kind::onset,
             "A pulse when the band jumps past its own recent average: a hit, where Band is a "
             "swell."},
            {Source::Kind::trigger,
             "A pulse when the band crosses the threshold, re-armed once it falls back\nunder. "
             "Fires on a kick over "
             "sustained sub, where Onset arms once and goes quiet."},
            {Source::Kind::aggregate,
             "A running total of another signal, wrapping at 1: a phase a shader reads\nas "
             "music-driven time, keeping "
             "its precision however long the app runs."},
        };
        Json one_of = Json::array();
        for (const auto& v : variants) {
            Json properties = Json::object();
            Json required = Json::array({"kind"});
            for (auto key : variant_keys(v.kind)) {
                // `of` is the one integer key, matching the split by type in read_variant_value.
                properties[std::string(key)] =
                    key == "of" ? Codec<std::uint64_t>::schema(g) : Codec<float>::schema(g);
                required.push_back(std::string(key));
            }
            properties["kind"] = Json{{"type", "string"},
                                      {"const", std::string(source_kinds()[std::size_t(v.kind)])}};
            one_of.push_back(Json{{"type", "object"},
                                  {"properties", std::move(properties)},
                                  {"required", std::move(required)},
                                  {"description", std::string(v.doc)}});
        }
        return Json{{"oneOf", std::move(one_of)}, {"description", "What a signal listens to."}};
    });
}

// The table does not check that `data` is base64; it is handled as plain text.
const Fields<ShaderAsset>& ShaderAsset::fields() {
    using R = ShaderAsset;
    static const Fields<R> f = {
        field("file", &R::file,
              {.doc = "The flat filename the shader declares it under, also used by eject."}),
        field("data", &R::data, {.doc = "The encoded image file in base64."}),
    };
    return f;
}

// A shader with no path and no assets is stored as just its name and source. Repeated names are
// not rejected by this table.
const Fields<NamedShader>& NamedShader::fields() {
    using R = NamedShader;
    static const Fields<R> f = {
        field("name", &R::name, {.doc = "Unique within a pool; the last entry wins on a repeat."}),
        field("source", &R::source,
              {.doc = "The fragment stage: a `fs_user(uv)` definition and whatever it calls."}),
        field("path", &R::path,
              {.omit = Omit::WhenEmpty,
               .doc = "The ejected working copy, for hot reload. None in exported bundles."}),
        field<LenientListCodec<Codec<ShaderAsset>, ShaderAsset>>(
            "assets", &R::assets,
            {.omit = Omit::WhenEmpty, .doc = "The images the source declares with `// @asset`."}),
    };
    return f;
}

// The doc on `from` covers `to` as well. The table does not require from to be below to: 0.8 to
// 0.2 is a valid span that falls as the signal rises.
const Fields<Route>& Route::fields() {
    using R = Route;
    static const Fields<R> f = {
        field("enabled", &R::enabled, {.doc = "Off keeps it in place, tuned, silent."}),
        field("signal", &R::signal, {.doc = "The pool signal this route reads."}),
        field("target", &R::target,
              {.doc = "The parameter this drives, an id the host panel defines."}),
        field("from", &R::from,
              {.doc = "The span, as fractions of the target's range: value at silence, value "
                      "at\nfull signal. "
                      "Inverted modulates downward."}),
        field("to", &R::to),
    };
    return f;
}

// The meaning of `smooth` and `threshold` depends on the source's kind, yet the table holds them
// for each kind alike, so changing a signal's source keeps the numbers but can change what they
// do.
const Fields<Signal>& Signal::fields() {
    using R = Signal;
    static const Fields<R> f = {
        field("id", &R::id),
        field("name", &R::name,
              {.doc = "The user's name for it. Empty uses the label derived from the source."}),
        field("source", &R::source),
        field("smooth", &R::smooth,
              {.doc = "Smoothing, 0 snaps to the music and 1 drifts. On onset and trigger, the "
                      "pulse decay."}),
        field("threshold", &R::threshold,
              {.doc = "The gate, 0 to 1 (0 is off): output under it is nothing, and above "
                      "it\neases in through a "
                      "smoothstep. On a trigger, the fire level instead."}),
        field("reset_on_track", &R::reset_on_track,
              {.doc = "Aggregates only: drain to zero on a track change."}),
    };
    return f;
}

// The flags are always written, while the path, source, name, routes and manual values leave the
// JSON when empty. Unlike a shader's assets, `routes` and `manual` name no lenient list codec.
const Fields<PostShaderConfig>& PostShaderConfig::fields() {
    using R = PostShaderConfig;
    static const Fields<R> f = {
        field("enabled", &R::enabled, {.doc = "Whether the pass runs at all."}),
        field("path", &R::path,
              {.omit = Omit::WhenEmpty, .doc = "The WGSL fragment source file, absolute."}),
        field("source", &R::source,
              {.omit = Omit::WhenEmpty,
               .doc = "The fragment stage inline, so it travels in a bundle. Empty falls back\nto "
                      "reading `path` at "
                      "startup."}),
        field("name", &R::name,
              {.omit = Omit::WhenEmpty,
               .doc = "A pool entry by name, which wins over the inline source. A name "
                      "that\nresolves to nothing runs "
                      "nothing."}),
        field("all_windows", &R::all_windows,
              {.doc = "Whether child windows get the shader too. The confirm dialog stays\nbare "
                      "either way, so a "
                      "hostile shader can't hide the way out."}),
        field("routes", &R::routes,
              {.omit = Omit::WhenEmpty,
               .doc = "Signal routes into the sixteen slots. Empty fills signal i into slot\ni; "
                      "any route replaces "
                      "that fill, so unrouted slots read zero."}),
        field("manual", &R::manual,
              {.omit = Omit::WhenEmpty,
               .doc = "Hand-set slot values, read where nothing is routed. A route on the\nsame "
                      "slot wins."}),
        field("run_when_idle", &R::run_when_idle,
              {.doc = "Keep drawing while the audio is silent. The clock only advances with\nthe "
                      "signal feed either "
                      "way."}),
    };
    return f;
}

// Members are copied by hand, so one added to PostShaderConfig must be added here too, or the copy
// silently keeps its default. The vectors are copied by value, so later edits to either config
// leave the other alone.
PostShaderConfig clone_post_shader_config(const PostShaderConfig& config) {
    PostShaderConfig copy;
    copy.enabled = config.enabled;
    copy.path = config.path;
    copy.source = config.source;
    copy.name = config.name;
    copy.all_windows = config.all_windows;
    copy.routes = config.routes;
    copy.manual = config.manual;
    copy.run_when_idle = config.run_when_idle;
    return copy;
}

}  // namespace zyv::core
