#include "panel_api/shaders/frame_grade.h"

#include <QUrl>

#include "base/log.h"
#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/grade/grade_theme.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_api {
namespace {

// The pass over the item's own layer: the frame as painted
// (premultiplied, the fade in its alpha) graded pixel by pixel. The layer
// holds sRGB-encoded values and `grade` works in linear light, so each pixel
// is decoded first and encoded again after: the palette choice then puts
// black exactly on the theme's background.
constexpr std::string_view kFramePass = R"wgsl(
fn srgb_to_linear(c: vec3<f32>) -> vec3<f32> {
    let low = c / 12.92;
    let high = pow((c + vec3<f32>(0.055)) / 1.055, vec3<f32>(2.4));
    return mix(low, high, step(vec3<f32>(0.04045), c));
}

fn linear_to_srgb(c: vec3<f32>) -> vec3<f32> {
    let x = clamp(c, vec3<f32>(0.0), vec3<f32>(1.0));
    let low = x * 12.92;
    let high = 1.055 * pow(x, vec3<f32>(1.0 / 2.4)) - vec3<f32>(0.055);
    return mix(low, high, step(vec3<f32>(0.0031308), x));
}

fn fs_user(uv: vec2<f32>) -> vec4<f32> {
    let s = textureSample(screen, samp, uv);
    if (s.a <= 0.0) {
        return vec4<f32>(0.0);
    }
    let graded = linear_to_srgb(grade(srgb_to_linear(s.rgb / s.a)));
    return vec4<f32>(graded * s.a, s.a);
}
)wgsl";

}  // namespace

std::string frame_grade_source() {
    return panel_kit::with_grade_prelude(kFramePass);
}

FrameGradePrograms::~FrameGradePrograms() {
    for (const auto& [window, program] : built_) release_shader_program(window, program);
}

QVariantMap FrameGradePrograms::program_for(QQuickWindow* window) {
    if (!window) return {};
    const WindowId id = panel_kit::register_window(window);
    std::optional<std::size_t> program;
    for (const auto& [w, p] : built_)
        if (w == id) program = p;
    if (!program) {
        auto built = build_shader_program(id, frame_grade_source(), {}, std::nullopt);
        if (!built) {
            // The software scene draws no shaders: the frame goes ungraded.
            if (!is_unsupported_shader_error(built.error().message))
                base::log_warn("zyv_panel_api::shaders", "frame grade: {}", built.error().message);
            return {};
        }
        program = *built;
        built_.emplace_back(id, *program);
    }
    const ShaderProgram* p = shader_program(id, *program);
    // The item's layer binds as tex0, the pass's screen.
    if (!p || p->passes.empty() || p->passes[0].textures.empty() || p->passes[0].textures[0] != "screen")
        return {};
    return {{"vertex", QUrl::fromLocalFile(p->vertex_qsb)},
            {"fragment", QUrl::fromLocalFile(p->passes[0].fragment_qsb)}};
}

std::array<float, 16> frame_grade_slots(const panel_kit::GradeTheme& theme, float tint_hue, float tint_amount) {
    std::array<float, 16> slots{};
    panel_kit::write_grade_slots(theme, slots);
    slots[1] = tint_hue;
    slots[2] = tint_amount;
    return slots;
}

}  // namespace zyv::panel_api
