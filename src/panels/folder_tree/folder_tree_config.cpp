/*
 * Ties the members of the configuration record to the keys they are saved under, and builds the
 * default and the named presets. Reading from JSON goes through the shared codec, instantiated for
 * the record type.
 */
#include "panels/folder_tree/folder_tree_config.h"

#include "core/json/path_text.h"

namespace zyv::panels::folder_tree {

const core::Fields<FolderTreeConfig>& FolderTreeConfig::fields() {
    using R = FolderTreeConfig;
    using core::field;
    using core::Omit;
    // Built on the first call and kept, so the returned reference stays valid. The strings are the
    // keys in saved layouts, so renaming one cuts it off from values already saved. The two lists
    // of opened rows leave no key behind when empty.
    static const core::Fields<R> f = {
        field("cover", &R::cover),
        field("stripes", &R::stripes),
        field("folders", &R::folders),
        field("songs", &R::songs),
        field("follow_playing", &R::follow_playing),
        field("resume_playing", &R::resume_playing),
        field("smooth_follow", &R::smooth_follow),
        field("search", &R::search),
        field("query_source", &R::query_source),
        field("query", &R::query),
        field<core::PathTextList>("expanded", &R::expanded, {.omit = Omit::WhenEmpty}),
        field("expanded_cues", &R::expanded_cues, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

FolderTreeConfig folder_tree_config_default() {
    return {};
}

base::Result<FolderTreeConfig> folder_tree_config_from_json(const core::Json& value) {
    return core::config_from_json<FolderTreeConfig>(value);
}

// Each preset changes only what sets it apart from the default. Search, for example, hides songs
// that do not match, while folders are already hidden by default.
std::vector<FolderTreePreset> folder_tree_presets() {
    FolderTreePreset covers{"folder-tree-preset-covers", folder_tree_config_default()};
    covers.config.cover = TreeCover::both;
    covers.config.stripes = false;
    FolderTreePreset search{"folder-tree-preset-search", folder_tree_config_default()};
    search.config.songs = NonMatch::hide;
    search.config.search = true;
    FolderTreePreset playing{"folder-tree-preset-now-playing", folder_tree_config_default()};
    playing.config.follow_playing = true;
    playing.config.resume_playing = true;
    playing.config.smooth_follow = true;
    playing.config.cover = TreeCover::folders;
    return {covers, search, playing};
}

}  // namespace zyv::panels::folder_tree
