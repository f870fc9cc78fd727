#pragma once
// The one value box of a view that is being edited in place. Every view
// that shows slider rows (the host) holds one record, shared by all of its
// rows, so at most one box per host is a text field at a time. A row is
// named by its key (its strip's identity); each opened text field by an
// editor id, and a field's events count only while it is the open one, so
// a field replaced by another row's sees none of its later events applied.
// One lock guards the record; UI thread.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "panel_kit/slider/strip_gesture.h"

namespace zyv::panel_kit {

using RowKey = std::uint64_t;
using EditorId = std::uint64_t;

class InlineEdit {
public:
    /// The open field when `key` is the row being edited; else none.
    std::optional<EditorId> editor_for(RowKey key) const;
    std::optional<RowKey> editing_key() const;
    /// Where the open field was laid out (window pixels).
    void set_editor_bounds(const StripBounds& bounds);
    /// Inside the last laid-out bounds, all four edges included; false
    /// before the field was laid out.
    bool editor_hit(float x, float y) const;
    /// Edits `key` with a new field (the previous one, and whatever its row
    /// typed, is dropped) and returns that field's id; bounds emptied.
    EditorId open_editor(RowKey key);
    /// Back to idle; calling it while idle changes nothing.
    void close_editor();
    /// Whether `editor` is the field open now.
    bool is_open(EditorId editor) const;

private:
    mutable std::mutex lock_;
    std::optional<RowKey> key_;
    std::optional<EditorId> editor_;
    std::optional<StripBounds> bounds_;
    EditorId next_editor_ = 0;
};

/// What a row hands the editing: the text the field starts with, how typed
/// text is read and turned into a position, how far past the end a typed
/// number may go, and the row's change callback (the one its strip calls).
struct RowEdit {
    RowKey key = 0;
    std::string edit_text;
    std::function<std::optional<float>(std::string_view)> parser;
    std::function<float(float)> to_position;
    float entry_limit = 1.0f;
    std::function<void(float)> on_change;
};

/// Opens the row's field (any other row's field closes unapplied); the
/// caller shows a field with `row.edit_text`, focuses it and re-renders.
EditorId start_editing(InlineEdit& edit, const RowEdit& row);

enum class EditorEventKind : std::uint8_t { focus_lost, enter, text_changed, focus_gained };
struct EditorEvent {
    EditorEventKind kind = EditorEventKind::text_changed;
    std::string text;  // the field's text, for enter
};

/// Answers an event of field `editor`. Focus lost: closes without applying.
/// Enter: parses the text; a number becomes a position through
/// `to_position`, clamped to 0..max(entry_limit, 1), and goes to
/// `on_change`; then closes, whether or not the text parsed. A position that
/// is not a number is not applied. Other events, and any event of a field
/// that is no longer open, change nothing. Returns whether the host must
/// render again.
bool on_editor_event(InlineEdit& edit, EditorId editor, const RowEdit& row,
                     const EditorEvent& event);

}  // namespace zyv::panel_kit
