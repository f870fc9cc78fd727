// The ML Models page without QML: the kind picker, the catalogue row of a
// weights file one byte short or whole, deleting a file already gone, Use
// while the built-in sketch is in force, the check of a custom checkpoint
// (its id, its failures, a file changed after its check) and clearing a
// custom model in force, the download's percentage, and the status line.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QVariantList>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "acoustic/models.h"
#include "acoustic/oracle_support.h"
#include "acoustic/weights_server.h"
#include "app/settings_window/ml_models_page.h"
#include "app/settings_window/settings_window.h"
#include "core/store/settings_store.h"
#include "i18n/format.h"
#include "i18n/locales.h"
#include "i18n/time_texts.h"
#include "services/acoustic/acoustic_model.h"
#include "services/acoustic/model_download.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::settings_window {
namespace {

namespace fs = std::filesystem;
using services::testing::wait_until;

// The catalogue entry is looked up anew on each call and dereferenced unchecked, so the id has to
// be in the catalogue. Tests change the entry's address and digest through set_download.
const acoustic::CatalogModel& panns() {
    return *acoustic::find_model(acoustic::kPannsModelId);
}

// The settings, the model in force, the catalogue entry, the running download and the weights file
// all outlive a single test. SetUp brings them to a known state before the window is built, and
// TearDown stops the download, removes the file and restores the entry.
class MlModelsPage : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        i18n::select_locale(std::string("en-CA"));
        // The downloadable model is the stored choice while the sketch is the one in force, and no
        // custom checkpoint is recorded. Tests rely on these two settings being separate.
        core::update_settings([](core::Settings& s) {
            s.ai_enabled = true;
            s.acoustic_model = std::string(acoustic::kTimbreModelId);
            s.acoustic_ml_model = std::string(acoustic::kPannsModelId);
            s.acoustic_local_model.reset();
        });
        // The service holds its own active model apart from the stored settings, so both are set
        // to the sketch.
        services::set_active_acoustic_model(acoustic::kTimbreModelId);
        fs::create_directories(acoustic::models_dir());
        (void)acoustic::delete_model_file(panns());
        // Whatever this build was made with, the page is first seen as a
        // build that names the weights' address.
        build_weights = *panns().weights;
        // The build's own values were copied just above, before this call overwrites them. Names
        // under .invalid are reserved and do not resolve, so a download started from here cannot
        // fetch a file. The digest stays the build's.
        acoustic::testing::set_download(acoustic::kPannsModelId,
                                        "https://weights.invalid/panns-cnn10.safetensors",
                                        build_weights.sha256);
        w.emplace(panel_api::PanelContext{}, WindowSeams{});
        w->selectPage(int(SettingsPage::MlModels));
    }
    void TearDown() override {
        // The order matters: the window goes first, then the download is cancelled and waited for.
        // Deleting the file before the download has ended could let it write the file again for
        // the next test.
        w.reset();
        services::cancel_model_download();
        EXPECT_TRUE(wait_until([] { return !services::active_model_download(); }));
        (void)acoustic::delete_model_file(panns());
        acoustic::testing::set_download(acoustic::kPannsModelId, build_weights.url,
                                        build_weights.sha256);
    }

    // Returns the key by value, so it stays usable after a rebuild; a tail that matches no row
    // gives a null string.
    QString key_of(const QString& tail) const {
        for (const auto& it : w->shown().items())
            if (it.key.endsWith(tail)) return it.key;
        return {};
    }
    // Unlike key_of this hands out a pointer into the window's rows, so it is meant to be used at
    // once. Null means the row is not shown, which many tests check directly.
    const panel_api::SettingRow* row(const QString& tail) const {
        for (const auto& it : w->shown().items())
            if (it.key.endsWith(tail)) return &it.row;
        return nullptr;
    }
    // The row's buttons as "id" or "id (off)", in order.
    std::vector<std::string> buttons(const QString& tail) const {
        std::vector<std::string> out;
        for (const QVariant& b : w->shown().extra(key_of(tail)).value("buttons").toList()) {
            const QVariantMap m = b.toMap();
            // A button without an "enabled" entry reads as off, because an absent value converts
            // to false.
            out.push_back(m.value("id").toString().toStdString() +
                          (m.value("enabled").toBool() ? "" : " (off)"));
        }
        return out;
    }
    // A sparse weights file of `size` bytes where the catalogue expects it.
    static void weights_of_size(std::uint64_t size) {
        const fs::path path = *acoustic::model_file_path(panns());
        // The stream is a temporary, closed at the end of this statement, so the byte is on disk
        // before the resize. Growing the file fills it with zero bytes, and a size of 0 cuts the
        // byte off again. The content is no real checkpoint; tests using this depend on the size
        // alone.
        std::ofstream(path, std::ios::binary | std::ios::trunc).put('x');
        fs::resize_file(path, size);
    }
    // Choices are numbered from 0 in the order of model_kind_tabs, so "1" is Custom.
    void pick_custom() { w->press(key_of("|model-kind"), QStringLiteral("1")); }
    // The check ends some time after the call returns, so this waits for the flag to clear. A
    // failed assertion here leaves this helper but does not stop the calling test.
    void check(const fs::path& path) {
        check_custom_file(*w, path);
        ASSERT_TRUE(wait_until([&] { return !w->record().custom_checking; }));
    }

    playback::testing::TempDir dir;
    std::optional<SettingsWindow> w;
    acoustic::ModelWeights build_weights;
};

// This test runs without the fixture, so it selects the locale itself.
TEST(ModelDownloadPercent, FractionIsCappedAndZeroWithoutATotal) {
    i18n::select_locale(std::string("en-CA"));
    struct Case {
        std::uint64_t done, total;
        double percent;
    };
    // A total of 0 gives 0 whatever has arrived, which avoids dividing by it. 3 of 2 is held at
    // 100. The rest is rounded to a whole percent: 2/3 is 66.7 and shows 67, 1/200 is exactly 0.5
    // and shows 1, 1/201 is just under and shows 0.
    for (const Case& c : {Case{0, 0, 0}, Case{7, 0, 0}, Case{1, 2, 50}, Case{3, 2, 100},
                          Case{2, 3, 67}, Case{1, 200, 1}, Case{1, 201, 0}})
        EXPECT_EQ(download_percent(c.done, c.total), i18n::format_percent(c.percent))
            << c.done << "/" << c.total;
}

TEST_F(MlModelsPage, OnlyTheDownloadableModelHasARowAndItsButtonsFollowTheFile) {
    EXPECT_EQ(model_kind_tabs(), (std::vector<std::string>{"Recommended", "Custom"}));
    ASSERT_TRUE(row("|model-panns-cnn10"));
    EXPECT_FALSE(row("|model-dsp-timbre-1"));
    const std::string source = "model-source-panns-cnn10";
    // With no file on disk the model can be downloaded but not used.
    EXPECT_EQ(buttons("|model-panns-cnn10"),
              (std::vector<std::string>{source, "download", "use (off)"}));
    EXPECT_TRUE(row("|model-panns-cnn10")->description->ends_with(", 25.2 MB to download"))
        << *row("|model-panns-cnn10")->description;

    // One byte short is not the file.
    weights_of_size(panns().weights->size - 1);
    // The file changed behind the window's back, so the rows have to be rebuilt before they show
    // it.
    w->rebuild();
    EXPECT_EQ(buttons("|model-panns-cnn10"),
              (std::vector<std::string>{source, "download", "use (off)"}));
    // A file is on disk whatever its size, an empty one too.
    for (const std::uint64_t size : {std::uint64_t(0), std::uint64_t(512)}) {
        weights_of_size(size);
        w->rebuild();
        const std::string want = ", " + i18n::format_bytes(size) + " on disk";
        EXPECT_TRUE(row("|model-panns-cnn10")->description->ends_with(want))
            << *row("|model-panns-cnn10")->description;
    }

    // The exact size is enough for the row to offer delete and use. This file is nearly all zeros,
    // so the row does not compare its content with the digest.
    weights_of_size(panns().weights->size);
    w->rebuild();
    EXPECT_EQ(buttons("|model-panns-cnn10"), (std::vector<std::string>{source, "delete", "use"}));
    EXPECT_TRUE(row("|model-panns-cnn10")->description->ends_with(", 25.2 MB on disk"));

    // Use while the sketch is in force stores the choice only.
    core::update_settings([](core::Settings& s) { s.acoustic_ml_model = "other"; });
    // The stored choice was moved to another id just above, because SetUp had already stored this
    // one and the press would otherwise show no change.
    w->press(key_of("|model-panns-cnn10"), QStringLiteral("use"));
    EXPECT_EQ(core::load_settings().acoustic_ml_model, acoustic::kPannsModelId);
    // The sketch keeps running after Use, so the row does not carry the "after" text that marks a
    // model in force.
    EXPECT_EQ(services::active_acoustic_model().id(), acoustic::kTimbreModelId);
    EXPECT_FALSE(w->shown().extra(key_of("|model-panns-cnn10")).contains("after"));

    w->press(key_of("|model-panns-cnn10"), QStringLiteral("delete"));
    EXPECT_FALSE(fs::exists(*acoustic::model_file_path(panns())));
    // Already gone: still fine, and the row offers the download again.
    delete_model(*w, panns());
    EXPECT_EQ(buttons("|model-panns-cnn10"),
              (std::vector<std::string>{source, "download", "use (off)"}));
}

// A build made without the weights' address says so on the row and starts
// nothing; one given an address downloads the file from it.
TEST_F(MlModelsPage, TheDownloadIsOfferedOnlyWhenTheBuildNamesAnAddress) {
    const std::string source = "model-source-panns-cnn10";
    // The served file has the size the catalogue states, since the installed check at the end has
    // to accept it.
    acoustic::testing::WeightsServer server(dir.path, panns().weights->size);
    struct Case {
        std::string address;
        std::vector<std::string> buttons;
        std::string tail;
    };
    // The empty address comes first on purpose: the second case leaves the weights installed, and
    // its row would no longer offer a download.
    const std::vector<Case> cases = {
        {"", {source, "download (off)", "use (off)"}, ". Not offered for download in this build."},
        {server.url("/good"), {source, "download", "use (off)"}, ", 25.2 MB to download"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The entry gets the digest of the served file, as the build's digest belongs to the real
        // weights and the download would not match it.
        acoustic::testing::set_download(acoustic::kPannsModelId, c.address,
                                        server.digest(server.file()));
        w->rebuild();
        EXPECT_EQ(buttons("|model-panns-cnn10"), c.buttons);
        ASSERT_TRUE(row("|model-panns-cnn10"));
        EXPECT_TRUE(row("|model-panns-cnn10")->description->ends_with(c.tail))
            << *row("|model-panns-cnn10")->description;

        // In the first case this presses a button that is off, which must start nothing.
        w->press(key_of("|model-panns-cnn10"), QStringLiteral("download"));
        // Taken right after the press, while a started download is still the active one. The value
        // is kept because the last check of the loop needs to know whether there was one.
        const auto started = services::active_model_download();
        EXPECT_EQ(started != nullptr, !c.address.empty());
        if (started) {
            EXPECT_EQ(started->model_id(), acoustic::kPannsModelId);
            ASSERT_TRUE(wait_until([] { return !services::active_model_download(); }));
        }
        // Holds for both cases: a refused press leaves no failure behind, and a finished download
        // has none.
        EXPECT_EQ(services::last_model_download_failure(), std::nullopt);
        EXPECT_EQ(acoustic::model_installed(panns()), started != nullptr);
    }
    w->rebuild();
    EXPECT_EQ(buttons("|model-panns-cnn10"), (std::vector<std::string>{source, "delete", "use"}));
}

TEST_F(MlModelsPage, TheKindPickerSwapsTheRowsAndASearchShowsBoth) {
    EXPECT_FALSE(row("|settings-mlmodels-weights-file"));
    pick_custom();
    EXPECT_FALSE(row("|model-panns-cnn10"));
    ASSERT_TRUE(row("|settings-mlmodels-weights-file"));
    // Before a checkpoint has been accepted there is nothing to clear, so that button is missing,
    // while use is present but off.
    EXPECT_EQ(buttons("|settings-mlmodels-weights-file"),
              (std::vector<std::string>{"choose", "use (off)"}));
    w->toggle_scope();
    // Custom is still the picked kind here, yet the search brings back the recommended row as
    // well. The picker itself drops out, as it has no part in choosing what a search shows.
    w->set_search_text("model");
    EXPECT_TRUE(row("|model-panns-cnn10"));
    EXPECT_TRUE(row("|settings-mlmodels-weights-file"));
    EXPECT_FALSE(row("|model-kind"));
}

// A catalogue row is titled by its model: the texts of the Recommended tab
// do not find it.
TEST_F(MlModelsPage, ASearchFindsACatalogueRowByItsNameAndWords) {
    w->toggle_scope();
    struct Case {
        const char* search;
        bool shown;
    };
    // The first two are words of the model's own row; the last two belong to the Recommended tab
    // and must not lead to it.
    for (const Case& c : std::vector<Case>{{"panns", true},
                                           {"embeddings", true},
                                           {"recommended", false},
                                           {"suggests for this job", false}}) {
        w->set_search_text(c.search);
        EXPECT_EQ(row("|model-panns-cnn10") != nullptr, c.shown) << c.search;
    }
}

TEST_F(MlModelsPage, ACustomCheckpointIsNamedByItsContent) {
    const fs::path a = acoustic::testing::oracle_weights(dir, "a");
    const fs::path b = dir / "b.safetensors";
    // The same bytes under a second name show that the id does not depend on the path.
    fs::copy_file(a, b);
    const auto first = verify_custom_weights(a);
    const auto second = verify_custom_weights(b);
    ASSERT_TRUE(first) << first.error().message;
    ASSERT_TRUE(second);
    EXPECT_EQ(first->id, second->id);
    // The id is "local-" and the first 16 hex digits of the file's SHA-256, so 6 + 16 gives the 22
    // characters checked below. The search for a character that is not a hex digit starts at
    // position 6 to step over the prefix.
    EXPECT_EQ(first->id, "local-" + acoustic::file_sha256(a)->substr(0, 16));
    EXPECT_EQ(first->bytes, fs::file_size(a));
    // Another checkpoint: another id, so its vectors are kept apart.
    const auto other =
        verify_custom_weights(acoustic::testing::oracle_weights(dir, "other", {"--fc-bias", "0.5"}));
    ASSERT_TRUE(other) << other.error().message;
    EXPECT_NE(other->id, first->id);
    EXPECT_EQ(other->id.size(), 22u);
    EXPECT_EQ(other->id.find_first_not_of("0123456789abcdef", 6), std::string::npos);

    struct Failure {
        fs::path path;
        std::string starts;
    };
    std::ofstream(dir / "text.safetensors") << "not a weights file at all";
    // A message begins with the path of the file at fault. For the missing file the system's
    // reason is checked too; for the text file the wording after the path is left open.
    for (const Failure& f :
         {Failure{dir / "missing.safetensors",
                  (dir / "missing.safetensors").string() + ": No such file or directory"},
          Failure{dir / "text.safetensors", (dir / "text.safetensors").string()}}) {
        const auto got = verify_custom_weights(f.path);
        ASSERT_FALSE(got) << f.path;
        EXPECT_TRUE(got.error().message.starts_with(f.starts)) << got.error().message;
    }
}

TEST_F(MlModelsPage, ACheckedFileBecomesTheChoiceAndAFailureStaysOnTheCustomSide) {
    pick_custom();
    std::ofstream(dir / "text.safetensors") << "not a weights file at all";
    // A failed check leaves its message in the record and shows it as the label of a status row.
    // The settings stay untouched, so a bad file cannot become the stored checkpoint.
    check(dir / "text.safetensors");
    ASSERT_TRUE(w->record().custom_error);
    ASSERT_TRUE(row("|model-status"));
    EXPECT_EQ(row("|model-status")->label, *w->record().custom_error);
    EXPECT_FALSE(core::load_settings().acoustic_local_model);

    const fs::path weights = acoustic::testing::oracle_weights(dir, "mine");
    // A good check clears the earlier error and its row, stores the path with the id, and makes
    // that id the chosen model, all without a press of Use.
    check(weights);
    EXPECT_FALSE(w->record().custom_error);
    const auto stored = core::load_settings().acoustic_local_model;
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->path, weights);
    EXPECT_EQ(core::load_settings().acoustic_ml_model, stored->id);
    EXPECT_FALSE(row("|model-status"));
    EXPECT_EQ(buttons("|settings-mlmodels-weights-file"),
              (std::vector<std::string>{"clear", "choose", "use"}));

    // A file changed after its check is checked again before it is used.
    std::ofstream(weights, std::ios::binary | std::ios::app).put('\0');
    // The appended byte changes the size, and moving the time on by 5 seconds makes the change
    // visible even where file times are coarse.
    fs::last_write_time(weights, fs::last_write_time(weights) + std::chrono::seconds(5));
    w->press(key_of("|settings-mlmodels-weights-file"), QStringLiteral("use"));
    // The press returns while the new check is still running, and until it ends all three buttons
    // stay visible but off.
    EXPECT_TRUE(w->record().custom_checking);
    EXPECT_EQ(buttons("|settings-mlmodels-weights-file"),
              (std::vector<std::string>{"clear (off)", "choose (off)", "use (off)"}));
    // Waiting here lets the check finish before the fixture takes away the window and the folder
    // holding the file.
    ASSERT_TRUE(wait_until([&] { return !w->record().custom_checking; }));
}

TEST_F(MlModelsPage, ClearingTheCustomModelInForcePutsTheSketchBack) {
    pick_custom();
    check(acoustic::testing::oracle_weights(dir, "mine"));
    const auto stored = core::load_settings().acoustic_local_model;
    ASSERT_TRUE(stored);
    // The model is put in force through the service rather than with the Use button. The assertion
    // after it makes sure it took effect, since otherwise the sketch would be active anyway and
    // the final check would prove nothing.
    services::set_active_acoustic_model(stored->id);
    ASSERT_EQ(services::active_acoustic_model().id(), stored->id);
    // The window had no part in that change, so it is rebuilt before the row can show "Active".
    w->rebuild();
    EXPECT_EQ(w->shown().extra(key_of("|settings-mlmodels-weights-file")).value("after"),
              QStringLiteral("Active"));
    // Clear does two things at once: it forgets the stored checkpoint and, as that model is in
    // force, makes the sketch active again. The row then returns to the buttons it had before a
    // file was chosen.
    w->press(key_of("|settings-mlmodels-weights-file"), QStringLiteral("clear"));
    EXPECT_EQ(services::active_acoustic_model().id(), acoustic::kTimbreModelId);
    EXPECT_FALSE(core::load_settings().acoustic_local_model);
    EXPECT_EQ(buttons("|settings-mlmodels-weights-file"),
              (std::vector<std::string>{"choose", "use (off)"}));
}

}  // namespace
}  // namespace zyv::settings_window
