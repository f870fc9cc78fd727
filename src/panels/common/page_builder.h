#pragma once
// Helpers of the panels' kind pages: the words alignment rows are found
// by, the weak handle their setters reach the panel through, and the rows
// every page has alike.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panels {

/// The words the alignment rows are found by.
inline const std::vector<std::string> kAlignWords = {"left", "center", "right", "justify"};

/// A weak handle of a panel the page's setters reach back to.
template <class Panel>
std::weak_ptr<Panel> weak_panel(Panel& panel) {
    return std::static_pointer_cast<Panel>(panel.shared_from_this());
}

/// Runs `change` on the configuration of the panel `weak` reaches, while
/// it lives.
template <class Panel, class Change>
void edit_through(const std::weak_ptr<Panel>& weak, Change change) {
    if (auto p = weak.lock()) p->edit_config(change);
}

/// A toggle row over one flag of the configuration, written through `weak`.
template <class Panel, class Config>
void flag_row(panel_api::SectionBuilder& b, const std::weak_ptr<Panel>& weak, const Config& c,
              const char* id, std::vector<std::string> words, bool Config::*field) {
    panel_api::toggle(
        b.add(panel_api::SettingRow::Kind::Toggle, id, std::move(words)), c.*field,
        [weak, field](bool on) { edit_through(weak, [&](Config& r) { r.*field = on; }); });
}

/// How far past a visualizer slider's end a typed value may go: a size in
/// px up to four tracks' length (the panels draw sizes the strip does not
/// reach), anything else only to the strip's end.
inline float typed_limit(std::string_view unit) {
    return unit == "px" ? panel_api::kTypedUpTo4 : 1.0f;
}

/// A slider over [lo, hi] in px over one float of the configuration,
/// written through `weak` by the config's own `set_float`.
template <class Panel, class Config>
void px_row(panel_api::SectionBuilder& b, const std::weak_ptr<Panel>& weak, const char* id,
            std::vector<std::string> words, float lo, float hi, float value, float Config::*field) {
    auto* row = b.add(panel_api::SettingRow::Kind::Slider, id, std::move(words));
    panel_api::slider(
        row, lo, hi, value,
        [weak, field](float v) { edit_through(weak, [&](Config& r) { set_float(r, field, v); }); },
        0, typed_limit("px"));
    if (row) row->unit = "px";
}

/// A slider over [lo, hi] (logarithmic when `log`) with `places` decimals
/// over one float of the configuration, written through `weak`; it stands
/// at `shown`.
template <class Panel, class Config>
void float_slider(panel_api::SectionBuilder& b, const std::weak_ptr<Panel>& weak, const char* id,
                  std::vector<std::string> words, float lo, float hi, int places, float shown,
                  const char* unit, float Config::*field, bool log = false) {
    auto* row = b.add(panel_api::SettingRow::Kind::Slider, id, std::move(words));
    panel_api::slider(
        row, lo, hi, shown,
        [weak, field](float v) { edit_through(weak, [&](Config& r) { r.*field = v; }); }, places,
        typed_limit(unit));
    if (!row) return;
    row->log = log;
    row->unit = unit;
}

}  // namespace zyv::panels
