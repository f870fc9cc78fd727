// Playlist files through the playlists panel as the program builds it: its
// import and export ask the platform's file chooser (here Qt's own dialog on
// the offscreen platform, answered by hand), and another program's playlist
// parser writes the files imported and reads the files exported.
#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

#include <fstream>
#include <nlohmann/json.hpp>

#include "dock/kinds/panel_kinds.h"
#include "library/support/playlist_peer.h"
#include "panel_api/library_rig.h"
#include "panel_api/menu/menu.h"
#include "panel_api/windows/file_dialogs.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/library/library_kinds.h"
#include "panels/panels.h"
#include "panels/playlists/playlists_panel.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using panel_api::testing::wait_for;
using zyv::library::testing_support::run_playlist_peer;

class PlaylistFileDialogs : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        music_ = db_path().parent_path() / "Music & Co";
        fs::create_directories(music_ / "Café #2");
        const struct {
            const char* file;
            const char* title;
            const char* artist;
        } tracks[] = {{"01 Intro.flac", "Intro", "Ann"},
                      {"Café #2/02 Été & Hiver.mp3", "Été & Hiver", "Bob"},
                      {"03 #1 Hit.ogg", "#1 Hit", "Cid"}};
        for (const auto& t : tracks) {
            const fs::path path = music_ / t.file;
            std::ofstream(path) << "x";
            paths_.push_back(path.string());
            ids_.push_back(add({.path = path.string(),
                                .title = t.title,
                                .artist = t.artist,
                                .album_artist = t.artist,
                                .album = "Road",
                                .duration_ms = 61000}));
        }
        open_catalogue();
        context_.library = catalogue.get();

        // The dialogs open over a window of the installed engine.
        engine_ = test::make_kit_engine();
        install_panels(*engine_);
        panel_api::install_panel_windows(*engine_);
        window_ = test::create_qml(*engine_, "import QtQuick\nWindow { width: 800; height: 600 }");
        ASSERT_TRUE(window_);
        auto* w = qobject_cast<QQuickWindow*>(window_.get());
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        panel_ = new_playlists_panel(context_, {}, 0);
        playlists_ = static_cast<playlists::PlaylistsPanel*>(panel_.get());
    }

    void TearDown() override {
        // Dialogs still open end with the test.
        for (auto* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
            QMetaObject::invokeMethod(d, "reject");
        LibraryRig::TearDown();
    }

    /// The chooser the panel opened, once it shows (answered ones stay hidden
    /// until the event loop deletes them).
    QObject* chooser() {
        QObject* found = nullptr;
        wait_for([&] {
            for (auto* d : QCoreApplication::instance()->findChildren<QObject*>("file-chooser"))
                if (d->property("visible").toBool()) found = d;
            return found != nullptr;
        });
        return found;
    }

    /// Whether `dialog` went; the deletion it asked for runs first, which
    /// the event loop of a test does not do on its own.
    static bool gone(const QPointer<QObject>& dialog) {
        return wait_for([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return dialog.isNull();
        });
    }

    /// Qt's own dialog inside the window, as the user works it.
    QObject* own_dialog() {
        for (QObject* o : window_->findChildren<QObject*>())
            if (o->inherits("QQuickFileDialogImpl") && o->property("visible").toBool()) return o;
        return nullptr;
    }
    /// Picks `path` in the dialog and presses its accept button.
    void choose(QObject* dialog, const fs::path& path) {
        QObject* own = own_dialog();
        ASSERT_TRUE(own);
        own->setProperty("selectedFile", QUrl::fromLocalFile(QString::fromStdString(path)));
        QMetaObject::invokeMethod(dialog, "accept");
    }

    std::int64_t road_trip() {
        auto [ok, id] = catalogue->catalog_create_playlist("Road Trip");
        EXPECT_TRUE(ok);
        catalogue->catalog_add_to_playlist(id, ids_);
        return id;
    }

    fs::path music_;
    std::vector<std::string> paths_;
    std::vector<services::TrackId> ids_;
    panel_api::PanelContext context_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> window_;
    std::shared_ptr<panel_api::PanelView> panel_;
    playlists::PlaylistsPanel* playlists_ = nullptr;
};

TEST_F(PlaylistFileDialogs, ExportsAskWhereAndThePeerReadsTheTracksBack) {
    if (!zyv::library::testing_support::playlist_peer_available())
        GTEST_SKIP() << "the playlist parser peer is not installed (scripts/setup)";
    road_trip();
    ASSERT_TRUE(wait_for([&] { return playlists_->lines().size() == 2; }));
    const struct {
        const char* entry;
        const char* suggested;
        bool xspf;
    } cases[] = {{"playlist-export-m3u", "Road Trip.m3u8", false},
                 {"playlist-export-pls", "Road Trip.pls", false},
                 {"playlist-export-xspf", "Road Trip.xspf", true}};
    for (const auto& c : cases) {
        const auto menu = playlists_->export_menu(1);  // Road Trip's heading
        const auto* entry = menu.find(c.entry);
        ASSERT_TRUE(entry) << c.entry;
        panel_api::activate(*entry);
        QObject* dialog = chooser();
        ASSERT_TRUE(dialog) << c.entry;
        EXPECT_EQ(dialog->property("saving").toBool(), true);
        // It opens in the home folder with the playlist's name proposed;
        // saving it as proposed writes there.
        const auto home = playlists::export_folder();
        ASSERT_TRUE(home);
        EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile().toStdString(),
                  home->string());
        QObject* own = own_dialog();
        ASSERT_TRUE(own);
        EXPECT_EQ(own->property("fileName").toString().toStdString(), c.suggested);
        QMetaObject::invokeMethod(dialog, "accept");
        const fs::path out = *home / c.suggested;
        ASSERT_TRUE(wait_for([&] { return fs::exists(out) && fs::file_size(out) > 0; })) << c.entry;
        const auto parsed_text = run_playlist_peer({"parse", out.string()});
        ASSERT_TRUE(parsed_text) << c.entry;
        const auto parsed = nlohmann::json::parse(*parsed_text);
        ASSERT_EQ(parsed.size(), paths_.size()) << c.entry << "\n" << *parsed_text;
        const char* titles[] = {"Intro", "Été & Hiver", "#1 Hit"};
        const char* artists[] = {"Ann", "Bob", "Cid"};
        for (std::size_t i = 0; i < paths_.size(); ++i) {
            EXPECT_EQ(parsed[i]["location"], paths_[i]) << c.entry << " " << i;
            // The line formats carry one display text; XSPF keeps the artist apart.
            const std::string title =
                c.xspf ? std::string(titles[i]) : std::string(artists[i]) + " - " + titles[i];
            EXPECT_EQ(parsed[i]["title"], title) << c.entry << " " << i;
        }
        fs::remove(out);  // the home folder outlives the test
    }
}

TEST_F(PlaylistFileDialogs, FilesThePeerWritesImportAsPlaylistsOfTheLibrarysTracks) {
    if (!zyv::library::testing_support::playlist_peer_available())
        GTEST_SKIP() << "the playlist parser peer is not installed (scripts/setup)";
    for (const char* kind : {"m3u", "pls", "xspf"}) {
        const std::string name = std::string("Trip ") + kind;
        const fs::path file = music_.parent_path() / (name + "." + kind);
        // The library's tracks in another order, and one it does not hold.
        std::vector<std::string> args = {"write", kind, file.string()};
        for (std::size_t i : {2, 0, 1}) {
            args.push_back(paths_[i]);
            args.push_back("Track " + std::to_string(i));
        }
        args.push_back((music_ / "elsewhere.flac").string());
        args.push_back("Elsewhere");
        ASSERT_TRUE(run_playlist_peer(args)) << kind;

        playlists_->import_playlist();
        QObject* dialog = chooser();
        ASSERT_TRUE(dialog) << kind;
        EXPECT_EQ(dialog->property("saving").toBool(), false);
        EXPECT_EQ(dialog->property("currentFolder").toUrl().toLocalFile(), QDir::homePath());
        choose(dialog, file);
        std::optional<std::int64_t> made;
        ASSERT_TRUE(wait_for([&] {
            for (const auto& s : catalogue->catalog_playlists())
                if (s.name == name) made = s.id;
            return made.has_value();
        })) << kind;
        EXPECT_EQ(catalogue->catalog_playlist_track_ids(*made),
                  (std::vector<services::TrackId>{ids_[2], ids_[0], ids_[1]}))
            << kind;
    }
}

TEST_F(PlaylistFileDialogs, ACancelledDialogImportsAndWritesNothing) {
    road_trip();
    ASSERT_TRUE(wait_for([&] { return playlists_->lines().size() == 2; }));
    const auto before = catalogue->catalog_playlists().size();
    playlists_->import_playlist();
    QObject* dialog = chooser();
    ASSERT_TRUE(dialog);
    // Each dialog is headed by what it is for.
    EXPECT_EQ(dialog->property("title").toString(), "Import Playlist");
    QPointer<QObject> asked(dialog);
    QMetaObject::invokeMethod(dialog, "reject");
    EXPECT_TRUE(gone(asked)) << "an answered dialog goes";
    playlists_->export_playlist(playlists_->playlist_id_at(1), "Road Trip",
                                playlists::ExportFormat::m3u);
    dialog = chooser();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("title").toString(), "Export Playlist");
    asked = dialog;
    QMetaObject::invokeMethod(dialog, "reject");
    EXPECT_TRUE(gone(asked));
    EXPECT_EQ(catalogue->catalog_playlists().size(), before);
    EXPECT_FALSE(fs::exists(*playlists::export_folder() / "Road Trip.m3u8"));
}

TEST_F(PlaylistFileDialogs, WithoutAnEngineTheAnswerIsNone) {
    // Once the installed engine is gone there is no dialog to show.
    std::optional<std::optional<fs::path>> got;
    {
        QQmlEngine gone;
        panel_api::install_panel_windows(gone);
    }
    EXPECT_EQ(panel_api::pick_file_to_open([&](auto path) { got = path; }), nullptr);
    ASSERT_TRUE(got);
    EXPECT_FALSE(*got);
    panel_api::install_panel_windows(*engine_);
}

}  // namespace
}  // namespace zyv::panels
