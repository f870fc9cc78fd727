#pragma once
// Key-context predicates: identifiers joined by `!`, `&&`, `||`,
// parentheses and `A > B` (B declared inside A), evaluated against the stack
// of contexts on the focus chain. Plain C++; any thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zyv::panel_kit::keys {

/// Context names as small numbers, so a stack is compared without strings.
class ContextNames {
public:
    /// The number of a name, made on first use.
    int intern(std::string_view name);
    /// The number of a known name; -1 for one never interned.
    int find(std::string_view name) const;

private:
    std::unordered_map<std::string, int> ids_;
};

/// The focus chain's declared contexts, outermost element first; each
/// level holds the names one element declares ("Workspace MenuNav" gives
/// two). Names unknown to every predicate may be left out.
struct ContextStack {
    std::vector<std::vector<int>> levels;
};

/// A parsed predicate. Depth: of a predicate that holds, the deepest level
/// that declares one of the names it requires (-1 when it requires none),
/// so the binding naming the innermost context wins.
class Predicate {
public:
    /// None on a syntax error ("Workspace &&", "(A", "A B").
    static std::optional<Predicate> parse(std::string_view text, ContextNames& names);

    /// Whether it holds; `depth` gets the depth when it does.
    bool matches(const ContextStack& stack, int* depth = nullptr) const;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
};

struct Predicate::Node {
    enum class Kind : std::uint8_t { name, negate, all, any, inside };
    Kind kind = Kind::name;
    int name = -1;
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
};

}  // namespace zyv::panel_kit::keys
