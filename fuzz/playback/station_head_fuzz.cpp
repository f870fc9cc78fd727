// Response heads and error documents of any content are parsed without
// crashing: header fields, lengths, ranges, media types and the server
// messages of JSON and XML error documents.

#include <cstdint>
#include <string_view>

#include "base/log.h"
#include "playback/streams/http.h"
#include "playback/streams/live_buffer.h"
#include "playback/streams/station.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        zyv::base::set_log_level(zyv::base::LogLevel::Error);
        zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    namespace s = zyv::playback::streams;
    auto r = s::response_from_head(206, text);
    if (r.metaint && *r.metaint == 0) __builtin_trap();
    (void)s::parse_decimal(text.substr(0, 24));
    (void)s::meminfo_total(text);
    const std::size_t cut = text.find('\n');
    const std::string media = s::media_type_of(text.substr(0, cut));
    const std::string_view body = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
    (void)s::error_document_message("application/json", body);
    (void)s::error_document_message("text/xml", body);
    (void)s::is_document_type(media);
    return 0;
}
