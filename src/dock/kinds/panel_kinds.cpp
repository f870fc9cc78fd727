/*
 * Holds one constant table of panel kinds and answers questions about it. Callers get the whole
 * table as a span or look up one row by name; both hand out views into static storage, so nothing
 * is allocated or copied and the results stay valid for the whole run. A second small table maps
 * preset names to rows of the first. The remaining functions compute minimum sizes for the five
 * rows whose rule column is true, and with every option off (for status, at a text scale of 1)
 * they give the same size as the row itself.
 */
#include "dock/kinds/panel_kinds.h"

#include <algorithm>

namespace zyv::dock {

namespace {

// name, type, configuration, subsystem, title id, English title, default
// minimum (for the rule kinds: with every option off), rule, S T D P R
// clang-format off
constexpr PanelKind kKinds[] = {
    {"genre grid",      "GenreGridPanel",      "GenreGridConfig",      25, "panel-title-genres",          "Genres",           {40, 40},  false, true,  false, false, false, true},
    {"artist grid",     "ArtistGridPanel",     "ArtistGridConfig",     25, "panel-title-artists",         "Artists",          {40, 40},  false, true,  false, false, false, true},
    {"album grid",      "GridPanel",           "GridConfig",           25, "panel-title-album-grid",      "Album Grid",       {40, 40},  false, true,  false, false, false, true},
    {"drag anchor",     "DragAnchorPanel",     "DragAnchorConfig",     18, "panel-title-drag-anchor",     "Drag Anchor",      {40, 40},  false, false, false, false, false, false},
    {"theme toggle",    "ThemeTogglePanel",    "ThemeToggleConfig",    18, "panel-title-theme-toggle",    "Theme Toggle",     {40, 40},  false, false, false, false, false, false},
    {"stats widget",    "StatsWidgetPanel",    "StatsWidgetConfig",    18, "stats-title",                 "Stats Widget",     {40, 40},  true,  false, false, false, true,  false},
    {"health widget",   "HealthWidgetPanel",   "HealthWidgetConfig",   18, "health-widget-title",         "Health Widget",    {40, 40},  true,  false, false, false, true,  false},
    {"output",          "OutputPanel",         "OutputConfig",         18, "output-title",                "Output",           {40, 40},  false, false, false, false, false, false},
    {"spacer",          "SpacerPanel",         "SpacerConfig",         18, "panel-title-spacer",          "Spacer",           {0, 0},    false, false, false, false, false, false},
    {"status",          "StatusPanel",         "StatusConfig",         18, "status-title",                "Status",           {96, 16},  true,  false, false, false, false, false},
    {"eq widget",       "EqWidgetPanel",       "EqWidgetConfig",       18, "eq-title",                    "EQ Widget",        {40, 40},  true,  false, false, false, true,  false},
    {"track info",      "TrackInfoPanel",      "TrackInfoConfig",      18, "panel-title-track-info",      "Track Info",       {120, 40}, false, false, false, false, false, false},
    {"seek",            "SeekStripPanel",      "SeekConfig",           18, "panel-title-seek",            "Seek",             {160, 40}, false, false, false, false, false, false},
    {"volume",          "VolumePanel",         "VolumeConfig",         18, "panel-title-volume",          "Volume",           {40, 40},  false, false, false, false, false, false},
    {"playback",        "TransportPanel",      "TransportConfig",      18, "panel-title-playback",        "Playback",         {40, 40},  false, false, false, false, false, false},
    {"library",         "LibraryPanel",        "LibraryConfig",        19, "panel-title-library",         "Library",          {40, 40},  false, true,  false, false, false, true},
    {"filter",          "FilterPanel",         "FilterConfig",         19, "content-filter",              "Filter",           {40, 40},  false, false, false, false, false, false},
    {"search",          "SearchPanel",         "SearchConfig",         19, "query-search",                "Search",           {40, 30},  false, false, false, false, true,  false},
    {"queue",           "QueuePanel",          "QueueConfig",          20, "queue-title",                 "Queue",            {40, 40},  false, true,  false, true,  false, true},
    {"history",         "HistoryPanel",        "HistoryConfig",        20, "history-title",               "History",          {40, 40},  false, true,  false, false, false, true},
    {"bookmarks",       "BookmarksPanel",      "BookmarksConfig",      20, "bookmarks-title",             "Bookmarks",        {40, 40},  false, false, false, false, false, true},
    {"playlists",       "PlaylistsPanel",      "PlaylistsConfig",      20, "playlists-title",             "Playlists",        {40, 40},  false, true,  true,  true,  false, true},
    {"metadata",        "MetadataPanel",       "MetadataConfig",       26, "panel-title-metadata",        "Metadata",         {40, 40},  false, true,  false, false, false, true},
    {"biography",       "BiographyPanel",      "BiographyConfig",      26, "biography-title",             "Biography",        {40, 40},  false, false, false, false, false, true},
    {"lyrics",          "LyricsPanel",         "LyricsConfig",         27, "lyrics-title",                "Lyrics",           {40, 40},  false, true,  false, false, false, false},
    {"cover art",       "CoverArtPanel",       "CoverConfig",          27, "cover-title",                 "Cover Art",        {40, 40},  false, false, false, false, false, false},
    {"art view",        "ArtPanel",            "ArtConfig",            27, "art-title",                   "Album Carousel",   {40, 40},  false, true,  false, false, false, true},
    {"folder tree",     "FolderTreePanel",     "FolderTreeConfig",     28, "folder-tree-title",           "Tree",             {40, 40},  false, true,  false, false, false, true},
    {"source browser",  "SourceBrowserPanel",  "SourceBrowserConfig",  28, "source-browser-title",        "External Sources", {40, 40},  false, false, false, false, false, true},
    {"stations",        "StationsPanel",       "StationsConfig",       28, "stations-title",              "Stations",         {40, 40},  false, false, true,  false, false, true},
    {"spectrogram",     "SpectrogramPanel",    "SpectrogramConfig",    29, "panel-title-spectrogram",     "Spectrogram",      {24, 24},  false, false, false, false, false, false},
    {"oscilloscope",    "OscilloscopePanel",   "OscilloscopeConfig",   29, "panel-title-oscilloscope",    "Oscilloscope",     {40, 40},  false, false, false, false, false, false},
    {"vu meter",        "VuPanel",             "VuConfig",             29, "panel-title-vu",              "VU Meter",         {40, 40},  false, false, false, false, false, false},
    {"spectrum",        "SpectrumPanel",       "SpectrumConfig",       29, "panel-title-spectrum",        "Spectrum",         {40, 16},  false, false, false, false, false, false},
    {"waveform",        "WaveformPanel",       "WaveformConfig",       29, "panel-title-waveform",        "Waveform",         {40, 40},  false, false, false, false, false, false},
    {"particles",       "ParticlesPanel",      "ParticlesConfig",      29, "panel-title-particles",       "Particles",        {40, 40},  false, false, false, false, false, false},
    {"shader",          "ShaderPanel",         "ShaderConfig",         30, "panel-title-shader",          "Shader",           {40, 40},  false, false, false, false, false, false},
    {"milkdrop",        "MilkdropPanel",       "MilkdropConfig",       30, "panel-title-milkdrop",        "Milkdrop",         {40, 40},  false, false, false, false, false, false},
    {"queue widget",    "QueueWidgetPanel",    "QueueWidgetConfig",    17, "queue-widget-title",          "Queue Widget",     {40, 40},  false, false, false, false, true,  false},
    {"window controls", "WindowControlsPanel", "WindowControlsConfig", 17, "window-controls-title",       "Window Controls",  {40, 40},  true,  false, false, false, false, false},
    {"menu",            "MenuPanel",           "MenuConfig",           17, "menu-panel-title",            "Menu",             {48, 40},  false, false, false, false, false, false},
    {"group",           "GroupPanel",          "GroupConfig",          17, "group-panel-title",           "Group",            {40, 40},  false, false, false, false, false, true},
    {"slide",           "SlidePanel",          "SlideConfig",          17, "slide-title",                 "Slide",            {40, 40},  false, false, false, false, false, true},
    {"drawer",          "DrawerPanel",         "DrawerConfig",         17, "drawer-title",                "Drawer",           {40, 40},  false, false, false, false, false, true},
    {"overlay",         "OverlayPanel",        "OverlayConfig",        17, "overlay-title",               "Overlay",          {40, 40},  false, false, false, false, false, true},
    {"custom controls", "ControlsPanel",       "ControlsConfig",       17, "panel-title-custom-controls", "Custom Controls",  {40, 40},  false, false, false, false, false, false},
};
// clang-format on
static_assert(std::size(kKinds) == 46);

// The first name is not a row of `kKinds`, so `find_panel_kind("rating")` gives null; a caller has
// to go through this table to reach "track info" and look that up. The second name has to match a
// `kKinds` name byte for byte, and nothing checks that at compile time, so renaming a kind means
// changing it here too. Two presets share "track info", so a kind does not lead back to one
// preset.
constexpr PresetKindName kPresetNames[] = {
    {"rating", "track info"},
    {"favourite", "track info"},
    {"depth", "overlay"},
    {"mini toggle", "window controls"},
};

}  // namespace

// The span covers the rows in the order they are written, so moving a row changes what callers
// iterate over. Adding or removing one also means changing the count in the `static_assert` above,
// which checks the number of rows but not their contents.
std::span<const PanelKind> panel_kinds() {
    return kKinds;
}

// Walks the table from the top and stops at the first equal name, which is enough for 46 short
// rows. The comparison is case-sensitive and trims nothing: "vu meter" is found, "VU Meter" (the
// English title) and "VuPanel" (the type) are not. The pointer refers to the table's own row, so
// callers may keep it and must not free it.
const PanelKind* find_panel_kind(std::string_view name) {
    for (const auto& k : kKinds)
        if (k.name == name) return &k;
    // Also reached for an empty name, since no row has one, and for the preset names. Callers have
    // to test for null before reading a field.
    return nullptr;
}

// Gives pairs of names rather than pointers to rows, so the kind still has to be looked up with
// `find_panel_kind`.
std::span<const PresetKindName> preset_kind_names() {
    return kPresetNames;
}

// The two options add up independently: neither gives 40, the change alone 40 + 30 = 70, the count
// alone 64, and both 64 + 30 = 94. The 40 matches the width in the "stats widget" row.
float stats_widget_min_width(bool show_count, bool show_change) {
    return (show_count ? 64.0f : 40.0f) + (show_change ? 30.0f : 0.0f);
}

// Without the percentage this equals the width in the "health widget" row, so the two have to be
// changed together.
float health_widget_min_width(bool show_percent) {
    return show_percent ? 70.0f : 40.0f;
}

// The readout is matched as exact text. "icon" has no test of its own: it falls through to 40
// together with an empty or unknown string, so a misspelt readout gives the narrowest width
// instead of an error.
float eq_widget_min_width(std::string_view readout) {
    if (readout == "curve") return 60.0f;
    if (readout == "both") return 84.0f;
    return 40.0f;
}

// Depends only on how many items count, not on their order or on whether their names are known; a
// repeated item counts each time.
float window_controls_min_width(const std::vector<std::string>& items) {
    // Spacers are left out of the count, so adding them never raises the minimum.
    const auto n = std::count_if(items.begin(), items.end(),
                                 [](const std::string& item) { return item != "spacer"; });
    // Three items of which one is "spacer" give 12 + 28 * 2 = 68. An empty list, or one holding
    // only spacers, counts as one item and gives 12 + 28 = 40, the width in the "window controls"
    // row.
    return 12.0f + 28.0f * static_cast<float>(n == 0 ? 1 : n);
}

// Only the height follows the text scale: 1.5 gives 96 by 24. The scale is used as it comes, with
// no lower limit, so 0 would give a height of 0.
panel_api::PanelSize status_min_size(float text_scale) {
    return {96.0f, 16.0f * text_scale};
}

}  // namespace zyv::dock
