/*
 * Builds the data a view needs to ask for a shader's approval. The text is split into views on the
 * caller's source, and the shown ones are copied into the notice, which can then outlive that
 * source.
 */
#include "panel_api/shaders/pending_notice.h"

#include <algorithm>

#include "i18n/messages.h"
#include "panel_api/shaders/shader_program.h"

namespace zyv::panel_api {

std::vector<std::string_view> shader_source_lines(std::string_view source) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = source.size();
        std::string_view line = source.substr(start, end - start);
        // Only a line ended by a line feed loses its carriage return: "a\r\nb\r" gives "a" and
        // "b\r".
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

PendingShaderNotice pending_shader_notice(std::string_view source,
                                          const std::optional<std::filesystem::path>& path) {
    PendingShaderNotice notice;
    notice.explanation =
        "This shader arrived inside a layout or a workspace. It doesn't run until you've read it "
        "and approved it on this machine.";
    notice.origin = path ? i18n::tr("shader-pending-origin-file", {{"path", path->string()}})
                         : i18n::tr("shader-pending-origin-inline");
    notice.hash = "Hash " + shader_source_digest(source);
    const auto lines = shader_source_lines(source);
    // With 450 lines, 400 are shown and 50 hidden; with 400 or fewer, hidden is 0 and the text for
    // more lines stays empty.
    const std::size_t shown = std::min(lines.size(), kPendingShownLines);
    notice.lines.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(shown));
    notice.hidden = lines.size() - shown;
    if (notice.hidden > 0)
        notice.more = i18n::tr("shader-pending-more-lines", {{"count", double(notice.hidden)}});
    return notice;
}

}  // namespace zyv::panel_api
