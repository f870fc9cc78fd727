#include "ipc/json.h"

#include <exception>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace zyv::ipc {
namespace {

using MemberTexts = std::vector<std::pair<std::string, std::string>>;

// Builds the value tree itself so that nesting depth and repeated members can be
// refused while reading, which the library's own reader does not offer.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    TreeBuilder(JsonReadRules rules, MemberTexts* texts) : rules_(rules), texts_(texts) {}

    Json take() { return std::move(root_); }
    const std::string& fault() const { return fault_; }

    bool null() override { return put(Json(nullptr), "null"); }
    bool boolean(bool v) override { return put(Json(v), v ? "true" : "false"); }
    // The reader reports a signed integer only for text that starts with '-',
    // so a signed zero was written "-0".
    bool number_integer(number_integer_t v) override {
        return put(Json(v), v == 0 ? std::string("-0") : std::to_string(v));
    }
    bool number_unsigned(number_unsigned_t v) override { return put(Json(v), std::to_string(v)); }
    // An integer too long for 64 bits arrives here as a double; its text is kept.
    bool number_float(number_float_t v, const string_t& text) override {
        const bool integer = text.find_first_of(".eE") == text.npos;
        return put(Json(v), integer ? text : dump_compact(Json(v)));
    }
    bool string(string_t& v) override {
        std::string text = texts_ ? dump_compact(Json(v)) : std::string();
        return put(Json(std::move(v)), text);
    }
    bool binary(binary_t&) override { return refuse("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(Json::object(), '{'); }
    bool end_object() override { return close('}'); }
    bool start_array(std::size_t) override { return open(Json::array(), '['); }
    bool end_array() override { return close(']'); }

    bool key(string_t& k) override {
        Json& obj = *stack_.back();
        if (stack_.size() == 1 && rules_.reject_top_duplicates && obj.contains(k))
            return refuse(fmt::format("duplicate member \"{}\"", k));
        if (texts_) {
            if (stack_.size() == 1) {
                texts_->emplace_back(k, std::string());
            } else {
                separate();
                texts_->back().second += dump_compact(Json(k));
                texts_->back().second += ':';
            }
        }
        key_ = std::move(k);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        if (fault_.empty()) {
            // Drop the library's "[json.exception.parse_error.101] " tag.
            std::string_view what = ex.what();
            if (auto end = what.find("] "); !what.empty() && what[0] == '[' && end != what.npos)
                what.remove_prefix(end + 2);
            fault_ = std::string(what);
        }
        return false;
    }

private:
    bool refuse(std::string why) {
        fault_ = std::move(why);
        return false;
    }

    // Places a value: as the root, appended to an array, or under the pending key.
    Json* place(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    // Text of the outermost container's members, as they are written back:
    // starts a member's text for an element of an outermost array, and puts
    // the comma between the elements of an array nested in a member.
    void text_value_start() {
        if (!texts_ || stack_.empty()) return;
        if (stack_.size() == 1) {
            if (stack_.back()->is_array())
                texts_->emplace_back(std::to_string(stack_.back()->size()), std::string());
        } else if (stack_.back()->is_array()) {
            separate();
        }
    }

    void separate() {
        if (!first_.back()) texts_->back().second += ',';
        first_.back() = false;
    }

    void text_append(std::string_view piece) {
        if (texts_ && !stack_.empty()) texts_->back().second += piece;
    }

    bool put(Json value, std::string_view text) {
        text_value_start();
        text_append(text);
        place(std::move(value));
        return true;
    }

    bool open(Json container, char bracket) {
        if (stack_.size() + 1 > rules_.max_depth)
            return refuse(fmt::format("depth limit of {} nested levels exceeded", rules_.max_depth));
        text_value_start();
        text_append(std::string_view(&bracket, 1));
        if (!stack_.empty()) first_.push_back(true);
        stack_.push_back(place(std::move(container)));
        return true;
    }

    bool close(char bracket) {
        stack_.pop_back();
        if (!stack_.empty()) {
            first_.pop_back();
            text_append(std::string_view(&bracket, 1));
        }
        return true;
    }

    JsonReadRules rules_;
    MemberTexts* texts_;
    std::vector<bool> first_;  // per container inside a member: nothing written in it yet
    Json root_;
    std::vector<Json*> stack_;
    std::string key_;
    std::string fault_;
};

bool is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The UTF-16 unit of the escape "\uXXXX" at `at` (the backslash), if it is one.
std::optional<unsigned> escaped_unit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    unsigned unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        if (!is_hex(text[i])) return std::nullopt;
        const char c = text[i];
        unit = unit * 16 + unsigned(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return unit;
}

// A surrogate escape without its other half (JavaScript sends one for half an
// emoji) reads as U+FFFD, as JSON readers do, instead of failing the whole
// text. The replacement escape has the same length, so positions in error
// texts stay true. Empty when there is none to replace.
std::string pair_surrogates(std::string_view text) {
    std::string out;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!in_string) {
            in_string = c == '"';
            continue;
        }
        if (c == '"') {
            in_string = false;
            continue;
        }
        if (c != '\\') continue;
        const auto unit = escaped_unit(text, i);
        if (!unit) {
            ++i;  // the escaped character, whatever it is
            continue;
        }
        if (*unit >= 0xD800 && *unit <= 0xDBFF) {
            if (const auto low = escaped_unit(text, i + 6);
                low && *low >= 0xDC00 && *low <= 0xDFFF) {
                i += 11;
                continue;
            }
        } else if (*unit < 0xDC00 || *unit > 0xDFFF) {
            i += 5;
            continue;
        }
        if (out.empty()) out.assign(text);
        out.replace(i + 2, 4, "fffd");
        i += 5;
    }
    return out;
}

base::Result<Json> read_json(std::string_view text, JsonReadRules rules, MemberTexts* texts) {
    // The library's reader ends the text at a NUL byte and skips a leading
    // byte-order mark; neither is JSON text.
    if (const auto nul = text.find('\0'); nul != text.npos)
        return base::fail(
            fmt::format("syntax error at byte {}: a NUL byte is not JSON text", nul + 1));
    if (text.starts_with("\xEF\xBB\xBF"))
        return base::fail(
            std::string("syntax error at byte 1: a byte-order mark is not JSON text"));
    const std::string paired = pair_surrogates(text);
    if (!paired.empty()) text = paired;
    TreeBuilder builder(rules, texts);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                             true, false);
    } catch (const std::exception& ex) {
        return base::fail(ex.what());
    }
    if (!ok) return base::fail(builder.fault().empty() ? std::string("invalid JSON") : builder.fault());
    return builder.take();
}

}  // namespace

base::Result<Json> parse_json(std::string_view text, JsonReadRules rules) {
    return read_json(text, rules, nullptr);
}

base::Result<JsonWithTexts> parse_json_keeping_texts(std::string_view text, JsonReadRules rules) {
    JsonWithTexts out;
    auto value = read_json(text, rules, &out.member_texts);
    if (!value) return base::fail(std::move(value.error().message));
    out.value = std::move(*value);
    return out;
}

std::string dump_compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zyv::ipc
