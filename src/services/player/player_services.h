#pragma once
// The stream capture that follows the player, built as the first workspace
// builds it: it records station streams song by song while captures are
// switched on. (The listening history follows the scrobbler, the one watcher
// of plays.)

#include <QObject>
#include <QPointer>

#include <memory>

#include "services/capture/capture_service.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::services {

/// The capture service of `player`, saving into its folder and telling the
/// catalogue of the files it wrote. Drop it before the player.
class CaptureService {
public:
    CaptureService(Player& player, QPointer<Library> catalogue);
    ~CaptureService();
    capture::Capture& capture() { return *capture_; }

private:
    std::shared_ptr<capture::CaptureCatalogue> catalogue_;
    std::unique_ptr<capture::Capture> capture_;
    QMetaObject::Connection link_;
};
std::unique_ptr<CaptureService> new_capture_service(Player& player, QPointer<Library> catalogue);

}  // namespace zyv::services
