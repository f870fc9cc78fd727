// "library.search" and "library.artwork" as the request entry answers them,
// over a catalogue that scanned real files.

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>

#include "app/control/library_entry.h"
#include "base/base64.h"
#include "i18n/locales.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::control {
namespace {

namespace fs = std::filesystem;
using ipc::Json;
using library::testing_support::run_tool;
using library::testing_support::TempDir;
using services::testing::wait_until;

// Sends one request to the entry and waits (events running) for its answer.
ipc::IpcAnswer ask(EntryMethods& entry, std::string_view method, Json params) {
    // The entry answers through the Replier, which owns the sending end of this channel. One slot
    // is enough because one request gets one answer.
    auto [tx, rx] = base::make_channel<ipc::IpcAnswer>(1);
    ipc::AppRequest request{std::string(method), std::move(params), ipc::Replier(std::move(tx))};
    // Any name other than "library.search" goes to library_artwork, so a test of a third method
    // needs its own branch here.
    if (method == "library.search") entry.library_search(std::move(request));
    else entry.library_artwork(std::move(request));
    std::optional<ipc::IpcAnswer> answer;
    // The init capture gives the lambda an ordinary reference to rx, which is a structured
    // binding. The received status is ignored: whether a value came is what ends the wait.
    wait_until([&answer, &rx = rx] {
        auto [status, got] = rx.try_recv();
        if (got) answer = std::move(got);
        return answer.has_value();
    });
    // A timeout becomes an ordinary error answer, so a caller sees "no answer" in its failed check
    // instead of reading an empty optional.
    if (!answer) return ipc::answer_error(ipc::app_error("no answer"));
    return std::move(*answer);
}

Json error(std::int64_t code, std::string message) { return Json{{"code", code}, {"message", std::move(message)}}; }
// A successful answer gives null here, so comparing with an expected error also fails when the
// call wrongly succeeds.
Json error_of(const ipc::IpcAnswer& a) { return a ? Json() : error(a.error().code, a.error().message); }

class LibraryEntryTest : public ::testing::Test {
protected:
    // Runs once, and every test in the suite reads the same twelve tracks. A test that added or
    // removed one would upset the totals the others expect.
    static void SetUpTestSuite() {
        services::testing::app();
        // Messages are compared word for word below, so the locale is pinned rather than taken
        // from the machine.
        i18n::select_locale(std::string("en-CA"));
        data = new TempDir;
        music = data->path() / "music";
        fs::create_directories(music);
        // The numbers make one title findable on its own: "rain" matches all twelve, while the
        // digit 7 occurs in "Rain 7" alone.
        for (int i = 1; i <= 12; ++i) {
            const auto f = music / ("song " + std::to_string(i) + ".flac");
            ASSERT_TRUE(run_tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                  "sine=frequency=440:duration=0.5", "-metadata", "title=Rain " + std::to_string(i),
                                  "-metadata", "artist=Drops", f.string()}));
        }
        // The cover lies beside the songs and is written before the library is made. The artwork
        // test later reads this same file back to compare bytes.
        QImage cover(4, 4, QImage::Format_RGB32);
        cover.fill(Qt::red);
        ASSERT_TRUE(cover.save(QString::fromStdString((music / "cover.jpg").string()), "JPG"));
        services::testing::set_library_settings({music}, true, 0);
        library = new services::Library(services::CatalogueSetup{data->path() / "db"});
        // Being idle is not enough, since the next line dereferences the projection.
        ASSERT_TRUE(wait_until([] { return library->idle() && library->projection(); }, std::chrono::seconds(30)));
        ASSERT_EQ(library->projection()->row_count(), 12u) << library->notice();
    }
    static void TearDownTestSuite() {
        // The catalogue first, so nothing writes into the folder as it goes.
        delete library;
        library = nullptr;
        delete data;
        data = nullptr;
    }
    // Plain pointers let the setup create these after the application object and the teardown
    // destroy them in a chosen order, instead of leaving it to static destruction.
    static inline TempDir* data = nullptr;
    static inline fs::path music;
    static inline services::Library* library = nullptr;
    // Built afresh for each test over the shared library. The first service is null, so nothing
    // tested here may depend on it.
    LibraryEntry entry{AppServices{nullptr, library}};
};

TEST_F(LibraryEntryTest, LimitsBoundTheAnswerButNotTheTotal) {
    struct Case {
        Json params;
        std::size_t tracks;
    };
    // A limit of 5 gives 5 tracks and 0 gives an empty list, not the default. Negative, fractional
    // and string limits are ignored rather than refused, and so is 5e0, which parses as a
    // floating-point number although its value is 5.
    const std::vector<Case> cases = {
        // As the wire parses them: 5 is an unsigned number, -5 a signed one.
        {Json::parse(R"({"query": "rain"})"), 12},
        {Json::parse(R"({"query": "rain", "limit": 5})"), 5},
        {Json::parse(R"({"query": "rain", "limit": 0})"), 0},
        {Json::parse(R"({"query": "rain", "limit": 10000})"), 12},
        {Json::parse(R"({"query": "rain", "limit": -5})"), 12},
        {Json::parse(R"({"query": "rain", "limit": 2.5})"), 12},
        {Json::parse(R"({"query": "rain", "limit": 5e0})"), 12},
        {Json::parse(R"({"query": "rain", "limit": "3"})"), 12},
    };
    for (const auto& c : cases) {
        auto a = ask(entry, "library.search", c.params);
        ASSERT_TRUE(a.has_value()) << c.params.dump() << " " << error_of(a).dump();
        // The total counts every match before the limit is applied, so it stays 12 even when no
        // track is returned.
        EXPECT_EQ((*a)["total"], 12) << c.params.dump();
        EXPECT_EQ((*a)["tracks"].size(), c.tracks) << c.params.dump();
    }
    auto none = ask(entry, "library.search", {{"query", "thunder"}});
    ASSERT_TRUE(none.has_value());
    // No match is a success with an empty array, not null and not an error. The extra parentheses
    // keep the macro from splitting the braces at their commas.
    EXPECT_EQ(*none, (Json{{"total", 0}, {"tracks", Json::array()}}));
}

TEST_F(LibraryEntryTest, HitsCarryThePlayableItemAndTheDisplayRow) {
    auto a = ask(entry, "library.search", {{"query", "rain 7"}});
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ((*a)["tracks"].size(), 1u);
    const Json hit = (*a)["tracks"][0];
    // Comparing the keys as a vector fixes their order too: a key that is added, dropped or moved
    // fails the test.
    std::vector<std::string> keys;
    for (const auto& [k, v] : hit.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "path", "sub", "source", "key", "title", "artist", "album_artist",
                                              "album", "genre", "year", "disc_no", "track_no", "duration_ms", "codec",
                                              "rating", "plays"}));
    const auto path = (music / "song 7.flac").string();
    EXPECT_EQ(hit["path"], path);
    EXPECT_EQ(hit["source"], "local");
    EXPECT_EQ(hit["key"], path);  // a local track with no sub-track is its bare path
    EXPECT_EQ(hit["title"], "Rain 7");
    EXPECT_EQ(hit["artist"], "Drops");
}

TEST_F(LibraryEntryTest, AnAnswerNeedsNoTurnOfTheUiThread) {
    // This thread is the UI thread: it waits for the answer without running
    // its events, as it does while it makes a window or draws a frame.
    auto [tx, rx] = base::make_channel<ipc::IpcAnswer>(1);
    // The request is made by hand because ask() runs events while it waits, which would hide an
    // answer that depended on this thread.
    entry.library_search(
        ipc::AppRequest{"library.search", Json{{"query", "rain 7"}}, ipc::Replier(std::move(tx))});
    // This blocks without running events, so an answer queued to this thread could not arrive and
    // the wait would end empty after 60 seconds.
    auto [status, answer] = rx.recv_for(std::chrono::seconds(60));
    ASSERT_TRUE(answer.has_value()) << "no answer while the UI thread was held";
    ASSERT_TRUE(answer->has_value()) << error_of(*answer).dump();
    ASSERT_EQ((**answer)["tracks"].size(), 1u);
    EXPECT_EQ((**answer)["tracks"][0]["path"], (music / "song 7.flac").string());
    EXPECT_EQ((**answer)["tracks"][0]["sub"], 0);
}

TEST_F(LibraryEntryTest, RefusalsComeAtOnce) {
    const Json usage = error(-32602, "invalid params: search takes {\"query\": \"..\", \"limit\"?}");
    // A number, a null and params missing altogether get the same usage error as one another.
    for (Json params : {Json{{"query", 42}}, Json{{"query", nullptr}}, Json()})
        EXPECT_EQ(error_of(ask(entry, "library.search", params)), usage) << params.dump();
    // The missing library is reported even though the limit is a string, so a bad limit does not
    // turn into a usage error here either.
    LibraryEntry unloaded{AppServices{}};
    EXPECT_EQ(error_of(ask(unloaded, "library.search", {{"query", "x"}, {"limit", "bad"}})),
              error(-32000, "no library loaded"));
    EXPECT_EQ(error_of(ask(entry, "library.artwork", {{"path", 7}})),
              error(-32602, "invalid params: artwork takes {\"path\": \"..\"}"));
}

TEST_F(LibraryEntryTest, ArtworkIsTheImageFileAsFound) {
    auto a = ask(entry, "library.artwork", {{"path", (music / "song 1.flac").string()}});
    ASSERT_TRUE(a.has_value()) << error_of(a).dump();
    EXPECT_EQ((*a)["mime"], "image/jpeg");
    // Read in binary and compared in full, which shows that the image is passed on unchanged and
    // not encoded again.
    std::ifstream in(music / "cover.jpg", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ((*a)["data_base64"], base::base64_encode(bytes));
    // This path lies outside the music folder and no such file was made. The request is well
    // formed, so the code is -32000 and not the usage code.
    EXPECT_EQ(error_of(ask(entry, "library.artwork", {{"path", (data->path() / "elsewhere.flac").string()}})),
              error(-32000, "no artwork for that path"));
}

TEST(ImageMimeType, FirstBytes) {
    using namespace std::string_view_literals;
    // The view's length is what the function sees. A plain literal converted to a view ends at its
    // first zero byte, so literals that contain one need the sv suffix.
    auto mime = [](std::string_view bytes) {
        return image_mime_type(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    };
    EXPECT_EQ(mime("BM"), "image/bmp");
    EXPECT_EQ(mime("\xFF\xD8\xFF"), "image/jpeg");
    EXPECT_EQ(mime("\x89PNG\r\n"), "image/png");
    // RIFF, four size bytes and WEBP make the 12 bytes needed. Without sv the view would end after
    // the \x10, at 5 bytes.
    EXPECT_EQ(mime("RIFF\x10\0\0\0WEBPVP8"sv), "image/webp");
    // RIFF also holds other formats, so the name at byte 8 decides.
    EXPECT_EQ(mime("RIFF\x10\0\0\0WAVE"sv), std::nullopt);
    EXPECT_EQ(mime("RIFF\x10\0\0\0WEB"sv), std::nullopt);  // 11 bytes
    EXPECT_EQ(mime("B"), std::nullopt);
}

}  // namespace
}  // namespace zyv::control
