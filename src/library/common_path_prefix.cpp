#include "library/common_path_prefix.h"

namespace zyv::library {

void common_path_prefix(const std::filesystem::path& a, const std::filesystem::path& b,
                        std::filesystem::path& out) {
    auto ia = a.begin();
    auto ib = b.begin();
    for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
        // std::filesystem yields a trailing empty element for "a/"; it is no component.
        if (ia->empty() || ib->empty() || *ia != *ib) break;
        out /= *ia;
    }
}

}  // namespace zyv::library
