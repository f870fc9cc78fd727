#pragma once
// A stored dock layout kept as a value tree, read so that a panel's record
// still shows a key given twice.

#include <map>
#include <string>
#include <vector>

#include "core/json/codec.h"

namespace zyv::core {

/// The value tree of a stored dock layout: as to_json, except that inside
/// each panel leaf (an object whose one key is "panel") a repeated key stays
/// beside the first. A panel's reader walks its record's members and so
/// still refuses the repeat, as it would reading the text itself.
Json layout_to_json(const TextNode& node);

/// Adds `key` to an object value; a key already there stays and the new
/// member follows it, so the repeat is still seen by a reader of members.
void append_member(Json& object, std::string key, Json value);

/// A stored dock layout kept raw. Read from a file, each panel's record keeps
/// a key given twice, so the panel refuses that record when it reads it.
struct LayoutValueCodec {
    static base::Result<Json> read(JsonIn in);
    static base::Result<Json> write(const Json& v, Sink) { return v; }
};

inline base::Result<Json> LayoutValueCodec::read(JsonIn in) {
    if (const TextNode* text = in.text_node()) return layout_to_json(*text);
    return in.to_json();
}

/// The value of one member, with its panel records read as layout_to_json
/// reads them when the member comes from a file.
inline Json layout_value_of(const JsonIn& in) {
    if (const TextNode* text = in.text_node()) return layout_to_json(*text);
    return in.to_json();
}

/// A lenient list of records that hold layouts (the layouts of a workspace
/// package): as LenientListCodec, each element read as a layout is.
template <class C, class T>
struct LenientLayoutListCodec : ListCodec<C, T> {
    static base::Result<std::vector<T>> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Array) return base::fail(in.invalid_type("a sequence"));
        std::vector<T> out;
        for (std::size_t k = 0; k < in.size(); ++k) {
            const Json element = layout_value_of(in.item(k));
            auto v = C::read(JsonIn(element, in.dialect()));
            if (v)
                out.push_back(std::move(*v));
            else
                warn_dropped(v.error());
        }
        return out;
    }
};

/// The same for a lenient map of them (the pending edits of named layouts).
template <class C, class T>
struct LenientLayoutMapCodec : MapCodec<C, T> {
    static base::Result<std::map<std::string, T>> read(JsonIn in) {
        if (in.kind() != JsonIn::Kind::Object) return base::fail(in.invalid_type("a map"));
        std::map<std::string, Json> raw;
        for (std::size_t k = 0; k < in.size(); ++k)
            raw.insert_or_assign(in.key(k), layout_value_of(in.item(k)));
        std::map<std::string, T> out;
        for (const auto& [key, value] : raw) {
            auto v = C::read(JsonIn(value, in.dialect()));
            if (v)
                out.emplace(key, std::move(*v));
            else
                warn_dropped(v.error());
        }
        return out;
    }
};

}  // namespace zyv::core
