/*
 * Tells playlist texts apart by their first non-blank line and pulls location texts out of XSPF
 * with expat. The expat callbacks share one XspfState, which collects text while a location
 * element is open and stores it when that element closes. Two public readers run the same parse,
 * either taking every location or at most one per track. A parse error or a DOCTYPE discards
 * everything gathered so far.
 */
#include "library/scanner/playlist_text.h"

#include <expat.h>

#include <cstring>
#include <memory>

#include "library/text_trim.h"

namespace zyv::library {

std::string_view skip_bom(std::string_view text) noexcept {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

PlaylistTextKind playlist_text_kind(std::string_view text) {
    text = skip_bom(text);
    while (!text.empty()) {
        const auto lf = text.find('\n');
        const std::string_view line = trim_unicode(text.substr(0, lf));
        if (!line.empty()) {
            // The prefix needs nine characters, and shorter lines go straight to the '<' test.
            // What follows the prefix is not checked, so "[Playlist]" and "[playlist" both match.
            if (line.size() >= 9) {
                bool pls = true;
                const char* word = "[playlist";
                for (int i = 0; i < 9; ++i) {
                    char c = line[static_cast<std::size_t>(i)];
                    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
                    pls = pls && c == word[i];
                }
                if (pls) return PlaylistTextKind::Pls;
            }
            return line.front() == '<' ? PlaylistTextKind::Xml : PlaylistTextKind::M3u;
        }
        if (lf == std::string_view::npos) break;
        text.remove_prefix(lf + 1);
    }
    return PlaylistTextKind::M3u;
}

namespace {

struct XspfState {
    XML_Parser parser = nullptr;
    std::vector<std::string> locations;
    int depth_in_location = 0;  // > 0 while inside a location element
    std::string current;
    bool refused = false;
    // Track mode: one flag per open track element, set once it has its location.
    bool per_track = false;
    std::vector<bool> tracks;
};

// Namespaced names arrive as "uri\x1flocal"; only the local part counts.
std::string_view local_name(const XML_Char* name) {
    std::string_view n(name);
    const auto sep = n.rfind('\x1f');
    return sep == std::string_view::npos ? n : n.substr(sep + 1);
}

void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char**) {
    auto* s = static_cast<XspfState*>(data);
    // Elements nested inside a location only raise the depth, so their end tags do not close it
    // early, and a track element in there is not counted.
    if (s->depth_in_location > 0) {
        ++s->depth_in_location;
    } else if (s->per_track && local_name(name) == "track") {
        s->tracks.push_back(false);
    } else if (local_name(name) == "location" &&
               (!s->per_track || (!s->tracks.empty() && !s->tracks.back()))) {
        s->depth_in_location = 1;
        s->current.clear();
    }
}

void XMLCALL on_end(void* data, const XML_Char* name) {
    auto* s = static_cast<XspfState*>(data);
    if (s->depth_in_location == 0) {
        if (s->per_track && local_name(name) == "track" && !s->tracks.empty()) s->tracks.pop_back();
        return;
    }
    if (--s->depth_in_location > 0) return;
    const std::string_view text = trim_unicode(s->current);
    if (!s->per_track) {
        // Without track mode, empty locations are kept in the list.
        s->locations.emplace_back(text);
        return;
    }
    // back() is valid here: in track mode a location opens only inside a track, and tracks cannot
    // be pushed or popped while it is open.
    s->tracks.back() = true;  // the first location decides, even an empty one
    if (!text.empty()) s->locations.emplace_back(text);
}

void XMLCALL on_text(void* data, const XML_Char* text, int len) {
    auto* s = static_cast<XspfState*>(data);
    // Expat may deliver one element's text in several calls, so the pieces are appended and
    // trimmed only at the end tag.
    if (s->depth_in_location > 0) s->current.append(text, static_cast<std::size_t>(len));
}

void XMLCALL on_doctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto* s = static_cast<XspfState*>(data);
    s->refused = true;
    // XML_FALSE makes the stop final, so XML_Parse reports an error and the feeding loop ends.
    XML_StopParser(s->parser, XML_FALSE);
}

}  // namespace

namespace {

std::vector<std::string> parse_xspf(std::string_view text, bool per_track) {
    text = skip_bom(text);
    // The '\x1f' separator is what local_name looks for. The deleter frees the parser on every
    // return path.
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(
        XML_ParserCreateNS("UTF-8", '\x1f'), &XML_ParserFree);
    if (!parser) return {};
    XspfState state;
    state.parser = parser.get();
    state.per_track = per_track;
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), on_start, on_end);
    XML_SetCharacterDataHandler(parser.get(), on_text);
    XML_SetStartDoctypeDeclHandler(parser.get(), on_doctype);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    // Feed in pieces: expat takes an int length.
    constexpr std::size_t kChunk = 1 << 20;
    bool ok = true;
    // A do loop, so that empty text still gets one final call, which expat rejects for having no
    // root element. A text of 2.5 MiB goes in as pieces of 1, 1 and 0.5 MiB, with only the last
    // marked final.
    do {
        const std::size_t n = std::min(text.size(), kChunk);
        const bool last = n == text.size();
        ok = XML_Parse(parser.get(), text.data(), static_cast<int>(n),
                       last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
        text.remove_prefix(n);
        if (last) break;
    } while (ok);
    // Locations read before an error are dropped too, so callers get the full list or nothing.
    if (!ok || state.refused) return {};
    return std::move(state.locations);
}

}  // namespace

std::vector<std::string> xspf_locations(std::string_view text) {
    return parse_xspf(text, false);
}

std::vector<std::string> xspf_track_locations(std::string_view text) {
    return parse_xspf(text, true);
}

}  // namespace zyv::library
