#include "panel_api/shaders/shader_program.h"

#include <charconv>

#include "core/store/live_settings.h"
#include "i18n/text_util.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/routes/routes_edit.h"

namespace zyv::panel_api {

namespace {

template <class F>
void for_each_line(std::string_view text, F&& visit) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        visit(i18n::text::trim(text.substr(0, end)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::string shader_source_digest(std::string_view source) {
    return shader_digest(source);
}

bool shader_source_approved(std::string_view source) {
    return core::shader_is_approved(shader_source_digest(source));
}

SlotLabels parse_slot_labels(std::string_view source) {
    SlotLabels labels;
    constexpr std::string_view kDirective = "// @slot";
    for_each_line(source, [&](std::string_view line) {
        if (!line.starts_with(kDirective)) return;
        std::string_view rest = i18n::text::trim(line.substr(kDirective.size()));
        const auto colon = rest.find(':');
        if (colon == std::string_view::npos) return;
        const std::string_view number = i18n::text::trim(rest.substr(0, colon));
        std::size_t slot = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), slot);
        if (ec != std::errc() || end != number.data() + number.size() || slot >= labels.size())
            return;
        labels[slot] = std::string(i18n::text::trim(rest.substr(colon + 1)));
    });
    return labels;
}

bool shader_declares_overlay(std::string_view source) {
    bool found = false;
    for_each_line(source, [&](std::string_view line) { found = found || line == "// @overlay"; });
    return found;
}

bool shader_binds_cover(std::string_view source) {
    return source.find("@cover") != std::string_view::npos;
}

bool shader_uses_cursor(std::string_view source) {
    return source.find("mouse") != std::string_view::npos ||
           source.find("user_meta[1]") != std::string_view::npos;
}

void set_slot_by_target(std::span<float, 16> slots, std::string_view target, float value) {
    if (auto slot = slot_index(target)) slots[*slot] = value;
}

base::Result<std::size_t> build_shader_program(WindowId, std::string_view, std::string_view,
                                               const std::optional<QImage>&) {
    return base::fail(base::Error(std::string(kShadersNotBuilt)));
}

}  // namespace zyv::panel_api
