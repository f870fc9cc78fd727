/*
 * Keeps track of which slider row has its value box open as a text field, and applies what was
 * typed there. Opening gives out a fresh id, and every event is checked against it first, so a
 * late event from a replaced or closed field does nothing. The record's methods each take the lock
 * for themselves, and the event handling calls them and the row's callbacks without holding it.
 */
#include "panel_kit/slider/inline_edit.h"

#include <algorithm>
#include <cmath>

namespace zyv::panel_kit {

std::optional<EditorId> InlineEdit::editor_for(RowKey key) const {
    std::lock_guard lock(lock_);
    if (key_ == key && editor_) return editor_;
    return std::nullopt;
}

std::optional<RowKey> InlineEdit::editing_key() const {
    std::lock_guard lock(lock_);
    return key_;
}

void InlineEdit::set_editor_bounds(const StripBounds& bounds) {
    std::lock_guard lock(lock_);
    bounds_ = bounds;
}

bool InlineEdit::editor_hit(float x, float y) const {
    std::lock_guard lock(lock_);
    if (!bounds_) return false;
    const auto& b = *bounds_;
    // The field is drawn on whole pixels, so its edges are where they show:
    // a field placed at x.5 shows its frame from the next pixel on.
    const float left = std::round(b.x), right = std::round(b.x + b.width);
    const float top = std::round(b.y), bottom = std::round(b.y + b.height);
    return x >= left && x <= right && y >= top && y <= bottom;
}

EditorId InlineEdit::open_editor(RowKey key) {
    std::lock_guard lock(lock_);
    key_ = key;
    // Ids count up from 1 and are not handed out again on reopening, so the same row edited twice
    // gets two different ids.
    editor_ = ++next_editor_;
    bounds_.reset();
    return *editor_;
}

void InlineEdit::close_editor() {
    std::lock_guard lock(lock_);
    key_.reset();
    editor_.reset();
    bounds_.reset();
}

bool InlineEdit::is_open(EditorId editor) const {
    std::lock_guard lock(lock_);
    return editor_ == editor;
}

EditorId start_editing(InlineEdit& edit, const RowEdit& row) {
    return edit.open_editor(row.key);
}

bool on_editor_event(InlineEdit& edit, EditorId editor, const RowEdit& row,
                     const EditorEvent& event) {
    if (!edit.is_open(editor)) return false;
    switch (event.kind) {
        case EditorEventKind::focus_lost: edit.close_editor(); return true;
        case EditorEventKind::enter: {
            const auto number = row.parser ? row.parser(event.text) : std::nullopt;
            if (number) {
                const float position = row.to_position ? row.to_position(*number) : *number;
                // The NaN test has to come before the clamp, where max(0, NaN) would give 0 and
                // send the slider to its start. With an entry_limit of 2, a position of 2.5
                // becomes 2 and -0.3 becomes 0.
                if (!std::isnan(position) && row.on_change)
                    row.on_change(
                        std::min(std::max(row.entry_limit, 1.0f), std::max(0.0f, position)));
            }
            edit.close_editor();
            return true;
        }
        case EditorEventKind::text_changed:
        case EditorEventKind::focus_gained: return false;
    }
    return false;
}

}  // namespace zyv::panel_kit
