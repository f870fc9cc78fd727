// The shader chain: directives cutting a source into passes and images,
// their error texts, the composed pass module and its line numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viz/wgsl/chain.h"

namespace wgsl = zyv::viz::wgsl;

namespace {

// Literal shader texts go through parse_shader_chain, and the tests compare the passes, scales and
// assets that come out, or the exact error text. Later tests carry a parsed pass on: pass_bindings
// works from the whole chain and a pass index, compose_pass_module joins those bindings to the
// pass source, and compile_pass_module or compile_chain_pass turns the result into an output or a
// diagnostic. Parsing therefore comes first, and its result is asserted before it is dereferenced.
// The shared kUser ends in a newline so other lines can be joined to it.
const std::string kUser =
    "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return vec4<f32>(uv, 0.0, 1.0); }\n";

// The untouched path keeps even the carriage return in "a\r\nb", which the cutting path would turn
// into a plain newline. The last source holds two near misses: `@passes` is a longer word than
// `@pass`, and `///` doesn't open a directive.
TEST(ShaderChain, SourceWithoutDirectivesIsOneMainPassByteForByte) {
    for (const std::string& source :
         {kUser, std::string("a\r\nb"), std::string("// @passes x\n/// @pass y")}) {
        const auto chain = wgsl::parse_shader_chain(source);
        ASSERT_TRUE(chain.has_value()) << chain.error().message;
        ASSERT_EQ(chain->passes.size(), 1u);
        EXPECT_EQ(chain->passes[0].name, "main");
        EXPECT_EQ(chain->passes[0].source, source);
        EXPECT_EQ(chain->passes[0].scale, 1.0f);
    }
}

// Text ahead of the first @pass is the prelude, and it is copied in front of both passes while the
// directive lines drop out. Cutting also rewrites line ends: the prelude's "\r\n" becomes "\n",
// and `fn b() {}`, which ends the text without a newline, gets one. The second directive shows
// that indentation, a missing space after `//` and a plus sign are accepted.
TEST(ShaderChain, PassesTakeThePreludeAndTheirScale) {
    const auto chain = wgsl::parse_shader_chain(
        "const k = 1.0;\r\n"
        "// @pass blur: 0.5\n"
        "fn a() {}\n"
        "  //@pass final:+1\n"
        "fn b() {}");
    ASSERT_TRUE(chain.has_value()) << chain.error().message;
    ASSERT_EQ(chain->passes.size(), 2u);
    EXPECT_EQ(chain->passes[0].name, "blur");
    // 0.5 is a power of two, so a float holds it exactly and plain equality is enough.
    EXPECT_EQ(chain->passes[0].scale, 0.5f);
    EXPECT_EQ(chain->passes[0].source, "const k = 1.0;\nfn a() {}\n");
    EXPECT_EQ(chain->passes[1].source, "const k = 1.0;\nfn b() {}\n");
    // A prelude of blank lines is dropped.
    const auto blank = wgsl::parse_shader_chain("\n  \n// @pass a\nx\n");
    ASSERT_TRUE(blank.has_value());
    EXPECT_EQ(blank->passes[0].source, "x\n");
}

// Unlike a @pass line, an @asset line isn't cut out, so it still counts as a line of the pass. Two
// assets may share one file as long as their names differ.
TEST(ShaderChain, AssetsStayInTheCodeAsComments) {
    const auto chain =
        wgsl::parse_shader_chain("// @asset art: @cover\n// @asset art2:@cover\n" + kUser);
    ASSERT_TRUE(chain.has_value()) << chain.error().message;
    ASSERT_EQ(chain->assets.size(), 2u);
    EXPECT_EQ(chain->assets[1].name, "art2");
    EXPECT_EQ(chain->assets[1].file, "@cover");
    EXPECT_EQ(chain->passes[0].source.rfind("// @asset art: @cover\n", 0), 0u);
    // A mention in an ordinary comment is enough here; no @asset directive has to name the cover.
    EXPECT_TRUE(wgsl::shader_binds_cover("// takes the @cover too\n"));
}

// The error is the whole message, compared for equality. It starts with a line number when one
// directive is at fault and has none when the rule concerns the chain as a whole.
struct Refused {
    const char* source;
    const char* error;
};

TEST(ShaderChain, RefusedDirectivesGiveTheirText) {
    const Refused cases[] = {
        {"// @pass: 0.5", "line 1: @pass needs a name, as `// @pass blur`"},
        {"// @pass blur:", "line 1: pass 'blur': scale `` isn't a number"},
        {"// @pass blur: half", "line 1: pass 'blur': scale `half` isn't a number"},
        {"// @pass blur: 0.3", "line 1: pass 'blur': scale 0.3 isn't one of 1.0, 0.5, 0.25, 0.125"},
        {"// @pass blur: 2", "line 1: pass 'blur': scale 2 isn't one of 1.0, 0.5, 0.25, 0.125"},
        {"// @pass a\n// @pass b: 0.5",
         "pass 'b': the final pass draws the result, so it has to be full size"},
        {"// @asset plate",
         "line 1: @asset needs a name and a file, as `// @asset plate: plate.png`"},
        {"// @asset p: @Cover",
         "line 1: asset 'p': `@Cover` isn't a source zyv provides; the only one is @cover"},
        {"// @asset p: ../plate.png",
         "line 1: asset 'p': `../plate.png` has to be a plain file name, since it's read from the "
         "shader's own folder"},
        {"// @asset p: sub\\plate.png",
         "line 1: asset 'p': `sub\\plate.png` has to be a plain file name, since it's read from "
         "the shader's own folder"},
        {"// @asset p: ..",
         "line 1: asset 'p': `..` has to be a plain file name, since it's read from the shader's "
         "own folder"},
        {"// @pass params",
         "line 1: `params` is one of the template's own bindings, pick another name"},
        {"// @asset mask: m.png",
         "line 1: `mask` is one of the template's own bindings, pick another name"},
        {"// @pass 2x", "line 1: `2x` isn't a usable binding name"},
        {"// @pass b-1", "line 1: `b-1` isn't a usable binding name"},
        {"// @pass a\n// @asset a: x.png", "line 2: `a` is declared twice"},
        {"// @pass a\n// @pass b\n// @pass c\n// @pass d\n// @pass e\n// @pass f\n// @pass g\n// "
         "@pass h\n// @pass i",
         "a shader program is capped at 8 passes, found 9"},
        {"// @pass a\n// @pass b\n// @pass c\n// @pass d\n// @pass e\n// @pass f\n// @pass g\n// "
         "@pass h\n// @pass i\n// @pass 9",
         "line 10: `9` isn't a usable binding name"},
    };
    for (const Refused& c : cases) {
        const auto chain = wgsl::parse_shader_chain(c.source);
        ASSERT_FALSE(chain.has_value()) << c.source;
        EXPECT_EQ(chain.error().message, c.error) << c.source;
    }
    // Accepted spellings of the scale.
    for (const char* ok : {"// @pass blur: 1\n", "// @pass blur: +0.50\n// @pass last\n",
                           "// @pass b: .5\n// @pass c\n"}) {
        // The lone pass is also the final one and has to be full size, so it uses 1. The two
        // half-size spellings need another pass after them.
        EXPECT_TRUE(wgsl::parse_shader_chain(ok).has_value()) << ok;
    }
}

TEST(ShaderChain, ComposedModulePutsTheSourceAtLine37AndErrorsUseIt) {
    const auto chain =
        wgsl::parse_shader_chain("fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    return oops;\n}\n");
    ASSERT_TRUE(chain.has_value());
    const std::string module =
        wgsl::compose_pass_module(chain->passes[0].source, wgsl::pass_bindings(*chain, 0));
    std::size_t line = 1;
    for (std::size_t i = 0; i < module.find("fn fs_user"); ++i) line += module[i] == '\n';
    EXPECT_EQ(line, 37u);
    EXPECT_NE(module.find("@group(0) @binding(4) var mask: texture_2d<f32>;\n"), std::string::npos);
    const auto out = wgsl::compile_pass_module(module);
    ASSERT_FALSE(out.has_value());
    // pass_error adds the pass name in front and leaves the module's line number as it is.
    EXPECT_EQ(
        wgsl::pass_error("main", out.error().message),
        "pass 'main': wgsl:38:12: error: unknown name `oops`\n    return oops;\n           ^^^^");
}

// The user never sees the template in front of a pass: a fault is told at
// the line and column of the text the user wrote, the prelude and the cut
// lines counted, and a fault that lies in the template names no line.
TEST(ShaderChain, APassFaultNamesTheUsersOwnLineAndColumn) {
    const struct {
        const char* what;
        std::string source;
        std::size_t pass;
        std::string diagnostic;
    } cases[] = {
        {"one pass", "fn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    return oops;\n}\n", 0,
         "wgsl:2:12: error: unknown name `oops`\n    return oops;\n           ^^^^"},
        {"the first line", "fn fs_user(uv: vec2<f32>) -> f32 { return 1.0; }\n", 0,
         "wgsl:1:4: error: `fs_user` has to take a vec2<f32> and return a vec4<f32>\n"
         "fn fs_user(uv: vec2<f32>) -> f32 { return 1.0; }\n   ^^^^^^^"},
        {"a later pass after a prelude",
         "// shared\nfn tint() -> f32 { return 0.5; }\n// @pass glow: 0.5\n" + kUser +
             "// @pass out\nfn fs_user(uv: vec2<f32>) -> vec4<f32> {\n    return glw;\n}\n",
         1, "wgsl:7:12: error: unknown name `glw`\n    return glw;\n           ^^^"},
        {"no fs_user", "fn fs_main(uv: vec2<f32>) -> vec4<f32> { return vec4(1.0); }\n", 0,
         "wgsl: error: a pass has to define `fn fs_user(uv: vec2<f32>) -> vec4<f32>`"},
    };
    for (const auto& c : cases) {
        const auto chain = wgsl::parse_shader_chain(c.source);
        ASSERT_TRUE(chain.has_value()) << c.what;
        // This call gets the chain and not just a composed module, so it can relate the fault to
        // the text before it was cut.
        const auto out =
            wgsl::compile_chain_pass(*chain, c.pass, wgsl::pass_bindings(*chain, c.pass));
        ASSERT_FALSE(out.has_value()) << c.what;
        EXPECT_EQ(out.error().message, c.diagnostic) << c.what;
    }
}

// The translator itself accepts a private variable, so compiling succeeds here. The ban is a
// separate step, check_module_variables, which compares the compiled output with the bindings and
// has to run after compilation.
TEST(ShaderChain, ModuleScopeVariablesMustBeBindings) {
    const auto chain = wgsl::parse_shader_chain("var<private> count: i32;\n" + kUser);
    ASSERT_TRUE(chain.has_value());
    const auto bindings = wgsl::pass_bindings(*chain, 0);
    const auto out =
        wgsl::compile_pass_module(wgsl::compose_pass_module(chain->passes[0].source, bindings));
    ASSERT_TRUE(out.has_value()) << out.error().message;
    const auto rule = wgsl::check_module_variables("main", *out, bindings);
    ASSERT_FALSE(rule.has_value());
    EXPECT_EQ(rule.error().message,
              "pass 'main': user shaders can't declare module-scope variables, found `count`; the "
              "template "
              "provides params, screen, samp, prev, mask");
}

// Every pass declares the template's textures; what it reads is only what its
// code names, so a shader of uniforms alone needs no layer under it.
TEST(ShaderChain, APassReadsOnlyTheTexturesItsCodeNames) {
    struct Case {
        const char* what;
        std::string source;
        std::vector<std::string> reads;
    };
    const Case cases[] = {
        {"uniforms alone", kUser, {}},
        {"the screen",
         "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return textureSample(screen, samp, uv); }\n",
         {"screen"}},
        {"prev in a helper, mask in the pass",
         "fn back(uv: vec2<f32>) -> vec4<f32> { return textureSample(prev, samp, uv); }\n"
         "fn fs_user(uv: vec2<f32>) -> vec4<f32> { return back(uv) + textureSample(mask, samp, "
         "uv); }\n",
         {"prev", "mask"}},
    };
    for (const Case& c : cases) {
        const auto chain = wgsl::parse_shader_chain(c.source);
        ASSERT_TRUE(chain.has_value()) << c.what;
        const auto out = wgsl::compile_pass_module(
            wgsl::compose_pass_module(chain->passes[0].source, wgsl::pass_bindings(*chain, 0)));
        ASSERT_TRUE(out.has_value()) << c.what << ": " << out.error().message;
        // The declared list is the same for the three cases, while `reads` varies and includes
        // textures named in a helper function. The sampler appears in neither.
        EXPECT_EQ(out->textures, (std::vector<std::string>{"screen", "prev", "mask"})) << c.what;
        EXPECT_EQ(out->reads, c.reads) << c.what;
    }
}

// The rest is returned untrimmed, with its leading space or colon. An empty rest means the
// directive is there with nothing after it, while nullopt means the line isn't that directive, so
// callers have to tell the two apart. The word has to end where the directive does: `@overlays`
// doesn't match `@overlay`.
TEST(ShaderChain, DirectiveRestKeepsWhatFollowsTheWord) {
    EXPECT_EQ(wgsl::directive_rest("  //  @overlay", "@overlay"),
              std::optional<std::string_view>(""));
    EXPECT_EQ(wgsl::directive_rest("// @pass blur: 0.5", "@pass"),
              std::optional<std::string_view>(" blur: 0.5"));
    EXPECT_EQ(wgsl::directive_rest("//@pass:x", "@pass"), std::optional<std::string_view>(":x"));
    EXPECT_EQ(wgsl::directive_rest("// @overlays", "@overlay"), std::nullopt);
    EXPECT_EQ(wgsl::directive_rest("/* @overlay */", "@overlay"), std::nullopt);
}

}  // namespace
