#pragma once
// The saved configuration of the drawer panel (kind "drawer"): the edge its
// drawer rests against, how far it reaches when open, how hard the main
// panel dims, and what opens it.

#include "base/result.h"
#include "core/json/codec.h"
#include "core/json/saved_enum.h"
#include "core/panel/chrome.h"

namespace zyv::panels::drawer {

ZYV_SAVED_ENUM(DrawerEdge, top, bottom, left, right)
ZYV_SAVED_ENUM(DrawerTrigger, hover, selection)
ZYV_SAVED_ENUM(DrawerScope, main, any)

struct DrawerConfig {
    core::PanelChrome chrome;
    DrawerEdge edge = DrawerEdge::bottom;
    float reveal = 1.0f;
    float dim = 0.0f;
    DrawerTrigger open_on = DrawerTrigger::hover;
    DrawerScope scope = DrawerScope::main;
    bool hide_handle = false;
    ZYV_RECORD(DrawerConfig)
};

base::Result<DrawerConfig> drawer_config_from_json(const core::Json& value);

/// `reveal` as the drawer uses it: 0.15..1 (not finite: 1).
float used_reveal(float reveal);
/// A fraction as used: 0..1 (not finite: 0).
float used_fraction(float value);

}  // namespace zyv::panels::drawer
