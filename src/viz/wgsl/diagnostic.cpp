/*
 * Renders a translator fault as text: a position and message, the source line, and carets under
 * the span. With a line map, the module line is first turned into the user's line, and a fault in
 * the template is cut down to its message.
 */
#include "viz/wgsl/diagnostic.h"

#include <algorithm>
#include <optional>

#include "base/utf8.h"

namespace zyv::viz::wgsl {

std::uint32_t count_code_points(std::string_view text) {
    return std::uint32_t(base::utf8::count(text));
}

namespace {

std::optional<std::uint32_t> user_line(const UserLines& user, std::uint32_t line) {
    if (line < user.first_line || user.user_lines.empty()) return std::nullopt;
    const std::size_t at = line - user.first_line;
    if (at < user.user_lines.size()) return user.user_lines[at];
    return user.user_lines.back() + std::uint32_t(at - (user.user_lines.size() - 1));
}

}  // namespace

std::string render_diagnostic(std::string_view text, const CompileError& error,
                              const UserLines* user) {
    const Span& span = error.span;
    std::optional<std::uint32_t> line_number = span.line;
    if (user) line_number = user_line(*user, span.line);
    if (!line_number) return "wgsl: error: " + error.message;
    std::string out = "wgsl:" + std::to_string(*line_number) + ":" + std::to_string(span.column) +
                      ": error: " + error.message;
    // The line holding the span, found from its offset so a stale line number
    // cannot point at the wrong text.
    const std::size_t at = std::min<std::size_t>(span.offset, text.size());
    std::size_t line_begin = at;
    while (line_begin > 0 && text[line_begin - 1] != '\n') --line_begin;
    std::size_t line_end = text.find('\n', line_begin);
    if (line_end == std::string_view::npos) line_end = text.size();
    std::string_view line = text.substr(line_begin, line_end - line_begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out += "\n";
    out += line;
    out += "\n";
    // Tabs are kept so the caret lines up under tab-indented code.
    const std::size_t lead_bytes = std::min(at - line_begin, line.size());
    for (std::size_t i = 0; i < lead_bytes;) {
        out += line[i] == '\t' ? '\t' : ' ';
        // Stepping by whole code points gives a multi-byte character one space, not one per byte.
        i += base::utf8::decode(line, i).size;
    }
    const std::size_t rest = line.size() - lead_bytes;
    // A span that runs over several lines is underlined just to the end of its first.
    std::uint32_t carets =
        count_code_points(line.substr(lead_bytes, std::min<std::size_t>(span.length, rest)));
    // An empty span, or one at the line's end, still gets a caret.
    if (carets == 0) carets = 1;
    out.append(carets, '^');
    return out;
}

}  // namespace zyv::viz::wgsl
