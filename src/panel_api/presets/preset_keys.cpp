#include "panel_api/presets/preset_keys.h"

#include "library/projection/text_helpers.h"

namespace zyv::panel_api {

namespace {

/// What is left of `path` after `root` when the root is a prefix of it by
/// whole parts and something is left.
std::optional<std::filesystem::path> remainder(const std::filesystem::path& path,
                                               const std::filesystem::path& root) {
    auto p = path.begin();
    for (const auto& part : root) {
        // A trailing separator ("/p/") is an empty last part: it must not
        // consume a part of the preset path.
        if (part.empty()) continue;
        if (p == path.end() || *p != part) return std::nullopt;
        ++p;
    }
    std::filesystem::path rest;
    for (; p != path.end(); ++p)
        if (!p->empty()) rest /= *p;
    if (rest.empty()) return std::nullopt;
    return rest;
}

std::string text_of(const std::filesystem::path& part) {
    return library::lossy_utf8(part.native());
}

/// The remainder under the root chosen from `first` on: the first root
/// leaving one, replaced by later roots leaving a strictly shorter one as
/// measured by `length`.
template <class Length>
std::optional<std::filesystem::path> chosen_remainder(
    const std::filesystem::path& preset, const std::vector<std::filesystem::path>& roots,
    std::size_t first, Length length) {
    std::optional<std::filesystem::path> best;
    std::size_t best_length = 0;
    for (std::size_t i = first; i < roots.size(); ++i) {
        auto rest = remainder(preset, roots[i]);
        if (!rest) continue;
        const std::size_t n = length(*rest);
        if (!best || n < best_length) {
            best = std::move(rest);
            best_length = n;
        }
    }
    return best;
}

}  // namespace

std::string relative_key(const std::filesystem::path& relative) {
    std::string key;
    for (const auto& part : relative) {
        if (part.empty()) continue;
        if (!key.empty()) key += '/';
        key += part == "/" ? std::string("/") : text_of(part);
    }
    return key;
}

std::optional<std::string> preset_key_in_roots(const std::filesystem::path& preset,
                                               const std::vector<std::filesystem::path>& roots) {
    auto rest = chosen_remainder(
        preset, roots, 0, [](const std::filesystem::path& r) { return relative_key(r).size(); });
    if (!rest) return std::nullopt;
    return relative_key(*rest);
}

std::optional<std::filesystem::path> find_preset_by_key(
    const std::vector<std::filesystem::path>& presets,
    const std::vector<std::filesystem::path>& roots, const std::string& key) {
    for (const auto& preset : presets)
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (!remainder(preset, roots[i])) continue;
            auto rest = chosen_remainder(preset, roots, i, [](const std::filesystem::path& r) {
                return relative_key(r).size();
            });
            if (rest && relative_key(*rest) == key) return preset;
        }
    const std::size_t slash = key.rfind('/');
    const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
    for (const auto& preset : presets)
        if (text_of(preset.filename()) == name) return preset;
    return std::nullopt;
}

std::string preset_display_path(const std::filesystem::path& preset,
                                const std::vector<std::filesystem::path>& roots) {
    auto rest = chosen_remainder(preset, roots, 0,
                                 [](const std::filesystem::path& r) { return text_of(r).size(); });
    return rest ? text_of(*rest) : text_of(preset);
}

}  // namespace zyv::panel_api
