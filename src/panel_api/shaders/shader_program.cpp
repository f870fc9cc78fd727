#include "panel_api/shaders/shader_program.h"

#include "core/store/live_settings.h"
#include "i18n/text_util.h"
#include "panel_api/panel_settings/panel_settings.h"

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

base::Result<std::size_t> build_shader_program(WindowId, std::string_view, std::string_view,
                                               const std::optional<QImage>&) {
    return base::fail(base::Error(std::string(kShadersNotBuilt)));
}

}  // namespace zyv::panel_api
