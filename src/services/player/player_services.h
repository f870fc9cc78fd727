#pragma once
// The services that follow the player, built as the first workspace builds
// them: the listening history, which writes every counted listen into
// library.db, and the stream capture, which records station streams song by
// song while captures are switched on.

#include <QObject>
#include <QPointer>

#include <memory>

#include "services/capture/capture_service.h"
#include "services/catalogue/library.h"
#include "services/player/history.h"
#include "services/player/player.h"

namespace zyv::services {

/// The history of `player` on `library_db` (the data folder's library.db);
/// owned by `owner`. The follower that counts the listens is the history's.
History* new_history_service(Player& player, std::filesystem::path library_db, QObject* owner);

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
