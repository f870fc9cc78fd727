// Biography markup from the web: the text comes out trimmed, with every link
// a non-empty span inside it on character boundaries; and any answer text
// reads as a document or an error, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net/lastfm/metadata.h"
#include "net/lastfm/signed_call.h"

namespace {

bool boundary(const std::string& s, std::uint64_t at) {
    return at == s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    const auto [text, links] = zyv::net::clean_bio_html(html);
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ' || text.back() == '\n'))
        std::abort();
    for (const auto& l : links) {
        if (!(l.start < l.end && l.end <= text.size())) std::abort();
        if (l.url.empty()) std::abort();
        if (!boundary(text, l.start) || !boundary(text, l.end)) std::abort();
    }
    (void)zyv::net::read_api_answer(std::string(html));
    return 0;
}
