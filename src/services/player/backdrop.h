#pragma once
// The cover of what plays, turned into a small blurred backdrop that panels
// paint behind their content, the art colours that tint the palette, and the
// cover itself for entries that are not local files.

#include <QImage>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "design/color.h"
#include "design/state/window_themes.h"

namespace zyv::services {

class Player;

/// The analysed, blurred art with a process-wide image id.
struct ArtImage {
    QImage pixels;  // BGRA bytes (Format_ARGB32 on little-endian machines)
    std::uint64_t id = 0;
};

struct ArtColors {
    std::optional<design::Color> primary;
    std::optional<design::Color> secondary;
    float mean_lightness = 0;
};

/// The colours as song theming takes them (each colour without its alpha).
design::ArtTint art_tint_of(const ArtColors& colors);

struct ArtAnalysis {
    std::shared_ptr<const ArtImage> image;
    ArtColors colors;
};

/// Decodes, scales to fit 128 x 128, finds the dominant hues and blurs.
std::optional<ArtAnalysis> analyse_art(const std::vector<std::uint8_t>& bytes);

/// The cover of an entry that is not a local file, undecoded, with its format.
struct RemoteCover {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    std::string format;  // png, jpeg, gif, webp, tiff or bmp
    std::uint64_t id = 0;
};

struct StationArtRequest {
    std::string artist, title;
};
/// Both texts trimmed; none when either is empty.
std::optional<StationArtRequest> station_art_request(std::string_view artist, std::string_view title);

/// Where art of entries that are not local files comes from (the thumbnail
/// and station-art services implement it). Called on background threads.
class ArtSources {
public:
    virtual ~ArtSources() = default;
    virtual bool has_thumb_store() = 0;
    virtual std::optional<std::vector<std::uint8_t>> entry_thumbnail(const std::string& key) = 0;
    virtual std::optional<std::vector<std::uint8_t>> station_art(const StationArtRequest& request) = 0;
};

struct ArtKey {
    struct None {
        bool operator==(const None&) const = default;
    };
    struct Local {
        std::string path;  // raw bytes
    };
    struct Remote {
        std::string path;
        bool operator==(const Remote&) const = default;
    };
    std::variant<None, Local, Remote> value;
};
bool same_art_key(const ArtKey& a, const ArtKey& b);

class NowPlayingArt : public QObject {
    Q_OBJECT
public:
    using SetColors = std::function<void(std::optional<ArtColors>)>;
    NowPlayingArt(Player& player, std::shared_ptr<ArtSources> sources, SetColors set_art_colors,
                  QObject* parent = nullptr);

    void follow_player();
    /// A station-title event of the radio service.
    void follow_station_title(const std::string& artist, const std::string& title);

    const ArtKey& key() const { return key_; }
    std::shared_ptr<const ArtImage> backdrop() const { return backdrop_; }
    const std::optional<RemoteCover>& remote_cover() const { return remote_cover_; }
    std::size_t retired_count() const { return retired_.size(); }
    std::uint64_t image_generation() const { return image_generation_; }

Q_SIGNALS:
    /// The analysed backdrop changed.
    void changed();

private:
    void apply_art(std::optional<std::vector<std::uint8_t>> bytes);
    template <class Job, class Apply>
    void run(Job job, Apply apply);

    Player& player_;
    std::shared_ptr<ArtSources> sources_;
    SetColors set_art_colors_;
    ArtKey key_;
    std::uint64_t generation_ = 0;
    std::uint64_t station_generation_ = 0;
    std::optional<std::vector<std::uint8_t>> station_art_;
    std::optional<std::vector<std::uint8_t>> entry_art_;
    bool art_set_ = false;
    std::uint64_t art_hash_ = 0;
    std::uint64_t image_generation_ = 0;
    std::shared_ptr<const ArtImage> backdrop_;
    std::optional<RemoteCover> remote_cover_;
    std::vector<std::pair<RemoteCover, std::chrono::steady_clock::time_point>> retired_;
};

/// The cross-fade a panel keeps between the backdrop it showed and the new one.
struct BackdropFade {
    std::shared_ptr<const ArtImage> previous;
    std::shared_ptr<const ArtImage> current;
    std::chrono::steady_clock::time_point started;
};
inline constexpr float kBackdropFadeSecs = 0.35f;
BackdropFade backdrop_fade_new(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

/// What a panel paints this frame: the two images with their opacities,
/// whether the scrim goes above them and whether another frame is wanted.
struct BackdropLayers {
    std::shared_ptr<const ArtImage> previous;
    float previous_opacity = 0;
    std::shared_ptr<const ArtImage> current;
    float current_opacity = 0;
    bool scrim = false;
    bool wants_frame = false;
};
/// Moves the fade towards `target` (none when the window shows no backdrop
/// or Song Theming is off); `release` gets every image that leaves the fade.
BackdropLayers backdrop_fade_step(BackdropFade& fade, std::shared_ptr<const ArtImage> target,
                                  std::chrono::steady_clock::time_point now,
                                  const std::function<void(std::shared_ptr<const ArtImage>)>& release = {});

}  // namespace zyv::services
