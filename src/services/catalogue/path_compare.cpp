#include "services/catalogue/path_compare.h"

#include <algorithm>
#include <iterator>

namespace zyv::services {
namespace {

std::vector<std::filesystem::path> components(const std::filesystem::path& p) {
    std::vector<std::filesystem::path> out;
    for (const auto& c : p) {
        // A trailing separator shows up as an empty last component.
        if (c.empty()) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

bool path_inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    const auto p = components(path);
    const auto f = components(folder);
    if (f.size() > p.size()) return false;
    return std::equal(f.begin(), f.end(), p.begin());
}

bool path_equal(const std::filesystem::path& a, const std::filesystem::path& b) {
    return components(a) == components(b);
}

std::vector<std::filesystem::path> outermost_roots(
    const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> taken;
    for (const auto& folder : folders) {
        const bool inside = std::any_of(taken.begin(), taken.end(),
                                        [&](const auto& t) { return path_inside(folder, t); });
        if (inside) continue;
        std::erase_if(taken, [&](const auto& t) { return path_inside(t, folder); });
        taken.push_back(folder);
    }
    return taken;
}

std::optional<std::filesystem::path> enclosing_root(const std::vector<std::filesystem::path>& roots,
                                                    const std::filesystem::path& path) {
    for (const auto& root : roots)
        if (path_inside(path, root) && !path_equal(path, root)) return root;
    return std::nullopt;
}

}  // namespace zyv::services
