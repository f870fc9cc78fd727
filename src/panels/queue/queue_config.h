#pragma once
// The saved configuration of a queue panel (kind "queue"): album-run
// headings, the track columns it shows, and its search box and query
// source, beside the chrome keys. The settings' "queue_view" entry holds the
// same object.

#include <string>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::queue {

using core::Headers;
using core::QuerySource;

/// The keys of the queue catalogue's columns that are on by default.
std::vector<std::string> queue_default_columns();

struct QueueConfig {
    core::PanelChrome chrome;
    Headers headers = Headers::off;
    std::vector<std::string> columns = queue_default_columns();
    bool search = false;
    QuerySource query_source = QuerySource::global;
    std::string query;
    ZYV_RECORD(QueueConfig)
};

QueueConfig queue_config_default();

struct QueuePreset {
    const char* label_id;
    QueueConfig config;
};
/// Albums, then Detailed.
std::vector<QueuePreset> queue_presets();

}  // namespace zyv::panels::queue
