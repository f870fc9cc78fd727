#include "app/startup/glyph_masks.h"

#include <QByteArray>
#include <QtGlobal>

namespace zyv::startup {

void draw_text_from_glyph_masks() {
    // Text under a scale transform would be drawn from masks of its unscaled
    // size; nothing of the program scales text.
    if (!qEnvironmentVariableIsSet("QML_DISABLE_DISTANCEFIELD"))
        qputenv("QML_DISABLE_DISTANCEFIELD", "1");
}

}  // namespace zyv::startup
