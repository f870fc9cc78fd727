#pragma once
// A picture that belongs to a file (the cover of the shown track), loaded in
// the background: at most one job per new path, requests numbered, only the
// newest result accepted, and replaced pictures released from the image
// cache. The owning panel keeps one record and asks it at every render.
// Record calls are UI-thread only; jobs run on a background thread.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "library/thumbs/thumb_store.h"
#include "panel_kit/loads/loaded_images.h"

class QObject;

namespace zyv::panel_kit {

/// What a request hands to the background.
struct LoadJob {
    std::string path;
    std::optional<library::ThumbStore> thumbs;
    bool use_thumbnail = false;  // from the thumbnail store, not the file
    /// How the thumbnail is found; none: the store's own (made from a local
    /// file, or stored under the path). A panel passes the thumbnail
    /// service's look-up, which also fetches a server's or plugin's art.
    std::function<std::optional<std::vector<std::uint8_t>>(const library::ThumbStore&,
                                                           std::string_view)>
        find_thumb = {};
};

/// The background work of a job: with `use_thumbnail` the store's thumbnail
/// (made when missing) as JPEG, none without a store; otherwise the file's
/// cover art by its MIME type (PNG, JPEG, WebP, GIF, SVG, BMP, TIFF; any
/// other type gives none). Never fails: every failure is no image.
std::optional<SharedImage> run_load_job(const LoadJob& job);

/// The image format of a cover's MIME type; empty for an unknown type.
std::string image_format_for_mime(std::string_view mime);

class TrackedLoad {
public:
    using Work = std::function<std::optional<SharedImage>()>;
    /// Runs `work` off the UI thread and then `done` on the UI thread while
    /// `owner` lives. The default uses a named background thread.
    using Runner = std::function<void(QObject* owner, Work work,
                                      std::function<void(std::optional<SharedImage>)> done)>;

    TrackedLoad();

    /// Starts a load of `path` unless it is running or done already (the
    /// job is dropped then). A newer path does not cancel an older job; its
    /// result is discarded when it arrives. `refresh` runs after an accepted
    /// result, so the panel renders with it.
    void request(const std::filesystem::path& path, LoadJob job, QObject* owner,
                 std::function<void()> refresh);
    /// The same with the work given (tests, other sources).
    void request_work(const std::filesystem::path& path, Work work, QObject* owner,
                      std::function<void()> refresh);

    /// The picture of `path` when its load completed and found one.
    std::optional<SharedImage> image_for(const std::filesystem::path& path) const;

    std::optional<std::filesystem::path> current_path() const;
    std::optional<std::filesystem::path> pending_path() const;
    std::uint64_t generation() const;

    void set_runner(Runner runner);

private:
    struct State {
        std::optional<std::filesystem::path> current_path;
        std::optional<SharedImage> current_image;
        std::optional<std::filesystem::path> pending_path;
        std::uint64_t generation = 0;
    };
    static void complete(State& state, const std::filesystem::path& path,
                         std::optional<SharedImage> result, std::uint64_t generation);

    std::shared_ptr<State> state_;
    Runner runner_;
};

/// After `current` replaced `old`: releases `old` from the image cache unless
/// it is the same picture (same id).
void tracked_release_replaced(const std::optional<SharedImage>& old,
                              const std::optional<SharedImage>& current);

}  // namespace zyv::panel_kit
