/*
 * Asks an address for its stream with ICY metadata and judges the answer by its head alone.
 * Transport failures and failing statuses come first, then any icy- header, then the media type.
 */
#include "net/radio/station_probe.h"

#include "base/ascii.h"
#include "i18n/text_util.h"
#include "net/providers/web.h"

namespace zyv::net {
using base::lower_ascii;

StreamProbe probe_station_stream(const std::string& url) {
    http::curl::Request request;
    request.url = url;
    request.headers = {{"Icy-MetaData", "1"}, {"Range", "bytes=0-1023"}};
    // Shoutcast servers answer with their own status line.
    request.accept_icy_status = true;
    // A live stream has no end, so the body is not read.
    auto got = http::curl::fetch(web_agent(), request, 0, /*read_body=*/false);
    if (!got) return StreamFailed{net_error_text(got.error())};
    const auto& head = got->response;
    if (head.status >= 400) return StreamFailed{net_error_text(head.status)};
    // An icy- header settles it whatever the content type says.
    for (const auto& [name, value] : head.headers)
        if (lower_ascii(name).starts_with("icy-")) return StreamPlayable{};
    const std::string type = head.header("content-type").value_or("");
    // "Audio/MPEG; x=1" becomes "audio/mpeg"; without a semicolon, find gives npos and substr
    // keeps the whole value.
    const std::string media =
        lower_ascii(i18n::text::trim(std::string_view(type).substr(0, type.find(';'))));
    if (media.empty()) return StreamFailed{"no content type"};
    if (media.starts_with("audio/") || media == "application/octet-stream" ||
        media == "application/ogg")
        return StreamPlayable{};
    return StreamNotAudio{media};
}

}  // namespace zyv::net
