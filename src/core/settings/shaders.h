#pragma once
// The shader pool, whole-window shader passes, and the signal pool with the
// routes that feed signals into shader slots.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json/codec.h"

namespace zyv::core {

struct ShaderAsset {
    std::string file;
    std::string data;  // the encoded image file in base64, kept undecoded
    bool operator==(const ShaderAsset&) const = default;
    static constexpr std::string_view kName = "ShaderAsset";
    static constexpr std::string_view kDoc =
        "One image a shader samples via `// @asset name: file`, stored in the\nbundle as the "
        "encoded file in "
        "base64.\n\nAssets never gate: approval is over code, and an image can't run "
        "anything\n(ADR 23).";
    static const Fields<ShaderAsset>& fields();
};

struct NamedShader {
    std::string name;
    std::string source;
    std::optional<std::filesystem::path> path;
    std::vector<ShaderAsset> assets;  // read entry by entry, a bad image dropped
    bool operator==(const NamedShader&) const = default;
    static constexpr std::string_view kName = "NamedShader";
    static constexpr std::string_view kDoc =
        "One shader in a workspace's pool. The inline source is canonical; the\npath is a local "
        "hot-reload bookmark "
        "that export scrubs.";
    static const Fields<NamedShader>& fields();
};

/// One signal driving one parameter.
struct Route {
    bool enabled = true;
    std::uint64_t signal = 0;
    std::string target;
    float from = 0.0f;
    float to = 1.0f;
    bool operator==(const Route&) const = default;
    static constexpr std::string_view kName = "Route";
    static constexpr std::string_view kDoc =
        "One signal driving one parameter. Unknown targets and missing signals are skipped.";
    static const Fields<Route>& fields();
};

/// What a signal listens to: a tagged union stored as an object whose `kind`
/// names the variant, followed by the variant's own keys (all required).
struct Source {
    enum class Kind : std::uint8_t { band, level, onset, trigger, aggregate };
    Kind kind = Kind::band;
    float lo = 30.0f;      // band, onset, trigger
    float hi = 120.0f;     // band, onset, trigger
    std::uint64_t of = 0;  // aggregate
    float rate = 0.0f;     // aggregate
    bool operator==(const Source&) const = default;
};

template <>
struct Codec<Source> {
    static base::Result<Source> read(JsonIn in);
    static base::Result<Json> write(const Source& v, Sink sink);
    static Json schema(SchemaGen& gen);
};

struct Signal {
    std::uint64_t id = 0;
    std::string name;
    Source source;
    float smooth = 0.3f;
    float threshold = 0.0f;
    bool reset_on_track = false;
    bool operator==(const Signal&) const = default;
    static constexpr std::string_view kName = "Signal";
    static constexpr std::string_view kDoc = "One shared signal in the pool.";
    static const Fields<Signal>& fields();
};

/// A whole-window shader pass: the post-process pass of the settings and the
/// window and backdrop shaders of a workspace.
struct PostShaderConfig {
    bool enabled = false;
    std::optional<std::filesystem::path> path;
    std::string source;
    std::optional<std::string> name;
    bool all_windows = false;
    std::vector<Route> routes;
    std::vector<SlotValue> manual;
    bool run_when_idle = false;
    bool operator==(const PostShaderConfig&) const = default;
    static constexpr std::string_view kName = "PostShaderConfig";
    static constexpr std::string_view kDoc = "The whole-window post-process shader.";
    static const Fields<PostShaderConfig>& fields();
};

/// A field-by-field copy, for the backdrop-shader live copy and the store.
PostShaderConfig clone_post_shader_config(const PostShaderConfig& config);

}  // namespace zyv::core
