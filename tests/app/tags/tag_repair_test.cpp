// The tag repair view: what a finished run leaves in the list and says, the
// scan's batches, and a damaged ID3 tag found in a picked folder and
// rewritten with the audio unchanged (ffprobe and ffmpeg read it back).

#include "app/tags/repair/tag_repair.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fstream>
#include <functional>

#include "app/tags/damaged_mp3.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/support/temp_dir.h"
#include "library/tags/id3v2_repair.h"
#include "library/tags/tag_fixtures.h"
#include "panel_kit/i18n/i18n.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"

namespace zyv::tags::repair {
namespace {

namespace fs = std::filesystem;
using library::tag_testing::run_capture;
using library::testing_support::TempDir;
using services::testing::wait_until;
using Found = std::vector<std::pair<fs::path, std::optional<std::string>>>;

class Repair : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
    }
    TempDir dir;
};

TEST_F(Repair, AFinishedRunDropsWhatItRepairedOnceAndKeepsTheRest) {
    TagRepair view({});
    view.set_scan_total(4);
    view.append_batch(Found{{"/m/a.mp3", std::nullopt},
                            {"/m/b.m4a", "parse: broken atom"},
                            {"/m/c.mp3", std::nullopt},
                            {"/m/d.mp3", std::nullopt}},
                      4);
    EXPECT_EQ(view.marks(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(view.repair_label(), "Repair (3)");
    EXPECT_EQ(view.affected()[1].folder, "/m");

    // a twice, c once, d failed; the unchecked b is still there.
    view.finish_repair({{"/m/a.mp3", "/m/c.mp3", "/m/a.mp3"},
                        1,
                        editor::WriteFailure{"d.mp3", "write: no space"}});
    ASSERT_EQ(view.affected().size(), 2u);
    EXPECT_EQ(view.affected()[0].path, "/m/b.m4a");
    EXPECT_EQ(view.affected()[1].path, "/m/d.mp3");
    EXPECT_EQ(view.marks(), (std::vector<bool>{false, true}));
    EXPECT_EQ(view.result_message(), "Repaired 2, 1 failed");
    EXPECT_EQ(view.error_message(), "d.mp3: couldn't write the tags (no space)");
    EXPECT_FALSE(view.repairing());

    view.finish_repair({{}, 0, std::nullopt});
    EXPECT_EQ(view.result_message(), "Repaired 0 files");
    EXPECT_EQ(view.error_message(), "");
    view.setAllMarks(false);
    EXPECT_EQ(view.repair_label(), "Repair");
    EXPECT_FALSE(view.all_checked());
}

// The result line and the failure under it follow a language switched while
// the window is open: they are worded when read, and the window is told.
TEST_F(Repair, ItsMessagesFollowALanguageSwitchedWhileItIsOpen) {
    struct Case {
        const char* what;
        std::function<void(TagRepair&)> make;
        std::function<std::string()> result;
        std::function<std::string()> error;
    };
    const auto no_space = [] {
        return "d.mp3: " +
               i18n::tr("tags-write-error-write", {{"reason", i18n::tr("reason-system-enospc")}});
    };
    const Case cases[] = {
        {"all repaired",
         [](TagRepair& v) {
             v.finish_repair({{"/m/a.mp3"}, 0, std::nullopt});
         },
         [] {
             return i18n::tr("tags-repair-result", {{"count", std::int64_t(1)}});
         },
         [] { return std::string(); }},
        {"one failed",
         [](TagRepair& v) {
             v.finish_repair({{"/m/a.mp3", "/m/b.mp3"},
                              1,
                              editor::WriteFailure{"d.mp3", "write: No space left on device"}});
         },
         [] {
             return i18n::tr("tags-repair-result-failed",
                             {{"count", std::int64_t(2)}, {"failed", std::int64_t(1)}});
         },
         no_space},
        {"no folder to scan", [](TagRepair& v) { v.scan(); }, [] { return std::string(); },
         [] { return i18n::tr("tags-repair-no-folder"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        i18n::select_locale(std::string("en-CA"));
        panel_kit::I18n::follow_language();
        TagRepair view({});
        c.make(view);
        const std::string english = (view.result_message() + view.error_message()).toStdString();
        int told = 0;
        QObject::connect(&view, &TagRepair::changed, [&] { ++told; });
        for (const char* locale : {"de", "ja"}) {
            i18n::select_locale(std::string(locale));
            panel_kit::I18n::follow_language();
            EXPECT_EQ(view.result_message().toStdString(), c.result()) << locale;
            EXPECT_EQ(view.error_message().toStdString(), c.error()) << locale;
            EXPECT_NE((view.result_message() + view.error_message()).toStdString(), english)
                << locale;
        }
        EXPECT_EQ(told, 2);
    }
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

TEST_F(Repair, AScanTestsItsFilesInBatchesOf256) {
    // Sound files with sound tags: walked and tested, none affected.
    const fs::path seed = dir / "seed.mp3";
    ASSERT_TRUE(library::tag_testing::make_tone(seed, {{"title", "t"}}));
    for (int i = 1; i < 600; ++i) fs::copy_file(seed, dir / ("f" + std::to_string(i) + ".mp3"));
    std::ofstream(dir / "notes.txt") << "not audio";
    TagRepair view({});
    view.set_repair_folder(dir.path());
    std::vector<std::uint64_t> tested;
    QObject::connect(&view, &TagRepair::changed, [&] {
        if (tested.empty() || tested.back() != view.files_tested())
            tested.push_back(view.files_tested());
    });
    view.scan();
    EXPECT_EQ(view.scan_progress(), "Scanning...");
    ASSERT_TRUE(wait_until([&] { return view.scanned(); }));
    EXPECT_EQ(view.files_found(), 600u);
    EXPECT_EQ(tested, (std::vector<std::uint64_t>{0, 256, 512, 600}));
    EXPECT_EQ(view.row_count(), 0);
    EXPECT_EQ(view.empty_text(), "No affected files found.");
    EXPECT_EQ(view.scan_label(), "Rescan");
    EXPECT_EQ(view.status_text(), "Check a file to repair it");
}

TEST_F(Repair, AWholeLibraryScanWithoutFoldersSaysSoAndKeepsTheRows) {
    TagRepair view({});
    view.append_batch(Found{{"/m/a.mp3", std::nullopt}}, 1);
    view.scan();
    EXPECT_EQ(view.error_message(), "No folder to scan; add one to the library or pick one.");
    EXPECT_EQ(view.row_count(), 1);
    EXPECT_FALSE(view.scanning());
}

// A whole-library scan walks the catalogue's folders with the catalogue's
// own compiled exclusions, not a list read again from the settings.
TEST_F(Repair, AWholeLibraryScanSkipsWhatTheCatalogueExcludes) {
    const fs::path music = dir / "music";
    fs::create_directories(music / "skip");
    fs::create_directories(music / "keep");
    ASSERT_TRUE(testing::make_damaged_mp3(music / "skip" / "a.mp3"));
    ASSERT_TRUE(testing::make_damaged_mp3(music / "keep" / "b.mp3"));
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{dir / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }));
    library.catalog_set_library_exclude({"skip"});
    // The stored list changes behind the catalogue's back: its copy stands.
    core::update_settings([](core::Settings& s) { s.library_exclude.clear(); });
    TagRepair view(&library);
    view.scan();
    ASSERT_TRUE(wait_until([&] { return view.scanned(); }));
    ASSERT_EQ(view.row_count(), 1);
    EXPECT_EQ(view.affected()[0].name, "b.mp3");
}

TEST_F(Repair, ADamagedTagInAPickedFolderIsRewrittenWithTheAudioUnchanged) {
    const fs::path song = dir / "stray.mp3";
    ASSERT_TRUE(testing::make_damaged_mp3(song));
    ASSERT_TRUE(library::needs_tag_repair(song));
    const auto audio = library::tag_testing::decode_hash(song);
    ASSERT_TRUE(audio);

    // The run stops when the catalogue is gone, so it needs one (of no folders here).
    services::testing::set_library_settings({}, false, 0);
    services::Library library(services::CatalogueSetup{dir / "db"});
    TagRepair view(&library);
    view.set_repair_folder(dir.path());
    view.scan();
    ASSERT_TRUE(wait_until([&] { return view.scanned(); }));
    ASSERT_EQ(view.row_count(), 1);
    EXPECT_EQ(view.affected()[0].name, "stray.mp3");
    EXPECT_EQ(view.marks(), std::vector<bool>{true});
    EXPECT_TRUE(view.show_hint());
    view.repair();
    EXPECT_EQ(view.status_text(), "Repairing 1/1...");
    ASSERT_TRUE(wait_until([&] { return !view.repairing(); }));
    EXPECT_EQ(view.result_message(), "Repaired 1 file");
    EXPECT_EQ(view.error_message(), "");
    EXPECT_EQ(view.row_count(), 0);
    // The list is empty but the scan stands: the footer still says what to do.
    EXPECT_EQ(view.status_text(), "Check a file to repair it");
    EXPECT_FALSE(library::needs_tag_repair(song));
    EXPECT_EQ(library::tag_testing::decode_hash(song), audio);
    // Outside every music folder, so the catalogue was not asked to re-read
    // it; the watcher's report of the write is still known as the program's own.
    ASSERT_TRUE(wait_until([&] { return library.idle(); }));
    library.catalog_folder_changes({{song}, {}});
    EXPECT_TRUE(library.idle());
    EXPECT_EQ(run_capture({"ffprobe", "-v", "error", "-show_entries", "format_tags=title", "-of",
                           "default=nw=1:nk=1", song.string()}),
              std::optional<std::string>("AB\n"));
}

}  // namespace
}  // namespace zyv::tags::repair
