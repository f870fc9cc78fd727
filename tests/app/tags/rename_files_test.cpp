// The rename window's view: the remembered patterns, the progress line of a
// run, failures of moves whose target was taken after the plan, and the
// catalogue following the files that moved, with their lyrics.

#include "app/tags/rename/rename_files.h"
#include "app/tags/rename/rename_window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/projection/row_lists.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"

namespace zyv::tags::rename {
namespace {

namespace fs = std::filesystem;
using i18n::PatternField;
using library::testing_support::TempDir;
using services::testing::wait_until;

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A track file under `root` titled by its stem, outside any catalogue.
i18n::RenameSource loose(const fs::path& root, const std::string& stem) {
    write(root / "in" / (stem + ".flac"), stem);
    return {root / "in" / (stem + ".flac"), root,
            i18n::PatternValues{{PatternField::Title, stem}, {PatternField::Artist, "Band"}},
            false};
}

class RenameView : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
    }
    TempDir dir;
};

TEST_F(RenameView, RememberedPatternsKeepTheLatestSixAtTheFront) {
    RenameFiles fresh({}, {}, std::nullopt);
    EXPECT_EQ(fresh.pattern().toStdString(), kDefaultPattern);

    core::RenameDialogState state;
    state.patterns = {"%title% 1", " ",         "%title% 2", "%title% 3",
                      "%title% 4", "%title% 5", "%title% 6", "%title% 7"};
    struct Case {
        std::string pattern;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        // The blank one goes; only six were read back; the new one pushes the oldest out.
        {"%artist% %title%",
         {"%artist% %title%", "%title% 1", "%title% 2", "%title% 3", "%title% 4", "%title% 5"}},
        // Used again (with spaces around it): one entry, at the front.
        {"  %title% 3 ",
         {"%title% 3", "%artist% %title%", "%title% 1", "%title% 2", "%title% 4", "%title% 5"}},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        RenameFiles view({loose(dir.path(), "song" + std::to_string(round++))}, {}, state);
        EXPECT_EQ(view.pattern().toStdString(), state.patterns.front());
        bool closed = false;
        QObject::connect(&view, &RenameFiles::closeRequested, [&] { closed = true; });
        view.setPattern(QString::fromStdString(c.pattern));
        ASSERT_EQ(view.will_move(), 1);
        view.apply();
        ASSERT_TRUE(wait_until([&] { return !view.moving(); }));
        EXPECT_TRUE(closed);
        EXPECT_EQ(view.remembered_patterns(), c.after);
        state.patterns = view.remembered_patterns();
    }
}

TEST_F(RenameView, ARunCountsFromOneAndReportsTargetsTakenSinceThePlan) {
    std::vector<i18n::RenameSource> sources;
    for (int i = 0; i < 5; ++i) sources.push_back(loose(dir.path(), "t" + std::to_string(i)));
    RenameFiles view(std::move(sources), {}, std::nullopt);
    view.setPattern("%artist%/%title%");
    ASSERT_EQ(view.will_move(), 5);
    // Two names are taken after the plan was made.
    write(dir.path() / "Band/t1.flac", "theirs 1");
    write(dir.path() / "Band/t3.flac", "theirs 3");

    std::vector<QString> progress;
    QObject::connect(&view, &RenameFiles::changed,
                     [&] { progress.push_back(view.progress_text()); });
    bool closed = false;
    QObject::connect(&view, &RenameFiles::closeRequested, [&] { closed = true; });
    view.apply();
    EXPECT_EQ(view.progress_text(), "Moving 1/5...");
    EXPECT_FALSE(view.can_apply());
    ASSERT_TRUE(wait_until([&] { return !view.moving(); }));

    for (const QString& p : progress) {
        if (p.isEmpty()) continue;
        EXPECT_TRUE(p.startsWith("Moving ") && !p.contains("6/")) << p.toStdString();
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(view.note(), "2 files failed; t1.flac: a file is already there");
    EXPECT_EQ(view.note_tone(), 2);
    EXPECT_EQ(read(dir.path() / "Band/t1.flac"), "theirs 1");
    EXPECT_EQ(read(dir.path() / "in/t1.flac"), "t1");
    EXPECT_EQ(read(dir.path() / "Band/t4.flac"), "t4");
    // The three that moved plan as unchanged now; the two others are Occupied.
    const auto& preview = view.plan().preview;
    ASSERT_EQ(preview.size(), 5u);
    for (int i : {0, 2, 4})
        EXPECT_TRUE(std::get<i18n::RenameMove>(preview[std::size_t(i)].outcome).unchanged) << i;
    for (int i : {1, 3})
        EXPECT_EQ(std::get<i18n::RenameBlock>(preview[std::size_t(i)].outcome),
                  i18n::RenameBlock::Occupied)
            << i;
    EXPECT_EQ(view.will_move(), 0);
    EXPECT_EQ(view.count_text(), "0 of 5 will move");
}

// A language chosen while the window is open reaches every text it wrote:
// the rows' outcomes and a pattern's error read as in a window opened in
// that language, and a run's failures are told in it.
TEST_F(RenameView, ItsTextsFollowALanguageChosenWhileItIsOpen) {
    auto source = [&](const std::string& stem, const std::string& title) {
        write(dir.path() / "in" / (stem + ".flac"), stem);
        return i18n::RenameSource{dir.path() / "in" / (stem + ".flac"), dir.path(),
                                  i18n::PatternValues{{PatternField::Title, title}}, false};
    };
    // "a" stays where it is; "b" and "c" map to one name.
    const std::vector<i18n::RenameSource> sources = {source("a", "a"), source("b", "same"),
                                                     source("c", "same")};
    auto outcomes = [](RenameFiles& view) {
        std::vector<QString> out;
        auto* model = view.row_model();
        for (int i = 0; i < model->rowCount(); ++i)
            out.push_back(model->data(model->index(i, 0), RenameRowsModel::Outcome).toString());
        return out;
    };
    core::RenameDialogState state;
    state.patterns = {"in/%title%"};
    RenameFiles view(sources, {}, state);
    RenameFiles broken(sources, {}, state);
    broken.setPattern("in/%title");
    ASSERT_TRUE(broken.plan().pattern_error);
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        panel_kit::I18n::follow_language();
        RenameFiles fresh(sources, {}, state);
        EXPECT_EQ(outcomes(view), outcomes(fresh));
        EXPECT_EQ(outcomes(view)[0].toStdString(), i18n::tr("tags-rename-unchanged"));
        fresh.setPattern("in/%title");
        EXPECT_EQ(broken.note(), fresh.note());
    }

    RenameFiles run({loose(dir.path(), "t0"), loose(dir.path(), "t1")}, {}, std::nullopt);
    run.setPattern("%artist%/%title%");
    write(dir.path() / "Band/t0.flac", "theirs 0");
    write(dir.path() / "Band/t1.flac", "theirs 1");
    run.apply();
    ASSERT_TRUE(wait_until([&] { return !run.moving(); }));
    ASSERT_EQ(run.note(), "2 files failed; t0.flac: a file is already there");
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    const std::string told = i18n::tr("tags-rename-move-errors", {{"count", std::int64_t(2)}});
    EXPECT_TRUE(run.note().startsWith(QString::fromStdString(told.substr(0, told.find(';')))))
        << run.note().toStdString();
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

TEST(RenameWindowSize, TheStoredSizeOnlyFromItsThreshold) {
    struct Case {
        std::optional<core::RenameDialogState> saved;
        QSizeF size;
    };
    const std::vector<Case> cases = {
        {std::nullopt, QSizeF(1000, 620)},
        {core::RenameDialogState{390, 700, {}}, QSizeF(1000, 620)},
        {core::RenameDialogState{800, 299, {}}, QSizeF(1000, 620)},
        {core::RenameDialogState{800, 500, {}}, QSizeF(800, 500)},
        {core::RenameDialogState{400, 300, {}}, QSizeF(400, 300)},
    };
    for (const auto& c : cases) EXPECT_EQ(rename_window_size(c.saved), c.size);
}

bool make_song(const fs::path& p, const std::string& title, const std::string& artist) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=330:duration=1:sample_rate=44100", "-metadata", "title=" + title,
         "-metadata", "artist=" + artist, "-metadata", "track=3", p.string()});
}

// The tracks the catalogue lists: a refresh patches a track in as a new
// row and only marks its old row removed, so the projection's ids hold both.
std::vector<services::TrackId> listed_ids(const services::Library& library) {
    std::vector<services::TrackId> out;
    const auto p = library.projection();
    for (library::RowIndex r = 0; p && r < p->row_count(); ++r)
        if (library::is_library_row(*p, r)) out.push_back(p->ids[r]);
    return out;
}

TEST_F(RenameView, TheCatalogueFollowsTheMovedFilesAndTheirLyrics) {
    const fs::path music = dir.path() / "music";
    fs::create_directories(music / "old");
    ASSERT_TRUE(make_song(music / "old/a.flac", "Alpha", "Band"));
    ASSERT_TRUE(make_song(music / "old/b.flac", "Beta", "Band"));
    write(music / "old/a.lrc", "[00:01.00]la");
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{dir.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
    library.catalog_rescan();
    ASSERT_TRUE(wait_until([&] { return library.idle() && listed_ids(library).size() == 2; },
                           std::chrono::seconds(30)));
    std::vector<services::TrackId> ids = listed_ids(library);
    ids.push_back(-77);  // no such track: left out of the window

    auto sources = build_rename_sources(library, ids);
    ASSERT_EQ(sources.size(), 2u);
    for (const auto& s : sources) EXPECT_EQ(s.root, std::optional<fs::path>(music));
    RenameFiles view(std::move(sources), &library, std::nullopt);
    view.setPattern("%artist%/%track% %title%");
    ASSERT_EQ(view.will_move(), 2);
    bool closed = false;
    QObject::connect(&view, &RenameFiles::closeRequested, [&] { closed = true; });
    view.apply();
    ASSERT_TRUE(wait_until([&] { return !view.moving(); }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(read(music / "Band/03 Alpha.lrc"), "[00:01.00]la");
    EXPECT_FALSE(fs::exists(music / "old/a.lrc"));
    // Checked once the refresh of the moved files has ended: each track is
    // listed once, at its new path.
    ASSERT_TRUE(wait_until([&] {
        if (!library.idle()) return false;
        auto paths = library.catalog_track_paths(listed_ids(library));
        if (!paths) return false;
        std::sort(paths->begin(), paths->end());
        return *paths == std::vector<std::string>{(music / "Band/03 Alpha.flac").string(),
                                                  (music / "Band/03 Beta.flac").string()};
    })) << library.notice();
}

}  // namespace
}  // namespace zyv::tags::rename
