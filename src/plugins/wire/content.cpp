/*
 * Describes the wire fields of a plugin's single-item, action, job and stream answers, and checks
 * their contents. Each decode function hands decode_answer a record type and a check: the record
 * is converted first, using its fields() table, and the check then sees typed values. The checks
 * stop at the first failure and return its message. Base64 payloads stay as text in the record and
 * are turned into bytes by separate calls, so a decoded record does not yet prove its payload
 * valid.
 */
#include "plugins/wire/content.h"

#include <fmt/format.h>

#include "base/base64.h"
#include "plugins/wire/decode.h"
#include "plugins/wire/page.h"
#include "plugins/wire/stream_records.h"
#include "plugins/wire/text_rules.h"

namespace zyv::plugins {

using core::field;
using core::Fields;

// The quoted names are the wire's keys, so renaming one changes the protocol. The table is a
// function-local static, built once on first use, even with several threads calling.
const Fields<Link>& Link::fields() {
    static const Fields<Link> f = {field("url", &Link::url, required_member<Link>())};
    return f;
}
const Fields<LyricsAnswer>& LyricsAnswer::fields() {
    static const Fields<LyricsAnswer> f = {
        field("text", &LyricsAnswer::text, required_member<LyricsAnswer>()),
        field("synced", &LyricsAnswer::synced)};
    return f;
}
const Fields<Cover>& Cover::fields() {
    static const Fields<Cover> f = {field("mime", &Cover::mime, required_member<Cover>()),
                                    field("data", &Cover::data, required_member<Cover>())};
    return f;
}
const Fields<FlagsAnswer>& FlagsAnswer::fields() {
    static const Fields<FlagsAnswer> f = {field("flags", &FlagsAnswer::flags)};
    return f;
}
const Fields<ActionAnswer>& ActionAnswer::fields() {
    static const Fields<ActionAnswer> f = {field("job", &ActionAnswer::job), field("message", &ActionAnswer::message),
                                           field("link", &ActionAnswer::link), field("reveal", &ActionAnswer::reveal),
                                           field("flags", &ActionAnswer::flags)};
    return f;
}
const Fields<JobState>& JobState::fields() {
    static const Fields<JobState> f = {field("done", &JobState::done),       field("total", &JobState::total),
                                       field("text", &JobState::text),       field("finished", &JobState::finished),
                                       field("error", &JobState::error),     field("message", &JobState::message),
                                       field("link", &JobState::link),       field("reveal", &JobState::reveal),
                                       field("flags", &JobState::flags)};
    return f;
}

base::Result<> validate_link(const Link& link) {
    // Length is checked before form, so an overlong value gets the length error.
    ZYV_PLUGINS_TRY(check_text_length("link", link.url));
    return check_http_url("a link", link.url);
}

base::Result<> validate_lyrics(const LyricsAnswer& lyrics) {
    // Blank text is an error rather than "no lyrics", which a plugin states by answering null.
    if (is_blank(lyrics.text)) return base::fail("lyrics with no text; answer null for none");
    // The limit counts bytes, not characters: 131072 two-byte letters make exactly 262144 and
    // pass, one more fails.
    if (lyrics.text.size() > kLyricsLimit) return base::fail(fmt::format("lyrics longer than {} bytes", kLyricsLimit));
    return {};
}

// Leaves data unchecked; bad Base64 shows up in decode_cover_data.
base::Result<> validate_cover(const Cover& cover) { return check_text_length("mime", cover.mime); }

base::Result<std::vector<std::uint8_t>> decode_cover_data(const Cover& cover) {
    auto bytes = base::base64_decode(cover.data);
    if (!bytes) return base::fail(fmt::format("cover data is not base64: {}", bytes.error().message));
    return std::move(*bytes);
}

base::Result<> validate_flag_map(const FlagMap& flags) {
    // Exactly kListLimit items still pass. The bound is on the number of items; each item's own
    // flags go to check_row_flags.
    if (flags.size() > kListLimit) return base::fail(fmt::format("flags name more than {} items", kListLimit));
    for (const auto& [item, list] : flags) {
        ZYV_PLUGINS_TRY(check_text_length("flagged item", item));
        ZYV_PLUGINS_TRY(check_row_flags(list));
    }
    return {};
}

base::Result<> validate_flags_answer(const FlagsAnswer& answer) { return validate_flag_map(answer.flags); }

base::Result<> validate_outcome(const Outcome& outcome) {
    ZYV_PLUGINS_TRY(check_text_length("message", outcome.message));
    if (outcome.link) {
        ZYV_PLUGINS_TRY(check_text_length("link", *outcome.link));
        ZYV_PLUGINS_TRY(check_http_url("an outcome's link", *outcome.link));
    }
    if (outcome.reveal) {
        ZYV_PLUGINS_TRY(check_text_length("reveal", *outcome.reveal));
        // An empty reveal fails here too, as it has no leading slash.
        bool ok = outcome.reveal->starts_with('/');
        std::size_t pos = 0;
        while (ok && pos < outcome.reveal->size()) {
            // Works on code points, not bytes. "À" is encoded as C3 80, and a bytewise test would
            // take 0x80 (128) for a control character and refuse an ordinary file name.
            // next_code_point also moves pos forward, which ends the loop.
            char32_t c = next_code_point(*outcome.reveal, pos);
            // Refuses the control ranges 0 to 31 and 127 to 159: a newline (10) fails, a space
            // (32) passes.
            if (c < 32 || (c >= 127 && c <= 159)) ok = false;
        }
        if (!ok) return base::fail("reveal isn't an absolute path");
    }
    return {};
}

// The values are matched to Outcome's members by position. link and reveal have the same type, so
// swapping them would still compile.
Outcome action_outcome(const ActionAnswer& a) { return Outcome{a.message, a.link, a.reveal}; }
Outcome job_outcome(const JobState& s) { return Outcome{s.message, s.link, s.reveal}; }

base::Result<> validate_action_answer(const ActionAnswer& answer) {
    // No job at all is fine, but a job that is present must have a non-empty id.
    if (answer.job) {
        ZYV_PLUGINS_TRY(check_text_length("job", *answer.job));
        if (answer.job->empty()) return base::fail("job is empty");
    }
    ZYV_PLUGINS_TRY(validate_flag_map(answer.flags));
    // The outcome fields are checked even when the answer names a job.
    return validate_outcome(action_outcome(answer));
}

// done and total are not compared, so a reader must cope with a total of 0. An error does not skip
// the checks after it.
base::Result<> validate_job_state(const JobState& state) {
    ZYV_PLUGINS_TRY(check_text_length("text", state.text));
    if (state.error) ZYV_PLUGINS_TRY(check_text_length("error", *state.error));
    ZYV_PLUGINS_TRY(validate_flag_map(state.flags));
    return validate_outcome(job_outcome(state));
}

base::Result<> validate_open(const Open& open) {
    // The id is sent back in each "source.read" and "source.close" to name the stream, so an open
    // without one is refused.
    if (open.stream.empty()) return base::fail("an open answered an empty stream id");
    ZYV_PLUGINS_TRY(check_text_length("stream", open.stream));
    ZYV_PLUGINS_TRY(check_text_length("hint", open.hint));
    // The count is checked before the loop, so an overlong list is refused without looking at its
    // titles.
    if (open.chapters.size() > kListLimit)
        return base::fail(fmt::format("an open has more than {} chapters", kListLimit));
    for (const auto& c : open.chapters) ZYV_PLUGINS_TRY(check_text_length("chapter title", c.title));
    return {};
}

base::Result<Link> decode_link(const core::Json& r) { return decode_answer<Link>(r, validate_link); }
base::Result<LyricsAnswer> decode_lyrics(const core::Json& r) { return decode_answer<LyricsAnswer>(r, validate_lyrics); }
base::Result<Cover> decode_cover(const core::Json& r) { return decode_answer<Cover>(r, validate_cover); }
base::Result<FlagsAnswer> decode_flags_answer(const core::Json& r) {
    return decode_answer<FlagsAnswer>(r, validate_flags_answer);
}
base::Result<ActionAnswer> decode_action_answer(const core::Json& r) {
    return decode_answer<ActionAnswer>(r, validate_action_answer);
}
base::Result<JobState> decode_job_state(const core::Json& r) { return decode_answer<JobState>(r, validate_job_state); }

// ----------------------------------------------------------------- streams

const Fields<Chapter>& Chapter::fields() {
    static const Fields<Chapter> f = {
        field("start_ms", &Chapter::start_ms, required_member<Chapter>()),
        field("title", &Chapter::title, required_member<Chapter>())};
    return f;
}
// stream is the one field marked required here. Without a length, stream_read learns where the
// stream stops from an empty answer.
const Fields<Open>& Open::fields() {
    static const Fields<Open> f = {field("stream", &Open::stream, required_member<Open>()),
                                   field("hint", &Open::hint),
                                   field("length", &Open::length),
                                   field("seekable", &Open::seekable),
                                   field("live", &Open::live),
                                   field("buffer", &Open::buffer),
                                   field("duration_ms", &Open::duration_ms),
                                   field<StrictListCodec<Chapter>>("chapters", &Open::chapters)};
    return f;
}
const Fields<Read>& Read::fields() {
    static const Fields<Read> f = {field("data", &Read::data, required_member<Read>())};
    return f;
}

base::Result<Open> decode_open(const core::Json& r) { return decode_answer<Open>(r, validate_open); }
// The check is empty because the real one needs the size asked, which the answer doesn't hold;
// decode_read_data gets it from the caller.
base::Result<Read> decode_read(const core::Json& r) {
    return decode_answer<Read>(r, [](const Read&) -> base::Result<> { return {}; });
}

base::Result<std::vector<std::uint8_t>> decode_read_data(const Read& read, std::uint64_t asked) {
    auto bytes = base::base64_decode(read.data);
    if (!bytes) return base::fail(fmt::format("read data is not base64: {}", bytes.error().message));
    // Fewer bytes than asked are fine, and none at all means the end. More are refused: for a
    // request of 262144 at offset 0, a byte beyond that would overlap the chunk that read-ahead
    // may have asked for at 262144.
    if (bytes->size() > asked) return base::fail(fmt::format("a read answered {} bytes for {} asked", bytes->size(), asked));
    return std::move(*bytes);
}

}  // namespace zyv::plugins
