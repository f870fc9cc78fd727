// Opening remote entries against small servers on 127.0.0.1: refused
// answers, the choice of delivery, the direct stream's history and ranges,
// the live feeder's reconnects, and an engine playing a station with titles.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "playback/audio_fixtures.h"
#include "playback/engine_rig.h"
#include "playback/streams/http_server.h"
#include "playback/streams/live_buffer.h"
#include "playback/streams/station.h"

namespace zyv::playback::streams {
namespace {

using namespace std::chrono_literals;
using testing::HttpConn;
using testing::HttpRequest;
using testing::HttpServer;

// Each header line in extra must bring its own line break; the last one added here is the empty
// line that ends the head. With "Connection: close" a body without a length ends when the
// connection does.
std::string head(int status, const std::string& extra, const char* reason = "OK") {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nConnection: close\r\n" + extra + "\r\n";
}

// Opens an entry without title or state callbacks. The interrupt flag is created here and kept by
// no test, so nothing in a test can raise it.
base::Result<OpenedStream> open_plain(const std::string& url, bool live = false,
                                      std::shared_ptr<EngineClock> clock = std::make_shared<ManualClock>()) {
    return open_station_stream({url, {}, "", live}, {}, {}, std::make_shared<std::atomic<bool>>(false), 60, clock);
}

TEST(StationOpen, ErrorDocumentsAreRefusedWithTheServersMessage) {
    // A message is dug out of a JSON or XML error document where there is one; otherwise the
    // answer is refused by its type, printed in lower case even when sent as "Application/JSON". A
    // charset parameter does not hinder the match. HTML is not refused at this stage.
    struct Case {
        std::string type, body, error;  // empty error: opens
    } cases[] = {
        {"application/json", R"({"subsonic-response":{"status":"failed","error":{"code":70,"message":"Not found"}}})",
         "the server refused the stream: Not found"},
        {"text/xml; charset=utf-8",
         R"(<subsonic-response status="failed"><error code="40" message="Wrong password"/></subsonic-response>)",
         "the server refused the stream: Wrong password"},
        {"application/json", R"({"ok": true})", "the server answered application/json rather than audio"},
        {"Application/JSON", "not json", "the server answered application/json rather than audio"},
        {"text/html", "<html>hello</html>", ""},
    };
    for (const auto& c : cases) {
        // The handler refers to the current case, which is sound because the server is created and
        // destroyed within one pass of the loop.
        HttpServer server([&](const HttpRequest&, HttpConn& conn) {
            conn.write(head(200, "Content-Type: " + c.type + "\r\nContent-Length: " + std::to_string(c.body.size()) +
                                     "\r\n") +
                       c.body);
        });
        auto opened = open_plain(server.url("/stream"));
        if (c.error.empty()) {
            ASSERT_TRUE(opened) << c.type;
            EXPECT_NE(dynamic_cast<HttpStream*>(opened->source.get()), nullptr);
        } else {
            ASSERT_FALSE(opened) << c.type;
            EXPECT_EQ(opened.error().message, c.error);
        }
    }
}

TEST(StationOpen, StatusAndTransportFailures) {
    HttpServer server([](const HttpRequest&, HttpConn& conn) { conn.write(head(404, "", "Not Found")); });
    auto refused = open_plain(server.url("/x"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "server returned 404");
    // Relies on nothing listening on port 9 of the loopback address, so the connection itself
    // fails and there is no status to report.
    auto nobody = open_plain("http://127.0.0.1:9/nothing");
    ASSERT_FALSE(nobody);
    EXPECT_EQ(nobody.error().message, "no connection");
}

// Accepts the request and never answers it.
std::unique_ptr<HttpServer> silent_server() {
    // The handler leaves its loop only when the server is stopping, so destroying the server also
    // frees a client still waiting for an answer. It is returned by pointer so that a test can
    // destroy it early.
    return std::make_unique<HttpServer>([](const HttpRequest&, HttpConn& conn) {
        while (!conn.stopping()) std::this_thread::sleep_for(5ms);
    });
}

// The open runs on the decode thread: a server that takes the request and
// says nothing must neither hold it for good nor keep a command waiting.
TEST(StationOpen, AServerThatNeverAnswersTimesOutAndAWaitingCommandEndsTheWait) {
    using Clock = std::chrono::steady_clock;
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted" : "timed out");
        auto server = silent_server();
        auto interrupt = std::make_shared<std::atomic<bool>>(false);
        const auto began = Clock::now();
        // The URL is copied into the task before it starts, because the server may be destroyed
        // below while the task is still running.
        auto opening = std::async(std::launch::async, [&, url = server->url("/live")] {
            auto r =
                open_station_stream({url, {}, "", true}, {}, {}, interrupt, 60, system_clock());
            // The time is taken inside the task, so a delay in waking the test thread does not
            // count as part of the wait.
            return std::make_pair(r ? std::string() : r.error().message, Clock::now());
        });
        // The interrupt may be raised only once the request has reached the server; otherwise it
        // could act before the wait for an answer, which is what the test measures.
        ASSERT_TRUE(std::async(std::launch::async, [&] {
                        while (server->requests() == 0) std::this_thread::sleep_for(1ms);
                    }).wait_for(5s) == std::future_status::ready);
        const auto raised = Clock::now();
        if (interrupted) interrupt->store(true);
        // A missed limit is noted rather than asserted: get() below blocks until the open returns,
        // so the server has to be removed first. The failure is then reported without a hang.
        const bool ended = opening.wait_for(interrupted ? 1s : 40s) == std::future_status::ready;
        if (!ended) server.reset();  // closing the connection frees the reader
        auto [error, at] = opening.get();
        EXPECT_TRUE(ended);
        if (interrupted) {
            EXPECT_EQ(error, "the request was cut short: a command is waiting");
            std::printf(
                "an interrupt ended the wait after %lld ms\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(at - raised).count()));
        } else {
            EXPECT_EQ(error, "no connection");
            // The clock was started before the open, so a full read timeout can only make this
            // span longer, never shorter than the limit.
            EXPECT_GE(at - began, std::chrono::seconds(stream_agent().read_timeout_secs));
        }
    }
}

TEST(StationOpen, TheRequestCarriesIcyFirstThenTheEntryHeadersThenTheRange) {
    HttpServer server([](const HttpRequest&, HttpConn& conn) { conn.write(head(200, "Content-Type: audio/mpeg\r\n")); });
    // The null interrupt pointer is deliberate input here: an open has to work without one.
    auto opened = open_station_stream({server.url("/s"), {{"X-Token", "abc"}, {"X-Other", "1"}}, "", false}, {}, {},
                                      nullptr, 60, std::make_shared<ManualClock>());
    ASSERT_TRUE(opened);
    auto seen = server.seen();
    ASSERT_EQ(seen.size(), 1u);
    const auto& order = seen[0].header_order;
    // Returns the place of a header in the order received, or the length of the list when it is
    // missing. A missing Range would therefore still pass the order check, and it is the lookup of
    // its value further down that proves it was sent.
    auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_LT(at("Icy-MetaData"), at("X-Token"));
    EXPECT_LT(at("X-Token"), at("X-Other"));
    EXPECT_LT(at("X-Other"), at("Range"));
    EXPECT_EQ(seen[0].headers.at("icy-metadata"), "1");
    EXPECT_EQ(seen[0].headers.at("range"), "bytes=0-");
    EXPECT_FALSE(seen[0].headers.at("user-agent").empty());
}

TEST(StationOpen, DeliveryFollowsStatusLengthAndMetaint) {
    // A 200 answer is streamed directly with its Content-Length as size. A 206 answer takes its
    // size from the total in Content-Range: 1000 bytes are downloaded, 70000000 are streamed. With
    // a title interval the stream is direct whatever its length, and no size is given, since the
    // byte count includes the title blocks.
    struct Case {
        std::string head;
        enum { Direct, Download } kind;
        std::optional<std::uint64_t> size;
    } cases[] = {
        {head(200, "Content-Type: audio/mpeg\r\nContent-Length: 1000\r\n"), Case::Direct, 1000},
        {head(206, "Content-Type: audio/mpeg\r\nContent-Range: bytes 0-69999999/70000000\r\n"), Case::Direct,
         70000000},
        {head(206, "Content-Type: audio/mpeg\r\nContent-Range: bytes 0-999/1000\r\nicy-metaint: 100\r\n"),
         Case::Direct, std::nullopt},
        {head(206, "Content-Type: audio/mpeg\r\nContent-Range: bytes 0-999/1000\r\n"), Case::Download, 1000},
    };
    for (const auto& c : cases) {
        HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
            // A request without a Range counts as starting at 0 and gets the head under test. In
            // the download case a request at another offset gets a matching partial answer
            // instead.
            if (req.range_start.value_or(0) == 0 || c.kind == Case::Direct) {
                conn.write(c.head);
            } else {
                conn.write(head(206, "Content-Range: bytes " + std::to_string(*req.range_start) + "-999/1000\r\n"));
            }
            conn.write(std::string(1000, 'x'));
        });
        auto opened = open_plain(server.url("/f"));
        ASSERT_TRUE(opened) << c.head;
        EXPECT_EQ(opened->source->size(), c.size) << c.head;
        if (c.kind == Case::Download) {
            ASSERT_TRUE(opened->download);
            std::vector<std::uint8_t> buf(2000);
            // The buffer is twice the size of the file, so the count shows that the read stops at
            // the file's end.
            auto n = opened->source->read(buf.data(), buf.size());
            ASSERT_TRUE(n);
            EXPECT_EQ(*n, 1000u);
        } else {
            EXPECT_NE(dynamic_cast<HttpStream*>(opened->source.get()), nullptr) << c.head;
            EXPECT_FALSE(opened->download);
        }
    }
}

TEST(StationOpen, ShoutcastStatusLineAndIcyHeaders) {
    HttpServer server([](const HttpRequest&, HttpConn& conn) {
        // The status line starts with ICY instead of an HTTP version and must be accepted all the
        // same. The space after "Noise FM" is trimmed, and "+128" is read as 128.
        conn.write("ICY 200 OK\r\nicy-name: Noise FM \r\nicy-genre: Electronic\r\nicy-br: +128\r\n"
                   "icy-url: http://noise.example\r\nicy-description: Loud\r\ncontent-type: audio/mpeg\r\n\r\n");
        conn.write(std::string(5000, 'x'));
    });
    auto opened = open_plain(server.url("/"));
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_EQ(opened->info, (HeaderTags{"Noise FM", "Electronic", "http://noise.example", "Loud", "audio/mpeg", 128}));
}

TEST(StationOpen, ADirectStreamWithMetaintStripsTitlesIntoTheCallback) {
    HttpServer server([](const HttpRequest&, HttpConn& conn) {
        std::string meta = "StreamTitle='Some Band - A Song';";
        // The text has 33 characters, so it is padded to 48 bytes, which is three units of 16 and
        // matches the length byte 3 written before it.
        meta.resize(48, '\0');
        conn.write(head(200, "Content-Type: audio/mpeg\r\nicy-metaint: 1000\r\n") + std::string(1000, 'a') +
                   std::string(1, char(3)) + meta + std::string(1000, 'b'));
    });
    std::vector<std::pair<std::string, std::string>> titles;
    auto opened = open_station_stream({server.url("/s"), {}, "", false},
                                      [&](std::pair<std::string, std::string> t) { titles.push_back(t); }, {},
                                      nullptr, 60, std::make_shared<ManualClock>());
    ASSERT_TRUE(opened);
    // The head carries no length, so the size stays unknown.
    EXPECT_EQ(opened->source->size(), std::nullopt);
    std::string audio;
    std::vector<std::uint8_t> buf(4096);
    for (;;) {
        auto n = opened->source->read(buf.data(), buf.size());
        ASSERT_TRUE(n);
        if (*n == 0) break;
        audio.append(buf.begin(), buf.begin() + std::ptrdiff_t(*n));
    }
    EXPECT_EQ(audio, std::string(1000, 'a') + std::string(1000, 'b'));
    EXPECT_EQ(titles, (std::vector<std::pair<std::string, std::string>>{{"Some Band", "A Song"}}));
}

TEST(StationHeaders, NumbersAndRanges) {
    EXPECT_EQ(parse_decimal("+42"), 42u);
    EXPECT_EQ(parse_decimal("+"), std::nullopt);
    EXPECT_EQ(parse_decimal("-1"), std::nullopt);
    // This is 2^64, one more than 64 bits can hold; it is refused rather than wrapped to 0.
    EXPECT_EQ(parse_decimal("18446744073709551616"), std::nullopt);
    EXPECT_EQ(parse_decimal("12a"), std::nullopt);
    // Spaces around the total are ignored. An interval of 0 counts as no titles at all, and a bit
    // rate too large for 32 bits is left at 0.
    auto r = response_from_head(206, "Content-Range: bytes 0-1/ 77 \r\nicy-metaint: 0\r\nicy-br: 99999999999\r\n");
    EXPECT_EQ(r.total_length, 77u);
    EXPECT_EQ(r.metaint, std::nullopt);
    EXPECT_EQ(r.bitrate, 0u);
    EXPECT_EQ(response_from_head(206, "Content-Range: bytes */abc\r\n").total_length, std::nullopt);
}

// A ranged file of `size` bytes whose byte i is i % 251.
std::string file_bytes(std::uint64_t from, std::uint64_t to) {
    // Because 251 is prime, an offset that is wrong by a whole buffer shows up in the value: 65536
    // % 251 is 25, not 0.
    std::string s;
    for (std::uint64_t i = from; i < to; ++i) s.push_back(char(i % 251));
    return s;
}

TEST(HttpStream, BackwardSeeksInsideTheHistoryNeedNoRequest) {
    const std::uint64_t size = 3'000'000;
    HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
        // No Content-Range: a plain stream that cannot be reopened at an offset.
        if (req.range_start.value_or(0) != 0) {
            // A request at an offset is answered from the start with status 200, so the stream can
            // only go back through what it has kept in memory.
            conn.write(head(200, "Content-Type: audio/mpeg\r\n") + file_bytes(0, size));
            return;
        }
        conn.write(head(200, "Content-Type: audio/mpeg\r\nContent-Length: " + std::to_string(size) + "\r\n"));
        conn.write(file_bytes(0, size));
    });
    auto opened = open_plain(server.url("/f"));
    ASSERT_TRUE(opened);
    auto* stream = dynamic_cast<HttpStream*>(opened->source.get());
    ASSERT_NE(stream, nullptr);
    std::vector<std::uint8_t> buf(65536);
    std::uint64_t total = 0;
    while (total < 2'000'000) {
        // The last read is cut so that the position is exactly 2000000, which the expected byte
        // below is computed from.
        auto n = stream->read(buf.data(), std::min<std::uint64_t>(buf.size(), 2'000'000 - total));
        ASSERT_TRUE(n);
        total += *n;
    }
    EXPECT_LE(stream->history_size(), HttpStream::kHistoryMax);
    // The target 1900000 is still in the history. Its byte is 1900000 % 251 = 181, and the request
    // count must stay at 1.
    ASSERT_TRUE(stream->seek_from(SeekOrigin::Current, -100'000));
    auto n = stream->read(buf.data(), 10);
    ASSERT_TRUE(n);
    EXPECT_EQ(buf[0], std::uint8_t((2'000'000 - 100'000) % 251));
    EXPECT_EQ(server.requests(), 1);
    // The position is now about 1900000, so the target near 900000 lies before the kept history.
    // Reaching it would need a new request at an offset, which this server does not honour.
    auto far = stream->seek_from(SeekOrigin::Current, -1'000'000);
    ASSERT_FALSE(far);
    EXPECT_EQ(far.error().message, "stream is not seekable");
}

TEST(HttpStream, RangedReopenAndAServerThatIgnoresTheRange) {
    const std::uint64_t size = 200'000'000;  // too big to download: streamed with ranges
    // Atomic because the test changes it while the server's handler reads it.
    std::atomic<bool> ignore_ranges{false};
    HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
        const std::uint64_t from = req.range_start.value_or(0);
        if (from != 0 && ignore_ranges) {
            conn.write(head(200, "Content-Type: audio/mpeg\r\n"));
            return;
        }
        // The head announces everything up to the end of the file, but only 100000 bytes follow,
        // which is more than the test reads after any seek.
        conn.write(head(206, "Content-Type: audio/mpeg\r\nContent-Range: bytes " + std::to_string(from) + "-" +
                                 std::to_string(size - 1) + "/" + std::to_string(size) + "\r\n"));
        conn.write(file_bytes(from, from + 100'000));
    });
    auto opened = open_plain(server.url("/f"));
    ASSERT_TRUE(opened);
    auto* stream = dynamic_cast<HttpStream*>(opened->source.get());
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->seekable());
    // The target is far beyond what has been received, so the stream has to ask again from that
    // offset. The byte there is 150000000 % 251 = 141.
    ASSERT_TRUE(stream->seek(150'000'000));
    std::uint8_t b = 0;
    ASSERT_EQ(*stream->read(&b, 1), 1u);
    EXPECT_EQ(b, std::uint8_t(150'000'000 % 251));
    // Offsets from the end are added to the size, giving 199999990. The call returns the new
    // absolute position.
    EXPECT_EQ(*stream->seek_from(SeekOrigin::End, -10), size - 10);
    ignore_ranges = true;
    // A 200 answer would deliver the file from byte 0, so carrying on would play the wrong place.
    // The seek fails instead and names the byte it asked for.
    auto refused = stream->seek(5'000'000);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, "server ignored the range request at byte 5000000");
}

TEST(HttpStream, ADroppedConnectionIsReopenedOnceAtThePosition) {
    const std::uint64_t size = 100'000'000;
    std::atomic<int> served{0};
    HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
        const std::uint64_t from = req.range_start.value_or(0);
        // The announced length covers the whole rest of the file, so a connection ending after
        // 50000 bytes can be told apart from the real end.
        conn.write(head(206, "Content-Type: audio/mpeg\r\nContent-Length: " + std::to_string(size - from) +
                                 "\r\nContent-Range: bytes " + std::to_string(from) + "-" + std::to_string(size - 1) +
                                 "/" + std::to_string(size) + "\r\n"));
        // Each connection delivers 50000 bytes and drops.
        conn.write(file_bytes(from, from + 50'000));
        ++served;
    });
    auto opened = open_plain(server.url("/f"));
    ASSERT_TRUE(opened);
    std::vector<std::uint8_t> buf(10'000);
    std::uint64_t total = 0;
    // Reading 120000 bytes needs connections starting at 0, 50000 and 100000, hence at least three
    // requests.
    while (total < 120'000) {
        auto n = opened->source->read(buf.data(), buf.size());
        ASSERT_TRUE(n) << n.error().message;
        // A drop must not surface as 0, which would mean the end of the stream.
        ASSERT_GT(*n, 0u);
        // Checks the first byte of each read against the running total, so a byte lost or repeated
        // where two connections join would be noticed.
        EXPECT_EQ(buf[0], std::uint8_t(total % 251));
        total += *n;
    }
    EXPECT_GE(server.requests(), 3);
}

// A live station: the first connection gives data and drops; then the
// server answers according to `script` (true: data, false: 500).
struct ScriptedStation {
    std::vector<bool> script;
    std::atomic<std::size_t> connections{0};
    // Declared last so that it is destroyed first: the handler uses script and connections through
    // this, and both must outlive it. For the same reason the object must stay where it was built.
    std::unique_ptr<HttpServer> server;
    explicit ScriptedStation(std::vector<bool> s) : script(std::move(s)) {
        server = std::make_unique<HttpServer>([this](const HttpRequest&, HttpConn& conn) {
            const std::size_t i = connections++;
            // Connection 0 always gets data, and connection i follows script[i - 1]. With {false,
            // false, true}, connections 1 and 2 get a 500, connection 3 gets data, and all later
            // ones get a 500 because the script has run out.
            const bool ok = i == 0 || (i - 1 < script.size() ? script[i - 1] : false);
            if (!ok) {
                conn.write(head(500, "", "Internal Server Error"));
                return;
            }
            conn.write(head(200, "Content-Type: audio/mpeg\r\nicy-br: 128\r\n"));
            // The letter changes with each connection, so the data shows which one it came from.
            // The handler then returns, which is the drop.
            conn.write(std::string(40'000, char('a' + i)));
        });
    }
};

// The feeder thread outlives its stream while its read in hand returns, and
// may report a drop after the test's block has ended: the callback keeps
// what it writes to alive itself.
struct States {
    struct Seen {
        std::mutex mutex;
        std::vector<std::uint8_t> values;
    };
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    StateCallback callback() {
        // The copied pointer keeps the list alive for as long as the feeder holds the callback,
        // even after this object is gone.
        return [seen = seen](std::uint8_t v) {
            std::lock_guard lock(seen->mutex);
            seen->values.push_back(v);
        };
    }
    // Returns a copy made under the lock, so the caller can look through it while further states
    // arrive.
    std::vector<std::uint8_t> get() {
        std::lock_guard lock(seen->mutex);
        return seen->values;
    }
    // Searches everything reported so far, so a state that has already passed still counts.
    // Returns false when the limit runs out.
    bool wait_for(std::uint8_t v, std::chrono::milliseconds limit = 10s) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            auto s = get();
            if (std::find(s.begin(), s.end(), v) != s.end()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
};

TEST(StationFeeder, RecoversAfterThreeDropsAndGivesUpAfterTheFifth) {
    {
        // drop, 500, 500, then data again: 3 attempts, then flowing.
        ScriptedStation station({false, false, true});
        States states;
        auto opened = open_station_stream({station.server->url("/live"), {}, "", true}, {}, states.callback(),
                                          std::make_shared<std::atomic<bool>>(false), 60,
                                          std::make_shared<ManualClock>());
        ASSERT_TRUE(opened);
        ASSERT_TRUE(opened->tape);
        ASSERT_TRUE(states.wait_for(1));
        auto s = states.get();
        // A 2 is reported for the drop and for each failed attempt that is followed by another,
        // and a 1 when data flows again. Only the first four are compared because connection 3
        // drops as well, and its own states may already have been added.
        EXPECT_EQ(std::vector<std::uint8_t>(s.begin(), s.begin() + 4), (std::vector<std::uint8_t>{2, 2, 2, 1}));
        // The script offers no more data after the recovery, so a second 1 must not appear.
        EXPECT_EQ(std::count(s.begin(), s.end(), 1), 1);
        EXPECT_GE(opened->tape->list_reconnects().size(), 1u);
    }
    {
        // An empty script refuses every reconnect: the drop and three failed attempts each give a
        // 2, and the fourth failed attempt gives the final 3.
        ScriptedStation station({});
        States states;
        auto opened = open_station_stream({station.server->url("/live"), {}, "", true}, {}, states.callback(),
                                          std::make_shared<std::atomic<bool>>(false), 60,
                                          std::make_shared<ManualClock>());
        ASSERT_TRUE(opened);
        ASSERT_TRUE(states.wait_for(3));
        EXPECT_EQ(states.get(), (std::vector<std::uint8_t>{2, 2, 2, 2, 3}));
        EXPECT_EQ(opened->tape->feed_state(), FeedState::Gone);
        // The decoder reads what was fed, then learns the station is gone.
        std::vector<std::uint8_t> buf(100'000);
        std::uint64_t total = 0;
        // What is already on the tape stays readable after the feeder has given up. The reader
        // gets the 40000 bytes of the only connection that had data, and then an error instead of
        // the 0 that would mean a normal end.
        for (;;) {
            auto n = opened->source->read(buf.data(), buf.size());
            if (!n) {
                EXPECT_EQ(n.error().message, "the station is gone");
                break;
            }
            total += *n;
        }
        EXPECT_EQ(total, 40'000u);
    }
}

TEST(StationFeeder, AnInterruptCutsTheBackOffShort) {
    ScriptedStation station({});
    States states;
    auto interrupt = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> downs{0};
    // Written by the feeder and read by the test without a lock of its own. The order is assured
    // by the States mutex: the write comes before the 3 is added, and the test reads only after it
    // has seen that 3.
    std::chrono::steady_clock::time_point raised;
    auto opened = open_station_stream(
        {station.server->url("/live"), {}, "", true}, {},
        [&](std::uint8_t v) {
            if (v == 2 && ++downs == 2) {  // the 1 s back-off starts
                raised = std::chrono::steady_clock::now();
                interrupt->store(true);
            }
            states.callback()(v);
        },
        interrupt, 60, system_clock());
    // The clock passed above is the real one, because this test measures how long the back-off
    // lasts.
    ASSERT_TRUE(opened);
    ASSERT_TRUE(states.wait_for(3));
    // Less than the 1 s back-off, so the wait was cut short rather than run out.
    EXPECT_LT(std::chrono::steady_clock::now() - raised, 400ms);
    // The first 2 is the drop and the second the failed reconnect. The interrupted wait ends in 3,
    // without another attempt.
    EXPECT_EQ(states.get(), (std::vector<std::uint8_t>{2, 2, 3}));
}

// Without a wait there is nothing for a command to cut short: the first
// reconnect is made at once, and the command ends the wait before the second.
TEST(StationFeeder, AReconnectWithoutAWaitIsMadeEvenWithACommandWaiting) {
    ScriptedStation station({});
    States states;
    auto interrupt = std::make_shared<std::atomic<bool>>(false);
    auto opened = open_station_stream(
        {station.server->url("/live"), {}, "", true}, {},
        [&](std::uint8_t v) {
            // The flag is already up at the first drop, before any reconnect has been made.
            if (v == 2) interrupt->store(true);
            states.callback()(v);
        },
        interrupt, 60, system_clock());
    ASSERT_TRUE(opened);
    ASSERT_TRUE(states.wait_for(3));
    EXPECT_EQ(states.get(), (std::vector<std::uint8_t>{2, 2, 3}));
    EXPECT_EQ(station.server->requests(), 2);  // the open, then the reconnect
}

TEST(LiveBufferCap, FromMeminfo) {
    // The cap is a tenth of the memory: 16384000 kB are 16777216000 bytes, which gives 1677721600.
    // MemTotal is found although it is not the first line.
    EXPECT_EQ(live_buffer_cap_for(meminfo_total("MemFree: 1 kB\nMemTotal:       16384000 kB\n")), 1'677'721'600u);
    // A tenth of 204800000 bytes would be 20480000, below the lower limit of 32 MiB, so the limit
    // applies.
    EXPECT_EQ(live_buffer_cap_for(meminfo_total("MemTotal: 200000 kB\n")), 33'554'432u);
    // A total in a unit other than kB is not converted; the cap is then a fixed 800 MiB.
    EXPECT_EQ(live_buffer_cap_for(meminfo_total("MemTotal: 200000 MB\n")), 838'860'800u);
    EXPECT_EQ(meminfo_total("MemTotal: 0 kB\n"), std::nullopt);
    // Asks the running machine, so only the presence of a value can be checked.
    EXPECT_TRUE(total_memory());
}

// An MP3 station with in-band titles every 8192 bytes: "Artist - Song" for the first six
// blocks (about three seconds of audio), then "Other - Tune". The second title is held back
// until the test lets it through, since the reader runs ahead of what is heard and a loaded
// machine could otherwise read past the first title before the test looks at it.
struct Mp3Station {
    testing::TempDir dir;
    std::string mp3;
    // Set by the test and polled by the server's handler, hence atomic.
    std::atomic<bool> second_title{false};
    std::unique_ptr<HttpServer> server;
    Mp3Station() {
        const auto path = dir / "station.mp3";
        const std::string cmd = "ffmpeg -v quiet -f lavfi -i sine=frequency=440:duration=30 -ac 2 -ar 44100 "
                                "-b:a 128k -y '" + path.string() + "'";
        // On failure the server stays null, which the test checks before it uses the station.
        if (std::system(cmd.c_str()) != 0) return;
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        mp3 = ss.str();
        server = std::make_unique<HttpServer>([this](const HttpRequest&, HttpConn& conn) {
            conn.write(head(200, "Content-Type: audio/mpeg\r\nicy-name: Test FM\r\nicy-br: 128\r\n"
                                 "icy-metaint: 8192\r\n"));
            std::size_t pos = 0;
            int block = 0;
            // Checking for a stop here and in the wait for the second title lets the server shut
            // down while a client is still connected.
            while (pos < mp3.size() && !conn.stopping()) {
                const std::size_t n = std::min<std::size_t>(8192, mp3.size() - pos);
                if (!conn.write(std::string_view(mp3).substr(pos, n))) return;
                pos += n;
                // A title block is due only after a full 8192 bytes, so none follows the shorter
                // last piece.
                if (n < 8192) break;
                while (block >= 6 && !second_title.load() && !conn.stopping()) std::this_thread::sleep_for(5ms);
                std::string text = block < 6 ? "StreamTitle='Artist - Song';" : "StreamTitle='Other - Tune';";
                ++block;
                // Rounds the text up to whole units of 16: 28 characters give (28 + 15) / 16 = 2
                // units, so 32 bytes follow a length byte of 2.
                std::string meta(((text.size() + 15) / 16) * 16, '\0');
                meta.replace(0, text.size(), text);
                if (!conn.write(std::string(1, char(meta.size() / 16)) + meta)) return;
                // At 128 kbit/s a run of 8192 bytes lasts about half a second, so sending one
                // every 20 ms puts the reader well ahead of what is heard.
                std::this_thread::sleep_for(20ms);
            }
        });
    }
};

TEST(StationEngine, PlaysALoopbackStationWithItsTitles) {
    Mp3Station station;
    ASSERT_TRUE(station.server) << "ffmpeg could not make the station's audio";
    testing::EngineRig rig(44100, 1);
    EngineInit init;
    init.entries.push_back(RemoteEntry{station.server->url("/live"), {}, "", true});
    init.opener = std::make_shared<OpenerContext>();
    // The station opener gets the rig's clock, so the opened stream and the rig go by the same
    // time.
    init.opener->station_opener = station_opener(rig.clock);
    rig.start(std::move(init));
    // Two seconds of stereo floats. The server sends seven runs before it holds back, about 3.6
    // seconds of audio, so this can be reached without the second title.
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= 44100 * 2 * 2; }, 30000ms));
    auto tags = rig.shared->entry_tags(0);
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->name, "Test FM");
    EXPECT_EQ(tags->bitrate, 128u);
    // The name and bit rate come from the response head, while the live title depends on the first
    // block in the stream and therefore has to be waited for.
    ASSERT_TRUE(rig.pump_until([&] { return rig.shared->entry_live_tags(0).has_value(); }));
    EXPECT_EQ(rig.shared->entry_live_tags(0), (std::pair<std::string, std::string>{"Artist", "Song"}));
    auto audio = rig.audio();
    float peak = 0;
    for (float v : audio) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f);  // lavfi's sine is at 1/8 of full scale
    // Released only after the first title has been checked, since the engine may pass on to the
    // second at any time from here.
    station.second_title = true;
    ASSERT_TRUE(rig.pump_until([&] { return rig.shared->entry_live_tags(0)->second == "Tune"; }, 30000ms));
    ASSERT_TRUE(rig.pump_until([&] { return !rig.shared->tape_title_marks().empty(); }));
    EXPECT_EQ(rig.shared->tape_title_marks().back().title, "Tune");
}

// A command that cuts a station's open short decides what plays next: the
// entries behind it are not tried while the command waits, and the station
// left behind is not reported as failed.
TEST(StationEngine, ACommandCuttingAnOpenShortLeavesTheEntriesBehindUntried) {
    testing::TempDir dir;
    testing::write_wav16(dir / "tone.wav", testing::test_signal(44100), 44100, 2);
    std::ifstream in(dir / "tone.wav", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    testing::EngineRig rig(44100, 2);
    auto silent = silent_server();
    HttpServer file([&](const HttpRequest&, HttpConn& conn) {
        conn.write(head(200, "Content-Type: audio/wav\r\nContent-Length: " +
                                 std::to_string(wav.size()) + "\r\n") +
                   wav);
    });
    EngineInit init;
    // The silent station comes first, so the engine is held in its open when the command arrives;
    // the entry behind it is a file that can be played.
    init.entries.push_back(RemoteEntry{silent->url("/live"), {}, "", true});
    init.entries.push_back(RemoteEntry{file.url("/tone.wav"), {}, "wav", false});
    init.opener = std::make_shared<OpenerContext>();
    init.opener->station_opener = station_opener(rig.clock);
    rig.start(std::move(init));
    // The command is sent only once the request has reached the silent server; otherwise it might
    // be handled before the open began and there would be nothing to cut short.
    ASSERT_TRUE(rig.pump_until([&] { return silent->requests() == 1; }, 5000ms));
    rig.send(cmd::Next{});
    ASSERT_TRUE(
        rig.pump_until([&] { return rig.shared->entry_state(1) == kStateRunning; }, 5000ms));
    // The running state alone is not enough: samples must come out as well, which shows that the
    // second entry was really decoded.
    ASSERT_TRUE(rig.pump_until([&] { return !rig.audio().empty(); }));
    // A cut open is not a failure, so there is no notice of a skipped entry and the first entry is
    // not marked as gone.
    EXPECT_EQ(rig.shared->take_skip_notice(), std::nullopt);
    EXPECT_NE(rig.shared->entry_state(0), kStateGone);
}

}  // namespace
}  // namespace zyv::playback::streams
