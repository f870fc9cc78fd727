// What a shader costs to make ready, against QShaderBaker baking the same
// GLSL in the same run (ratios are ours over the reference):
//
//   shaders/translate-cube: Cube's pass module translated to GLSL, against
//                           baking that GLSL.
//   shaders/build-bloom:    a cold build of Bloom's two passes (parse,
//                           translate, bake, write the .qsb files), against
//                           baking their GLSL alone.
//   shaders/rebuild-bloom:  the same source built again, which reuses its
//                           bakes, against the cold build.
//
// Each figure is a median: translations over 201 batches of 20 runs, builds
// over 31 single runs, each with a source of its own so no bake is reused.

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "panel_api/shaders/builtin_presets.h"
#include "panel_api/shaders/shader_bake.h"
#include "panel_api/shaders/shader_program.h"
#include "viz/wgsl/chain.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace wgsl = zyv::viz::wgsl;

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Batches of each run take turns, so a busy moment weighs on both alike.
std::vector<double> medians_us(const std::vector<std::function<void()>>& runs, int batches,
                               int per_batch) {
    for (const auto& run : runs) run();  // warm
    std::vector<std::vector<double>> us(runs.size());
    for (int b = 0; b < batches; ++b)
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const auto t0 = Clock::now();
            for (int i = 0; i < per_batch; ++i) runs[r]();
            us[r].push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() /
                            per_batch);
        }
    std::vector<double> out;
    for (auto& u : us) out.push_back(median(u));
    return out;
}

// The bake alone, for the program build's own targets, without its cache.
void bake(const std::string& glsl) {
    if (zyv::panel_api::bake_shader(glsl, zyv::panel_api::ShaderStage::Fragment)) return;
    std::fprintf(stderr, "bake failed\n");
    std::abort();
}

std::vector<std::string> pass_glsl(std::string_view source) {
    auto chain = wgsl::parse_shader_chain(source);
    if (!chain) std::abort();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < chain->passes.size(); ++i) {
        auto compiled = wgsl::compile_pass_module(
            wgsl::compose_pass_module(chain->passes[i].source, wgsl::pass_bindings(*chain, i)));
        if (!compiled) std::abort();
        out.push_back(compiled->glsl);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    using namespace zyv::panel_api;

    const std::string cube(BUILTIN_SHADERS[7].source);
    auto chain = wgsl::parse_shader_chain(cube);
    if (!chain) std::abort();
    const std::string module =
        wgsl::compose_pass_module(chain->passes[0].source, wgsl::pass_bindings(*chain, 0));
    const std::string cube_glsl = pass_glsl(cube)[0];
    const auto translate = medians_us({[&] {
                                           if (!wgsl::compile_pass_module(module)) std::abort();
                                       },
                                       [&] { bake(cube_glsl); }},
                                      201, 20);
    std::printf("shaders/translate-cube: %.1f µs ratio %.3f vs glsl-bake\n", translate[0],
                translate[0] / translate[1]);

    // Each cold build gets a constant of its own in the prelude, so the GLSL
    // of both passes is new.
    const std::string bloom(BUILTIN_SHADERS[8].source);
    const std::string marker = "let t = params.time * (0.3 + ";
    if (bloom.find(marker) == std::string::npos) std::abort();
    int serial = 0;
    auto variant = [&] {
        std::string s = bloom;
        s.replace(s.find(marker), marker.size(),
                  "let t = params.time * (" + std::to_string(0.3 + 1e-6 * ++serial) + " + ");
        return s;
    };
    baked_shader_file(wgsl::vertex_shader_glsl(), ShaderStage::Vertex);  // shared by every build
    std::vector<double> cold, reference, warm;
    for (int i = 0; i < 31; ++i) {
        const std::string source = variant();
        const auto glsl = pass_glsl(source);
        auto t0 = Clock::now();
        for (const auto& g : glsl) bake(g);
        reference.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());

        const int bakes = shader_bakes_done();
        t0 = Clock::now();
        auto built = build_shader_program(1, source, {}, std::nullopt);
        cold.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (!built || shader_bakes_done() != bakes + 2) std::abort();
        t0 = Clock::now();
        auto again = build_shader_program(1, source, {}, std::nullopt);
        warm.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (!again || shader_bakes_done() != bakes + 2) std::abort();
        release_shader_program(1, *built);
        release_shader_program(1, *again);
    }
    const double c = median(cold), r = median(reference), w = median(warm);
    std::printf("shaders/build-bloom: %.1f ms ratio %.3f vs glsl-bake\n", c, c / r);
    std::printf("shaders/rebuild-bloom: %.2f ms ratio %.3f vs build-bloom\n", w, w / c);
    return 0;
}
