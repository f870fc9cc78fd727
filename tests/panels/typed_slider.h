#pragma once
// A number typed into a settings slider's value box and confirmed with
// Enter, as the settings window's slider row takes it: the row's scale reads
// the text and turns it into a position, the kit's editor holds that position
// to the row's entry limit, and the value at the position goes to the row.

#include <string>
#include <string_view>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/slider/inline_edit.h"
#include "panel_kit/slider/slider_spec.h"

namespace zyv::test {

inline void type_into_slider(const panel_api::SettingRow& row, std::string_view text) {
    panel_kit::SliderSpec spec;
    spec.min = row.min;
    spec.max = row.max;
    spec.decimals = std::size_t(row.decimals);
    spec.entry_limit = row.entry_limit;
    spec.log = row.log;
    panel_kit::RowEdit edit;
    edit.key = 1;
    edit.parser = panel_kit::slider_parser(spec);
    edit.to_position = [spec](float number) { return panel_kit::slider_position_of(spec, number); };
    edit.entry_limit = spec.entry_limit;
    edit.on_change = [&row, spec](float position) {
        row.set(panel_kit::slider_value_at(spec, position));
    };
    panel_kit::InlineEdit editing;
    const auto editor = panel_kit::start_editing(editing, edit);
    panel_kit::on_editor_event(editing, editor, edit,
                               {panel_kit::EditorEventKind::enter, std::string(text)});
}

}  // namespace zyv::test
