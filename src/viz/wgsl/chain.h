#pragma once
// A shader source as a chain of passes: directive comment lines cut it into
// passes and declare images; each pass is compiled as a module of the
// template's uniform block, stage entry points and bindings in front of its
// own code. Pure text work, any thread; every error is one final text.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "viz/wgsl/translate.h"

namespace zyv::viz::wgsl {

struct ShaderPass {
    std::string name;
    std::string source;  // the shared prelude already in front
    float scale = 1.0f;
    /// The line of the whole source each line of `source` came from, so a
    /// fault is told where the user wrote it.
    std::vector<std::uint32_t> lines;
};

struct AssetBinding {
    std::string name;
    std::string file;  // "@cover" or a plain file name
};

struct ShaderChain {
    std::vector<ShaderPass> passes;
    std::vector<AssetBinding> assets;
};

struct PassBinding {
    std::string name;
    std::string prefix;  // "var<uniform> " or "var "
    std::string type;
};

inline constexpr std::size_t kMaxPasses = 8;
inline constexpr std::size_t kMaxImages = 8;
inline constexpr std::string_view kCoverSource = "@cover";

base::Result<ShaderChain> parse_shader_chain(std::string_view source);
/// The text after `word` when `line` is that directive ("// @pass …"), else nothing.
std::optional<std::string_view> directive_rest(std::string_view line, std::string_view word);
/// Accepts `name` into `declared` or gives the error text for line `line`.
base::Result<void> check_binding_name(std::set<std::string>& declared, std::string_view name,
                                      std::size_t line);
std::vector<PassBinding> pass_bindings(const ShaderChain& chain, std::size_t pass);
std::string compose_pass_module(std::string_view source, const std::vector<PassBinding>& bindings);
/// Parses, checks and translates one module; the error is the diagnostic,
/// in the module's lines.
base::Result<Translation> compile_pass_module(std::string_view module_text);
/// Composes and compiles pass `pass` of `chain`; the diagnostic names the
/// line and column of the whole source the user wrote.
base::Result<Translation> compile_chain_pass(const ShaderChain& chain, std::size_t pass,
                                             const std::vector<PassBinding>& bindings);
std::string pass_error(std::string_view pass, std::string_view diagnostic);
/// The module-scope variable rule: every module variable is one of the pass's bindings.
base::Result<void> check_module_variables(std::string_view pass, const Translation& compiled,
                                          const std::vector<PassBinding>& bindings);
/// True when "@cover" occurs anywhere in the source, comments included.
bool shader_binds_cover(std::string_view source);

}  // namespace zyv::viz::wgsl
