/*
 * Gives record readers the same answers whether the value behind the view is a parsed text node or
 * a library tree value: where the two differ, the methods test node_ first and otherwise use
 * json_. kind() tells a reader which accessor fits, and item() wraps a child in a new view with
 * the same dialect, so a whole record is read by stepping down through views. The error builders
 * combine found() with the reader's expectation and add a position only when a node is there to
 * supply one.
 */
#include "core/json/json_in.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "base/debug_escape.h"

namespace zyv::core {

namespace {

const Json::object_t& object_of(const Json& j) {
    return j.get_ref<const Json::object_t&>();
}

std::string debug_quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        const auto byte = static_cast<unsigned char>(c);
        // The short form wins where there is one, and other control bytes take the unicode form.
        // Remaining bytes pass unchanged, so UTF-8 text stays readable in the message.
        if (const auto escape = base::short_escape(byte); !escape.empty())
            out += escape;
        else if (byte < 0x20)
            out += base::unicode_escape(byte);
        else
            out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string with_fraction(std::string text) {
    // A whole number gains a fraction, so 5 becomes 5.0, while 2.5, 1e300 and inf already hold one
    // of the searched characters and stay as they are.
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";  // n: nan, inf
    return text;
}

}  // namespace

std::string shortest_f64_text(double value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, r.ptr);
    // to_chars writes 1e+300 and only the plus sign is removed; the minus of 1e-7 stays.
    if (auto e = text.find("e+"); e != std::string::npos)
        text.erase(e + 1, 1);  // 1e300, as errors quote it
    return with_fraction(std::move(text));
}

double f32_text_value(float value) {
    // Scientific, for the shortest digits: the plain form writes 123456792
    // where 1.2345679e8 reads back as the same float.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    double d = 0.0;
    // 0.35f prints as 3.5e-01, and reading those digits as a double gives 0.35 instead of the
    // float's exact widening.
    std::from_chars(buf, r.ptr, d);
    return d;
}

JsonIn::Kind JsonIn::kind() const {
    if (node_) return node_->kind;
    switch (json_->type()) {
        case Json::value_t::boolean: return Kind::Bool;
        case Json::value_t::number_unsigned: return Kind::Unsigned;
        case Json::value_t::number_integer:
            // A tree may hold a non-negative number under the signed type, for example one built
            // from an int. Judging by the sign reports 5 as Unsigned and -5 as Signed, as the
            // parser does for those digits.
            return json_->get<std::int64_t>() < 0 ? Kind::Signed : Kind::Unsigned;
        case Json::value_t::number_float: return Kind::Float;
        case Json::value_t::string: return Kind::String;
        case Json::value_t::array: return Kind::Array;
        case Json::value_t::object: return Kind::Object;
        default: return Kind::Null;
    }
}

bool JsonIn::as_bool() const {
    return node_ ? node_->boolean : json_->get<bool>();
}

std::uint64_t JsonIn::as_unsigned() const {
    if (node_) return node_->u;
    if (json_->is_number_unsigned()) return json_->get<std::uint64_t>();
    // Reached for a number stored as signed that kind() calls Unsigned; it is not negative then,
    // so the cast keeps its value.
    return static_cast<std::uint64_t>(json_->get<std::int64_t>());
}

std::int64_t JsonIn::as_signed() const {
    return node_ ? node_->i : json_->get<std::int64_t>();
}

double JsonIn::as_double() const {
    // Integers are widened, so one beyond 2^53 may be rounded. A value that is not a number gives
    // 0.0 instead of throwing.
    switch (kind()) {
        case Kind::Unsigned: return static_cast<double>(as_unsigned());
        case Kind::Signed: return static_cast<double>(as_signed());
        case Kind::Float: return node_ ? node_->f : json_->get<double>();
        default: return 0.0;
    }
}

const std::string& JsonIn::as_string() const {
    return node_ ? node_->text : json_->get_ref<const std::string&>();
}

std::size_t JsonIn::size() const {
    if (node_) return node_->items.size();
    // The library gives a scalar such as 5 the size 1, so only arrays and objects are asked.
    return json_->is_structured() ? json_->size() : 0;
}

JsonIn JsonIn::item(std::size_t index) const {
    if (node_) return JsonIn(node_->items[index], dialect_);
    if (json_->is_array()) return JsonIn((*json_)[index], dialect_);
    // The ordered object is a vector of pairs underneath, which lets a member be reached by index
    // in document order. The index must be below size().
    return JsonIn((object_of(*json_).begin() + std::ptrdiff_t(index))->second, dialect_);
}

const std::string& JsonIn::key(std::size_t index) const {
    if (node_) return node_->keys[index];
    return (object_of(*json_).begin() + std::ptrdiff_t(index))->first;
}

Json JsonIn::to_json() const {
    // The qualifier is needed because this method hides the free function of the same name.
    return node_ ? core::to_json(*node_) : *json_;
}

std::string JsonIn::found() const {
    switch (kind()) {
        case Kind::Null: return dialect_ == Dialect::Panel ? "unit value" : "null";
        case Kind::Bool: return as_bool() ? "boolean `true`" : "boolean `false`";
        case Kind::Unsigned: return fmt::format("integer `{}`", as_unsigned());
        case Kind::Signed: return fmt::format("integer `{}`", as_signed());
        case Kind::Float: return fmt::format("floating point `{}`", shortest_f64_text(as_double()));
        case Kind::String: return "string " + debug_quoted(as_string());
        case Kind::Array: return "sequence";
        case Kind::Object: return "map";
    }
    return "null";
}

base::Error JsonIn::error(std::string text) const {
    if (node_) text += position_suffix(node_->end);
    return base::Error(std::move(text));
}

base::Error JsonIn::error_at_key(std::size_t index, std::string text) const {
    // Meant for objects only: key_end gets one entry per key and stays empty for an array.
    if (node_) text += position_suffix(node_->key_end[index]);
    return base::Error(std::move(text));
}

base::Error JsonIn::error_at_item_start(std::size_t index, std::string text) const {
    if (node_) text += position_suffix(node_->items[index].begin);
    return base::Error(std::move(text));
}

base::Error JsonIn::invalid_type(std::string_view expected) const {
    return error(fmt::format("invalid type: {}, expected {}", found(), expected));
}

base::Error JsonIn::invalid_value(std::string_view expected) const {
    return error(fmt::format("invalid value: {}, expected {}", found(), expected));
}

}  // namespace zyv::core
