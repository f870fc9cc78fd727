/*
 * Cuts a byte stream into capped lines, carrying unread buffer bytes from one call of next() to
 * the next.
 */
#include "ipc/line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zyv::ipc {

LineReader::LineReader(int fd, std::size_t cap) : fd_(fd), cap_(cap), buf_(8192) {}

// Overwrites the buffer from its start, so it may run only once begin_ has reached end_. The end
// is remembered: an unfinished last line is returned first, and the following call reports End
// without another read.
bool LineReader::fill() {
    if (eof_) return false;
    for (;;) {
        ssize_t n = ::read(fd_, buf_.data(), buf_.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            eof_ = true;
            return false;
        }
        begin_ = 0;
        end_ = static_cast<std::size_t>(n);
        return true;
    }
}

LineStatus LineReader::next(std::string& line) {
    line.clear();
    for (;;) {
        if (begin_ == end_ && !fill()) return line.empty() ? LineStatus::End : LineStatus::Line;
        const char* start = buf_.data() + begin_;
        std::size_t avail = end_ - begin_;
        // Never take more than the cap allows for this line.
        std::size_t room = cap_ - line.size();
        std::size_t scan = avail < room ? avail : room;
        const void* nl = std::memchr(start, '\n', scan);
        if (nl) {
            std::size_t len = static_cast<const char*>(nl) - start;
            line.append(start, len);
            begin_ += len + 1;
            // A line feed as the cap's last byte still makes the line too long.
            if (line.size() + 1 >= cap_) return LineStatus::TooLong;
            return LineStatus::Line;
        }
        line.append(start, scan);
        begin_ += scan;
        // The rest of the long line stays unread, so a further call would start in its middle.
        if (line.size() >= cap_) return LineStatus::TooLong;
    }
}

}  // namespace zyv::ipc
