/*
 * Turns a track and a chosen format into the argument list of one ffmpeg run, and turns typed text
 * into a checked custom format. A ConvertFormat holds either an index into the preset table or a
 * CustomFormat, and the functions that take one branch on which it is. Tokens accepted by
 * parse_custom_format are later copied unchanged by ffmpeg_args, between the input and the output
 * path. No process is started here, and the constant preset table is the only thing kept between
 * calls.
 */
#include "services/passes/convert/convert_format.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/utf8.h"
#include "core/settings/white_space.h"

namespace zyv::services::passes {

namespace {

// Matches ASCII bytes only, so trimming can't cut a multi-byte UTF-8 character in two.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

bool ascii_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool ascii_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// With several values for one field the first wins. The view points into `item.tags`; a missing
// field gives an empty view.
std::string_view first_tag(const ConvertItem& item, i18n::PatternField field) {
    for (const auto& [kind, value] : item.tags)
        if (kind == field) return value;
    return {};
}

// A value that names a file: a path separator, or a short extension after a
// dot that is not its first character.
bool names_file(std::string_view token) {
    if (token.find('/') != std::string_view::npos || token.find('\\') != std::string_view::npos)
        return true;
    const auto dot = token.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view tail = token.substr(dot + 1);
    return !tail.empty() && tail.size() <= 5 && std::all_of(tail.begin(), tail.end(), ascii_alpha);
}

}  // namespace

const std::array<ConvertPreset, 5>& convert_presets() {
    // A ConvertFormat stores a position in this table, so reordering the rows changes what an
    // existing index means. The rows without keeps_cover get `-vn` in ffmpeg_args.
    static const std::array<ConvertPreset, 5> presets = {{
        {"flac", "convert-preset-flac", "flac", {"-c:a", "flac", "-compression_level", "8"}, true},
        {"mp3-320", "convert-preset-mp3-320", "mp3", {"-c:a", "libmp3lame", "-b:a", "320k"}, true},
        {"mp3-v0", "convert-preset-mp3-v0", "mp3", {"-c:a", "libmp3lame", "-q:a", "0"}, true},
        {"opus-192", "convert-preset-opus-192", "opus", {"-c:a", "libopus", "-b:a", "192k"}, false},
        {"wav", "convert-preset-wav", "wav", {"-c:a", "pcm_s16le", "", ""}, false},
    }};
    return presets;
}

std::optional<std::size_t> preset_index(std::string_view key) {
    const auto& presets = convert_presets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].key == key) return i;
    return std::nullopt;
}

std::string format_extension(const ConvertFormat& format) {
    // at() throws on an index past the table instead of reading beyond it.
    if (const auto* index = std::get_if<std::size_t>(&format))
        return std::string(convert_presets().at(*index).ext);
    return std::get<CustomFormat>(format).ext;
}

std::string span_time(std::uint32_t ms) {
    // The padding matters: 61,005 ms is "61.005", while without it the result would be "61.5",
    // nearly half a second later.
    return fmt::format("{}.{:03}", ms / 1000, ms % 1000);
}

// ffmpeg applies options to the next file named after them, so the order here is fixed: global and
// input options, `-i`, output options, output path.
std::vector<std::string> ffmpeg_args(const ConvertItem& item, const ConvertFormat& format,
                                     const std::filesystem::path& output) {
    // `-n` makes ffmpeg give up rather than overwrite an existing output, and `-nostdin` keeps it
    // from waiting for an answer. With the log level at error, standard error holds just the text
    // worth showing after a failure.
    std::vector<std::string> a = {"-nostdin", "-n", "-hide_banner", "-loglevel", "error"};
    if (item.span) {
        // Placed before `-i`, both times are positions in the source: a span from 83,250 to
        // 200,000 ms gives `-ss 83.250 -to 200.000`, a track of 116.75 seconds.
        a.insert(a.end(), {"-ss", span_time(item.span->start_ms)});
        if (item.span->end_ms) a.insert(a.end(), {"-to", span_time(*item.span->end_ms)});
    }
    a.insert(a.end(), {"-i", item.source.string()});
    const auto* preset = std::get_if<std::size_t>(&format);
    if (item.span) {
        // Nothing comes from the image file: the track's own tags from the library.
        a.insert(a.end(), {"-vn", "-map_metadata", "-1"});
        using F = i18n::PatternField;
        const std::pair<const char*, F> keys[] = {{"title", F::Title},
                                                  {"artist", F::Artist},
                                                  {"album", F::Album},
                                                  {"track", F::TrackNumber}};
        for (const auto& [key, field] : keys) {
            const std::string_view value = trim(first_tag(item, field));
            // A tag that is missing or only white space is left out, so no empty tag is written.
            if (!value.empty()) a.insert(a.end(), {"-metadata", fmt::format("{}={}", key, value)});
        }
    } else if (preset && convert_presets().at(*preset).keeps_cover) {
        // An explicit `-map` turns off ffmpeg's own choice of streams, so audio and cover are both
        // named. The question mark lets a source without a picture through, and the picture is
        // copied, not encoded again.
        a.insert(a.end(), {"-map", "0:a:0", "-map", "0:v?", "-c:v", "copy", "-map_metadata", "0"});
    } else {
        a.insert(a.end(), {"-vn", "-map_metadata", "0"});
    }
    if (preset) {
        // Unused entries, such as the last two of wav, must be dropped: ffmpeg would receive each
        // as an argument of its own.
        for (std::string_view arg : convert_presets().at(*preset).encoder)
            if (!arg.empty()) a.emplace_back(arg);
    } else {
        const auto& custom = std::get<CustomFormat>(format).args;
        a.insert(a.end(), custom.begin(), custom.end());
    }
    a.push_back(output.string());
    return a;
}

std::string ffmpeg_error_text(std::string_view err, std::string_view silent_failure) {
    std::string_view text = trim(err);
    if (text.empty()) return std::string(silent_failure);
    // The end of the text is kept. For 1,000 bytes the cut is asked for at byte 600 and moves
    // forward if that falls inside a character.
    if (text.size() > 400) {
        // Start on a character boundary.
        text.remove_prefix(base::utf8::ceil_boundary(text, text.size() - 400));
    }
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "; ";
        else
            out += c;
    }
    return out;
}

std::string custom_ext_text(std::string_view typed) {
    // Trimming on both sides of the dots handles " . FLAC ": it becomes ". FLAC", then " FLAC",
    // then "FLAC", and the loop below makes it "flac".
    std::string_view s = trim(typed);
    while (!s.empty() && s.front() == '.') s.remove_prefix(1);
    std::string out(trim(s));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The extension is checked before the arguments, and the first problem ends the parse. Empty
// argument text is valid and gives a format without arguments.
std::variant<CustomFormat, FormatProblem> parse_custom_format(std::string_view ext_text,
                                                              std::string_view args_text) {
    std::string_view ext = trim(ext_text);
    while (!ext.empty() && ext.front() == '.') ext.remove_prefix(1);
    ext = trim(ext);
    if (ext.empty()) return FormatProblem{"convert-custom-ext-empty", {}};
    // Letters and digits alone mean the extension can't add a folder or a second dot to a file
    // name built from it.
    if (!std::all_of(ext.begin(), ext.end(), ascii_alnum))
        return FormatProblem{"convert-custom-ext-invalid", {{"ext", std::string(ext)}}};
    CustomFormat format{custom_ext_text(ext), {}};

    // Split at runs of any Unicode white space: a no-break space pasted from
    // a web page parts two arguments as a plain one does.
    std::vector<std::string> tokens;
    std::string token;
    // decode_utf8_at sets `len` to the bytes of the character at `i`, which is also the loop's
    // step. Quotes have no special meaning, so no argument can contain white space.
    for (std::size_t i = 0, len = 0; i < args_text.size(); i += len) {
        if (core::is_white_space(core::decode_utf8_at(args_text, i, len))) {
            if (!token.empty()) tokens.push_back(std::move(token));
            // A moved-from string has no specified content, so it is cleared before the next token
            // is collected.
            token.clear();
        } else {
            token.append(args_text.substr(i, len));
        }
    }
    if (!token.empty()) tokens.push_back(std::move(token));
    // Tokens are compared whole, so `-filter:a` is not caught by `-f`. `-y` would contradict the
    // `-n` that ffmpeg_args passes, and `-i` would add another input.
    constexpr std::pair<std::string_view, std::string_view> refused[] = {
        {"-y", "convert-flag-y"}, {"-n", "convert-flag-n"},           {"-i", "convert-flag-i"},
        {"-f", "convert-flag-f"}, {"-attach", "convert-flag-attach"},
    };
    bool after_flag = false;
    for (const std::string& token : tokens) {
        for (const auto& [flag, id] : refused)
            if (token == flag) return FormatProblem{std::string(id), {}};
        // A minus before a digit starts a negative number: `-16` is a value, `-q:a` a flag. A lone
        // `-` also counts as a value.
        const bool is_flag =
            token.size() > 1 && token[0] == '-' && !(token[1] >= '0' && token[1] <= '9');
        if (is_flag) {
            after_flag = true;
        } else {
            // A key=value is a plain value whatever it holds; it still needs
            // its flag, or ffmpeg would take it for one more output file.
            if (token.find('=') == std::string::npos && names_file(token))
                return FormatProblem{"convert-arg-names-file", {{"token", token}}};
            if (!after_flag)
                return FormatProblem{"convert-arg-not-flag-or-value", {{"token", token}}};
            // A flag may be followed by one value at most: `-b:a 192k` passes, while in `-b:a 192k
            // 320k` the last token is refused. A flag directly after a flag is fine.
            after_flag = false;
        }
        format.args.push_back(token);
    }
    return format;
}

}  // namespace zyv::services::passes
