/*
 * Ties the shader panel's settings to their saved keys and copies them to and from
 * core::PanelShader, the form the shared shader code works with.
 */
#include "panels/shader/shader_config.h"

namespace zyv::panels::shader {

const core::Fields<ShaderConfig>& ShaderConfig::fields() {
    using R = ShaderConfig;
    // A missing key keeps the default record's value: Plasma for the source.
    static const core::Fields<R> f = {
        core::field("enabled", &R::enabled),
        core::field("source", &R::source),
        core::field("name", &R::name, {.omit = core::Omit::WhenEmpty}),
        core::field("path", &R::path),
        core::field("routes", &R::routes),
        core::field("manual", &R::manual, {.omit = core::Omit::WhenEmpty}),
        core::field("run_when_idle", &R::run_when_idle),
    };
    return f;
}

ShaderConfig shader_config_default() {
    return ShaderConfig{};
}

core::PanelShader body_shader_of(const ShaderConfig& c) {
    // The values are matched by position, so they must follow the member order of
    // core::PanelShader. A setting added to one of these two functions belongs in the other too,
    // or a round trip through the chrome loses it.
    return core::PanelShader{c.enabled, c.source, c.name,         c.path,
                             c.routes,  c.manual, c.run_when_idle};
}

void set_body_shader(ShaderConfig& c, const core::PanelShader& s) {
    c.enabled = s.enabled;
    c.source = s.source;
    c.name = s.name;
    c.path = s.path;
    c.routes = s.routes;
    c.manual = s.manual;
    c.run_when_idle = s.run_when_idle;
}

}  // namespace zyv::panels::shader
