/*
 * Compares folders through core::path_starts_with, reduces configured folders to those not inside
 * another, and finds the root above a path.
 */
#include "services/catalogue/path_compare.h"

#include <algorithm>
#include <iterator>

#include "core/settings/paths.h"

namespace zyv::services {

bool path_equal(const std::filesystem::path& a, const std::filesystem::path& b) {
    return core::path_starts_with(a, b) && core::path_starts_with(b, a);
}

std::vector<std::filesystem::path> outermost_roots(
    const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> taken;
    for (const auto& folder : folders) {
        const bool inside = std::any_of(taken.begin(), taken.end(), [&](const auto& t) {
            return core::path_starts_with(folder, t);
        });
        if (inside) continue;
        // A parent that comes later replaces its children: {/m/a, /m, /m/b} takes /m/a, swaps it
        // for /m, then skips /m/b.
        std::erase_if(taken, [&](const auto& t) { return core::path_starts_with(t, folder); });
        taken.push_back(folder);
    }
    return taken;
}

std::optional<std::filesystem::path> enclosing_root(const std::vector<std::filesystem::path>& roots,
                                                    const std::filesystem::path& path) {
    // A path equal to a root is not inside it, so a root yields nothing unless another root holds
    // it.
    for (const auto& root : roots)
        if (core::path_starts_with(path, root) && !path_equal(path, root)) return root;
    return std::nullopt;
}

}  // namespace zyv::services
