// The genre tagger's page at its least size on the offscreen platform: in
// queue mode, with the playback buttons and a look-up answer, in the
// languages whose words run longest, every button of the header, the look-up
// row, the box row and the footer stands whole inside the window, and the
// texts beside them give way instead.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <string>
#include <vector>

#include "app/genre_tagger/genre_tagger_controller.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "playback/output/memory_output.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::genre_tagger {
namespace {

namespace fs = std::filesystem;

// A sound card that takes nothing: what plays stays playing.
class HeldStream final : public playback::OutputStream {
public:
    // Takes over the memory output whole, so the stream keeps it alive for as long as the player
    // holds the stream. No override here drains it.
    explicit HeldStream(std::unique_ptr<playback::MemoryOutput> memory)
        : memory_(std::move(memory)) {}

private:
    std::unique_ptr<playback::MemoryOutput> memory_;
};

// The item's own rectangle in scene coordinates. Items under different parents can then be
// compared with one another and with the window's bounds.
QRectF box(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

TEST(GenreTaggerView, AtItsLeastSizeEveryButtonStaysWholeInTheWindow) {
    library::testing_support::TempDir dir;
    const fs::path music = dir.path() / "music";
    fs::create_directories(music);
    for (const char* name : {"1", "2"})
        ASSERT_TRUE(library::testing_support::run_tool(
            {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
             "sine=frequency=330:duration=1", "-metadata", std::string("title=Song ") + name,
             "-metadata", "artist=Dup Artist", "-metadata", "album=Album",
             (music / (std::string(name) + ".flac")).string()}));
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{dir.path() / "db"});
    ASSERT_TRUE(test::wait_until([&] { return library.idle(); }));
    library.catalog_rescan();
    // Being idle isn't enough, as the library was already idle before the rescan was asked for.
    // Two rows show that both files have arrived, and the null check covers the time before there
    // is a projection.
    ASSERT_TRUE(test::wait_until([&] {
        return library.idle() && library.projection() && library.projection()->row_count() == 2;
    }));
    services::PlayerEnv env;
    env.open_output =
        [](const playback::OutputRequest& request,
           std::shared_ptr<playback::EngineShared> shared) -> base::Result<playback::AudioOutput> {
        auto memory =
            std::make_unique<playback::MemoryOutput>(shared, request.rate.value_or(44100));
        // The output has to be taken before `memory` is moved into the stream, because the pointer
        // is empty afterwards. The stream it came with is then replaced by the held one.
        auto out = memory->take_output();
        out.stream = std::make_unique<HeldStream>(std::move(memory));
        return out;
    };
    env.library_db = dir.path() / "player.db";
    services::Player player(std::move(env));
    // The artist is known to have no tags: the look-up row says so.
    ArtistLookup lookup{[](const std::string&) -> base::Result<std::optional<ArtistTags>> {
                            // A success holding an empty optional, which is an answer without tags
                            // and not a failed look-up.
                            return std::optional<ArtistTags>{};
                        },
                        [] { return true; }};

    constexpr int kWidth = 560, kHeight = 400;
    auto engine = test::make_kit_engine();
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        // Chosen before the controller and the view are built, so that both start out in this
        // language.
        i18n::select_locale(std::string(locale));
        GenreTaggerController tagger(&library, lookup);
        tagger.set_player(&player);
        tagger.beginQueue();
        ASSERT_TRUE(tagger.queue_mode());
        // The row is measured only once its status has text, since an empty status would not
        // compete with the buttons for width.
        ASSERT_TRUE(test::wait_until([&] { return !tagger.lookup_status().isEmpty(); }));
        QString errors;
        // Declared after `tagger`, so the window is destroyed first in each round and never
        // outlives the controller it shows.
        auto window = test::show_app_view(*engine, "GenreTagger", "tagger", &tagger, kWidth,
                                          kHeight, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        // Half a pixel of slack on each side for fractional layout: x may run from -0.5 to 560.5,
        // so a right edge at 560.4 passes and one at 561 fails.
        const QRectF inside(-0.5, -0.5, kWidth + 1, kHeight + 1);
        // Each row: what must stand whole, then the texts that may give way.
        struct Row {
            std::vector<const char*> whole, giving;
        };
        const Row rows[] = {
            {{"genre-queue"}, {"genre-progress"}},
            {{"genre-lookup", "genre-auto-lookup"}, {"genre-lookup-status"}},
            {{"genre-apply"}, {"genre-input"}},
            {{"genre-undo", "genre-skip"}, {"genre-footer"}},
        };
        for (const Row& row : rows) {
            // Starts empty for each row, so overlaps are looked for only among items of the same
            // row.
            std::vector<QRectF> seen;
            // A failed ASSERT leaves only this lambda: the remaining names are still checked, and
            // the failed item is not added to `seen`.
            const auto check = [&](const char* name, bool whole) {
                auto* item = test::find_named(window.get(), name);
                ASSERT_TRUE(item) << name;
                ASSERT_TRUE(item->isVisible()) << name;
                const QRectF at = box(item);
                EXPECT_TRUE(inside.contains(at)) << name << " at " << at.x() << ".." << at.right()
                                                 << ", " << at.y() << ".." << at.bottom();
                if (whole) {
                    // The implicit width is what the button asks for to show its content. With 120
                    // asked for, 119.6 passes and 119 counts as cut.
                    EXPECT_GE(item->width(), item->implicitWidth() - 0.5) << name << " is cut";
                }
                // Boxes that merely share an edge do not intersect, so neighbours may touch.
                for (const QRectF& other : seen)
                    EXPECT_FALSE(at.intersects(other)) << name << " overlaps its neighbour";
                seen.push_back(at);
            };
            for (const char* name : row.whole) check(name, true);
            for (const char* name : row.giving) check(name, false);
        }
        auto* status = test::find_named(window.get(), "genre-lookup-status");
        // Giving way may shorten this text, which is why its implicit width goes unchecked, but it
        // must not shrink to nothing.
        EXPECT_GT(status->width(), 0) << "no room left for the look-up's answer";
    }
    // The selected locale outlasts the loop, so it is left at en-CA whichever language the list
    // ends with.
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::genre_tagger
