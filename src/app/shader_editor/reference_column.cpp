/*
 * Turns two constant tables, the slot labels parsed from the text and one snapshot of the router's
 * pool into sections of plain values. The slot pass has to run before the signal pass, because it
 * finds the free slot number that the signal snippets carry. Nothing is kept between calls, so a
 * caller can compare two results with == to learn whether anything changed.
 */
#include "app/shader_editor/reference_column.h"

#include "i18n/messages.h"
#include "viz/signals/shader_slots.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::shader_editor {

namespace {

// `code` serves as the row's id, label and snippet alike, so each code must stand in the table
// only once for the ids to stay distinct.
struct Uniform {
    const char* code;
    const char* type;
    const char* message;
};
constexpr Uniform kUniforms[] = {
    {"params.time", "f32", "shader-editor-uniform-time"},
    {"params.delta", "f32", "shader-editor-uniform-delta"},
    {"params.resolution", "vec2<f32>", "shader-editor-uniform-resolution"},
    {"params.mouse", "vec4<f32>", "shader-editor-uniform-mouse"},
    {"params.user_meta[0]", "vec4<f32>", "shader-editor-uniform-meta-0"},
    {"params.user_meta[1]", "vec4<f32>", "shader-editor-uniform-meta-1"},
};

// The short `binding` is the label, while `code`, the whole sampling call, is both id and snippet.
struct Texture {
    const char* code;
    const char* binding;
    const char* message;
};
constexpr Texture kTextures[] = {
    {"textureSample(screen, samp, uv)", "screen", "shader-editor-texture-screen"},
    {"textureSample(prev, samp, uv)", "prev", "shader-editor-texture-prev"},
};

}  // namespace

// The id depends on the number alone, "slot-3" for n = 3, so a row keeps its id when its label is
// edited.
ReferenceRow slot_row(std::size_t n, const std::optional<std::string>& label) {
    ReferenceRow r;
    r.id = "slot-" + std::to_string(n);
    r.label = label ? *label
                    : i18n::tr("shader-editor-slot-unnamed", {{"n", static_cast<std::int64_t>(n)}});
    r.second = viz::slot_expression(n);
    r.snippet = *r.second;
    return r;
}

std::vector<ReferenceSection> reference_sections(std::string_view text, viz::SignalRouter* router) {
    std::vector<ReferenceSection> out;
    ReferenceSection uniforms{i18n::tr("shader-editor-section-uniforms"), {}, std::nullopt};
    for (const Uniform& u : kUniforms)
        uniforms.rows.push_back(
            {u.code, u.code, std::string(u.type), i18n::tr(u.message), u.code, std::nullopt});
    out.push_back(std::move(uniforms));
    ReferenceSection textures{i18n::tr("shader-editor-section-textures"), {}, std::nullopt};
    for (const Texture& t : kTextures)
        textures.rows.push_back(
            {t.code, t.binding, std::nullopt, i18n::tr(t.message), t.code, std::nullopt});
    out.push_back(std::move(textures));

    const viz::SlotLabels labels = viz::parse_slot_labels(text);
    ReferenceSection slots{i18n::tr("shader-editor-section-slots"), {}, std::nullopt};
    // The lowest slot without a label: with 0 and 1 labelled it is 2, and each signal snippet then
    // begins with "// @slot 2: ".
    std::optional<std::size_t> free_slot;
    for (std::size_t n = 0; n < viz::kSlotCount; ++n) {
        slots.rows.push_back(slot_row(n, labels[n]));
        if (!labels[n] && !free_slot) free_slot = n;
    }
    out.push_back(std::move(slots));

    ReferenceSection signals{i18n::tr("shader-editor-section-signals"), {}, std::nullopt};
    const std::vector<core::Signal> pool =
        router ? router->signal_snapshot() : std::vector<core::Signal>{};
    // A null router ends here too, since it yields an empty pool.
    if (pool.empty()) signals.empty_line = i18n::tr("shader-editor-signals-empty");
    for (const core::Signal& s : pool) {
        ReferenceRow r;
        r.id = "signal-" + std::to_string(s.id);
        r.label = viz::signal_label(s);
        // With every slot labelled there is no directive left to offer.
        if (free_slot) r.snippet = "// @slot " + std::to_string(*free_slot) + ": " + r.label + "\n";
        r.signal = s.id;
        signals.rows.push_back(std::move(r));
    }
    out.push_back(std::move(signals));
    return out;
}

}  // namespace zyv::shader_editor
