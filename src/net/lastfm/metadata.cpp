/*
 * Asks Last.fm for facts about artists, albums and tracks and turns its JSON answers into plain
 * records. Each lookup trims its names and takes the key from lastfm_metadata_key, and returns an
 * empty result without a request when one of them is blank. The two tag lookups go through
 * tag_list, which turns failures into an empty list; the other four use read_any, which keeps a
 * failed transfer apart from an error object the service sent. A biography also passes through
 * clean_bio_html, whose link offsets refer to the cleaned text and not to the markup. No answer is
 * kept between calls.
 */
#include "net/lastfm/metadata.h"

#include <fmt/format.h>

#include "base/ascii.h"
#include "base/white_space.h"
#include "core/store/settings_store.h"
#include "http/form.h"
#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/keys.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

using core::Json;

std::string trimmed(std::string_view s) {
    return std::string(i18n::text::trim(s));
}

// The member path of nested objects; null when a step finds nothing.
const Json* at(const Json& root, std::initializer_list<std::string_view> path) {
    const Json* v = &root;
    for (auto name : path) {
        v = json_member(*v, name);
        if (!v) return nullptr;
    }
    return v;
}

// The service's error object: an `error` member holding an integer that fits
// 64 signed bits.
std::optional<std::int64_t> error_code(const Json& doc) {
    const Json* e = json_member(doc, "error");
    if (!e || !e->is_number_integer()) return std::nullopt;
    // An unsigned number above INT64_MAX would turn negative in the conversion below, so it is
    // refused first.
    if (e->is_number_unsigned() && e->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
        return std::nullopt;
    return e->get<std::int64_t>();
}

// For callers that have already found an error object; a `message` that is missing or not text
// gives a fixed wording, so there is still something to report.
std::string error_message(const Json& doc) {
    const Json* m = json_member(doc, "message");
    return m && m->is_string() ? m->get<std::string>() : std::string("unknown api error");
}

// Every non-empty `name` text of an array; nothing for anything but an array.
std::vector<std::string> names_of(const Json* array, std::size_t limit = SIZE_MAX) {
    std::vector<std::string> out;
    if (!array || !array->is_array()) return out;
    for (const auto& e : *array) {
        // Compared with the names kept so far, so blank entries do not use up the limit.
        if (out.size() >= limit) break;
        auto name = json_member_text(e, "name");
        if (!name.empty()) out.push_back(std::move(name));
    }
    return out;
}

http::FormPairs with_key(http::FormPairs pairs, const std::string& key) {
    pairs.emplace_back("api_key", key);
    pairs.emplace_back("format", "json");
    return pairs;
}

// The four operations that read an answer of any status.
base::Result<Json> read_any(const http::FormPairs& query, bool describe_failure = false) {
    http::curl::Request request;
    request.url = http::with_query(service_address(Service::lastfm_api), query);
    // The HTTP status is not examined: an error object arrives as an ordinary document, and the
    // caller decides what it means.
    auto got = http::curl::fetch(web_agent(), request, kTextCap);
    if (!got)
        return base::fail(describe_failure ? failure_description(got.error())
                                           : net_error_text(got.error()));
    // An answer past the cap is refused before parsing, not read as if it were whole.
    if (got->over_limit)
        return base::fail(fmt::format("the answer exceeds the {} byte cap", kTextCap));
    // The repair has to come before parsing, because a JSON parser refuses ill-formed UTF-8 and
    // one bad byte in a name would cost the whole answer.
    return parse_json(repair_utf8(std::move(got->body)));
}

// An error object needs no test of its own here: it lacks `path`, so `at` gives null and names_of
// returns an empty list, the same result as a failed request.
std::vector<std::string> tag_list(const http::FormPairs& query,
                                  std::initializer_list<std::string_view> path) {
    auto doc = web_json_get(service_address(Service::lastfm_api), query);
    if (!doc) return {};
    return names_of(at(*doc, path), 5);
}

bool is_ws(char32_t c) {
    return i18n::text::is_white_space(c);
}

// The byte length of `s` without its trailing white space.
std::size_t trimmed_length(const std::string& s) {
    // Measures without cutting, so a link can end before trailing blanks while `out` keeps them
    // for the text that follows.
    return base::trim_end_white_space(s).size();
}

using base::lower_ascii;

}  // namespace

// The user's key wins over the built-in one. An empty result means neither exists, and the lookups
// then send nothing.
std::string lastfm_metadata_key() {
    auto settings = core::load_settings();
    if (!settings.accounts.lastfm.api_key.empty()) return settings.accounts.lastfm.api_key;
    return builtin_keys().lastfm_api_key;
}

std::uint64_t read_count(const Json* value) {
    if (!value) return 0;
    // Unsigned is tested first because is_number_integer also holds for unsigned numbers, and
    // reading a large one as signed would change its value.
    if (value->is_number_unsigned()) return value->get<std::uint64_t>();
    if (value->is_number_integer()) {
        const auto v = value->get<std::int64_t>();
        return v < 0 ? 0 : std::uint64_t(v);
    }
    if (!value->is_string()) return 0;
    std::string_view s = value->get_ref<const std::string&>();
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return 0;
    std::uint64_t out = 0;
    for (char c : s) {
        // One stray character makes the whole count 0: "1,234" gives 0, not 1 or 1234.
        if (c < '0' || c > '9') return 0;
        const std::uint64_t d = std::uint64_t(c - '0');
        // Tests before multiplying, so `out` cannot wrap. With out = 1844674407370955161 the digit
        // 5 still fits and gives UINT64_MAX, while the digit 6 lowers the bound to
        // 1844674407370955160 and the count becomes 0.
        if (out > (UINT64_MAX - d) / 10) return 0;
        out = out * 10 + d;
    }
    return out;
}

// Tries the size segments in list order and replaces the first one present, wherever it occurs;
// later sizes are then not looked for. For example "/i/u/300x300/x.png" becomes "/i/u/ar0/x.png".
// An address with none of them is returned as it is.
std::string lastfm_full_size_image(std::string_view url) {
    static constexpr std::string_view kSizes[] = {"/300x300/", "/174s/", "/64s/", "/34s/",
                                                  "/mega/"};
    std::string out(url);
    for (auto size : kSizes) {
        if (out.find(size) == std::string::npos) continue;
        std::string replaced;
        std::size_t pos = 0;
        while (true) {
            const auto hit = out.find(size, pos);
            if (hit == std::string::npos) break;
            replaced.append(out, pos, hit - pos);
            replaced += "/ar0/";
            pos = hit + size.size();
        }
        replaced.append(out, pos);
        return replaced;
    }
    return out;
}

// Walks the markup once, writing text through `put` and recording links as byte offsets into the
// output. For `Hi <a href="u">Bob</a> ` the link opens when `out` is "Hi " (3 bytes) and closes at
// 6, giving the span 3 to 6 with the address "u"; the last blank is then trimmed away.
std::pair<std::string, std::vector<BioLink>> clean_bio_html(std::string_view html) {
    // Cuts the text at the anchor that holds this closing phrase, together with everything after
    // it. When either the phrase or an opening anchor before it is missing, nothing is cut.
    if (auto more = html.find(">Read more on Last.fm</a>"); more != std::string_view::npos) {
        if (auto anchor = html.substr(0, more).rfind("<a "); anchor != std::string_view::npos)
            html = html.substr(0, anchor);
    }
    std::string out;
    std::vector<BioLink> links;
    // The address of the link being read and the length of `out` when its tag was met. Links do
    // not nest: a new opening tag replaces this one.
    std::optional<std::pair<std::string, std::size_t>> open;
    bool at_line_start = true;
    bool paragraph_pending = false;

    // Ends the link before any trailing blanks. A link around nothing but blanks has no length
    // left and is dropped.
    auto close_open = [&] {
        if (!open) return;
        const std::size_t end = trimmed_length(out);
        if (open->second < end) links.push_back(BioLink{open->second, end, open->first});
        open.reset();
    };
    // Normalises line breaks while appending. Blanks at the start of a line are skipped, and a
    // break is written only once a visible character follows, so the output neither starts nor
    // ends with an empty line.
    auto put = [&](std::string_view ch, char32_t c) {
        if (c == U'\n') {
            out.resize(trimmed_length(out));
            // `out` may just have become shorter, and no recorded span may reach past its end.
            for (auto& l : links) l.end = std::min<std::uint64_t>(l.end, out.size());
            // A second newline with only blanks since the first marks a paragraph. "A \n\n B"
            // becomes "A\n\nB", "A\nB" keeps its single break, and three or more newlines still
            // give one empty line.
            if (at_line_start && !out.empty()) paragraph_pending = true;
            at_line_start = true;
            return;
        }
        if (!at_line_start) {
            out += ch;
            return;
        }
        if (is_ws(c)) return;
        if (!out.empty()) out += paragraph_pending ? "\n\n" : "\n";
        paragraph_pending = false;
        out += ch;
        at_line_start = false;
    };

    // Each entity is decoded once and its character goes straight to `put`, so it is not read
    // again as markup: "&amp;lt;" becomes the text "&lt;", and a decoded "<" cannot open a tag.
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&quot;", '"'}, {"&#39;", '\''}, {"&lt;", '<'},
        {"&gt;", '>'},   {"&nbsp;", ' '}, {"&amp;", '&'}};
    std::size_t i = 0;
    while (i < html.size()) {
        const char b = html[i];
        if (b == '<') {
            const auto close = html.find('>', i + 1);
            // A "<" with no ">" after it is not a tag and falls through to be copied as text.
            if (close != std::string_view::npos) {
                const std::string_view raw = html.substr(i + 1, close - i - 1);
                const std::string tag = lower_ascii(raw);
                i = close + 1;
                if (tag == "a" || tag.starts_with("a ")) {
                    std::optional<std::string> target;
                    // The offset is found in the lower-case copy but applied to `raw`, so that the
                    // address keeps its own case. This relies on both having the same byte length.
                    if (auto href = tag.find("href="); href != std::string::npos) {
                        std::string_view value = raw.substr(href + 5);
                        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
                            const auto end = value.find(value.front(), 1);
                            // A quote that is not closed inside the tag leaves the target unset,
                            // so no link is opened.
                            if (end != std::string_view::npos)
                                target = std::string(value.substr(1, end - 1));
                        } else {
                            std::size_t end = 0;
                            while (end < value.size()) {
                                std::size_t k = end;
                                // An unquoted address ends at the first white space. Whole code
                                // points are read, so a multi-byte character is neither split nor
                                // mistaken for a blank.
                                if (is_ws(i18n::text::next_code_point(value, k))) break;
                                end = k;
                            }
                            target = std::string(value.substr(0, end));
                        }
                    }
                    if (target) target = trimmed(*target);
                    // Without a usable address the previous link is forgotten too; otherwise this
                    // anchor's text would be counted as part of it.
                    if (target && !target->empty())
                        open = std::pair{std::move(*target), out.size()};
                    else
                        open.reset();
                } else if (tag == "/a") {
                    close_open();
                }
                // Other tags are dropped here, while the text between them is kept.
                continue;
            }
        }
        if (b == '&') {
            bool matched = false;
            for (const auto& [entity, ch] : kEntities) {
                if (html.substr(i, entity.size()) == entity) {
                    const char one[1] = {ch};
                    put(std::string_view(one, 1), char32_t(static_cast<unsigned char>(ch)));
                    i += entity.size();
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        // Copies the bytes of one whole code point, so `put` can judge white space beyond ASCII.
        const std::size_t start = i;
        const char32_t c = i18n::text::next_code_point(html, i);
        put(html.substr(start, i - start), c);
    }
    // A link still open at the end of the markup reaches to the end of the text.
    close_open();
    out.resize(trimmed_length(out));
    // Run after the last trim, so the spans handed out are non-empty and lie inside the returned
    // text.
    std::erase_if(links,
                  [&](const BioLink& l) { return !(l.start < l.end && l.end <= out.size()); });
    return {std::move(out), std::move(links)};
}

std::vector<std::string> lastfm_album_tags(std::string_view artist, std::string_view album) {
    const std::string key = lastfm_metadata_key();
    const std::string a = trimmed(artist), b = trimmed(album);
    if (key.empty() || a.empty() || b.empty()) return {};
    return tag_list(
        with_key({{"method", "album.getinfo"}, {"artist", a}, {"album", b}, {"autocorrect", "1"}},
                 key),
        {"album", "tags", "tag"});
}

// Unlike the album tags, these sit directly under the top-level `toptags` object.
std::vector<std::string> lastfm_artist_top_tags(std::string_view artist) {
    const std::string key = lastfm_metadata_key();
    const std::string a = trimmed(artist);
    if (key.empty() || a.empty()) return {};
    return tag_list(
        with_key({{"method", "artist.gettoptags"}, {"artist", a}, {"autocorrect", "1"}}, key),
        {"toptags", "tag"});
}

base::Result<std::vector<CoverCandidate>> lastfm_album_art(const TrackQuery& query) {
    const std::string key = lastfm_metadata_key();
    const std::string a = trimmed(query.artist);
    const std::string b = trimmed(query.album.empty() ? query.title : query.album);
    if (key.empty() || a.empty() || b.empty()) return std::vector<CoverCandidate>{};
    // Passing true selects failure_description for the error text of a failed transfer; the other
    // lookups use net_error_text.
    auto doc = read_any(
        with_key({{"method", "album.getinfo"}, {"artist", a}, {"album", b}, {"autocorrect", "1"}},
                 key),
        true);
    if (!doc) return base::fail(doc.error());
    // An error object counts as "no cover", whatever its number; only a failed transfer or an
    // unreadable answer is reported as a failure.
    if (json_member(*doc, "error")) return std::vector<CoverCandidate>{};
    const Json* album = json_member(*doc, "album");
    if (!album) return std::vector<CoverCandidate>{};
    const Json* images = json_member(*album, "image");
    if (!images || !images->is_array()) return std::vector<CoverCandidate>{};
    // Searches from the back and takes the last entry that has an address, so blank entries at the
    // end of the array are passed over.
    for (auto it = images->rbegin(); it != images->rend(); ++it) {
        std::string image = json_member_text(*it, "#text");
        if (image.empty()) continue;
        CoverCandidate c;
        c.title = json_member_text(*album, "name");
        c.artist = json_member_text(*album, "artist");
        // Must come before the next line, which moves `image` away.
        c.image_url = lastfm_full_size_image(image);
        c.thumb_url = std::move(image);
        c.provider = "lastfm";
        return std::vector<CoverCandidate>{std::move(c)};
    }
    return std::vector<CoverCandidate>{};
}

base::Result<std::optional<ArtistInfo>> lastfm_artist_info(std::string_view artist,
                                                           std::string_view language) {
    const std::string key = lastfm_metadata_key();
    const std::string a = trimmed(artist);
    // Without a key there is nobody to ask: nothing is known, nothing failed.
    if (a.empty() || key.empty()) return std::optional<ArtistInfo>();
    auto doc = read_any(with_key({{"method", "artist.getinfo"},
                                  {"artist", a},
                                  {"autocorrect", "1"},
                                  {"lang", std::string(language)}},
                                 key));
    if (!doc) return base::fail(doc.error());
    if (auto code = error_code(*doc)) {
        // Error number 6 is treated as "not known" and gives none; other numbers become failures
        // that carry the service's message.
        if (*code == 6) return std::optional<ArtistInfo>();
        return base::fail(error_message(*doc));
    }
    const Json* subject = json_member(*doc, "artist");
    if (!subject) return std::optional<ArtistInfo>();
    ArtistInfo info;
    info.name = json_member_text(*subject, "name");
    info.url = json_member_text(*subject, "url");
    const Json* content = at(*subject, {"bio", "content"});
    // The conditional makes a temporary string that lives until the end of this statement. That is
    // enough, because clean_bio_html returns text of its own and no views into its argument.
    auto [bio, links] = clean_bio_html(
        content && content->is_string() ? content->get_ref<const std::string&>() : "");
    info.bio = std::move(bio);
    info.links = std::move(links);
    // at() gives null when `stats` or its member is absent, and read_count turns null into 0, so a
    // sparse answer still yields a record.
    info.listeners = read_count(at(*subject, {"stats", "listeners"}));
    info.playcount = read_count(at(*subject, {"stats", "playcount"}));
    info.tags = names_of(at(*subject, {"tags", "tag"}));
    info.similar = names_of(at(*subject, {"similar", "artist"}));
    return std::optional<ArtistInfo>(std::move(info));
}

base::Result<std::vector<TopTrack>> lastfm_top_tracks(std::string_view artist, std::size_t limit) {
    const std::string key = lastfm_metadata_key();
    const std::string a = trimmed(artist);
    // A limit of 0 is answered here, without a request.
    if (key.empty() || a.empty() || limit == 0) return std::vector<TopTrack>{};
    auto doc = read_any(with_key({{"method", "artist.gettoptracks"},
                                  {"artist", a},
                                  {"autocorrect", "1"},
                                  {"limit", std::to_string(limit)}},
                                 key));
    if (!doc) return base::fail(doc.error());
    if (auto code = error_code(*doc)) {
        if (*code == 6) return std::vector<TopTrack>{};
        return base::fail(error_message(*doc));
    }
    std::vector<TopTrack> out;
    const Json* tracks = at(*doc, {"toptracks", "track"});
    if (!tracks || !tracks->is_array()) return out;
    for (const auto& e : *tracks) {
        // The limit is applied to the answer as well as sent, so a longer list cannot exceed it.
        // Entries without a name are skipped and do not count.
        if (out.size() >= limit) break;
        TopTrack t;
        t.name = json_member_text(e, "name");
        if (t.name.empty()) continue;
        t.playcount = read_count(json_member(e, "playcount"));
        t.listeners = read_count(json_member(e, "listeners"));
        t.url = json_member_text(e, "url");
        out.push_back(std::move(t));
    }
    return out;
}

base::Result<std::optional<TrackStats>> lastfm_track_stats(std::string_view artist,
                                                           std::string_view title,
                                                           std::optional<std::string_view> user) {
    const std::string key = lastfm_metadata_key();
    const std::string a = trimmed(artist), t = trimmed(title);
    // A blank user name is treated like no user: `username` is not sent and `user_plays` stays
    // unset.
    const std::string u = user ? trimmed(*user) : std::string();
    if (a.empty() || t.empty() || key.empty()) return std::optional<TrackStats>();
    auto query = with_key(
        {{"method", "track.getinfo"}, {"artist", a}, {"track", t}, {"autocorrect", "1"}}, key);
    if (!u.empty()) query.emplace_back("username", u);
    auto doc = read_any(query);
    if (!doc) return base::fail(doc.error());
    if (auto code = error_code(*doc)) {
        if (*code == 6) return std::optional<TrackStats>();
        return base::fail(error_message(*doc));
    }
    const Json* subject = json_member(*doc, "track");
    if (!subject) return std::optional<TrackStats>();
    TrackStats s;
    s.name = json_member_text(*subject, "name");
    s.url = json_member_text(*subject, "url");
    s.album = json_text(at(*subject, {"album", "title"}));
    s.listeners = read_count(json_member(*subject, "listeners"));
    s.playcount = read_count(json_member(*subject, "playcount"));
    s.tags = names_of(at(*subject, {"toptags", "tag"}));
    if (!s.tags.empty()) s.tags_scope = "track";
    // `user_plays` stays unset when the answer has no such member, which keeps "not told" apart
    // from a count of 0.
    if (!u.empty())
        if (const Json* plays = json_member(*subject, "userplaycount"))
            s.user_plays = read_count(plays);
    const Json* loved = json_member(*subject, "userloved");
    // Only the text "1" counts as loved; a missing member or another type leaves it false.
    s.loved = loved && loved->is_string() && loved->get_ref<const std::string&>() == "1";
    return std::optional<TrackStats>(std::move(s));
}

}  // namespace zyv::net
