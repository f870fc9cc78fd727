/*
 * Reads the live mode from a string only, so the one-key object form other saved choices accept
 * fails here.
 */
#include "core/panel/panel_enums.h"

namespace zyv::core {

base::Result<LiveMode> LiveModeCodec::read(JsonIn in) {
    if (in.kind() != JsonIn::Kind::String)
        return base::fail(in.invalid_type("off, trace, or motion"));
    if (in.as_string() == "off") return LiveMode::off;
    if (in.as_string() == "trace") return LiveMode::trace;
    return LiveMode::motion;
}

}  // namespace zyv::core
