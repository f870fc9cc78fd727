/*
 * Turns surveyed values into tag edits and gathers them so that each file is written once. Items
 * with a skip reason or of a source not chosen drop out before their file is entered, so they
 * alone never bring a file into the plan.
 */
#include "library/scanner/bake_plan.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "library/scanner/acoustic_tag.h"

namespace zyv::library {

namespace {

// Paths equal component by component share one key.
std::string path_key(const std::string& path) {
    // The root component is already "/", so no second slash is added after it: "/a//b/" becomes
    // "/a/b".
    std::string key;
    for (const auto& part : std::filesystem::path(path)) {
        if (part.empty()) continue;
        if (!key.empty() && key.back() != '/') key.push_back('/');
        key += part.native();
    }
    return key;
}

}  // namespace

BakeSource bake_source(const BakeItem& item) noexcept {
    if (std::holds_alternative<BakeLyrics>(item.value)) return BakeSource::Lyrics;
    if (std::holds_alternative<BakeGains>(item.value)) return BakeSource::ReplayGain;
    // Whatever is neither lyrics nor gains counts as acoustic, so a new variant alternative needs
    // its own test here and in bake_edits.
    return BakeSource::Acoustic;
}

std::vector<TagEdit> bake_edits(const BakeItem& item) {
    if (item.skip_reason) return {};
    if (const auto* l = std::get_if<BakeLyrics>(&item.value)) {
        TagEdit e;
        e.field.kind = TagFieldKind::Lyrics;
        e.value = l->text;
        return {std::move(e)};
    }
    if (const auto* g = std::get_if<BakeGains>(&item.value)) {
        std::vector<TagEdit> edits =
            replaygain_edits(g->track_gain, g->track_peak, g->album_gain, g->album_peak);
        // An edit without a value is dropped so that the tag already in the file stays.
        std::erase_if(edits, [](const TagEdit& e) { return !e.value; });
        return edits;
    }
    const auto& a = std::get<BakeAcoustic>(item.value);
    TagEdit e;
    e.field.kind = TagFieldKind::Custom;
    e.field.key = acoustic_tag_key(a.model);
    e.value = encode_acoustic_value(a.vector);
    return {std::move(e)};
}

std::vector<BakeFile> bake_plan(const std::vector<BakeItem>& items,
                                const std::vector<BakeSource>& chosen) {
    std::vector<BakeFile> files;
    std::unordered_map<std::string, std::size_t> at;
    for (const auto& item : items) {
        if (item.skip_reason) continue;
        if (std::find(chosen.begin(), chosen.end(), bake_source(item)) == chosen.end()) continue;
        // Stores an index, not a pointer, because push_back may move the entries. The first
        // spelling of a path is the one kept.
        auto [it, fresh] = at.try_emplace(path_key(item.path), files.size());
        if (fresh) files.push_back(BakeFile{item.path, {}});
        auto edits = bake_edits(item);
        auto& target = files[it->second].edits;
        target.insert(target.end(), std::make_move_iterator(edits.begin()),
                      std::make_move_iterator(edits.end()));
    }
    return files;
}

}  // namespace zyv::library
