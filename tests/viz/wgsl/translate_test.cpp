// The WGSL translator on the pass modules our chain composes: accepted
// sources become fragment shaders glslangValidator takes for Vulkan, refused
// ones give their exact diagnostic with line, column and caret.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/comma_locale.h"
#include "viz/wgsl/chain.h"
#include "viz/wgsl/translate.h"

namespace wgsl = zyv::viz::wgsl;

namespace {

// Shader texts are wrapped into a full pass module by the chain code, handed to translate_to_glsl,
// and judged in one of two ways. Accepted ones go on to the external glslangValidator, where an
// empty string means success; refused ones are compared with a complete diagnostic. Sources given
// to this helper need directives that parse, and it composes the first pass alone, so tests about
// later passes build their module themselves. The remaining tests look for pieces of the emitted
// GLSL, where a user's name such as `uv` appears as `Wuv`.
std::string single_pass_module(const std::string& source) {
    const auto chain = wgsl::parse_shader_chain(source);
    EXPECT_TRUE(chain.has_value()) << chain.error().message;
    return wgsl::compose_pass_module(chain->passes[0].source, wgsl::pass_bindings(*chain, 0));
}

// glslangValidator's verdict on one stage; its log on failure.
std::string glslang_errors(const std::string& glsl, const char* stage) {
    // A folder of its own, made here, so the removal below takes nothing else.
    std::string made = (std::filesystem::temp_directory_path() / "zyv-wgsl-test-XXXXXX").string();
    // mkdtemp replaces the six X characters inside `made` itself, so the string names the real
    // folder only after this call, and `dir` has to be built from it afterwards.
    if (!::mkdtemp(made.data())) return std::string("can't make a temporary folder");
    const std::filesystem::path dir = made;
    const std::filesystem::path file = dir / (std::string("shader.") + stage);
    const std::filesystem::path log = dir / "log.txt";
    // The stream is a temporary that closes at the end of this statement, so the whole shader is
    // on disk before the validator opens it.
    std::ofstream(file) << glsl;
    // -V asks for SPIR-V under Vulkan rules and -S names the stage. The binary is thrown away,
    // since the verdict is all that counts. `2>&1` comes after the redirection to the log, so both
    // output streams land there.
    const std::string cmd = "glslangValidator -V -S " + std::string(stage) + " " + file.string() +
                            " -o /dev/null > " + log.string() + " 2>&1";
    // A validator that can't be started also gives a nonzero status, so a machine without it fails
    // these tests instead of passing them unnoticed.
    const int rc = std::system(cmd.c_str());
    std::stringstream text;
    // The log has to be read before the folder is removed on the next line.
    text << std::ifstream(log).rdbuf();
    if (dir.filename().string().starts_with("zyv-wgsl-test-")) std::filesystem::remove_all(dir);
    // The GLSL is appended to the log because the validator's line numbers refer to the emitted
    // text, which would otherwise be gone with the folder.
    return rc == 0 ? "" : text.str() + "\n" + glsl;
}

// Both stages report through one string, so a comparison with "" covers them together and a
// failing test prints which stage refused the source and why.
std::string translate_ok(const std::string& source) {
    const auto out = wgsl::translate_to_glsl(single_pass_module(source));
    if (!out) return "translation failed: " + out.error().message;
    return glslang_errors(out->glsl, "frag");
}

// "accepted" stands in for a missing diagnostic. It can't match an expected text, which begins
// with `wgsl:`, so a source that is wrongly taken shows up as a plain mismatch.
std::string translate_error(const std::string& source) {
    const auto out = wgsl::translate_to_glsl(single_pass_module(source));
    return out ? "accepted" : out.error().message;
}

// The user's first line in a single-pass module without images.
constexpr int kFirstLine = 37;

// `source` holds just the user's part, with fs_user in it; the template is added by
// single_pass_module. `what` is the label shown when the entry fails.
struct Accepted {
    const char* what;
    const char* source;
};

// These entries prove that the output is valid GLSL, not what it computes. Several sit right
// beside a refusal in kRefused: `a / 0` is accepted because `a` is known only at run time, while
// the constant `1i / 0i` is refused. Likewise U+0085, U+200E, U+2028 and U+2029 separate tokens
// here, but a no-break space is an error there. When one of these limits moves, look at both
// tables.
const Accepted kAccepted[] = {
    {"plain colour", "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }"},
    {"structs, aliases and constants",
     "struct Light { dir: vec3f, power: f32, tint: array<vec3<f32>, 2> }\n"
     "alias Colour = vec4<f32>;\n"
     "const kHalf = 0.5;\n"
     "const kCount: u32 = 3u;\n"
     "fn shade(l: Light, n: vec3<f32>) -> f32 { return max(dot(l.dir, n), 0.0) * l.power; }\n"
     "fn fs_user(uv: vec2<f32>) -> Colour {\n"
     "    let l = Light(normalize(vec3(1.0, 1.0, 0.5)), 2.0, array(vec3f(1.0), vec3f(0.5)));\n"
     "    var z: Light;\n"
     "    z.power = f32(kCount) * kHalf;\n"
     "    return Colour(l.tint[1] * shade(l, vec3(0.0, 0.0, 1.0)), z.power);\n"
     "}"},
    {"loops, switch and control",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    var sum = 0.0;\n"
     "    for (var i = 0; i < 4; i++) { if (i == 2) { continue; } sum += f32(i); }\n"
     "    var j = 0u;\n"
     "    while j < 3u { j = j + 1u; }\n"
     "    var k = 0;\n"
     "    loop { k += 1; if k > 10 { break; } continuing { sum = sum * 0.5; break if k > 8; } }\n"
     "    switch k { case 1, 2: { sum = 1.0; } case 3, default: { sum = sum + 1.0; } }\n"
     "    switch j { case 0u: { } default { discard; } }\n"
     "    _ = params;\n"
     "    _ = screen;\n"
     "    return vec4<f32>(sum);\n"
     "}"},
    {"integer arithmetic, bits and shifts",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    let a = i32(uv.x * 100.0);\n"
     "    let b = u32(uv.y * 100.0);\n"
     "    let v = vec3<i32>(a, 2, -3) / vec3<i32>(0, a, 7) % 5;\n"
     "    let w = ((b << 3u) | (b >> (b & 7u)) | 1u) ^ ~0x0Fu;\n"
     "    let s = vec2<u32>(b) << vec2<u32>(1u, b);\n"
     "    let m = a % -3 + a / 0;\n"
     "    let f = bitcast<f32>(w) + bitcast<vec2<f32>>(vec2<i32>(v.xy)).y + f32(s.x);\n"
     "    return vec4<f32>(f32(m), f, f32(v.z), 1.0);\n"
     "}"},
    {"floats, matrices and builtins",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    let m = mat2x2<f32>(vec2(1.0, 0.0), vec2(0.0, 1.0));\n"
     "    let n = mat3x3f(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0);\n"
     "    let p = m * uv + uv * m + (transpose(m) * 2.0)[1];\n"
     "    let q = n * vec3(p, determinant(n));\n"
     "    let r = fract(uv * 3.0) % 0.5 + step(vec2(0.5), uv) + smoothstep(vec2(0.0), vec2(1.0), "
     "uv);\n"
     "    let c = select(vec3(0.0), q, uv.x > 0.5) + select(q, vec3(1.0), vec3<bool>(true, false, "
     "uv.y < 0.2));\n"
     "    let t = atan2(uv.y, uv.x) + pow(uv.x, 2.0) + inverseSqrt(uv.y + 1.0) + fma(uv.x, uv.y, "
     "1.0);\n"
     "    let e = clamp(round(t), -1.0, 1.0) + saturate(t) + sign(-t) + abs(-2.0) + dpdx(t) + "
     "fwidth(t);\n"
     "    let x = reflect(q, vec3(0.0, 1.0, 0.0)) + refract(q, vec3(0.0, 1.0, 0.0), 1.3) + "
     "cross(q, q);\n"
     "    let ok = (all(uv > vec2(0.0)) && any(vec2(uv.x < 0.2, false))) || !(uv.x == 0.5);\n"
     "    return vec4<f32>(c + x + vec3(e) * f32(ok), r.x);\n"
     "}"},
    {"textures",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    let size = textureDimensions(screen);\n"
     "    let texel = textureLoad(prev, vec2<i32>(uv * vec2<f32>(size)), 0);\n"
     "    let blur = textureSampleLevel(mask, samp, uv, 2.0);\n"
     "    return textureSample(screen, samp, uv) + texel + blur;\n"
     "}"},
    {"names GLSL keeps for itself",
     "fn texture(input: vec2<f32>) -> vec2<f32> { return input; }\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    let main = 1.0; let gl_Thing = 2.0; let x__y = 3.0; let ñandú = 4.0; let half = 5.0;\n"
     "    var sample = texture(uv);\n"
     "    sample.x = main + gl_Thing + x__y + ñandú + half;\n"
     "    return vec4<f32>(sample, 0.0, 1.0);\n"
     "}"},
    {"comments, literals and private variables",
     "/* outer /* nested */ still a comment */\n"
     "var<private> counter: i32 = 3;\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    counter++;\u2028let\u0085spaced\u200e=\u2029counter;\n"
     "    let h = 0xFFi + 0x10 + 7;\n"
     "    return vec4<f32>(1e-3 + 2.5e2f + .5 + 1. + f32(h) + f32(counter), 1.0f, 0.0, 1.0);\n"
     "}"},
    {"a function that leaves only by returning from a loop",
     "fn first_over(limit: f32) -> i32 {\n"
     "    var i = 0;\n"
     "    loop { if f32(i) > limit { return i; } i++; }\n"
     "}\n"
     "fn forever(limit: f32) -> i32 { for (var i = 0; ; i++) { if f32(i) > limit { return i; } } }\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    return vec4(f32(first_over(uv.x * 9.0) + forever(uv.y)));\n"
     "}"},
    {"function constants stay abstract and size arrays",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    const n = 3;\n"
     "    const pair = vec2(1, 2);\n"
     "    var a: array<f32, n * 2>;\n"
     "    let count: u32 = n;\n"
     "    let wide: vec2<u32> = pair;\n"
     "    a[5] = f32(count + wide.y) * (vec2(1) * 0.5).x;\n"
     "    return vec4(a[5], uv, 1.0);\n"
     "}"},
    {"continuing blocks read the body's names, also copied into a switch",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    var i = i32(uv.x);\n"
     "    loop {\n"
     "        let step = 1;\n"
     "        switch i { case 2: { let step = 5; i += step; continue; } default: { } }\n"
     "        for (var j = 0; j < 2; j++) { if j == i { continue; } }\n"
     "        continuing { let next = i + step; i = next; break if i >= 6; }\n"
     "    }\n"
     "    return vec4(f32(i));\n"
     "}"},
    {"builtins of abstract constants stay abstract",
     "const kSteps: u32 = max(2, 3);\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    let a: u32 = clamp(7, 0, 4) + abs(-2);\n"
     "    return vec4(uv.x + max(1, 2) + min(0.5, 1), f32(a + kSteps), sign(-3.0), 1.0);\n"
     "}"},
    {"dynamic indices and arrays",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    var a = array<f32, 4>(1.0, 2.0, 3.0, 4.0);\n"
     "    let i = i32(uv.x * 8.0);\n"
     "    a[i] = 0.5;\n"
     "    var v = vec4<f32>(0.0);\n"
     "    v[u32(i)] = a[3 - i];\n"
     "    var grid: array<array<f32, 2>, 3>;\n"
     "    grid[1][i] = params.signals[i].x + params.user_meta[1].w;\n"
     "    return v + vec4(grid[2][1]);\n"
     "}"},
};

TEST(WgslTranslate, AcceptedSourcesBecomeValidFragmentShaders) {
    for (const Accepted& c : kAccepted) {
        // The label is attached to failures inside this iteration, which matters because the check
        // below doesn't stop the loop and several entries may fail in one run.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(translate_ok(c.source), "");
    }
}

// GLSL compilers stop at names over 1024 characters; WGSL has no limit.
TEST(WgslTranslate, LongNamesStayUsable) {
    // `a` and `b` agree in their first 1100 characters and differ only by the final letter, so
    // simply cutting long names would merge two variables into one. The other two are under the
    // limit as written.
    const std::string a(1100, 'a'), b = std::string(1100, 'a') + "b", wide(600, 'x');
    std::string n;
    // 300 of these letters take 600 bytes in UTF-8. GLSL identifiers are ASCII, so the name has to
    // be respelled, and a spelling that spends several characters on each letter could pass the
    // limit even though the original doesn't.
    for (int i = 0; i < 300; ++i) n += "ñ";
    // Each name is declared and then used in the return value, so the shortened form has to come
    // out the same in both places and differ between the four.
    EXPECT_EQ(translate_ok("fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
                           "    let " + a + " = 1.0;\n    let " + b + " = 2.0;\n"
                           "    let " + n + " = 3.0;\n    let " + wide + " = 4.0;\n"
                           "    return vec4(" + a + ", " + b + ", " + n + ", " + wide + ");\n}"),
              "");
}

// The vertex stage takes no user source and isn't translated, so it goes straight to the
// validator.
TEST(WgslTranslate, VertexShaderIsValid) {
    EXPECT_EQ(glslang_errors(std::string(wgsl::vertex_shader_glsl()), "vert"), "");
}

// Shaders shipped with the program have to keep working when the translator changes. The folder is
// found through ZYV_SOURCE_DIR, which the build has to define as a string literal, since it is
// joined to the path at compile time.
TEST(WgslTranslate, EveryPoolShaderOfTheBuiltInPackagesTranslates) {
    int seen = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(ZYV_SOURCE_DIR "/assets/workspaces")) {
        if (entry.path().extension() != ".json") continue;
        const auto package = nlohmann::json::parse(std::ifstream(entry.path()));
        // The check has to come before the lookup below: `package` is const, and indexing a const
        // JSON object with a key it lacks doesn't insert a null value.
        if (!package.contains("shaders")) continue;
        for (const auto& shader : package["shaders"]) {
            // Both the file and the shader name go into the trace, since many shaders share this
            // loop. A shader without a name is labelled with an empty one.
            SCOPED_TRACE(entry.path().filename().string() + ": " + shader.value("name", ""));
            const auto chain = wgsl::parse_shader_chain(shader["source"].get<std::string>());
            ASSERT_TRUE(chain.has_value()) << chain.error().message;
            // Each pass is composed with the bindings for its own index, because a later pass can
            // also read the passes before it.
            for (std::size_t i = 0; i < chain->passes.size(); ++i) {
                const auto out = wgsl::translate_to_glsl(wgsl::compose_pass_module(
                    chain->passes[i].source, wgsl::pass_bindings(*chain, i)));
                ASSERT_TRUE(out.has_value()) << out.error().message;
                EXPECT_EQ(glslang_errors(out->glsl, "frag"), "");
                // This counts passes, not shaders, and is reached only after the translation
                // succeeded; a failed ASSERT leaves the test earlier.
                ++seen;
            }
        }
    }
    // Without this check the test would pass with nothing examined, for example if the packages
    // moved elsewhere or no longer had a `shaders` key.
    EXPECT_GT(seen, 0);
}

// In pass 1 the three template textures come first, then the earlier pass, then the image, even
// though the image is declared first in the source. The texture number is the position in that
// list: screen 0, prev 1, mask 2, so `first` becomes tex3 and `plate` tex4.
TEST(WgslTranslate, TexturesAreNumberedByBindingWithTheSamplerFolded) {
    const auto chain = wgsl::parse_shader_chain(
        "// @asset plate: plate.png\n"
        "// @pass first: 0.5\n"
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return textureSample(plate, samp, uv); }\n"
        "// @pass second\n"
        "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return textureSample(first, samp, uv) + "
        "textureSample(plate, samp, uv); }\n");
    ASSERT_TRUE(chain.has_value()) << chain.error().message;
    const auto out = wgsl::translate_to_glsl(
        wgsl::compose_pass_module(chain->passes[1].source, wgsl::pass_bindings(*chain, 1)));
    ASSERT_TRUE(out.has_value()) << out.error().message;
    EXPECT_EQ(out->textures,
              (std::vector<std::string>{"screen", "prev", "mask", "first", "plate"}));
    // GLSL's combined sampler takes the place of WGSL's separate texture and sampler, so the
    // `samp` argument disappears from both calls.
    EXPECT_NE(out->glsl.find("texture(tex3, Wuv) + texture(tex4, Wuv)"), std::string::npos)
        << out->glsl;
    // Unlike `textures`, this list also holds the uniforms and the sampler. `samp` sits between
    // screen and prev here without using up a texture number.
    EXPECT_EQ(out->module_variables, (std::vector<std::string>{"params", "screen", "samp", "prev",
                                                               "mask", "first", "plate"}));
}

// WGSL's results where GLSL's differ: the emitted code goes through the
// helpers, and constant folding follows WGSL.
TEST(WgslTranslate, WgslMeaningIsSpelledOut) {
    // `a`, `f` and `big` depend on uv, so their operations can't be folded and have to appear as
    // helper calls in the output. `folded` and `-7 % 3` consist of constants and have to appear as
    // finished values.
    const auto out = wgsl::translate_to_glsl(
        single_pass_module("fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
                           "    let a = i32(uv.x) - 7;\n"
                           "    let f = uv.x - 7.5;\n"
                           "    let big = 3e9 + uv.x;\n"
                           "    var n = 0;\n"
                           "    let folded: u32 = clamp(7, 0, 4) + abs(-2) * max(1, sign(-5));\n"
                           "    loop { n++; }\n"
                           "    return vec4<f32>(f32(a % 3), f % 2.0, f32(i32(big)), select(0.0, "
                           "1.0, a / 0 == a) + f32(-7 % 3));\n"
                           "}"));
    ASSERT_TRUE(out.has_value()) << out.error().message;
    const std::string& g = out->glsl;
    // `a` is negative for small uv.x, and GLSL leaves integer `%` undefined for negative operands,
    // whereas WGSL gives the remainder the sign of the dividend.
    EXPECT_NE(g.find("zmod(Wa, 3)"), std::string::npos) << g;
    // GLSL has no `%` for floats, and its mod() rounds down where WGSL truncates: -7.5 % 2.0 is
    // -1.5 in WGSL, but mod(-7.5, 2.0) is 0.5.
    EXPECT_NE(g.find("zfmod(Wf, 2.0)"), std::string::npos) << g;
    // 3e9 lies above the largest i32, 2147483647. GLSL leaves such a conversion undefined, so a
    // bare int() wouldn't do.
    EXPECT_NE(g.find("zf2i(Wbig)"), std::string::npos) << g;
    // WGSL defines integer division by zero at run time as giving back the dividend, so `a / 0 ==
    // a` is true there, while GLSL leaves the result undefined.
    EXPECT_NE(g.find("zsel(0.0, 1.0, (zdiv(Wa, 0) == Wa))"), std::string::npos) << g;
    EXPECT_NE(g.find("+ (-1.0))"), std::string::npos) << g;  // -7 % 3 folded as WGSL truncates
    // clamp(7, 0, 4) is 4, abs(-2) is 2, and max(1, sign(-5)) is max(1, -1), which is 1. So 4 + 2
    // * 1 gives 6, and the declared type turns the abstract integer into a u32.
    EXPECT_NE(g.find("uint Wfolded = 6u;"), std::string::npos) << g;
    // `loop { n++; }` has no exit of its own, so the emitted loop carries a counter. Starting from
    // 65536, the counter falls below zero at the 65537th check, and that check leaves the loop.
    EXPECT_NE(g.find("if (--zb < 0) break;"), std::string::npos) << g;
    EXPECT_NE(g.find("zb = 65536;"), std::string::npos) << g;
    // Finding the helper calls in the text doesn't show that the helpers are defined; the
    // validator would refuse a call to an unknown function.
    EXPECT_EQ(glslang_errors(g, "frag"), "");
}

TEST(WgslTranslate, FloatLiteralsKeepTheirPointUnderACommaDecimalLocale) {
    // The program runs under the user's LC_NUMERIC; WGSL writes a point.
    const zyv::test::CommaLocale comma;
    // Not every machine has such a locale installed, and without one the test would show nothing,
    // so it is skipped and not counted as passed.
    if (!comma) GTEST_SKIP() << "no decimal-comma locale";
    // 1e-400 is below the smallest double and is accepted as a vanishing amount, so `.875 + tiny`
    // is still 0.875. `3.125e-1f` has to come back as 0.3125, which shows that the value is
    // written anew and not copied from the source.
    const auto out = wgsl::translate_to_glsl(
        single_pass_module("fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
                           "    const tiny = 1e-400;\n"
                           "    return vec4<f32>(uv.x * 0.375, 3.125e-1f, .875 + tiny, 1.0);\n"
                           "}"));
    ASSERT_TRUE(out.has_value()) << out.error().message << " " << comma.name();
    const std::string& g = out->glsl;
    // Reading with a comma locale would stop at the point and turn 0.375 into 0; writing with one
    // would give `0,375`, which GLSL takes as two expressions. Either slip makes a search fail.
    for (const char* literal : {"0.375", "0.3125", "0.875"})
        EXPECT_NE(g.find(literal), std::string::npos) << literal << "\n" << g;
    // The opposite end is treated differently from the tiny constant above: a literal beyond the
    // range of a double is refused, not turned into infinity.
    EXPECT_NE(translate_error("fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
                              "    return vec4<f32>(1e400, 0.0, 0.0, 1.0);\n"
                              "}")
                  .find("is too large"),
              std::string::npos);
}

// The two declarations reuse names of builtin functions, one as a function and one as a constant.
// The call has to reach the user's version, which halves its argument instead of clamping it.
TEST(WgslTranslate, ModuleDeclarationsHideBuiltinFunctions) {
    const auto out = wgsl::translate_to_glsl(
        single_pass_module("fn saturate(x: f32) -> f32 { return x * 0.5; }\n"
                           "const length = 2.0;\n"
                           "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
                           "    return vec4(saturate(uv.x) * length);\n"
                           "}"));
    ASSERT_TRUE(out.has_value()) << out.error().message;
    // The prefix marks the call as the user's function. `length` doesn't appear by name because
    // the constant's value 2.0 is put in its place.
    EXPECT_NE(out->glsl.find("Wsaturate(Wuv.x) * 2.0"), std::string::npos) << out->glsl;
    EXPECT_EQ(glslang_errors(out->glsl, "frag"), "");
    // Type names stay the template's.
    EXPECT_EQ(translate_error("alias vec4 = vec3<f32>;\n"),
              "wgsl:37:7: error: `vec4` is a predeclared name; pick another\n"
              "alias vec4 = vec3<f32>;\n      ^^^^");
}

struct Refused {
    const char* what;
    const char* source;
    int line;                // relative to the user's first line
    const char* diagnostic;  // after "wgsl:{line}:"
};

const Refused kRefused[] = {
    {"no implicit conversion",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    let x = 1i + 2.0f;\n}", 1,
     "13: error: `+` needs operands of one type, found i32 and f32\n    let x = 1i + 2.0f;\n       "
     "     ^^^^^^^^^"},
    {"abstract float to integer",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    let x: i32 = 1.5;\n}", 1,
     "18: error: can't convert abstract-float to i32\n    let x: i32 = 1.5;\n                 ^^^"},
    {"let is immutable",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    let x = 1.0;\n    x = 2.0;\n}", 2,
     "5: error: `x` is a `let`; only a `var` can be assigned\n    x = 2.0;\n    ^"},
    {"uniforms are read-only",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    params.time = 2.0;\n}", 1,
     "5: error: `params` is read-only\n    params.time = 2.0;\n    ^^^^^^^^^^^"},
    {"parameters are immutable", "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    uv.x = 2.0;\n}", 1,
     "5: error: the parameter `uv` can't be assigned\n    uv.x = 2.0;\n    ^^^^"},
    {"recursion",
     "fn f(x: f32) -> f32 { return g(x); }\nfn g(x: f32) -> f32 { return f(x); }\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(f(uv.x)); }",
     1,
     "30: error: `f` is called recursively; recursion isn't allowed\nfn g(x: f32) -> f32 { return "
     "f(x); }\n                             ^^^^"},
    {"every path returns",
     "fn f(x: f32) -> f32 { if x > 0.0 { return x; } }\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(f(uv.x)); }",
     0,
     "4: error: `f` has to return a value on every path\nfn f(x: f32) -> f32 { if x > 0.0 { return "
     "x; } }\n   ^"},
    {"unknown name", "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(ñu); }", 0,
     "54: error: unknown name `ñu`\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(ñu); }\n  "
     "                                                   ^^"},
    {"overridable constants by name", "override k = 1.0;\n", 0,
     "1: error: `override` isn't supported in these shaders\noverride k = 1.0;\n^^^^^^^^"},
    {"fs_user's signature", "fn fs_user(uv: vec2<f32>) -> vec3<f32> { return vec3(uv, 1.0); }", 0,
     "4: error: `fs_user` has to take a vec2<f32> and return a vec4<f32>\n"
     "fn fs_user(uv: vec2<f32>) -> vec3<f32> { return vec3(uv, 1.0); }\n   ^^^^^^^"},
    {"a continue skipping what continuing reads",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n"
     "    var i = 0;\n"
     "    loop { if i > 2 { continue; } let x = i; continuing { i = x + 1; break if i > 5; } }\n"
     "}", 2,
     "23: error: this `continue` skips the declaration of `x`, which the continuing block uses\n"
     "    loop { if i > 2 { continue; } let x = i; continuing { i = x + 1; break if i > 5; } }\n"
     "                      ^^^^^^^^^"},
    {"nothing to throw away",
     "fn f() {}\nfn g() { _ = f(); }\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> { g(); return vec4(1.0); }",
     1,
     "14: error: `_ =` takes a value; call a function without one plainly\n"
     "fn g() { _ = f(); }\n             ^^^"},
    {"a no-break space isn't blank", "const a\u00a0= 1.0;\n", 0,
     "8: error: unexpected character\nconst a\u00a0= 1.0;\n       ^"},
    {"bytes that aren't UTF-8", "const \xff = 1.0;\n", 0,
     "7: error: the text isn't valid UTF-8\nconst \xff = 1.0;\n      ^"},
    {"builtins outside the subset", "const k = countOneBits(7u);\n", 0,
     "11: error: `countOneBits` isn't supported in these shaders\n"
     "const k = countOneBits(7u);\n          ^^^^^^^^^^^^^^^^"},
    {"pointers", "fn f(p: ptr<function, f32>) {}\n", 0,
     "9: error: pointers aren't supported\nfn f(p: ptr<function, f32>) {}\n        ^^^"},
    {"f16", "fn fs_user(uv: vec2<f32>) -> vec4<f32> { let h: f16 = 1.0; }", 0,
     "49: error: f16 isn't supported\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { let h: f16 = 1.0; "
     "}\n                                                ^^^"},
    {"hex floats", "const k = 0x1p3;\n", 0,
     "11: error: hexadecimal float literals aren't supported\nconst k = 0x1p3;\n          ^^^^"},
    {"unterminated comment",
     "/* open /* */\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(1.0); }", 0,
     "1: error: unterminated block comment\n/* open /* */\n^^"},
    {"constant index out of bounds",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(uv[2]); }", 0,
     "57: error: index 2 is out of bounds for vec2<f32>\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { "
     "return vec4(uv[2]); }\n                                                        ^"},
    {"texture builtin arguments",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return textureSample(screen, uv); }", 0,
     "49: error: `textureSample` takes 3 arguments, found 2\n"
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return textureSample(screen, uv); }\n"
     "                                                ^^^^^^^^^^^^^^^^^^^^^^^^^"},
    {"switch needs a default",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    switch 1 { case 1: { } }\n}", 1,
     "5: error: a switch needs exactly one `default`\n    switch 1 { case 1: { } }\n    ^^^^^^"},
    {"textures are bindings only", "fn f(t: texture_2d<f32>) -> f32 { return 1.0; }\n", 0,
     "9: error: textures and samplers are bindings only; use the binding's name\nfn f(t: "
     "texture_2d<f32>) -> f32 { return 1.0; }\n        ^^^^^^^^^^^^^^^"},
    {"another sampler", "@group(0) @binding(9) var other: sampler;\n", 0,
     "27: error: a pass has one sampler, the template's\n@group(0) @binding(9) var other: "
     "sampler;\n                          ^^^^^"},
    {"bit operators don't mix", "const k = 1u & 2u | 4u;\n", 0,
     "19: error: `|` can't follow `&` without parentheses\nconst k = 1u & 2u | 4u;\n"
     "                  ^"},
    {"&& and || don't mix", "const k = true || false && true;\n", 0,
     "25: error: `&&` can't follow `||` without parentheses\nconst k = true || false && true;\n"
     "                        ^^"},
    {"comparisons don't chain", "const k = 1 < 2 == true;\n", 0,
     "17: error: `==` can't follow `<` without parentheses\nconst k = 1 < 2 == true;\n"
     "                ^^"},
    {"a shift takes unary operands", "const k = 1 + 2 << 3u;\n", 0,
     "17: error: `<<` can't follow `+` without parentheses\nconst k = 1 + 2 << 3u;\n"
     "                ^^"},
    {"constant integer overflow", "const k = 2147483647i + 1i;\n", 0,
     "11: error: the constant expression overflows i32\nconst k = 2147483647i + 1i;\n"
     "          ^^^^^^^^^^^^^^^^"},
    {"constant u32 below zero", "const k: u32 = 1u - 2;\n", 0,
     "16: error: the constant expression overflows u32\nconst k: u32 = 1u - 2;\n"
     "               ^^^^^^"},
    {"constant division by zero", "fn fs_user(uv: vec2<f32>) -> vec4<f32> { let k = 1i / 0i; }", 0,
     "50: error: division by zero\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { let k = 1i / 0i; }\n"
     "                                                 ^^^^^^^"},
    {"nesting over 64",
     "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return "
     "vec4(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1.0)))))))))))))))))))))"
     ")))))))))))))))))))))))))))))))))))))))))))); }",
     0,
     "116: error: nesting is deeper than 64 levels\nfn fs_user(uv: vec2<f32>) -> vec4<f32> { "
     "return "
     "vec4(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((1.0)))))))))))))))))))))"
     ")))))))))))))))))))))))))))))))))))))))))))); }\n"
     "                                                                                             "
     "                      ^"},
};

TEST(WgslTranslate, RefusedSourcesNameLineColumnAndSpan) {
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.what);
        const std::string expected =
            "wgsl:" + std::to_string(kFirstLine + c.line) + ":" + c.diagnostic;
        // Comparing the full text also fixes the quoted line, the indentation of the carets and
        // their number, so a span that is off by one character is caught.
        EXPECT_EQ(translate_error(c.source), expected);
    }
}

TEST(WgslTranslate, APassWithoutFsUserSaysWhatItNeeds) {
    EXPECT_EQ(translate_error("fn fs_main(uv: vec2<f32>) -> vec4<f32> { return vec4(1.0); }"),
              "wgsl:27:4: error: a pass has to define `fn fs_user(uv: vec2<f32>) -> vec4<f32>`\n"
              "fn fs_post(input: PostVarying) -> @location(0) vec4<f32> {\n   ^^^^^^^");
}

TEST(WgslTranslate, OversizedModulesAreRefused) {
    std::string source = "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4(1.0); }\n";
    // The padding alone is as large as the limit, so the user's text exceeds it before the
    // template is added. Spaces form no tokens, which leaves the size as the one reason to refuse
    // this source.
    source.append(wgsl::kMaxModuleBytes, ' ');
    // The fault belongs to the module as a whole, so it is placed at 1:1 with an empty line where
    // the source text is otherwise quoted.
    EXPECT_EQ(translate_error(source), "wgsl:1:1: error: the module is over 256 KiB\n\n^");
}

}  // namespace
