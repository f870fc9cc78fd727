/*
 * Writes commands as JSON text for the script and reads its frame reports back. Output is
 * assembled by hand, with the JSON library used only to quote strings, which fixes the member
 * order and the number format. Input goes through a strict reader that returns failures as
 * results, and the key in a frame is turned back into a number by a separate step.
 */
#include "app/integrations/kwin/messages.h"

#include <charconv>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zyv::integrations::kwin {

std::string json_float(float value) {
    // JSON has no NaN or infinity. The script acts only on coordinates of type number, so a null x
    // or y leaves the window where it is.
    if (!std::isfinite(value)) return "null";
    char buffer[64];
    // Take 1500: the scientific form is "1.5e+03", the digits collected are "15" and the exponent
    // is 3, so they are padded to four places and "1500.0" comes out. A whole number's shortest
    // digits do not run past the decimal point, so padding is the only adjustment.
    if (std::trunc(value) == value) {
        // A whole number is written out in full, its shortest digits padded
        // with zeros up to the decimal point, and given a zero fraction.
        auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        const std::string sci(buffer, end.ptr);
        const auto e = sci.find('e');
        std::string text;
        std::string digits;
        for (char c : sci.substr(0, e)) {
            if (c == '-')
                text += c;
            else if (c != '.')
                digits += c;
        }
        const int exponent = std::stoi(sci.substr(e + 1));
        if (digits.size() < std::size_t(exponent) + 1)
            digits.resize(std::size_t(exponent) + 1, '0');
        return text + digits + ".0";
    }
    // The shortest text that reads back as the same float; an exponent loses
    // the "+" and leading zeros printf would give it ("1e-07" is "1e-7").
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end.ptr);
    if (const auto e = text.find('e'); e != std::string::npos) {
        std::size_t digits = e + 1;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
            if (text[digits] == '+')
                text.erase(digits, 1);
            else
                ++digits;
        }
        while (digits + 1 < text.size() && text[digits] == '0') text.erase(digits, 1);
    }
    return text;
}

namespace {

// The leading comma is right even for the first number, because command_json has already written
// the key.
void add_number(std::string& out, const char* name, const std::optional<float>& v) {
    if (!v) return;
    out += fmt::format(",\"{}\":{}", name, json_float(*v));
}

}  // namespace

std::string command_json(const KwinCommand& c) {
    using nlohmann::json;
    std::string out = c.op == KwinCommand::Op::Bind ? R"({"op":"bind")" : R"({"op":"place")";
    if (c.op == KwinCommand::Op::Bind) out += ",\"tag\":" + json(c.tag).dump();
    out += ",\"key\":" + json(c.key).dump();
    add_number(out, "x", c.x);
    add_number(out, "y", c.y);
    add_number(out, "w", c.w);
    add_number(out, "h", c.h);
    // False is written out, not left out: the script clears the pin on false but leaves it alone
    // when the member is absent.
    if (c.above) out += *c.above ? ",\"above\":true" : ",\"above\":false";
    out += '}';
    return out;
}

std::string commands_json(const std::vector<KwinCommand>& commands) {
    std::string out = "[";
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (i) out += ',';
        out += command_json(commands[i]);
    }
    out += ']';
    return out;
}

base::Result<Frame> parse_frame(std::string_view text) {
    using nlohmann::json;
    std::set<std::string> seen;
    std::optional<std::string> duplicate;
    // The reader keeps the last of repeated keys; the callback notices ours first
    // (repeats of members we ignore do not matter).
    json::parser_callback_t watch = [&](int depth, json::parse_event_t event, json& parsed) {
        // Depth 1 is the outer object, so an "x" nested inside an ignored member is not taken for
        // a repeat.
        if (event == json::parse_event_t::key && depth == 1) {
            auto name = parsed.get<std::string>();
            const bool ours = name == "key" || name == "x" || name == "y" || name == "above";
            if (ours && !seen.insert(name).second && !duplicate) duplicate = name;
        }
        return true;
    };
    json value;
    try {
        value = json::parse(text.begin(), text.end(), watch);
    } catch (const json::exception& e) {
        return base::fail(e.what());
    }
    if (!value.is_object()) return base::fail("invalid type: expected a frame object");
    if (duplicate) return base::fail(fmt::format("duplicate field `{}`", *duplicate));
    for (const char* name : {"key", "x", "y", "above"})
        if (!value.contains(name)) return base::fail(fmt::format("missing field `{}`", name));
    // Indexing would insert a null for an absent name, so the missing-field check has to come
    // first.
    const json& key = value["key"];
    const json& x = value["x"];
    const json& y = value["y"];
    const json& above = value["above"];
    if (!key.is_string()) return base::fail("invalid type for `key`: expected a string");
    if (!x.is_number()) return base::fail("invalid type for `x`: expected a number");
    if (!y.is_number()) return base::fail("invalid type for `y`: expected a number");
    if (!above.is_boolean()) return base::fail("invalid type for `above`: expected a boolean");
    return Frame{key.get<std::string>(), float(x.get<double>()), float(y.get<double>()),
                 above.get<bool>()};
}

// from_chars takes no plus sign, so one is stripped first: "+7" gives 7, while "+", "++7", "-7"
// and "7 " give none. 18446744073709551615 is the largest value accepted; one more is out of range
// and gives none.
std::optional<unsigned long long> parse_key(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    unsigned long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace zyv::integrations::kwin
