// A tag editor save notes each of its files with the catalogue before the
// task writes it, so the watcher's report of the write is the program's own;
// a file whose write failed is told to the catalogue by nothing after the
// save, so only that first note can explain it.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/tags/editor/tag_editor_controller.h"
#include "i18n/locales.h"
#include "library/support/temp_dir.h"
#include "library/tags/tag_fixtures.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"

namespace zyv::tags {
namespace {

namespace fs = std::filesystem;
using library::testing_support::TempDir;
using services::testing::wait_until;

TEST(TagEditorEcho, EveryFileIsNotedBeforeTheSaveWritesIt) {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
    TempDir dir;
    const fs::path song = dir / "song.flac";
    ASSERT_TRUE(library::tag_testing::make_tone(song, {{"title", "Old"}}));
    services::testing::set_library_settings({}, false, 0);
    services::Library catalogue(services::CatalogueSetup{dir / "db"});
    auto editor = std::make_unique<editor::TagEditorController>(
        std::vector<editor::FileEntry>{{"Old", song, 0}}, &catalogue);
    editor->start_load();
    ASSERT_TRUE(wait_until([&] { return editor->loaded(); }));

    fs::remove(song);  // the write fails, and the catalogue hears nothing of it after
    editor->setFieldText(0, "New");
    editor->save();
    ASSERT_TRUE(wait_until([&] { return !editor->saving(); }));
    ASSERT_TRUE(wait_until([&] { return catalogue.idle(); }));
    catalogue.catalog_folder_changes({{song}, {}});
    EXPECT_TRUE(catalogue.idle()) << "the watcher's report started a sync of its own";
}

}  // namespace
}  // namespace zyv::tags
