#include "i18n/fluent/bundle.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace zyv::i18n::fluent {

namespace {

// Bounds the work of one lookup so that references cannot blow up the output.
constexpr int kMaxPlaceables = 100;

std::string default_number(double x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x < 0 ? "-∞" : "∞";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, r.ptr);
}

}  // namespace

std::vector<std::string> Bundle::add_resource(Resource resource) {
    std::vector<std::string> errors;
    for (auto& m : resource.entries) {
        auto& map = m.is_term ? terms_ : messages_;
        std::string key = m.id;
        if (map.contains(key)) {
            errors.push_back(
                fmt::format("{}{} is defined more than once; the first definition is kept",
                            m.is_term ? "-" : "", key));
            continue;
        }
        map.emplace(std::move(key), std::move(m));
    }
    return errors;
}

const Message* Bundle::message(std::string_view id) const {
    auto it = messages_.find(id);
    return it == messages_.end() ? nullptr : &it->second;
}

const Message* Bundle::term(std::string_view id) const {
    auto it = terms_.find(id);
    return it == terms_.end() ? nullptr : &it->second;
}

const Pattern* find_pattern(const Message& m, std::string_view attribute) {
    if (attribute.empty()) return m.value ? &*m.value : nullptr;
    for (const auto& a : m.attributes)
        if (a.id == attribute) return &a.value;
    return nullptr;
}

class Resolver {
public:
    Resolver(const Bundle& b, const Args* args, std::vector<std::string>& errors)
        : b_(b), args_(args), errors_(errors) {}

    void pattern(const Pattern& p, std::string& out) {
        for (const auto& p2 : stack_) {
            if (p2 == &p) {
                errors_.push_back("cyclic reference");
                out += "{???}";
                return;
            }
        }
        stack_.push_back(&p);
        for (const auto& e : p.elements) {
            if (!e.expr) {
                out += e.text;
                continue;
            }
            if (++placeables_ > kMaxPlaceables) {
                if (placeables_ == kMaxPlaceables + 1)
                    errors_.push_back(
                        fmt::format("more than {} placeables in one lookup", kMaxPlaceables));
                out += "{???}";
                continue;
            }
            expression(*e.expr, out);
        }
        stack_.pop_back();
    }

private:
    // The value of an expression used as a selector; nothing when it has none.
    std::optional<Value> value_of(const Expression& e) {
        switch (e.kind) {
            case Expression::Kind::String: return Value{e.name};
            case Expression::Kind::Number: return Value{e.number};
            case Expression::Kind::Variable: {
                if (const Value* v = argument(e.name)) return *v;
                errors_.push_back(fmt::format("unknown variable: ${}", e.name));
                return std::nullopt;
            }
            default: {
                std::string text;
                expression(e, text);
                return Value{text};
            }
        }
    }

    const Value* argument(std::string_view name) const {
        if (!args_) return nullptr;
        for (const auto& a : *args_)
            if (a.name == name) return &a.value;
        return nullptr;
    }

    void write_value(const Value& v, std::string& out) {
        if (const auto* s = std::get_if<std::string>(&v)) {
            out += *s;
            return;
        }
        if (b_.numbers_) {
            if (auto text = b_.numbers_(v)) {
                out += *text;
                return;
            }
        }
        if (const auto* i = std::get_if<std::int64_t>(&v))
            out += std::to_string(*i);
        else
            out += default_number(std::get<double>(v));
    }

    void expression(const Expression& e, std::string& out) {
        switch (e.kind) {
            case Expression::Kind::String: out += e.name; return;
            case Expression::Kind::Number: write_value(Value{e.number}, out); return;
            case Expression::Kind::Variable: {
                if (const Value* v = argument(e.name))
                    write_value(*v, out);
                else {
                    errors_.push_back(fmt::format("unknown variable: ${}", e.name));
                    out += "{$" + e.name + "}";
                }
                return;
            }
            case Expression::Kind::MessageRef:
            case Expression::Kind::TermRef: reference(e, out); return;
            case Expression::Kind::Select: select(e, out); return;
        }
    }

    void reference(const Expression& e, std::string& out) {
        bool term = e.kind == Expression::Kind::TermRef;
        std::string shown =
            (term ? "-" : "") + e.name + (e.attribute.empty() ? "" : "." + e.attribute);
        const Message* m = term ? b_.term(e.name) : b_.message(e.name);
        const Pattern* p = m ? find_pattern(*m, e.attribute) : nullptr;
        if (!p) {
            if (!m)
                errors_.push_back(fmt::format("unknown {}: {}", term ? "term" : "message", shown));
            else if (!e.attribute.empty())
                errors_.push_back(fmt::format("unknown attribute: {}", shown));
            else
                errors_.push_back(fmt::format("the message {} has no value", shown));
            out += "{" + shown + "}";
            return;
        }
        // Terms see no outside arguments.
        const Args* saved = args_;
        if (term) args_ = nullptr;
        pattern(*p, out);
        args_ = saved;
    }

    void select(const Expression& e, std::string& out) {
        std::optional<Value> v = value_of(*e.selector);
        const Variant* chosen = nullptr;
        if (v) {
            std::optional<double> num;
            if (const auto* i = std::get_if<std::int64_t>(&*v))
                num = double(*i);
            else if (const auto* d = std::get_if<double>(&*v))
                num = *d;
            std::string category;
            if (num && b_.plurals_) category = b_.plurals_(*num);
            for (const auto& var : e.variants) {
                bool match = false;
                if (var.numeric)
                    match = num && *num == var.number;
                else if (num)
                    match = !category.empty() && var.key == category;
                else
                    match = std::get<std::string>(*v) == var.key;
                if (match) {
                    chosen = &var;
                    break;
                }
            }
        }
        if (!chosen) {
            for (const auto& var : e.variants)
                if (var.is_default) chosen = &var;
        }
        if (!chosen) chosen = &e.variants.back();
        pattern(chosen->value, out);
    }

    const Bundle& b_;
    const Args* args_;
    std::vector<std::string>& errors_;
    std::vector<const Pattern*> stack_;
    int placeables_ = 0;
};

std::string Bundle::format(const Pattern& pattern, const Args* args,
                           std::vector<std::string>& errors) const {
    std::string out;
    Resolver(*this, args, errors).pattern(pattern, out);
    return out;
}

}  // namespace zyv::i18n::fluent
