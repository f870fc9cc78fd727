// The AutoEq window without its view: the index from the cache or from one
// download (written whole to the cache), the search and its list texts, Apply
// and Save with their busy marks and badges, and Import's messages.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>

#include "app/autoeq_window/autoeq_window.h"
#include "app/eq_presets/eq_presets.h"
#include "core/settings/paths.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "library_rig.h"
#include "panel_api_support.h"
#include "services/player/eq_control.h"

namespace zyv::autoeq_window {
namespace {

namespace fs = std::filesystem;
using panel_api::testing::wait_for;

// Builds an index of `count` numbered entries after two fixed ones; the heading and the prose line
// are no entries. Acme X1 has an escaped space in its path and a source, while Bare has no "by"
// part and so an empty source.
std::string index_text(int count) {
    std::string out = "# Headphones\n\nSome prose.\n";
    out += "- [Acme X1](./lab/over-ear/Acme%20X1) by lab\n";
    out += "- [Bare](./x/Bare)\n";
    for (int i = 0; i < count; ++i)
        out += "- [Model " + std::to_string(i) + "](./m/Model%20" + std::to_string(i) + ") by m\n";
    return out;
}

// Binary mode keeps the bytes as they are on disk, so the cache can be compared with the served
// index exactly.
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The row must exist, since at() does not allow an index out of range; a key the row lacks reads
// as an empty string.
QString field(const QVariantList& rows, int row, const char* name) {
    return rows.at(row).toMap().value(name).toString();
}

class AutoEqWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        panel_api::testing::gui_app();
        std::error_code ec;
        fs::remove(core::data_dir() / "autoeq_index.txt", ec);
        // Only the private home's presets: never a folder this test did not make.
        if (core::eq_presets_dir().string().starts_with(core::testing::temp_home().string()))
            fs::remove_all(core::eq_presets_dir(), ec);
        services::flatten_eq();
        services::set_eq_enabled(false);
    }
    AutoEqSource source() {
        AutoEqSource s;
        // The lambda reads index_failure and index through the fixture at the time of the call, so
        // a test can change the outcome between two windows.
        s.fetch_index = [this]() -> base::Result<std::string> {
            ++index_calls;
            if (index_failure) return base::fail(*index_failure);
            return index;
        };
        s.fetch_profile = [this](std::string path,
                                 std::string name) -> base::Result<net::AutoEqProfile> {
            ++profile_calls;
            // Of the index's entries only Bare has a path under x/, which makes it the one whose
            // profile fails. The leading "./" of the index link is already gone here.
            if (path.starts_with("x/")) return base::fail(std::string("service returned 404"));
            return net::parse_autoeq_profile(
                name, "Preamp: -6.2 dB\nFilter 1: ON PK Fc 1000 Hz Gain -3.5 dB\n");
        };
        return s;
    }
    // 150 numbered entries and the two fixed ones make 152, more than the 100 rows an empty query
    // lists.
    std::string index = index_text(150);
    std::optional<std::string> index_failure;
    // Atomic, so that the counts stay well defined if a fetch runs on another thread than the
    // test.
    std::atomic<int> index_calls{0};
    std::atomic<int> profile_calls{0};
};

TEST_F(AutoEqWindowTest, ADownloadIsCachedWholeAndAUsableCacheIsNotFetchedAgain) {
    {
        AutoEqWindow w(source());
        EXPECT_TRUE(w.loading());
        EXPECT_EQ(w.empty_text(), "Loading AutoEq database...");
        ASSERT_TRUE(wait_for([&] { return !w.loading(); }));
        EXPECT_EQ(w.rows().size(), 100) << "an empty query lists the first 100";
        EXPECT_EQ(field(w.rows(), 0, "name"), "Acme X1");
        EXPECT_EQ(read(core::data_dir() / "autoeq_index.txt"), index);
        EXPECT_FALSE(fs::exists(core::data_dir() / "autoeq_index.txt.tmp"));
    }
    // The first window is gone by now and has left its cache file. This one has its rows straight
    // after construction, without a wait, and the call count stays at 1.
    AutoEqWindow again(source());
    EXPECT_FALSE(again.loading());
    EXPECT_EQ(again.rows().size(), 100);
    EXPECT_EQ(index_calls.load(), 1);
}

TEST_F(AutoEqWindowTest, AFailedDownloadIsShownAndTriedAgainByTheNextWindow) {
    // The file exists but holds no entry, so it does not count as a usable cache and the window
    // downloads. The temporary stream closes at the end of the statement, so the text is on disk
    // before the window looks for it.
    std::ofstream(core::data_dir() / "autoeq_index.txt") << "# nothing but a heading\n";
    index_failure = "no connection";
    {
        AutoEqWindow w(source());
        ASSERT_TRUE(wait_for([&] { return !w.loading(); }));
        EXPECT_EQ(w.error_text(), "AutoEq error: no connection");
        EXPECT_EQ(w.empty_text(), "Search headphone or IEM (e.g. HD 600, AirPods, Zero)...");
    }
    index_failure.reset();
    AutoEqWindow again(source());
    ASSERT_TRUE(wait_for([&] { return !again.loading(); }));
    // One failed call from the first window and one good call from the second: the failure is not
    // remembered between windows.
    EXPECT_EQ(index_calls.load(), 2);
    EXPECT_TRUE(again.error_text().isEmpty());
}

TEST_F(AutoEqWindowTest, SearchTexts) {
    std::ofstream(core::data_dir() / "autoeq_index.txt") << index;
    AutoEqWindow w(source());
    // The spaces around the query are dropped, and lower case finds "Model".
    w.search("  model 14 ");
    EXPECT_EQ(w.query(), "model 14");
    // Model 14, 114 and 140 to 149; the whole query first, then by name.
    ASSERT_EQ(w.rows().size(), 12);
    EXPECT_EQ(field(w.rows(), 0, "name"), "Model 14");
    EXPECT_EQ(field(w.rows(), 1, "name"), "Model 140");
    EXPECT_EQ(field(w.rows(), 0, "source"), "m");
    w.search("nothing like it");
    EXPECT_TRUE(w.rows().isEmpty());
    EXPECT_EQ(w.empty_text(), "No headphone profiles match \"nothing like it\"");
    w.search("");
    EXPECT_EQ(w.rows().size(), 100);
    EXPECT_TRUE(w.empty_text().isEmpty());
}

TEST_F(AutoEqWindowTest, ApplyAndSave) {
    std::ofstream(core::data_dir() / "autoeq_index.txt") << index;
    AutoEqWindow w(source());
    w.search("acme");
    w.apply(0);
    EXPECT_EQ(field(w.rows(), 0, "apply"), "busy");
    ASSERT_TRUE(wait_for([&] { return field(w.rows(), 0, "apply") == "done"; }));
    EXPECT_EQ(w.info_text(), "Applied: Acme X1 (lab), preamp -6.2 dB");
    EXPECT_TRUE(services::eq_enabled());
    // Bands count from 0: index 5 is the 1000 Hz band, which the saved preset below lists as
    // Filter 6.
    EXPECT_EQ(services::eq_band_gain(5), -3.5f);
    // The applied mark stays with the entry through later searches.
    w.search("");
    EXPECT_EQ(field(w.rows(), 0, "apply"), "done");
    EXPECT_EQ(field(w.rows(), 1, "apply"), "button");

    // Apply left band 5 at -3.5 dB. Flattening it first means that a save which also applied the
    // profile would show up as a gain other than 0.
    services::flatten_eq();
    w.save(0);
    EXPECT_EQ(field(w.rows(), 0, "save"), "busy");
    ASSERT_TRUE(wait_for([&] { return field(w.rows(), 0, "save") == "done"; }));
    EXPECT_EQ(w.info_text(), "Saved as \"Acme X1 (lab)\"");
    EXPECT_EQ(services::eq_band_gain(5), 0.0f) << "saving leaves the equaliser alone";
    // The preset is written out band by band, not copied from the download: the profile's only
    // filter, number 1 at 1000 Hz, comes back as Filter 6, and Filter 1 is the 32 Hz band.
    const std::string text = read(core::eq_presets_dir() / "Acme X1 (lab).txt");
    EXPECT_TRUE(text.starts_with("# Acme X1 (lab)\nPreamp: -6.2 dB\nFilter 1: ON PK Fc 32.0 Hz"))
        << text;
    EXPECT_NE(text.find("Filter 6: ON PK Fc 1000.0 Hz Gain -3.50 dB Q 1.41\n"), std::string::npos);
    // Deleting the preset elsewhere takes the badge away at once.
    eq_presets::delete_eq_preset("Acme X1 (lab)");
    EXPECT_EQ(field(w.rows(), 0, "save"), "button");

    // An entry without a source saves under a name ending in "()".
    w.search("bare");
    EXPECT_EQ(AutoEqWindow::preset_name({"Bare", "x/Bare", ""}), "Bare ()");
    // A failed fetch clears the busy mark and says why.
    w.apply(0);
    // Waits for the end of "busy" and not for "done", which a failed fetch does not reach.
    ASSERT_TRUE(wait_for([&] { return field(w.rows(), 0, "apply") != "busy"; }));
    EXPECT_EQ(w.error_text(), "AutoEq error: service returned 404");
    // Acme X1's Apply, its Save and Bare's Apply: Save fetches the profile again even though Apply
    // had just fetched it.
    EXPECT_EQ(profile_calls.load(), 3);
}

TEST_F(AutoEqWindowTest, PreampTexts) {
    // The sign is written for zero too, and the text is rounded to one decimal. 2.45f is stored
    // slightly above 2.45 and gives +2.5; -0.04 rounds to zero and must not read "-0.0".
    const struct {
        float db;
        const char* text;
    } cases[] = {{-6.2f, "-6.2"}, {1, "+1.0"},     {0, "+0.0"},
                 {-14, "-14.0"},  {2.45f, "+2.5"}, {-0.04f, "+0.0"}};
    for (const auto& c : cases) EXPECT_EQ(AutoEqWindow::preamp_text(c.db), c.text) << c.db;
}

TEST_F(AutoEqWindowTest, ImportMessages) {
    std::ofstream(core::data_dir() / "autoeq_index.txt") << index;
    AutoEqWindow w(source());
    const fs::path dir = core::data_dir() / "imports";
    fs::create_directories(dir);
    std::ofstream(dir / "comments.txt") << "# only a comment\n";
    w.importPath(QString::fromStdString((dir / "comments.txt").string()));
    EXPECT_EQ(w.error_text(),
              "Could not read the profile: no valid filter settings found in profile");

    w.importPath(QString::fromStdString((dir / "missing.txt").string()));
    EXPECT_EQ(w.error_text(), "Could not open the file: No such file or directory");

    // A bare line of frequency and gain is a valid profile. Its single point at 1000 Hz also sets
    // band 0, the 32 Hz one, to 3 dB.
    std::ofstream(dir / "Studio.txt") << "1000 3\n";
    w.importPath(QString::fromStdString((dir / "Studio.txt").string()));
    // A successful import clears the error left by the missing file.
    EXPECT_TRUE(w.error_text().isEmpty());
    EXPECT_EQ(w.info_text(), "Imported: Studio");
    EXPECT_EQ(services::eq_band_gain(0), 3.0f);
    EXPECT_TRUE(services::eq_enabled());

    // A preamp without any filter is enough for an import, unlike a file of comments. The text
    // names the preamp only when the file has one, as the Studio import above shows.
    std::ofstream(dir / "Flat Out.txt") << "Preamp: -2 dB\n";
    w.importPath(QString::fromStdString((dir / "Flat Out.txt").string()));
    EXPECT_EQ(w.info_text(), "Imported: Flat Out, preamp -2.0 dB");
}

// The error and information lines are worded when read: a language switched
// while the window is open reaches them, reasons included.
TEST_F(AutoEqWindowTest, TheLinesFollowALanguageSwitchedWhileOpen) {
    index_failure = "no connection";
    AutoEqWindow offline(source());
    ASSERT_TRUE(wait_for([&] { return !offline.loading(); }));
    // The order matters: the offline window has to fail before the cache is written, or it would
    // load the file and have no error to show. The second window then starts from that cache.
    index_failure.reset();
    std::ofstream(core::data_dir() / "autoeq_index.txt") << index;
    AutoEqWindow w(source());
    const fs::path dir = core::data_dir() / "imports";
    fs::create_directories(dir);
    std::ofstream(dir / "Flat Out.txt") << "Preamp: -2 dB\n";
    const auto import = [&](const char* name) {
        w.importPath(QString::fromStdString((dir / name).string()));
    };
    // Each case's act runs once and its line is read three times, so the German text can only come
    // from wording the same message anew.
    const struct {
        std::function<void()> act;
        std::function<QString()> line;
        const char* english;
        const char* german;
    } cases[] = {
        {[] {}, [&] { return offline.error_text(); }, "AutoEq error: no connection",
         "AutoEq-Fehler: keine Verbindung"},
        {[&] { import("missing.txt"); }, [&] { return w.error_text(); },
         "Could not open the file: No such file or directory",
         "Die Datei konnte nicht geöffnet werden: Datei oder Ordner nicht gefunden"},
        {[&] { import("Flat Out.txt"); }, [&] { return w.info_text(); },
         "Imported: Flat Out, preamp -2.0 dB", "Importiert: Flat Out, Vorverstärkung -2.0 dB"},
        {[&] {
             // The ASSERT leaves only this lambda, and the text comparisons in the loop still run
             // after it.
             w.search("acme");
             w.apply(0);
             ASSERT_TRUE(wait_for([&] { return field(w.rows(), 0, "apply") == "done"; }));
         },
         [&] { return w.info_text(); }, "Applied: Acme X1 (lab), preamp -6.2 dB",
         "Angewendet: Acme X1 (lab), Vorverstärkung -6.2 dB"},
        {[&] {
             // Relies on the case before it, whose search put Acme X1 in row 0.
             w.save(0);
             ASSERT_TRUE(wait_for([&] { return field(w.rows(), 0, "save") == "done"; }));
         },
         [&] { return w.info_text(); }, "Saved as \"Acme X1 (lab)\"",
         "Gespeichert als „Acme X1 (lab)“"},
    };
    for (const auto& c : cases) {
        i18n::select_locale(std::string("en-CA"));
        c.act();
        EXPECT_EQ(c.line().toStdString(), c.english);
        i18n::select_locale(std::string("de"));
        EXPECT_EQ(c.line().toStdString(), c.german);
        // Going back checks that the German reading was not kept, and leaves English selected for
        // the next test.
        i18n::select_locale(std::string("en-CA"));
        EXPECT_EQ(c.line().toStdString(), c.english);
    }
}

}  // namespace
}  // namespace zyv::autoeq_window
