#pragma once
// The settings window's page dispatcher: the body of one page with only the
// rows the search keeps, and what opening a page starts. UI thread.

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

/// The page's sections, rows the search leaves out already dropped.
PageOut render_settings_page(SettingsWindow& w, SettingsPage page,
                             const panel_kit::SettingsSearch& search);
/// The page became current.
void page_opened(SettingsWindow& w, SettingsPage page);

// ---- the window's own elements, as rows of a section

/// A line of text under the section's rows: "faint", "muted", "warn" or
/// "error" tone. The row's label is the text.
void note(PageOut& out, panel_api::SettingRow* row, const char* tone);
/// The row becomes the element `element` with `fields`.
void element(PageOut& out, panel_api::SettingRow* row, const char* element, QVariantMap fields);
/// Whether a row or block without a label of its own shows: with no search,
/// when the search matches its `words`, or when it matches the title of
/// its section (`title_id`, a message id). Such a row borrows no other
/// row's texts to be found by.
bool block_shown(const panel_kit::SettingsSearch& search, std::span<const std::string_view> words,
                 const char* title_id);

/// A button of an element: id, label, icon, enabled.
QVariantMap element_button(const std::string& id, const std::string& label_id, const char* icon,
                           bool enabled = true);

}  // namespace zyv::settings_window
