#include "app/startup/texture_atlas.h"

#include <QByteArray>
#include <QtGlobal>

namespace zyv::startup {

namespace {

void set_unless_given(const char* name, const QByteArray& value) {
    if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

void size_texture_atlas() {
    // Unset, the atlas follows the window: 2048x1024 (8 MiB, held whole by the
    // graphics driver) for a 1280x720 window, where the icons take a few
    // hundred KB. A cover past the limit was a texture of its own already
    // whenever the atlas had filled.
    set_unless_given("QSG_ATLAS_WIDTH", "512");
    set_unless_given("QSG_ATLAS_HEIGHT", "512");
    set_unless_given("QSG_ATLAS_SIZE_LIMIT", "128");
}

}  // namespace zyv::startup
