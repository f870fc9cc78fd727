/*
 * Reads members from JSON leniently: an absent member or one of the wrong type becomes an empty
 * text or a null pointer, so callers need no type checks of their own.
 */
#include "net/providers/records.h"

#include "i18n/text_util.h"

namespace zyv::net {

std::string json_text(const core::Json* value) {
    if (!value || !value->is_string()) return {};
    const auto& s = value->get_ref<const std::string&>();
    const std::string_view t = i18n::text::trim(s);
    // Only a text of four bytes can be "null", so the others skip the lower-cased copy.
    if (t.size() == 4) {
        std::string lower(t);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (lower == "null") return {};
    }
    return std::string(t);
}

// The pointer leads into the object itself and is valid only while that object lives unchanged.
const core::Json* json_member(const core::Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

const core::Json* json_array_member(const core::Json& object, std::string_view name) {
    const core::Json* v = json_member(object, name);
    return v && v->is_array() ? v : nullptr;
}

std::string json_member_text(const core::Json& object, std::string_view name) {
    return json_text(json_member(object, name));
}

}  // namespace zyv::net
