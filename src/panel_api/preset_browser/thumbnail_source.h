#pragma once
// What the preset browser asks of whoever makes preset thumbnails: the state
// of one preset's thumbnail, which presets to make next, and a revision that
// moves whenever a thumbnail changed. Called on the UI thread; the source
// may make thumbnails on threads of its own.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zyv::panel_api::preset_browser {

struct ThumbnailState {
    enum class Kind : std::uint8_t { Missing, Ready, Failed };
    Kind kind = Kind::Missing;
    std::filesystem::path file;  // Ready: the image file
    std::string message;         // Failed: why, shown as the tile's tooltip
};

class PresetThumbnailSource {
public:
    virtual ~PresetThumbnailSource() = default;
    virtual ThumbnailState thumbnail_state(const std::string& preset) = 0;
    /// Replaces the presets to make next; empty clears the wish.
    virtual void want_thumbnails(std::vector<std::string> presets) = 0;
    virtual std::uint64_t thumbnail_revision() = 0;
};

}  // namespace zyv::panel_api::preset_browser
