// Any line a client sends: parsing never crashes, and whatever is accepted is
// answered with a line that reads back as JSON and carries the id as written.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ipc/wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    if (zyv::ipc::is_blank_line(line)) return 0;
    auto frame = zyv::ipc::parse_request_frame(line);
    if (!frame) {
        if (frame.error().code != zyv::ipc::kParseError) std::abort();
        return 0;
    }
    zyv::ipc::IpcAnswer answer = zyv::ipc::answer_hello(frame->params_text);
    std::string out = zyv::ipc::write_response_text(frame->id_text, answer);
    if (out.empty() || out.back() != '\n' || out.find('\n') != out.size() - 1) std::abort();
    auto back = zyv::ipc::parse_json(std::string_view(out).substr(0, out.size() - 1), {.max_depth = 130});
    if (!back || !back->is_object() || !back->contains("id")) std::abort();
    if (out.find("\"id\":" + frame->id_text) == std::string::npos) std::abort();
    return 0;
}
