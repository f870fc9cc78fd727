/*
 * Reads, writes and describes the four-sided frame value, and gives the field tables of the
 * appearance records. Sides has a hand-written codec because its saved form varies: one number
 * when the sides agree, an object when they differ, null when the number was not finite. Its read,
 * write and schema must change together, or a saved file may not load again. The records need only
 * tables, and AppearanceBundle is the outer one that nests the others.
 */
#include "core/settings/appearance.h"

namespace zyv::core {

namespace {

// The object form of a sides value: four numbers, a missing one 0. A side
// the writer could only put out as null (it was not finite) reads as 0 too,
// so a package the program saved always loads again.
struct SidesRepr {
    // Optional members let a missing key and a null both arrive as empty, which the reader turns
    // into 0: an object with top 4 and left null gives 4, 0, 0, 0.
    std::optional<float> top;
    std::optional<float> right;
    std::optional<float> bottom;
    std::optional<float> left;
    static constexpr std::string_view kName = "SidesRepr";
    static const Fields<SidesRepr>& fields() {
        static const Fields<SidesRepr> f = {
            field("top", &SidesRepr::top), field("right", &SidesRepr::right),
            field("bottom", &SidesRepr::bottom), field("left", &SidesRepr::left)};
        return f;
    }
};

// Whole numbers arrive as Unsigned or Signed, so testing for Float alone would refuse a plain 4.
bool is_number(JsonIn in) {
    auto k = in.kind();
    return k == JsonIn::Kind::Unsigned || k == JsonIn::Kind::Signed || k == JsonIn::Kind::Float;
}

}  // namespace

base::Result<Sides> Codec<Sides>::read(JsonIn in) {
    // Written for a value that was not finite: no size to keep, the default.
    if (in.kind() == JsonIn::Kind::Null) return Sides::all(0.0f);
    // A number that fails to read as a float is not reported here. It falls past the object test,
    // which it cannot match, to the shared error at the end.
    if (is_number(in)) {
        auto v = Codec<float>::read(in);
        if (v) return Sides::all(*v);
    }
    if (in.kind() == JsonIn::Kind::Object || in.kind() == JsonIn::Kind::Array) {
        // The record's own error is dropped too, so a bad side is reported as the whole value
        // matching no form, without naming the side.
        if (auto r = read_record<SidesRepr>(in))
            return Sides{r->top.value_or(0.0f), r->right.value_or(0.0f), r->bottom.value_or(0.0f),
                         r->left.value_or(0.0f)};
    }
    // Strings and booleans come straight here, as no form accepts them.
    return base::fail(in.error("data did not match any variant of untagged enum SidesIn"));
}

base::Result<Json> Codec<Sides>::write(const Sides& v, Sink sink) {
    // The comparison is exact: 8, 8, 8, 8 is written as 8, while 8, 4, 8, 4 becomes an object.
    // Four equal infinities also take this path and give a single null, which is why the reader
    // accepts a bare null. NaN never equals itself, so four NaN sides go to the object form with a
    // null for each.
    if (v.top == v.right && v.right == v.bottom && v.bottom == v.left) return f32_json(v.top, sink);
    return Json{{"top", f32_json(v.top, sink)},
                {"right", f32_json(v.right, sink)},
                {"bottom", f32_json(v.bottom, sink)},
                {"left", f32_json(v.left, sink)}};
}

Json Codec<Sides>::schema(SchemaGen& gen) {
    return gen.reference("Sides", [](SchemaGen&) {
        Json number{{"type", "number"}};
        // null stands for a value that was not finite; it reads as 0.
        Json side{{"type", Json::array({"number", "null"})}};
        // No side is listed as required, in step with the reader, which fills a missing one with
        // 0.
        Json split{{"type", "object"},
                   {"properties",
                    {{"top", side}, {"right", side}, {"bottom", side}, {"left", side}}}};
        return Json{
            {"description",
             "A frame knob's four sides in px: one number while linked, per-side once split"},
            {"anyOf", Json::array({number, split, Json{{"type", "null"}}})}};
    });
}

const Fields<Frame>& Frame::fields() {
    using R = Frame;
    // The side-valued knobs go through the Sides codec above, so a margin may be stored as 8 or as
    // an object with a value per side.
    static const Fields<R> f = {
        field("margin", &R::margin),
        field("padding", &R::padding),
        field("rounding", &R::rounding),
        field("border", &R::border),
    };
    return f;
}

const Fields<SliderLook>& SliderLook::fields() {
    using R = SliderLook;
    // The doc texts are data handed over with the field, not comments, so editing one changes what
    // the table gives out. The table sets no limits on rounding; the correction of negative and
    // non-finite values is in set_slider_look.
    static const Fields<R> f = {
        field("rounding", &R::rounding,
              {.doc = "Corner radius in px, capped at a pill for the track and the knob each."}),
        field("knob", &R::knob,
              {.doc = "Whether the drag knob draws. Off, the fill alone shows the level."}),
    };
    return f;
}

const Fields<QuickPlayConfig>& QuickPlayConfig::fields() {
    using R = QuickPlayConfig;
    static const Fields<R> f = {
        field("show_cover", &R::show_cover,
              {.doc = "Show a cover thumbnail at the left of each result."}),
        field("show_subtitle", &R::show_subtitle,
              {.doc = "Show the artist and album line under each title."}),
        field("show_duration", &R::show_duration,
              {.doc = "Show each result's duration on the right."}),
        field("comfortable", &R::comfortable, {.doc = "Give each result row more height."}),
    };
    return f;
}

const Fields<MenubarButtons>& MenubarButtons::fields() {
    using R = MenubarButtons;
    static const Fields<R> f = {
        field("tasks", &R::tasks, {.doc = "The tasks button."}),
        field("sleep", &R::sleep, {.doc = "The sleep timer button."}),
        field("rescan", &R::rescan, {.doc = "The rescan button."}),
    };
    return f;
}

const Fields<MilkdropLook>& MilkdropLook::fields() {
    using R = MilkdropLook;
    // The 0 to 1 range of strength is stated in the doc text only; the table itself does not
    // clamp. color is an enumerated choice without the lenient option that the bundle's own
    // choices carry.
    static const Fields<R> f = {
        field("enabled", &R::enabled, {.doc = "Whether the visual runs at all."}),
        field("strength", &R::strength,
              {.doc = "The pass's alpha over the blurred cover, 0 to 1."}),
        field("color", &R::color, {.doc = "How the frame's colours meet the theme."}),
        field("flip_horizontal", &R::flip_horizontal, {.doc = "Mirror the frame left to right."}),
        field("flip_vertical", &R::flip_vertical, {.doc = "Mirror the frame top to bottom."}),
    };
    return f;
}

const Fields<AppearanceBundle>& AppearanceBundle::fields() {
    using R = AppearanceBundle;
    // app_font is left out of the file only while empty, unlike the Omit::Always fields of the
    // accounts, which are never written. The window fields build on each other: bare_child_windows
    // matters while os_decorations is off, child_titlebar applies to those bare windows, and
    // chrome_style and chrome_side shape that titlebar. The table stores each independently, so a
    // choice that has no effect at the moment is still kept.
    static const Fields<R> f = {
        field("surface_opacity", &R::surface_opacity,
              {.doc = "How opaque the app's surfaces read, 0 to 1 (ADR 10)."}),
        field("backdrop_strength", &R::backdrop_strength,
              {.doc = "How strongly the backdrop shows behind the surfaces, 0 to 1."}),
        field("backdrop_all_windows", &R::backdrop_all_windows,
              {.doc = "Whether child windows paint the cover backdrop too."}),
        field("frame", &R::frame, {.doc = "The frame defaults every panel inherits, in px."}),
        field("seams", &R::seams,
              {.doc = "Whether the 1px seams between panels paint. Off still resizes."}),
        field("art_theming", &R::art_theming,
              {.doc = "Whether the playing track's art re-tints the palette (ADR 10)."}),
        field("keep_theme", &R::keep_theme,
              {.doc = "Keep song theming from swapping between light and dark."}),
        field("app_font", &R::app_font,
              {.omit = Omit::WhenEmpty,
               .doc = "The app-wide font family. None follows the platform default."}),
        field("rating_style", &R::rating_style,
              {.lenient = true, .doc = "How ratings read and click."}),
        field("rating_dots", &R::rating_dots,
              {.doc = "Whether unfilled star slots draw a faint dot."}),
        field("slider", &R::slider, {.doc = "How the value sliders draw."}),
        field("quick_play", &R::quick_play, {.doc = "The quick-play modal's appearance."}),
        field("milkdrop", &R::milkdrop,
              {.doc = "The Milkdrop backdrop's look. Per-machine state lives "
                      "in\n[`BackdropVisualConfig`]."}),
        field("hide_menubar", &R::hide_menubar,
              {.doc = "Hide the menubar except while alt is held or a menu is open."}),
        field("menubar_buttons", &R::menubar_buttons,
              {.doc = "Which of the bar's status-side buttons show."}),
        field("os_decorations", &R::os_decorations,
              {.doc = "Whether the main windows get the OS's own titlebar and borders."}),
        field("bare_child_windows", &R::bare_child_windows,
              {.doc = "Whether child windows go bare too while `os_decorations` is off."}),
        field("child_titlebar", &R::child_titlebar,
              {.doc = "Whether those bare child windows draw the fallback titlebar."}),
        field("chrome_style", &R::chrome_style,
              {.lenient = true, .doc = "How the fallback titlebar's buttons draw."}),
        field("chrome_side", &R::chrome_side,
              {.lenient = true, .doc = "Which end of the fallback titlebar the buttons sit at."}),
        field("resize_border", &R::resize_border,
              {.doc = "Whether bare windows resize from their edges. Windows only."}),
    };
    return f;
}

}  // namespace zyv::core
