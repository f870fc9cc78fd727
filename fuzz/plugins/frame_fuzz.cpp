// Any answer line a plugin writes: the check never crashes, a routed
// failure text stays within its limit, and a routed result decodes or
// fails cleanly as every answer record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "plugins/wire/content.h"
#include "plugins/wire/frames.h"
#include "plugins/wire/page.h"
#include "plugins/wire/stream_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace p = zyv::plugins;
    std::string_view line(reinterpret_cast<const char*>(data), size);
    auto frame = p::parse_answer_frame(line);
    auto* routed = std::get_if<p::RoutedAnswer>(&frame);
    if (routed == nullptr) return 0;
    if (!routed->outcome) {
        if (routed->outcome.error().message.size() > p::kMaxErrorMessage) std::abort();
        return 0;
    }
    const auto& v = *routed->outcome;
    (void)p::decode_page(v);
    (void)p::decode_radio_page(v);
    (void)p::decode_sync_page(v);
    (void)p::decode_link(v);
    (void)p::decode_lyrics(v);
    if (auto cover = p::decode_cover(v)) (void)p::decode_cover_data(*cover);
    (void)p::decode_flags_answer(v);
    (void)p::decode_action_answer(v);
    (void)p::decode_job_state(v);
    (void)p::decode_open(v);
    if (auto read = p::decode_read(v)) (void)p::decode_read_data(*read, 1024);
    return 0;
}
