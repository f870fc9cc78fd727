/*
 * Pairs the JSON keys of the window records and the convert choices with their members. Each
 * function returns a table built on its first call and shared by later calls. The WindowsState
 * table sits at the top and reaches the smaller records through its members, adding the tolerance
 * for bad entries and the older key names; the small tables themselves carry no such options.
 */
#include "core/settings/windows.h"

namespace zyv::core {

// Nothing here bounds the geometry. Width and height are 0 in a default record, so a stored 0
// looks the same as a size that was never set.
const Fields<WindowState>& WindowState::fields() {
    using R = WindowState;
    static const Fields<R> f = {field("x", &R::x),
                                field("y", &R::y),
                                field("width", &R::width),
                                field("height", &R::height),
                                field("maximized", &R::maximized),
                                field("pinned", &R::pinned)};
    return f;
}

const Fields<WindowOrigin>& WindowOrigin::fields() {
    using R = WindowOrigin;
    static const Fields<R> f = {field("x", &R::x), field("y", &R::y)};
    return f;
}

// The origin is optional as a whole, so a layout without a position stays distinct from one placed
// at 0, 0.
const Fields<LayoutPlacement>& LayoutPlacement::fields() {
    using R = LayoutPlacement;
    static const Fields<R> f = {field("origin", &R::origin), field("pinned", &R::pinned)};
    return f;
}

// These keys are the stored format: renaming one here without listing the former name as older
// would leave existing values unread.
const Fields<TagEditorState>& TagEditorState::fields() {
    using R = TagEditorState;
    static const Fields<R> f = {
        field("width", &R::width),
        field("height", &R::height),
        field("columns", &R::columns),
        field("hidden", &R::hidden),
        field("shown", &R::shown),
        field("tag_columns", &R::tag_columns),
        field("sort_fields", &R::sort_fields),
        field("pattern", &R::pattern),
        field("replace_regex", &R::replace_regex),
        field("replace_ignore_case", &R::replace_ignore_case),
    };
    return f;
}

const Fields<RenameDialogState>& RenameDialogState::fields() {
    using R = RenameDialogState;
    static const Fields<R> f = {field("width", &R::width), field("height", &R::height),
                                field("patterns", &R::patterns)};
    return f;
}

const Fields<StatsWindowState>& StatsWindowState::fields() {
    using R = StatsWindowState;
    static const Fields<R> f = {field("width", &R::width), field("height", &R::height),
                                field("range", &R::range)};
    return f;
}

const Fields<HealthWindowState>& HealthWindowState::fields() {
    using R = HealthWindowState;
    static const Fields<R> f = {field("width", &R::width), field("height", &R::height)};
    return f;
}

const Fields<SearchWindowState>& SearchWindowState::fields() {
    using R = SearchWindowState;
    static const Fields<R> f = {field("width", &R::width), field("height", &R::height)};
    return f;
}

const Fields<SignalsWindowState>& SignalsWindowState::fields() {
    using R = SignalsWindowState;
    static const Fields<R> f = {field("width", &R::width), field("height", &R::height),
                                field("about", &R::about)};
    return f;
}

// In a default record `nested` is on and `favorites_only` is off, so false is not the neutral
// value for both.
const Fields<MilkdropPickerWindowState>& MilkdropPickerWindowState::fields() {
    using R = MilkdropPickerWindowState;
    static const Fields<R> f = {field("width", &R::width), field("height", &R::height),
                                field("favorites_only", &R::favorites_only),
                                field("nested", &R::nested)};
    return f;
}

// The older names let a file keyed by "stats_window" still fill `stats`; removing one from its
// list drops that support. New keys go first in each entry, with the former ones only as
// alternatives.
const Fields<WindowsState>& WindowsState::fields() {
    using R = WindowsState;
    constexpr bool kLenient = true;
    // The lenient flag covers a window entry as a whole: one bad member inside `tag_editor` costs
    // that entry, not the other windows. `queue_view` goes without the flag because it is kept as
    // raw JSON rather than decoded into a record. `placements` uses a lenient map codec instead,
    // which works on the entries inside the map.
    static const Fields<R> f = {
        field("main", &R::main, {.lenient = kLenient, .older = {"window"}}),
        field("tag_editor", &R::tag_editor, {.lenient = kLenient}),
        field("rename_dialog", &R::rename_dialog, {.lenient = kLenient}),
        field("stats", &R::stats, {.lenient = kLenient, .older = {"stats_window"}}),
        field("health", &R::health, {.lenient = kLenient}),
        field("search", &R::search, {.lenient = kLenient}),
        field("settings", &R::settings, {.lenient = kLenient, .older = {"settings_window"}}),
        field("console", &R::console, {.lenient = kLenient, .older = {"console_window"}}),
        field("tasks", &R::tasks, {.lenient = kLenient}),
        field("convert_dialog", &R::convert_dialog, {.lenient = kLenient}),
        field("bake_dialog", &R::bake_dialog, {.lenient = kLenient}),
        field("eq", &R::eq, {.lenient = kLenient, .older = {"eq_window"}}),
        field("milkdrop_picker", &R::milkdrop_picker, {.lenient = kLenient}),
        field("signals", &R::signals, {.lenient = kLenient}),
        field("panel_settings", &R::panel_settings,
              {.lenient = kLenient, .older = {"panel_settings_window"}}),
        field("queue_view", &R::queue_view),
        field<LenientMapCodec<Codec<LayoutPlacement>, LayoutPlacement>>(
            "placements", &R::placements, {.omit = Omit::WhenEmpty}),
    };
    return f;
}

// Only `destination` is optional, so having no folder chosen differs from an empty path; the text
// choices use an empty string for that. No entry is lenient or has an older name, unlike the
// window entries above.
const Fields<ConvertSettings>& ConvertSettings::fields() {
    using R = ConvertSettings;
    static const Fields<R> f = {
        field("preset", &R::preset),           field("destination", &R::destination),
        field("pattern", &R::pattern),         field("custom_ext", &R::custom_ext),
        field("custom_args", &R::custom_args), field("mirror", &R::mirror),
        field("ffmpeg", &R::ffmpeg),
    };
    return f;
}

}  // namespace zyv::core
