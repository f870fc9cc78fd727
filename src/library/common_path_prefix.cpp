#include "library/common_path_prefix.h"

namespace zyv::library {

namespace {

// The components of a path as the walk compares them. std::filesystem keeps
// an interior "." ("a/./b") and yields an empty name after a trailing
// separator; neither names a folder, so both are stepped over. A leading "."
// of a relative path stays: "./a" and "a" are told apart.
class Components {
public:
    explicit Components(const std::filesystem::path& p) : it_(p.begin()), end_(p.end()) {}

    const std::filesystem::path* next() {
        while (it_ != end_) {
            const std::filesystem::path& c = *it_++;
            const bool first = first_;
            first_ = false;
            if (c.empty() || (c == "." && !first)) continue;
            return &c;
        }
        return nullptr;
    }

private:
    std::filesystem::path::iterator it_, end_;
    bool first_ = true;
};

}  // namespace

void common_path_prefix(const std::filesystem::path& a, const std::filesystem::path& b,
                        std::filesystem::path& out) {
    Components ca(a), cb(b);
    for (;;) {
        const auto* x = ca.next();
        const auto* y = cb.next();
        // Whole components compare: "rock" is no prefix of "rockabilly".
        if (!x || !y || *x != *y) return;
        out /= *x;
    }
}

}  // namespace zyv::library
