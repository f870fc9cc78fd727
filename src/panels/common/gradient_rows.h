#pragma once
// The gradient rows of a visualizer's Color section: the mode, and in
// custom mode the colours of its two ends (faint text and the accent until
// set). They write through the page's weak handle. UI thread.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/palette.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels {

/// `low_word` and `high_word`, when given, are searched for besides
/// "color" on the two end rows.
template <class Panel, class Config>
void gradient_rows(panel_api::SectionBuilder& b, const std::weak_ptr<Panel>& weak, const Config& c,
                   const design::Palette& palette, const char* mode_id,
                   const char* low_word = nullptr, const char* high_word = nullptr) {
    using Kind = panel_api::SettingRow::Kind;
    panel_api::choice_of(b.add(Kind::Choice, mode_id, {"ramp", "color"}), gradient_choices(),
                         int(c.gradient), [weak](int v) {
                             edit_through(weak, [v](Config& r) {
                                 r.gradient = core::GradientMode(std::clamp(v, 0, 3));
                             });
                         });
    if (c.gradient != core::GradientMode::custom) return;
    design::Color faint = palette.text_faint;
    faint.a = 0.4f;
    auto end = [&](const char* id, const char* word, const std::string& text,
                   design::Color fallback, std::string Config::*field) {
        std::vector<std::string> words;
        if (word) words.emplace_back(word);
        words.emplace_back("color");
        panel_api::colour(b.add(Kind::Color, id, std::move(words)),
                          design::parse_hex_color(text).value_or(fallback),
                          [weak, field](const std::string& hex) {
                              edit_through(weak, [&](Config& r) { r.*field = hex; });
                          });
    };
    end("spectrum-gradient-base-color", low_word, c.gradient_lo, faint, &Config::gradient_lo);
    end("spectrum-gradient-tip-color", high_word, c.gradient_hi, palette.accent,
        &Config::gradient_hi);
}

}  // namespace zyv::panels
