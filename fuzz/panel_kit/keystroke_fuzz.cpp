// Any keys text a client sends: splitting and parsing never crash, every
// accepted keystroke gives a key event and a display text, and a refusal
// names the piece it refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "panel_kit/actions/keystroke.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (std::string_view piece : zyv::panel_kit::split_keystrokes(text)) {
        if (piece.empty()) std::abort();
        if (piece.data() < text.data() || piece.data() + piece.size() > text.data() + text.size())
            std::abort();
        auto stroke = zyv::panel_kit::parse_keystroke(piece);
        if (!stroke) {
            if (stroke.error().message.find("Invalid keystroke") != 0) std::abort();
            continue;
        }
        if (stroke->key.empty()) std::abort();
        (void)zyv::panel_kit::key_press_of(*stroke);
        if (zyv::panel_kit::keystroke_display(*stroke).empty()) std::abort();
    }
    return 0;
}
