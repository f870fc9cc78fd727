#pragma once
// The saved configuration of a folder tree panel (kind "folder tree"): where
// covers replace row icons, stripes, what happens to folders and songs the
// query does not match, following the playing track, the search and the
// opened folders and files, beside the chrome keys.

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::folder_tree {

using core::QuerySource;
using core::TreeCover;
using NonMatch = core::DimOrHide;

struct FolderTreeConfig {
    core::PanelChrome chrome;
    TreeCover cover = TreeCover::none;
    bool stripes = true;
    NonMatch folders = NonMatch::hide;
    NonMatch songs = NonMatch::dim;
    bool follow_playing = false;
    bool resume_playing = false;
    bool smooth_follow = false;
    bool search = false;
    QuerySource query_source = QuerySource::global;
    std::string query;
    /// Both written as path text: a path that is not UTF-8 fails the
    /// write rather than coming back as another name.
    std::vector<std::string> expanded;
    std::vector<std::filesystem::path> expanded_cues;
    ZYV_RECORD(FolderTreeConfig)
};

FolderTreeConfig folder_tree_config_default();
base::Result<FolderTreeConfig> folder_tree_config_from_json(const core::Json& value);

struct FolderTreePreset {
    std::string name_id;
    FolderTreeConfig config;
};
/// Covers, Search and Now Playing, each made from the default record.
std::vector<FolderTreePreset> folder_tree_presets();

}  // namespace zyv::panels::folder_tree
