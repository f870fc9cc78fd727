#pragma once
// The saved configuration of a bookmarks panel (kind "bookmarks"): the
// track columns its track lines show, beside the chrome keys.

#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"

namespace zyv::panels::bookmarks {

/// The keys of the bookmarks catalogue's columns that are on by default.
std::vector<std::string> bookmarks_default_columns();

struct BookmarksConfig {
    core::PanelChrome chrome;
    std::vector<std::string> columns = bookmarks_default_columns();
    ZYV_RECORD(BookmarksConfig)
};

BookmarksConfig bookmarks_config_default();

}  // namespace zyv::panels::bookmarks
