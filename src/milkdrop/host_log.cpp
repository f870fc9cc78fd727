/*
 * Turns log records into marked single lines on the host's side and, on the owner's, cuts the
 * incoming bytes back into lines, telling records from engine output by the mark.
 */
#include "milkdrop/host_log.h"

#include "milkdrop/text.h"

namespace zyv::milkdrop {

namespace {
constexpr std::string_view kMark = "\x1fzyv\x1f";
constexpr std::string_view kWorker = "zyv_milkdrop::worker";
}  // namespace

std::string host_log_line(const base::LogRecord& r) {
    std::string text(r.text);
    // A newline ends a record, so "a\nb" travels as "a b".
    for (char& c : text)
        if (c == '\n') c = ' ';
    return std::string(kMark) + char('0' + int(r.level)) + "\x1f" + std::string(r.target) + "\x1f" + text + "\n";
}

void HostLog::feed(std::string_view bytes) {
    partial_.append(bytes);
    std::size_t start = 0;
    for (std::size_t nl; (nl = partial_.find('\n', start)) != std::string::npos; start = nl + 1)
        line(std::string_view(partial_).substr(start, nl - start));
    partial_.erase(0, start);
    // A runaway line without an end is cut rather than held forever.
    if (partial_.size() > 65536) {
        line(partial_);
        partial_.clear();
    }
}

void HostLog::finish() {
    if (!partial_.empty()) line(partial_);
    partial_.clear();
}

void HostLog::line(std::string_view text) {
    // The size test comes before the indexing it protects. A level outside 1 to 5 or a missing
    // separator makes the line count as engine output. Only the first separator after the level
    // splits, so the text may contain more.
    if (text.starts_with(kMark) && text.size() > kMark.size() + 2 && text[kMark.size() + 1] == '\x1f') {
        int level = text[kMark.size()] - '0';
        std::string_view rest = text.substr(kMark.size() + 2);
        std::size_t sep = rest.find('\x1f');
        if (level >= 1 && level <= 5 && sep != std::string_view::npos) {
            base::log(base::LogLevel(level), rest.substr(0, sep), rest.substr(sep + 1));
            return;
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    if (text.empty()) return;
    base::log_debug(kWorker, "projectm: {}", utf8_lossy(text));
}

}  // namespace zyv::milkdrop
