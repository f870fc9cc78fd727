/*
 * Builds the capture that records a player's streams and ties its lifetime to one owning object.
 * The constructor wraps the library as the catalogue the capture reports to, hands over the save
 * runner, tag writer and station art, and only then links the player to the finished capture. The
 * destructor takes this apart again, starting with the link.
 */
#include "services/player/player_services.h"

#include "services/player/player_capture.h"
#include "services/radio/art_sources.h"
#include "services/ui_job.h"

namespace zyv::services {
namespace {

// QPointer turns null once the Library is destroyed, and shared ownership may keep this object
// alive longer. Both calls therefore test it: afterwards no folders are listed and written files
// go unreported.
class CatalogueForCapture final : public capture::CaptureCatalogue {
public:
    explicit CatalogueForCapture(QPointer<Library> library) : library_(std::move(library)) {}
    std::vector<std::filesystem::path> library_folders() const override {
        return library_ ? library_->catalog_roots() : std::vector<std::filesystem::path>{};
    }
    void refresh_files(std::vector<std::filesystem::path> paths) override {
        if (library_) library_->catalog_files_written(paths);
    }

private:
    QPointer<Library> library_;
};

}  // namespace

CaptureService::CaptureService(Player& player, QPointer<Library> catalogue)
    : catalogue_(std::make_shared<CatalogueForCapture>(std::move(catalogue))) {
    capture::CaptureDeps deps;
    // Saves (a copy, tags, a cover) run off the UI thread; their outcome
    // comes back only while the player lives.
    deps.run_save = [&player](std::function<base::Result<std::filesystem::path>()> job,
                              std::function<void(base::Result<std::filesystem::path>)> done) {
        run_then_apply(&player, "zyv-capture-save", std::move(job),
                       [done = std::move(done)](Player&, base::Result<std::filesystem::path> r) {
                           done(std::move(r));
                       });
    };
    deps.tag_writer = capture::library_tag_writer();
    deps.station_art = capture_station_art();
    capture_ = std::make_unique<capture::Capture>(std::make_shared<CapturePlayerView>(player),
                                                  catalogue_, std::move(deps));
    // Has to follow the creation of capture_, which is dereferenced here.
    link_ = connect_capture(player, *capture_);
}

CaptureService::~CaptureService() {
    // Cut before the capture goes, so that the player, which lives on, cannot signal into a
    // destroyed object.
    QObject::disconnect(link_);
    capture_.reset();
    playback::streams::set_capture_hook(nullptr);
}

std::unique_ptr<CaptureService> new_capture_service(Player& player, QPointer<Library> catalogue) {
    return std::make_unique<CaptureService>(player, std::move(catalogue));
}

}  // namespace zyv::services
