// The text of the state files: the JSON library's layout (two spaces per
// level, or none) and string escapes, with floats written by the codec rule
// instead of the library's "1e-05" and "1e+15".

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/json/codec.h"

namespace zyv::core {
namespace {

void write_string(std::string& out, const std::string& text) {
    // The library's own escapes, replacing bytes that are not UTF-8.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void write_value(std::string& out, const Json& value, int indent, int depth) {
    const auto newline = [&](int level) {
        if (indent < 0) return;
        out += '\n';
        out.append(std::size_t(indent * level), ' ');
    };
    switch (value.type()) {
        case Json::value_t::object: {
            if (value.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ',';
                first = false;
                newline(depth + 1);
                write_string(out, key);
                out += indent < 0 ? ":" : ": ";
                write_value(out, item, indent, depth + 1);
            }
            newline(depth);
            out += '}';
            return;
        }
        case Json::value_t::array: {
            if (value.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first) out += ',';
                first = false;
                newline(depth + 1);
                write_value(out, item, indent, depth + 1);
            }
            newline(depth);
            out += ']';
            return;
        }
        case Json::value_t::string: write_string(out, value.get_ref<const std::string&>()); return;
        case Json::value_t::number_float: out += json_float_text(value.get<double>()); return;
        default: out += value.dump(-1, ' ', false, Json::error_handler_t::replace); return;
    }
}

std::string dump(const Json& value, int indent) {
    try {
        std::string out;
        write_value(out, value, indent, 0);
        return out;
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

std::string json_float_text(double value) {
    if (!std::isfinite(value)) return "null";
    // The shortest digits that read back as `value`, as d.ddde±x.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, std::size_t(r.ptr - buf));
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits(sci.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    int exponent = 0;
    std::string_view x = sci.substr(e + 1);
    if (x.front() == '+') x.remove_prefix(1);
    std::from_chars(x.data(), x.data() + x.size(), exponent);
    // Whole places before the point: 1e-4 is 0.0001, 1e12 twelve zeros; past
    // those an exponent says it shorter (a 32-bit float holds about seven
    // digits, so a row of zeros would claim digits it does not have).
    const int places = exponent + 1;
    const int n = int(digits.size());
    if (places > -4 && places <= 13) {
        if (places <= 0) {
            out += "0.";
            out.append(std::size_t(-places), '0');
            out += digits;
        } else if (places < n) {
            out.append(digits, 0, std::size_t(places));
            out += '.';
            out.append(digits, std::size_t(places));
        } else {
            out += digits;
            out.append(std::size_t(places - n), '0');
            out += ".0";
        }
        return out;
    }
    out += digits[0];
    if (n > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += 'e';
    out += std::to_string(exponent);
    return out;
}

std::string dump_pretty(const Json& value) {
    return dump(value, 2);
}

std::string dump_compact(const Json& value) {
    return dump(value, -1);
}

}  // namespace zyv::core
