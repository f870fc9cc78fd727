// Any text offered under the track drag's MIME type (another program may
// offer it): reading never crashes, and what it accepts is written back and
// read again to the same drag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "panel_api/track_ui/track_drag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto drag = zyv::panel_api::decode_track_drag(text);
    if (!drag) return 0;
    if (drag->item_count() == 0 && drag->id_count() == 0) std::abort();
    const auto again = zyv::panel_api::decode_track_drag(zyv::panel_api::encode_track_drag(*drag));
    if (!again || again->label != drag->label || *again->items != *drag->items ||
        *again->track_ids != *drag->track_ids || again->extra != drag->extra)
        std::abort();
    return 0;
}
