/*
 * Splits a shader text into passes and assembles one WGSL module per pass. parse_shader_chain
 * walks the source line by line, checks each declared name and keeps the source line number beside
 * every stored line. pass_bindings then lists what a pass can read, and compile_chain_pass puts
 * the template and those bindings before the pass's text and hands the line map to the translator.
 * The binding list given to compile_chain_pass should also go to check_module_variables, which
 * accepts just the names in it. No state outlives a call.
 */
#include "viz/wgsl/chain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/c_number.h"

namespace zyv::viz::wgsl {

namespace {

// These are the names pass_bindings puts first in its list. A new fixed binding has to be added in
// both places, or a user's name could declare the same module variable twice.
constexpr std::string_view kTemplateNames[] = {"params", "screen", "samp", "prev", "mask"};

// By WGSL layout rules the offsets are time 0, delta 4, resolution 8, mouse 16, user_meta 32 and
// signals 64, 128 bytes in total. The buffer bound here has to match, so reordering fields changes
// the contract.
constexpr std::string_view kParamsBlock =
    "\n"
    "struct ShaderParams {\n"
    "    time: f32,\n"
    "    delta: f32,\n"
    "    resolution: vec2<f32>,\n"
    "    mouse: vec4<f32>,\n"
    "    user_meta: array<vec4<f32>, 2>,\n"
    "    signals: array<vec4<f32>, 4>,\n"
    "}\n";

// Three vertices without a vertex buffer: ids 0, 1, 2 give corners (0,0), (2,0), (0,2), so
// positions (-1,1), (3,1), (-1,-3). That one triangle covers the whole target, with uv running 0
// to 1 from the top left. The pass's own text has to define fs_user.
constexpr std::string_view kStageBlock =
    "\n"
    "struct PostVarying {\n"
    "    @builtin(position) position: vec4<f32>,\n"
    "    @location(0) uv: vec2<f32>,\n"
    "}\n"
    "\n"
    "@vertex\n"
    "fn vs_post(@builtin(vertex_index) vertex_id: u32) -> PostVarying {\n"
    "    let corner = vec2<f32>(f32((vertex_id << 1u) & 2u), f32(vertex_id & 2u));\n"
    "    var result: PostVarying;\n"
    "    result.position = vec4<f32>(2.0 * corner.x - 1.0, 1.0 - 2.0 * corner.y, 0.0, 1.0);\n"
    "    result.uv = corner;\n"
    "    return result;\n"
    "}\n"
    "\n"
    "@fragment\n"
    "fn fs_post(input: PostVarying) -> @location(0) vec4<f32> {\n"
    "    return fs_user(input.uv);\n"
    "}\n";

// Unicode white space at the start of `text`: its length in bytes, 0 when none.
std::size_t white_space_at(std::string_view text) {
    if (text.empty()) return 0;
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    static constexpr std::string_view kWide[] = {
        "\xc2\x85",     "\xc2\xa0",     "\xe1\x9a\x80", "\xe2\x80\x80", "\xe2\x80\x81",
        "\xe2\x80\x82", "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85", "\xe2\x80\x86",
        "\xe2\x80\x87", "\xe2\x80\x88", "\xe2\x80\x89", "\xe2\x80\x8a", "\xe2\x80\xa8",
        "\xe2\x80\xa9", "\xe2\x80\xaf", "\xe2\x81\x9f", "\xe3\x80\x80"};
    for (const std::string_view w : kWide) {
        if (text.substr(0, w.size()) == w) return w.size();
    }
    return 0;
}

std::string_view trim_start(std::string_view text) {
    while (const std::size_t n = white_space_at(text)) text.remove_prefix(n);
    return text;
}

std::string_view trim(std::string_view text) {
    text = trim_start(text);
    // Trailing white space, ASCII and the wide forms alike.
    for (bool again = true; again && !text.empty();) {
        again = false;
        // No listed white space is longer than three bytes. The match has to be exactly n bytes
        // long, so a tail that merely begins with a space isn't cut as a whole.
        for (std::size_t n = 1; n <= 3 && n <= text.size(); ++n) {
            if (white_space_at(text.substr(text.size() - n)) == n) {
                text.remove_suffix(n);
                again = true;
                break;
            }
        }
    }
    return text;
}

std::string line_prefix(std::size_t line) {
    return "line " + std::to_string(line) + ": ";
}

std::string shortest(float value) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.3f prints as 0.3. The buffer holds any float in that form, which is why the error code is
    // dropped.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    (void)ec;
    return std::string(buf, end);
}

}  // namespace

std::optional<std::string_view> directive_rest(std::string_view line, std::string_view word) {
    line = trim_start(line);
    if (line.substr(0, 2) != "//") return std::nullopt;
    line = trim_start(line.substr(2));
    if (line.substr(0, word.size()) != word) return std::nullopt;
    const std::string_view rest = line.substr(word.size());
    // The word has to end here: "@pass" alone, "@pass blur" and "@pass:" match, while "@passes"
    // stays an ordinary comment. The returned view points into the caller's line.
    if (!rest.empty() && rest[0] != ':' && white_space_at(rest) == 0) return std::nullopt;
    return rest;
}

base::Result<void> check_binding_name(std::set<std::string>& declared, std::string_view name,
                                      std::size_t line) {
    bool usable = !name.empty();
    // The name is pasted into the module as a WGSL identifier, so just ASCII letters, digits and
    // underscores pass, with no digit first.
    for (std::size_t i = 0; i < name.size() && usable; ++i) {
        const char c = name[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        usable = letter || (i > 0 && c >= '0' && c <= '9');
    }
    const std::string n(name);
    if (!usable) return base::fail(line_prefix(line) + "`" + n + "` isn't a usable binding name");
    for (const std::string_view t : kTemplateNames) {
        if (name == t)
            return base::fail(line_prefix(line) + "`" + n +
                              "` is one of the template's own bindings, pick another name");
    }
    // Inserting comes last, so a refused name never enters the set. The parser uses one set for
    // passes and images, because both become variables of the same module.
    if (!declared.insert(n).second)
        return base::fail(line_prefix(line) + "`" + n + "` is declared twice");
    return {};
}

base::Result<ShaderChain> parse_shader_chain(std::string_view source) {
    ShaderChain chain;
    std::string prelude;
    std::vector<std::uint32_t> prelude_lines;
    std::set<std::string> names;
    bool any_pass = false;
    std::size_t number = 0;
    std::string_view rest = source;
    while (true) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        const bool last = end == std::string_view::npos;
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A final newline doesn't open another line: "a\n" counts as one. An empty source still
        // counts as one line, since number is 0 then.
        if (last && line.empty() && number > 0) break;
        ++number;
        // The @pass line itself is stored in no pass, so the line numbers of a pass can have gaps
        // that its line map has to carry.
        if (const auto pass = directive_rest(line, "@pass")) {
            const std::size_t colon = pass->find(':');
            const std::string name(trim(pass->substr(0, colon)));
            if (name.empty())
                return base::fail(line_prefix(number) + "@pass needs a name, as `// @pass blur`");
            if (auto ok = check_binding_name(names, name, number); !ok)
                return base::fail(ok.error());
            float scale = 1.0f;
            if (colon != std::string_view::npos) {
                std::string text(trim(pass->substr(colon + 1)));
                std::string digits = text;
                if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
                const auto parsed = base::parse_decimal<float>(digits);
                // One leading plus was dropped above, so "+0.5" reads as 0.5. The second test
                // refuses "+-0.5", which would otherwise be parsed as -0.5.
                if (!parsed || (text.size() > digits.size() && digits[0] == '-'))
                    return base::fail(line_prefix(number) + "pass '" + name + "': scale `" + text +
                                      "` isn't a number");
                const float value = *parsed;
                // Exact comparison works because all four values are powers of two and so exact in
                // a float. NaN equals none of them and is refused too.
                if (value != 1.0f && value != 0.5f && value != 0.25f && value != 0.125f)
                    return base::fail(line_prefix(number) + "pass '" + name + "': scale " +
                                      shortest(value) + " isn't one of 1.0, 0.5, 0.25, 0.125");
                scale = value;
            }
            chain.passes.push_back(ShaderPass{name, "", scale, {}});
            any_pass = true;
        } else {
            // An @asset line is recorded and also kept in the text below, where WGSL sees a plain
            // comment. The image belongs to the chain, so every pass can read it wherever it was
            // declared.
            if (const auto asset = directive_rest(line, "@asset")) {
                const std::size_t colon = asset->find(':');
                const std::string name(
                    colon == std::string_view::npos ? "" : trim(asset->substr(0, colon)));
                const std::string file(
                    colon == std::string_view::npos ? "" : trim(asset->substr(colon + 1)));
                if (name.empty() || file.empty())
                    return base::fail(
                        line_prefix(number) +
                        "@asset needs a name and a file, as `// @asset plate: plate.png`");
                if (auto ok = check_binding_name(names, name, number); !ok)
                    return base::fail(ok.error());
                if (file[0] == '@' && file != kCoverSource)
                    return base::fail(line_prefix(number) + "asset '" + name + "': `" + file +
                                      "` isn't a source zyv provides; the only one is @cover");
                if (file.find_first_of("/\\") != std::string::npos || file == "." || file == "..")
                    return base::fail(line_prefix(number) + "asset '" + name + "': `" + file +
                                      "` has to be a plain file name, since it's read from the "
                                      "shader's own folder");
                chain.assets.push_back(AssetBinding{name, file});
            }
            // Until the first @pass, lines go to the prelude. Text and line number are appended
            // together, keeping one map entry per stored line.
            const bool in_prelude = chain.passes.empty();
            std::string& target = in_prelude ? prelude : chain.passes.back().source;
            target.append(line);
            target += '\n';
            (in_prelude ? prelude_lines : chain.passes.back().lines)
                .push_back(std::uint32_t(number));
        }
        if (last) break;
        rest.remove_prefix(end + 1);
    }
    if (chain.passes.size() > kMaxPasses)
        return base::fail("a shader program is capped at " + std::to_string(kMaxPasses) +
                          " passes, found " + std::to_string(chain.passes.size()));
    if (chain.assets.size() > kMaxImages)
        return base::fail("a shader program is capped at " + std::to_string(kMaxImages) +
                          " images, found " + std::to_string(chain.assets.size()));
    if (any_pass) {
        if (!trim(prelude).empty()) {
            for (ShaderPass& p : chain.passes) {
                p.source = prelude + p.source;
                p.lines.insert(p.lines.begin(), prelude_lines.begin(), prelude_lines.end());
            }
        }
        if (chain.passes.back().scale != 1.0f)
            return base::fail("pass '" + chain.passes.back().name +
                              "': the final pass draws the result, so it has to be full size");
    } else {
        // With no @pass the whole source, untouched, becomes one full-size pass whose map is
        // simply 1 to number. The prelude gathered above isn't used.
        std::vector<std::uint32_t> lines(number);
        for (std::size_t i = 0; i < number; ++i) lines[i] = std::uint32_t(i + 1);
        chain.passes = {ShaderPass{"main", std::string(source), 1.0f, std::move(lines)}};
    }
    return chain;
}

// The position in the list is the binding number. For pass 2 of a, b, c with one image, the fixed
// five take 0 to 4, a is 5, b is 6 and the image is 7, so an image's number shifts from pass to
// pass.
std::vector<PassBinding> pass_bindings(const ShaderChain& chain, std::size_t pass) {
    std::vector<PassBinding> out = {{"params", "var<uniform> ", "ShaderParams"},
                                    {"screen", "var ", "texture_2d<f32>"},
                                    {"samp", "var ", "sampler"},
                                    {"prev", "var ", "texture_2d<f32>"},
                                    {"mask", "var ", "texture_2d<f32>"}};
    // Just earlier passes are listed, so a pass can't name its own output or that of a later one.
    for (std::size_t i = 0; i < pass && i < chain.passes.size(); ++i)
        out.push_back({chain.passes[i].name, "var ", "texture_2d<f32>"});
    for (const AssetBinding& a : chain.assets) out.push_back({a.name, "var ", "texture_2d<f32>"});
    return out;
}

std::string compose_pass_module(std::string_view source, const std::vector<PassBinding>& bindings) {
    std::string out(kParamsBlock);
    out += "\n";
    out += kStageBlock;
    out += "\n";
    // Each entry becomes a line such as "@group(0) @binding(0) var<uniform> params:
    // ShaderParams;". The prefix brings its own trailing space.
    for (std::size_t i = 0; i < bindings.size(); ++i)
        out += "@group(0) @binding(" + std::to_string(i) + ") " + bindings[i].prefix +
               bindings[i].name + ": " + bindings[i].type + ";\n";
    out += "\n";
    // The source has to stay last and unchanged, because compile_chain_pass finds the template's
    // length by subtracting the source's size.
    out += source;
    return out;
}

base::Result<Translation> compile_pass_module(std::string_view module_text) {
    return translate_to_glsl(module_text);
}

base::Result<Translation> compile_chain_pass(const ShaderChain& chain, std::size_t pass,
                                             const std::vector<PassBinding>& bindings) {
    // An index past the last pass throws std::out_of_range here instead of returning an error.
    const ShaderPass& p = chain.passes.at(pass);
    const std::string module = compose_pass_module(p.source, bindings);
    // The template is everything in front of the pass's own text.
    const std::string_view head =
        std::string_view(module).substr(0, module.size() - p.source.size());
    UserLines user;
    user.first_line = std::uint32_t(std::count(head.begin(), head.end(), '\n') + 1);
    user.user_lines = p.lines;
    return translate_to_glsl(module, &user);
}

std::string pass_error(std::string_view pass, std::string_view diagnostic) {
    return "pass '" + std::string(pass) + "': " + std::string(diagnostic);
}

base::Result<void> check_module_variables(std::string_view pass, const Translation& compiled,
                                          const std::vector<PassBinding>& bindings) {
    // Runs on the translated result, so it sees variables the translator found and not text in
    // comments. The first unknown one ends the check.
    for (const std::string& var : compiled.module_variables) {
        bool known = false;
        for (const PassBinding& b : bindings) known = known || b.name == var;
        if (known) continue;
        std::string list;
        for (std::size_t i = 0; i < bindings.size(); ++i)
            list += (i ? ", " : "") + bindings[i].name;
        return base::fail("pass '" + std::string(pass) +
                          "': user shaders can't declare module-scope variables, found `" + var +
                          "`; the template provides " + list);
    }
    return {};
}

bool shader_binds_cover(std::string_view source) {
    return source.find(kCoverSource) != std::string_view::npos;
}

}  // namespace zyv::viz::wgsl
