// A host's standard error back in zyv's log: its own records at their level
// and target, the engine's prints as debug lines, however the bytes arrive.

#include <gtest/gtest.h>

#include <mutex>

#include "milkdrop/host_log.h"

namespace zyv::milkdrop {
namespace {

// Feeds one stream of host records and engine lines through HostLog and compares what reaches the
// log. host_log_line turns a record into text, feed takes the stream in pieces, finish ends it,
// and the sink stores what comes out as Seen values, whose defaulted equality lets whole lists be
// compared. The same four entries must come out for every piece size.
struct Seen {
    base::LogLevel level;
    std::string target, text;
    bool operator==(const Seen&) const = default;
};

TEST(HostLog, RecordsAndEngineLines) {
    std::vector<Seen> seen;
    base::set_log_level(base::LogLevel::Debug);
    base::set_log_sink([&](const base::LogRecord& r) {
        seen.push_back({r.level, std::string(r.target), std::string(r.text)});
    });
    std::string record = host_log_line({base::LogLevel::Warn, "zyv_milkdrop::worker", "milkdrop preset a failed: b\nc"});
    // The awkward endings are all in here: trailing blanks and a carriage return to trim, an empty
    // line that gives no entry, and last words without a newline, which finish has to flush.
    std::string all = record + "problem allocating target preset  \r\n\n" + record + "last words";
    struct Case {
        const char* what;
        std::size_t piece;
    } cases[] = {{"whole", all.size()}, {"byte by byte", 1}, {"in sevens", 7}};
    for (const auto& c : cases) {
        seen.clear();
        HostLog log;
        for (std::size_t at = 0; at < all.size(); at += c.piece) log.feed(std::string_view(all).substr(at, c.piece));
        log.finish();
        EXPECT_EQ(seen, (std::vector<Seen>{
                            {base::LogLevel::Warn, "zyv_milkdrop::worker", "milkdrop preset a failed: b c"},
                            {base::LogLevel::Debug, "zyv_milkdrop::worker", "projectm: problem allocating target preset"},
                            {base::LogLevel::Warn, "zyv_milkdrop::worker", "milkdrop preset a failed: b c"},
                            {base::LogLevel::Debug, "zyv_milkdrop::worker", "projectm: last words"},
                        }))
            << c.what;
    }
    // The sink refers to the local seen, so it has to go before this function returns.
    base::set_log_sink({});
    base::set_log_level(base::LogLevel::Info);
}

}  // namespace
}  // namespace zyv::milkdrop
