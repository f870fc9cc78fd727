/*
 * Forwards QML's placement call unchanged to overlay_position, so the rule itself lives in one
 * place.
 */
#include "panels/unknown_play/unknown_play_rules.h"

#include "panels/unknown_play/unknown_play.h"

namespace zyv::panels::unknown_play {

QPointF UnknownPlayRules::place(QPointF anchor, QSizeF size, QSizeF window) const {
    return overlay_position(anchor, size, window);
}

}  // namespace zyv::panels::unknown_play
