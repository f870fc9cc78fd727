/*
 * Compiles a find text and its replacement once, then applies the pair to single values. Both
 * modes go through RE2: a literal find is quoted into a pattern, and the replacement is translated
 * into the engine's rewrite syntax. compile_replace() reports a bad pattern or group number up
 * front, so replace_value() expects a pair that has passed both checks.
 */
#include "app/tags/editor/replace.h"

#include <re2/re2.h>

#include "i18n/text_util.h"

namespace zyv::tags::editor {

namespace {

// "$1" → "\1" and "$$" → "$"; a backslash of the user's is a backslash.
std::string engine_rewrite(std::string_view replacement, bool regex) {
    // With regex on, "$1-$$" becomes "\1-$". One digit is taken, so "$12" is group 1 followed by a
    // plain "2", and a "$" before anything else stays. With regex off, "$1" is ordinary text.
    std::string out;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c == '\\') {
            out += "\\\\";
        } else if (regex && c == '$' && i + 1 < replacement.size() && replacement[i + 1] >= '0' &&
                   replacement[i + 1] <= '9') {
            out += '\\';
            out += replacement[++i];
        } else if (regex && c == '$' && i + 1 < replacement.size() && replacement[i + 1] == '$') {
            out += '$';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

// Returns what follows "error: " on the first line that starts so: "x\n error: bad" gives "bad".
// Without such a line the whole text comes back trimmed.
std::string engine_message(const std::string& error) {
    std::string_view rest = error;
    std::string_view whole = i18n::text::trim(error);
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = i18n::text::trim(line);
        if (line.starts_with("error: ")) return std::string(line.substr(7));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return std::string(whole);
}

}  // namespace

std::optional<base::Result<CompiledReplace>> compile_replace(std::string_view find,
                                                             std::string_view replacement,
                                                             bool regex, bool ignore_case) {
    if (find.empty()) return std::nullopt;
    RE2::Options options;
    options.set_case_sensitive(!ignore_case);
    options.set_log_errors(false);
    // Quoting makes the metacharacters of a literal find match themselves, so "a.b" does not match
    // "axb".
    const std::string pattern = regex ? std::string(find) : RE2::QuoteMeta(find);
    auto expression = std::make_shared<RE2>(pattern, options);
    if (!expression->ok())
        return base::Result<CompiledReplace>(base::fail(engine_message(expression->error())));
    CompiledReplace out{std::move(expression), engine_rewrite(replacement, regex)};
    std::string check;
    // Refuses a group the pattern does not have, such as "$2" with a single group, before any
    // value is touched.
    if (!out.expression->CheckRewriteString(out.rewrite, &check))
        return base::Result<CompiledReplace>(base::fail(engine_message(check)));
    return base::Result<CompiledReplace>(std::move(out));
}

std::optional<std::string> replace_value(const CompiledReplace& compiled, std::string_view value) {
    if (value.empty()) return std::nullopt;
    std::string text(value);
    RE2::GlobalReplace(&text, *compiled.expression, compiled.rewrite);
    std::string trimmed(i18n::text::trim(text));
    // Compared after trimming, so " x " without a match still yields "x". A value replaced by
    // nothing yields an empty string, which is a change and not the same as none.
    if (trimmed == value) return std::nullopt;
    return trimmed;
}

}  // namespace zyv::tags::editor
