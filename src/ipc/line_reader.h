#pragma once
// Framing of a connection: lines ending in a line feed, read through an
// 8,192-byte buffer, each capped so that one line never takes more than
// `cap` bytes (its line feed counted).

#include <cstddef>
#include <string>
#include <vector>

namespace zyv::ipc {

enum class LineStatus {
    Line,     // `line` holds the text without its line feed
    TooLong,  // `cap` bytes were taken without completing a line
    End,      // end of input or a read error, nothing pending
};

class LineReader {
public:
    /// Reads from `fd`, which it does not own. Not thread-safe.
    LineReader(int fd, std::size_t cap);

    /// Blocks until a line, a too-long line, or the end. Text after the last
    /// line feed comes as a final line before End.
    LineStatus next(std::string& line);

private:
    bool fill();

    int fd_;
    std::size_t cap_;
    std::vector<char> buf_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
};

}  // namespace zyv::ipc
