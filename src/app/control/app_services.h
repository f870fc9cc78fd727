#pragma once
// The services the control socket reaches, as guarded handles: a service that
// is not running (or is gone) is null.

#include <QPointer>

#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/thumbs/thumbs.h"

namespace zyv::control {

struct AppServices {
    QPointer<services::Player> player;
    QPointer<services::Library> library;
    QPointer<services::Thumbs> thumbs{};  // none where no thumbnail service runs
};

}  // namespace zyv::control
