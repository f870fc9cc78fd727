#pragma once
// The codec mechanism of every state-file record.
//
// A value type T is read and written by a codec class C (Codec<T> unless a
// field names another) with
//   static base::Result<T> read(JsonIn in);
//   static base::Result<Json> write(const T& value, Sink sink);
//   static Json schema(SchemaGen& gen);            (optional)
//
// A record R declares `static constexpr std::string_view kName`, optionally
// `kDoc` and `static R read_base()` (the value a reader starts from; R{} when
// absent), and `static const Fields<R>& fields()`: its one field table, in
// declaration order, which is also the order of writing and of the array form.
// Reading (object and array forms, from a tree or from text), writing and the
// schema all come from that table.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "base/result.h"
#include "core/json/json.h"
#include "core/json/json_in.h"
#include "core/json/lenient.h"
#include "core/json/saved_enum.h"
#include "core/json/schema_gen.h"

namespace zyv::core {

template <class T, class Enable = void>
struct Codec;

template <class C>
concept HasSchema = requires(SchemaGen& g) {
    { C::schema(g) } -> std::same_as<Json>;
};

template <class C>
Json schema_of(SchemaGen& gen) {
    if constexpr (HasSchema<C>) {
        return C::schema(gen);
    } else {
        return Json(true);
    }
}

// ---------------------------------------------------------------- scalars

template <>
struct Codec<bool> {
    static base::Result<bool> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Bool) return base::fail(in.invalid_type("a boolean"));
        return in.as_bool();
    }
    static base::Result<Json> write(bool v, Sink) { return Json(v); }
    static Json schema(SchemaGen&) { return Json{{"type", "boolean"}}; }
};

/// Unsigned integers; `Name` is the type text errors name ("u32", "usize").
template <class T, const char* Name>
struct UnsignedCodec {
    static base::Result<T> read(JsonIn in) {
        switch (in.kind()) {
            case JsonIn::Kind::Unsigned:
                if (in.as_unsigned() > std::numeric_limits<T>::max())
                    return base::fail(in.invalid_value(Name));
                return static_cast<T>(in.as_unsigned());
            case JsonIn::Kind::Signed: return base::fail(in.invalid_value(Name));
            default: return base::fail(in.invalid_type(Name));
        }
    }
    static base::Result<Json> write(T v, Sink) { return Json(static_cast<std::uint64_t>(v)); }
    static Json schema(SchemaGen&) {
        std::string_view n(Name);
        Json s{
            {"type", "integer"}, {"format", fmt::format("uint{}", sizeof(T) * 8)}, {"minimum", 0}};
        if (n == "u8") s["maximum"] = 255;
        return s;
    }
};

inline constexpr char kU8[] = "u8";
inline constexpr char kU16[] = "u16";
inline constexpr char kU32[] = "u32";
inline constexpr char kU64[] = "u64";
inline constexpr char kUsize[] = "usize";

template <>
struct Codec<std::uint8_t> : UnsignedCodec<std::uint8_t, kU8> {};
template <>
struct Codec<std::uint16_t> : UnsignedCodec<std::uint16_t, kU16> {};
template <>
struct Codec<std::uint32_t> : UnsignedCodec<std::uint32_t, kU32> {};
template <>
struct Codec<std::uint64_t> : UnsignedCodec<std::uint64_t, kU64> {};
/// An unsigned size field whose errors name "usize".
using UsizeCodec = UnsignedCodec<std::uint64_t, kUsize>;

template <>
struct Codec<std::int64_t> {
    static base::Result<std::int64_t> read(JsonIn in) {
        switch (in.kind()) {
            case JsonIn::Kind::Unsigned:
                if (in.as_unsigned() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                    return base::fail(in.invalid_value("i64"));
                return static_cast<std::int64_t>(in.as_unsigned());
            case JsonIn::Kind::Signed: return in.as_signed();
            default: return base::fail(in.invalid_type("i64"));
        }
    }
    static base::Result<Json> write(std::int64_t v, Sink) { return Json(v); }
    static Json schema(SchemaGen&) { return Json{{"type", "integer"}, {"format", "int64"}}; }
};

/// The JSON number a sink holds for a 32-bit float: the double of its
/// shortest digits, so 320.51 stays 320.51 wherever the tree is written
/// (not 320.510009765625) and still reads back as the same float; `null`
/// when not finite.
inline Json f32_json(float v, Sink) {
    if (!std::isfinite(v)) return Json(nullptr);
    return Json(f32_text_value(v));
}

template <>
struct Codec<float> {
    static base::Result<float> read(JsonIn in) {
        auto k = in.kind();
        if (k != JsonIn::Kind::Unsigned && k != JsonIn::Kind::Signed && k != JsonIn::Kind::Float)
            return base::fail(in.invalid_type("f32"));
        // A number beyond the 32-bit range would become an infinity, which the
        // writer can only put out as null and no reader accepts: keep the
        // nearest finite value instead.
        constexpr double kMax = std::numeric_limits<float>::max();
        double d = in.as_double();
        if (d > kMax) d = kMax;
        if (d < -kMax) d = -kMax;
        return static_cast<float>(d);
    }
    static base::Result<Json> write(float v, Sink sink) { return f32_json(v, sink); }
    static Json schema(SchemaGen&) { return Json{{"type", "number"}, {"format", "float"}}; }
};

template <>
struct Codec<double> {
    static base::Result<double> read(JsonIn in) {
        auto k = in.kind();
        if (k != JsonIn::Kind::Unsigned && k != JsonIn::Kind::Signed && k != JsonIn::Kind::Float)
            return base::fail(in.invalid_type("f64"));
        return in.as_double();
    }
    static base::Result<Json> write(double v, Sink) {
        if (!std::isfinite(v)) return Json(nullptr);
        return Json(v);
    }
    static Json schema(SchemaGen&) { return Json{{"type", "number"}, {"format", "double"}}; }
};

template <>
struct Codec<std::string> {
    static base::Result<std::string> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::String) return base::fail(in.invalid_type("a string"));
        return in.as_string();
    }
    static base::Result<Json> write(const std::string& v, Sink) { return Json(v); }
    static Json schema(SchemaGen&) { return Json{{"type", "string"}}; }
};

inline constexpr std::string_view kBadPathText = "path contains invalid UTF-8 characters";

template <>
struct Codec<std::filesystem::path> {
    static base::Result<std::filesystem::path> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::String) return base::fail(in.invalid_type("path string"));
        return std::filesystem::path(in.as_string());
    }
    static base::Result<Json> write(const std::filesystem::path& v, Sink) {
        const std::string& s = v.native();
        if (!is_valid_utf8(s)) return base::fail(std::string(kBadPathText));
        return Json(s);
    }
    static Json schema(SchemaGen&) { return Json{{"type", "string"}}; }
};

/// A raw JSON value, kept exactly as read.
template <>
struct Codec<Json> {
    static base::Result<Json> read(JsonIn in) { return in.to_json(); }
    static base::Result<Json> write(const Json& v, Sink) { return v; }
};

// ------------------------------------------------------------- containers

template <class C, class T>
struct OptionalCodec {
    using Inner = C;  // the codec of the value inside
    using Value = T;
    static base::Result<std::optional<T>> read(JsonIn in) {
        if (in.kind() == JsonIn::Kind::Null) return std::optional<T>();
        auto v = C::read(in);
        if (!v) return base::fail(v.error());
        return std::optional<T>(std::move(*v));
    }
    static base::Result<Json> write(const std::optional<T>& v, Sink sink) {
        if (!v) return Json(nullptr);
        return C::write(*v, sink);
    }
    static Json schema(SchemaGen& gen) { return nullable_schema(schema_of<C>(gen)); }
};

template <class T>
struct Codec<std::optional<T>> : OptionalCodec<Codec<T>, T> {};

template <class C, class T>
struct ListCodec {
    static base::Result<std::vector<T>> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Array) return base::fail(in.invalid_type("a sequence"));
        std::vector<T> out;
        out.reserve(in.size());
        for (std::size_t k = 0; k < in.size(); ++k) {
            auto v = C::read(in.item(k));
            if (!v) return base::fail(v.error());
            out.push_back(std::move(*v));
        }
        return out;
    }
    static base::Result<Json> write(const std::vector<T>& v, Sink sink) {
        Json out = Json::array();
        for (const auto& e : v) {
            auto j = C::write(e, sink);
            if (!j) return base::fail(j.error());
            out.push_back(std::move(*j));
        }
        return out;
    }
    static Json schema(SchemaGen& gen) {
        return Json{{"type", "array"}, {"items", schema_of<C>(gen)}};
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<Codec<T>, T> {};

/// A list whose elements are decoded one by one; an element that does not
/// decode is dropped with the lenient warning. The value itself must be an
/// array.
template <class C, class T>
struct LenientListCodec : ListCodec<C, T> {
    static base::Result<std::vector<T>> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Array) return base::fail(in.invalid_type("a sequence"));
        std::vector<T> out;
        for (std::size_t k = 0; k < in.size(); ++k) {
            Json element = in.item(k).to_json();
            auto v = C::read(JsonIn(element, in.dialect()));
            if (v) {
                out.push_back(std::move(*v));
            } else {
                warn_dropped(v.error());
            }
        }
        return out;
    }
};

/// A map from text, held sorted by key (ascending byte order); a repeated key
/// keeps its later value.
template <class C, class T>
struct MapCodec {
    static base::Result<std::map<std::string, T>> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Object) return base::fail(in.invalid_type("a map"));
        std::map<std::string, T> out;
        for (std::size_t k = 0; k < in.size(); ++k) {
            auto v = C::read(in.item(k));
            if (!v) return base::fail(v.error());
            out.insert_or_assign(in.key(k), std::move(*v));
        }
        return out;
    }
    static base::Result<Json> write(const std::map<std::string, T>& v, Sink sink) {
        Json out = Json::object();
        for (const auto& [key, value] : v) {
            auto j = C::write(value, sink);
            if (!j) return base::fail(j.error());
            out[key] = std::move(*j);
        }
        return out;
    }
    static Json schema(SchemaGen& gen) {
        return Json{{"type", "object"}, {"additionalProperties", schema_of<C>(gen)}};
    }
};

template <class T>
struct Codec<std::map<std::string, T>> : MapCodec<Codec<T>, T> {};

/// A map whose values are decoded one by one, in ascending key order; an
/// entry that does not decode is dropped with the lenient warning.
template <class C, class T>
struct LenientMapCodec : MapCodec<C, T> {
    static base::Result<std::map<std::string, T>> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Object) return base::fail(in.invalid_type("a map"));
        std::map<std::string, Json> raw;
        for (std::size_t k = 0; k < in.size(); ++k)
            raw.insert_or_assign(in.key(k), in.item(k).to_json());
        std::map<std::string, T> out;
        for (const auto& [key, value] : raw) {
            auto v = C::read(JsonIn(value, in.dialect()));
            if (v) {
                out.emplace(key, std::move(*v));
            } else {
                warn_dropped(v.error());
            }
        }
        return out;
    }
};

template <>
struct Codec<std::set<std::string>> {
    static base::Result<std::set<std::string>> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Array) return base::fail(in.invalid_type("a sequence"));
        std::set<std::string> out;
        for (std::size_t k = 0; k < in.size(); ++k) {
            auto v = Codec<std::string>::read(in.item(k));
            if (!v) return base::fail(v.error());
            out.insert(std::move(*v));
        }
        return out;
    }
    static base::Result<Json> write(const std::set<std::string>& v, Sink) {
        Json out = Json::array();
        for (const auto& e : v) out.push_back(e);
        return out;
    }
    static Json schema(SchemaGen&) {
        return Json{{"type", "array"}, {"items", {{"type", "string"}}}};
    }
};

/// A slot number and its value, stored as a two-element array.
using SlotValue = std::pair<std::uint8_t, float>;

template <>
struct Codec<SlotValue> {
    static base::Result<SlotValue> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Array)
            return base::fail(in.invalid_type("a tuple of size 2"));
        if (in.size() != 2) {
            if (in.from_text() && in.size() > 2)
                return base::fail(in.error_at_item_start(2, "trailing characters"));
            return base::fail(
                in.error(fmt::format("invalid length {}, expected a tuple of size 2", in.size())));
        }
        auto slot = Codec<std::uint8_t>::read(in.item(0));
        if (!slot) return base::fail(slot.error());
        auto value = Codec<float>::read(in.item(1));
        if (!value) return base::fail(value.error());
        return SlotValue{*slot, *value};
    }
    static base::Result<Json> write(const SlotValue& v, Sink sink) {
        return Json::array({Json(std::uint64_t(v.first)), f32_json(v.second, sink)});
    }
    static Json schema(SchemaGen& gen) {
        return Json{{"type", "array"},
                    {"prefixItems",
                     Json::array({Codec<std::uint8_t>::schema(gen), Codec<float>::schema(gen)})},
                    {"minItems", 2},
                    {"maxItems", 2}};
    }
};

// ----------------------------------------------------------- enumerations

template <class E>
concept DocumentedEnum = SavedEnum<E> && requires(E e) {
    { enum_doc(e) } -> std::convertible_to<std::string_view>;
};
template <class E>
concept VariantDocumentedEnum = SavedEnum<E> && requires(E e) {
    { enum_variant_docs(e) } -> std::same_as<const std::vector<std::string_view>&>;
};

/// Matches a variant name byte for byte.
template <SavedEnum E>
std::optional<E> enum_from_text(std::string_view text) {
    const auto& names = enum_names(E{});
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k] == text) return static_cast<E>(k);
    }
    return std::nullopt;
}

template <SavedEnum E>
struct Codec<E> {
    static base::Result<E> read(JsonIn in) {
        const auto& names = enum_names(E{});
        switch (in.kind()) {
            case JsonIn::Kind::String: {
                if (auto v = enum_from_text<E>(in.as_string())) return *v;
                return base::fail(in.error(unknown_variant_message(in.as_string(), names)));
            }
            case JsonIn::Kind::Object:
                if (in.size() == 1) {
                    auto v = enum_from_text<E>(in.key(0));
                    if (!v)
                        return base::fail(
                            in.error_at_key(0, unknown_variant_message(in.key(0), names)));
                    if (in.item(0).kind() != JsonIn::Kind::Null)
                        return base::fail(in.item(0).invalid_type("unit"));
                    return *v;
                }
                return base::fail(in.error("invalid value: map, expected map with a single key"));
            default: return base::fail(in.invalid_type("string or map"));
        }
    }
    static base::Result<Json> write(E v, Sink) { return Json(std::string(enum_text(v))); }
    static Json schema(SchemaGen& gen) {
        return gen.reference(enum_type_name(E{}), [](SchemaGen&) {
            const auto& names = enum_names(E{});
            Json s = Json::object();
            if constexpr (VariantDocumentedEnum<E>) {
                const auto& docs = enum_variant_docs(E{});
                Json variants = Json::array();
                for (std::size_t k = 0; k < names.size(); ++k) {
                    Json v{{"type", "string"}, {"const", std::string(names[k])}};
                    schema_set_text(v, "description", docs[k]);
                    variants.push_back(std::move(v));
                }
                s["oneOf"] = std::move(variants);
            } else {
                s["type"] = "string";
                Json list = Json::array();
                for (auto n : names) list.push_back(std::string(n));
                s["enum"] = std::move(list);
            }
            if constexpr (DocumentedEnum<E>) schema_set_text(s, "description", enum_doc(E{}));
            return s;
        });
    }
};

// ------------------------------------------------- lenient field decoding

/// `value` decoded as T, or none after the lenient warning.
template <class T, class C = Codec<T>>
std::optional<T> lenient_parse(const Json& value, Dialect dialect = Dialect::State) {
    auto v = C::read(JsonIn(value, dialect));
    if (v) return std::move(*v);
    warn_dropped(v.error());
    return std::nullopt;
}

/// A plain field read leniently: its value taken whole, whatever it holds,
/// then decoded as T; `fallback` (the field's default) when that fails,
/// after the lenient warning. Malformed text has failed before the field is
/// reached, so this never fails.
template <class T, class C = Codec<T>>
T lenient_value(JsonIn in, T fallback) {
    if (auto v = lenient_parse<T, C>(in.to_json(), in.dialect())) return std::move(*v);
    return fallback;
}

/// An optional field read leniently: null is none, without a warning;
/// anything else is taken whole and gives what `lenient_parse` gives.
template <class T, class C = Codec<T>>
std::optional<T> lenient_option(JsonIn in) {
    if (in.kind() == JsonIn::Kind::Null) return std::nullopt;
    return lenient_parse<T, C>(in.to_json(), in.dialect());
}

/// A field codec of an optional value (Codec<std::optional<T>> or another
/// OptionalCodec), read leniently by `lenient_option` of its inner codec.
template <class C, class T>
concept OptionalFieldCodec = requires {
    typename C::Inner;
    typename C::Value;
} && std::same_as<T, std::optional<typename C::Value>>;

// ---------------------------------------------------------------- records

template <class R>
struct Field {
    std::string_view key;
    std::vector<std::string_view> older;  // older key names, read and never written
    bool required = false;                // a missing key fails the object form
    bool array_required = false;          // a missing element fails the array form
    bool read_only = false;               // read, never written
    std::function<bool(const R&)> omit;   // leaves the key out when true
    std::function<base::Result<>(R&, JsonIn)> read;
    std::function<base::Result<Json>(const R&, Sink)> write;
    std::function<void(R&)> fill_missing;  // a default computed when the key is missing
    std::function<Json(SchemaGen&)> schema;
    std::string_view doc;
};

template <class R>
using Fields = std::vector<Field<R>>;

/// When a writer leaves a key out.
enum class Omit : std::uint8_t {
    Never,
    WhenEmpty,  // an empty text, list or map, an absent optional, a value equal to its type's
                // default
    Always,     // an older field kept only for reading
};

template <class R>
struct FieldOpts {
    Omit omit = Omit::Never;
    bool required = false;
    bool array_required = false;
    // Read by `lenient_option` (an optional field) or `lenient_value` (any
    // other, falling back to the value the reader started from): a value
    // that does not decode is dropped with the lenient warning.
    bool lenient = false;
    std::vector<std::string_view> older = {};
    std::string_view doc = {};
    std::function<void(R&)> fill_missing = {};
    std::function<bool(const R&)> omit_if = {};
};

template <class T>
bool is_empty_value(const T& v) {
    if constexpr (requires { v.empty(); }) {
        return v.empty();
    } else if constexpr (requires { v.has_value(); }) {
        return !v.has_value();
    } else {
        return v == T{};
    }
}

/// One row of a field table: `key` stored in `member`, read and written by
/// codec C.
template <class C = void, class R, class T>
Field<R> field(std::string_view key, T R::*member, FieldOpts<R> opts = {}) {
    using Use = std::conditional_t<std::is_void_v<C>, Codec<T>, C>;
    Field<R> f;
    f.key = key;
    f.older = std::move(opts.older);
    f.required = opts.required;
    f.array_required = opts.required || opts.array_required;
    f.read_only = opts.omit == Omit::Always;
    f.doc = opts.doc;
    f.fill_missing = std::move(opts.fill_missing);
    if (opts.omit_if) {
        f.omit = std::move(opts.omit_if);
    } else if (opts.omit == Omit::WhenEmpty) {
        f.omit = [member](const R& r) { return is_empty_value(r.*member); };
    }
    if (opts.lenient) {
        f.read = [member](R& r, JsonIn in) -> base::Result<> {
            if constexpr (OptionalFieldCodec<Use, T>) {
                r.*member = lenient_option<typename Use::Value, typename Use::Inner>(in);
            } else {
                r.*member = lenient_value<T, Use>(in, std::move(r.*member));
            }
            return {};
        };
    } else {
        f.read = [member](R& r, JsonIn in) -> base::Result<> {
            auto v = Use::read(in);
            if (!v) return base::fail(v.error());
            r.*member = std::move(*v);
            return {};
        };
    }
    f.write = [member](const R& r, Sink sink) { return Use::write(r.*member, sink); };
    f.schema = [](SchemaGen& gen) { return schema_of<Use>(gen); };
    return f;
}

/// A row of record `R` for a member it inherits from `B`, the part two
/// records share (a record and the form it is read through).
template <class R, class B, class T>
Field<R> inherited_field(std::string_view key, T B::*member, FieldOpts<R> opts = {}) {
    static_assert(std::derived_from<R, B>);
    return field<void, R, T>(key, static_cast<T R::*>(member), std::move(opts));
}

template <class R>
concept Record = requires {
    { R::fields() } -> std::same_as<const Fields<R>&>;
    { R::kName } -> std::convertible_to<std::string_view>;
};

/// Declares the members every record shares: equality, its type name and its
/// field table.
#define ZYV_RECORD(Type)                             \
    bool operator==(const Type&) const = default;    \
    static constexpr std::string_view kName = #Type; \
    static const ::zyv::core::Fields<Type>& fields();

template <Record R>
R record_base() {
    if constexpr (requires {
                      { R::read_base() } -> std::same_as<R>;
                  }) {
        return R::read_base();
    } else {
        return R{};
    }
}

template <class R>
int find_field(const Fields<R>& fields, std::string_view key) {
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (fields[k].key == key) return int(k);
        for (auto older : fields[k].older) {
            if (older == key) return int(k);
        }
    }
    return -1;
}

/// The error of an array form longer than the record.
base::Error too_long_error(JsonIn in, std::size_t field_count);

template <Record R>
base::Result<R> read_record(JsonIn in) {
    const Fields<R>& fields = R::fields();
    R out = record_base<R>();
    if (in.kind() == JsonIn::Kind::Object) {
        std::vector<bool> seen(fields.size(), false);
        for (std::size_t m = 0; m < in.size(); ++m) {
            int idx = find_field(fields, in.key(m));
            if (idx < 0) continue;
            if (seen[std::size_t(idx)])
                return base::fail(in.error_at_key(
                    m, fmt::format("duplicate field `{}`", fields[std::size_t(idx)].key)));
            seen[std::size_t(idx)] = true;
            auto r = fields[std::size_t(idx)].read(out, in.item(m));
            if (!r) return base::fail(r.error());
        }
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (seen[k]) continue;
            if (fields[k].required)
                return base::fail(in.error(fmt::format("missing field `{}`", fields[k].key)));
            if (fields[k].fill_missing) fields[k].fill_missing(out);
        }
        return out;
    }
    if (in.kind() == JsonIn::Kind::Array) {
        std::size_t n = in.size();
        if (n > fields.size()) return base::fail(too_long_error(in, fields.size()));
        for (std::size_t k = 0; k < n; ++k) {
            auto r = fields[k].read(out, in.item(k));
            if (!r) return base::fail(r.error());
        }
        for (std::size_t k = n; k < fields.size(); ++k) {
            // State files name the missing member's position, the plugin
            // wire the length read; they differ when optional members come
            // before the required one.
            if (fields[k].array_required)
                return base::fail(
                    in.error(fmt::format("invalid length {}, expected struct {} with {} element{}",
                                         in.dialect() == Dialect::Wire ? n : k, R::kName,
                                         fields.size(), fields.size() == 1 ? "" : "s")));
            if (fields[k].fill_missing) fields[k].fill_missing(out);
        }
        return out;
    }
    return base::fail(in.invalid_type(fmt::format("struct {}", R::kName)));
}

template <Record R>
base::Result<Json> write_record(const R& record, Sink sink) {
    Json out = Json::object();
    for (const auto& f : R::fields()) {
        if (f.read_only || (f.omit && f.omit(record))) continue;
        auto v = f.write(record, sink);
        if (!v) return base::fail(v.error());
        out[std::string(f.key)] = std::move(*v);
    }
    return out;
}

/// The object definition of a record: type, properties (each with its
/// description and default), required, description.
template <Record R>
Json record_schema(SchemaGen& gen) {
    const R base = record_base<R>();
    Json properties = Json::object();
    Json required = Json::array();
    for (const auto& f : R::fields()) {
        if (f.read_only) continue;
        Json s = f.schema(gen);
        schema_set_text(s, "description", f.doc);
        // What the writer leaves out of a new record has no default to show.
        const bool with_default = !f.required && !(f.omit && f.omit(base));
        if (with_default) {
            auto d = f.write(base, Sink::Tree);
            if (d) {
                if (s.is_boolean()) s = Json::object();
                s["default"] = std::move(*d);
            }
        }
        if (f.required) required.push_back(std::string(f.key));
        properties[std::string(f.key)] = std::move(s);
    }
    Json out{{"type", "object"}, {"properties", std::move(properties)}};
    if (!required.empty()) out["required"] = std::move(required);
    if constexpr (requires { R::kDoc; }) schema_set_text(out, "description", R::kDoc);
    return out;
}

template <Record R>
struct Codec<R> {
    static base::Result<R> read(JsonIn in) { return read_record<R>(in); }
    static base::Result<Json> write(const R& v, Sink sink) { return write_record(v, sink); }
    static Json schema(SchemaGen& gen) {
        return gen.reference(R::kName, [](SchemaGen& g) { return record_schema<R>(g); });
    }
};

// ------------------------------------------------ lenient lists and maps

/// The elements of an array that decode as T, in order; each other element
/// is dropped with the lenient warning. Anything but an array fails.
template <class T, class C = Codec<T>>
base::Result<std::vector<T>> lenient_list(const Json& value) {
    return LenientListCodec<C, T>::read(JsonIn(value));
}

/// The entries of an object whose values decode as T, sorted by key; each
/// other entry is dropped with the lenient warning. Anything but an object
/// fails.
template <class T, class C = Codec<T>>
base::Result<std::map<std::string, T>> lenient_map(const Json& value) {
    return LenientMapCodec<C, T>::read(JsonIn(value));
}

// ------------------------------------------------------------ entry points

/// Reads T from a value tree (a repeated key in the parsed text has already
/// kept its later value).
template <class T, class C = Codec<T>>
base::Result<T> from_value(const Json& value, Dialect dialect = Dialect::State) {
    return C::read(JsonIn(value, dialect));
}

/// Reads T straight from text: one JSON value, then only whitespace. Errors
/// carry "at line L column C"; a repeated key fails with "duplicate field".
template <class T, class C = Codec<T>>
base::Result<T> from_text(std::string_view text) {
    auto tree = parse_text_tree(text);
    if (!tree) return base::fail(tree.error());
    return C::read(JsonIn(*tree));
}

template <class T, class C = Codec<T>>
base::Result<Json> to_value(const T& value) {
    return C::write(value, Sink::Tree);
}

/// Dumps a tree written for a text sink: two-space indentation, or none.
/// Floats are written by `json_float_text`.
std::string dump_pretty(const Json& value);
std::string dump_compact(const Json& value);

/// A float as the state files write it: the shortest decimal that reads back
/// as `value`, with a fraction (0.0001, 30.0, 9990000000000.0) or, below
/// 1e-4 and from 1e13, an exponent with no plus and no leading zero (1e-5,
/// 1e15, 3.4028235e38); "null" for NaN and the infinities.
std::string json_float_text(double value);

/// The indented text of a state file (two spaces per level, no final newline).
template <class T, class C = Codec<T>>
base::Result<std::string> to_pretty(const T& value) {
    auto j = C::write(value, Sink::Text);
    if (!j) return base::fail(j.error());
    return dump_pretty(*j);
}

/// The same keys and values with no whitespace at all.
template <class T, class C = Codec<T>>
base::Result<std::string> to_compact(const T& value) {
    auto j = C::write(value, Sink::Text);
    if (!j) return base::fail(j.error());
    return dump_compact(*j);
}

}  // namespace zyv::core
