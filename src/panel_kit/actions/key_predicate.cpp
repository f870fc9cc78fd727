/*
 * Parses the text of a context predicate into a tree of nodes and evaluates that tree over the
 * levels of a focus chain. Names become integer ids through `ContextNames` while parsing, so
 * evaluation only compares numbers, and the stack must carry ids from the same table. Besides yes
 * or no, evaluation reports the deepest level that a required name matched, which the matcher uses
 * to rank bindings.
 */
#include "panel_kit/actions/key_predicate.h"

#include <algorithm>

namespace zyv::panel_kit::keys {

// Ids count up from 0 in order of first use; a known name gets its old id back.
int ContextNames::intern(std::string_view name) {
    auto it = ids_.find(std::string(name));
    if (it != ids_.end()) return it->second;
    const int id = static_cast<int>(ids_.size());
    ids_.emplace(std::string(name), id);
    return id;
}

// Adds nothing to the table; -1 is an id no interned name has.
int ContextNames::find(std::string_view name) const {
    auto it = ids_.find(std::string(name));
    return it == ids_.end() ? -1 : it->second;
}

namespace {

using Node = Predicate::Node;
using NodePtr = std::shared_ptr<const Node>;

// Precedence, loosest first: `||`, `&&`, `>`, `!`.
class Parser {
public:
    Parser(std::string_view text, ContextNames& names) : text_(text), names_(names) {}

    NodePtr parse() {
        NodePtr node = parse_any();
        skip_space();
        // The whole text must be used up: "A B" stops after A and is rejected, as is a stray
        // closing parenthesis. Names read before the failure stay interned.
        if (!node || pos_ != text_.size()) return nullptr;
        return node;
    }

private:
    void skip_space() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    // Leading blanks are skipped even when the token is not there, which is harmless since blanks
    // only separate tokens.
    bool take(std::string_view token) {
        skip_space();
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }
    static NodePtr join(Node::Kind kind, NodePtr left, NodePtr right) {
        auto node = std::make_shared<Node>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    // Each level calls the next tighter one for its operands, so "A || B && C" becomes A || (B &&
    // C). A missing operand yields null, which every level passes up to fail the whole parse.
    NodePtr parse_any() {
        NodePtr left = parse_all();
        while (left && take("||")) {
            NodePtr right = parse_all();
            if (!right) return nullptr;
            left = join(Node::Kind::any, left, right);
        }
        return left;
    }
    NodePtr parse_all() {
        NodePtr left = parse_inside();
        while (left && take("&&")) {
            NodePtr right = parse_inside();
            if (!right) return nullptr;
            left = join(Node::Kind::all, left, right);
        }
        return left;
    }
    // Groups to the left: "A > B > C" becomes (A > B) > C.
    NodePtr parse_inside() {
        NodePtr left = parse_unary();
        while (left && take(">")) {
            NodePtr right = parse_unary();
            if (!right) return nullptr;
            left = join(Node::Kind::inside, left, right);
        }
        return left;
    }
    // The operand is again a unary, so "!A > B" negates A alone and "!!A" is accepted; parentheses
    // start over at the loosest level.
    NodePtr parse_unary() {
        if (take("!")) {
            NodePtr inner = parse_unary();
            return inner ? join(Node::Kind::negate, inner, nullptr) : nullptr;
        }
        if (take("(")) {
            NodePtr inner = parse_any();
            return inner && take(")") ? inner : nullptr;
        }
        skip_space();
        const std::size_t start = pos_;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                              (c >= '0' && c <= '9') || c == '_' || c == '-';
            if (!word) break;
            ++pos_;
        }
        // No name where one is needed: empty text, "A &&" and unknown characters all end here.
        if (pos_ == start) return nullptr;
        auto node = std::make_shared<Node>();
        node->kind = Node::Kind::name;
        node->name = names_.intern(text_.substr(start, pos_ - start));
        return node;
    }

    std::string_view text_;
    ContextNames& names_;
    std::size_t pos_ = 0;
};

// Whether `node` holds over levels [lo, hi); `depth` is the deepest level of
// a required name that made it hold.
bool eval(const Node& node, const ContextStack& stack, int lo, int hi, int& depth) {
    switch (node.kind) {
        case Node::Kind::name:
            // Searches from the deepest level up, so the first hit is the depth to report.
            for (int i = hi - 1; i >= lo; --i) {
                const auto& level = stack.levels[static_cast<std::size_t>(i)];
                if (std::find(level.begin(), level.end(), node.name) != level.end()) {
                    depth = i;
                    return true;
                }
            }
            return false;
        case Node::Kind::negate: {
            int ignored = -1;
            // An absent name has no level, so a negation adds no depth: "!A" alone ranks like a
            // binding without a context.
            depth = -1;
            return !eval(*node.left, stack, lo, hi, ignored);
        }
        case Node::Kind::all: {
            int a = -1, b = -1;
            if (!eval(*node.left, stack, lo, hi, a) || !eval(*node.right, stack, lo, hi, b))
                return false;
            // The two sides may match on different levels; A on level 0 and B on level 2 give 2.
            depth = std::max(a, b);
            return true;
        }
        case Node::Kind::any: {
            int a = -1, b = -1;
            const bool left = eval(*node.left, stack, lo, hi, a);
            // Evaluated even when the left side holds, because the right one may match deeper and
            // raise the rank.
            const bool right = eval(*node.right, stack, lo, hi, b);
            depth = std::max(left ? a : -1, right ? b : -1);
            return left || right;
        }
        // Both parts need at least one level, so names on the same level do not satisfy it. For "A
        // > B" on levels [A], [X], [B], split 2 finds B on level 2 and A on level 0, giving depth
        // 2.
        case Node::Kind::inside:
            // The outer part holds above a split point and the inner one below.
            for (int split = hi - 1; split > lo; --split) {
                int outer = -1, inner = -1;
                if (eval(*node.right, stack, split, hi, inner) &&
                    eval(*node.left, stack, lo, split, outer)) {
                    depth = std::max(outer, inner);
                    return true;
                }
            }
            return false;
    }
    return false;
}

}  // namespace

std::optional<Predicate> Predicate::parse(std::string_view text, ContextNames& names) {
    Parser parser(text, names);
    NodePtr root = parser.parse();
    if (!root) return std::nullopt;
    Predicate p;
    p.root_ = std::move(root);
    return p;
}

// `depth` may be null and is written only on a match. On an empty stack a plain name fails, while
// "!A" holds with depth -1.
bool Predicate::matches(const ContextStack& stack, int* depth) const {
    int d = -1;
    const bool ok = eval(*root_, stack, 0, static_cast<int>(stack.levels.size()), d);
    if (ok && depth) *depth = d;
    return ok;
}

}  // namespace zyv::panel_kit::keys
