#include "mcp/json.h"

#include <exception>
#include <vector>

namespace zyv::mcp {
namespace {

// Builds the tree itself so that the nesting depth is bounded while reading.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    Json take() { return std::move(root_); }
    const std::string& fault() const { return fault_; }

    bool null() override { return put(Json(nullptr)); }
    bool boolean(bool v) override { return put(Json(v)); }
    bool number_integer(number_integer_t v) override { return put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
    bool string(string_t& v) override { return put(Json(std::move(v))); }
    bool binary(binary_t&) override { return refuse("binary values are not JSON"); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        if (fault_.empty()) {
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
    bool put(Json value) {
        place(std::move(value));
        return true;
    }
    bool open(Json container) {
        if (stack_.size() + 1 >= kMaxNesting) return refuse("recursion limit exceeded");
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> stack_;
    std::string key_;
    std::string fault_;
};

}  // namespace

JsonParse parse_json(std::string_view text) {
    TreeBuilder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json,
                             true, false);
    } catch (const std::exception& ex) {
        return {std::nullopt, ex.what()};
    }
    if (!ok) return {std::nullopt, builder.fault().empty() ? std::string("invalid JSON") : builder.fault()};
    return {builder.take(), {}};
}

std::string dump_compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string dump_pretty(const Json& value) {
    return value.dump(2, ' ', false, Json::error_handler_t::replace);
}

const Json* member(const Json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    auto it = value.find(key);
    return it == value.end() ? nullptr : &*it;
}

}  // namespace zyv::mcp
