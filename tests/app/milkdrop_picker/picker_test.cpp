// The MilkDrop preset picker: its controller over scripted hosts (the list
// refreshed once per MilkDrop revision, the header, the star, choosing and
// random going to the host in hand, re-targeting, a released host closing
// it, the saved switches and size), the thumbnail generator as the browser
// reads it, the page offscreen by element name, and the opener's one window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>

#include "app/actions/action_targets.h"
#include "app/app_scene.h"
#include "app/backdrop_visual/backdrop_visual.h"
#include "app/milkdrop_picker/picker_window.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "panel_api/desktop/desktop_ops.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::milkdrop_picker {
namespace {

namespace fs = std::filesystem;

// A host whose watch is fed by a plain object: renaming it is a change,
// deleting it the release.
struct ScriptedHost final : PickerHost {
    // The defaults give a host with an empty library and nothing loaded, which the empty-state
    // tests build from a label alone.
    explicit ScriptedHost(std::string label, std::vector<std::string> presets = {},
                          std::optional<std::string> now = std::nullopt)
        : label(std::move(label)), presets(std::move(presets)), now(std::move(now)) {}
    std::string label;
    std::vector<std::string> presets;
    std::optional<std::string> now;
    std::vector<std::string> loads;
    // Counting the calls to library() lets a test tell a fresh listing from a mere render, since
    // both can leave the page looking the same.
    int randoms = 0, listings = 0;
    // Stands for the host's lifetime: the watch connects to it, so it must be alive when watch()
    // is called and is null once release() has run.
    std::unique_ptr<QObject> object = std::make_unique<QObject>();

    std::string name() override { return label; }
    std::vector<std::string> library() override {
        ++listings;
        return presets;
    }
    std::optional<std::string> current() override { return now; }
    // Only records the pick and makes it current. It does not rename the object, so no change
    // signal follows a load, and a header that shows the new preset did not learn of it through
    // the watch.
    void load(const std::string& preset) override {
        loads.push_back(preset);
        now = preset;
    }
    void random() override { ++randoms; }
    // Both connections are made without a context object, so nothing but a disconnect or the death
    // of the watched object ends them. The handles therefore go into the PickerWatch that the
    // caller keeps.
    PickerWatch watch(std::function<void()> on_change, std::function<void()> on_release) override {
        std::vector<QMetaObject::Connection> c;
        c.push_back(QObject::connect(object.get(), &QObject::objectNameChanged,
                                     [on_change](const QString&) { on_change(); }));
        // QObject emits destroyed from its destructor, so on_release runs inside release(), before
        // that call returns.
        c.push_back(QObject::connect(object.get(), &QObject::destroyed, [on_release] { on_release(); }));
        return PickerWatch(std::move(c));
    }
    // objectNameChanged fires only when the name really differs, so each call makes it longer: "",
    // then "x", then "xx". Not to be called after release(), which leaves no object to rename.
    void change() { object->setObjectName(object->objectName() + "x"); }
    void release() { object.reset(); }
};

// Library entries are full paths, and the header shows the file name without folder or extension:
// "/p/set/One.milk" reads as "One". The tests never create these files.
const std::string kOne = "/p/set/One.milk", kTwo = "/p/set/Two.milk";

// Gives each test a settings home without a saved picker or stars, and swaps the desktop calls for
// ones that only record their paths, so no file manager opens during a run.
class Picker : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        // The tests compare displayed text such as "Picking for Left" and find windows by their
        // title, so the language has to be fixed.
        i18n::select_locale(std::string("en-CA"));
        core::update_settings([](core::Settings& s) { s.windows.milkdrop_picker.reset(); });
        // A star left by an earlier test would make the first toggleFavorite() remove it instead
        // of setting it.
        for (const auto& f : core::milkdrop_favorites()) core::set_milkdrop_favorite(f, false);
        saved_ops_ = panel_api::desktop_ops();
        // Works on a copy of the current operations, so the ones not replaced below keep working
        // and saved_ops_ stays as it was for TearDown.
        panel_api::DesktopOps ops = saved_ops_;
        ops.reveal_path = [this](const fs::path& p) { revealed.push_back(p); };
        ops.open_file = [this](const fs::path& p) { opened.push_back(p); };
        panel_api::set_desktop_ops(ops);
    }
    void TearDown() override {
        for (const auto& f : core::milkdrop_favorites()) core::set_milkdrop_favorite(f, false);
        // The recording functions capture this fixture, so they must be taken out before it is
        // destroyed.
        panel_api::set_desktop_ops(saved_ops_);
    }
    // One pass over the pending events, for checks that something did not happen; waiting on a
    // condition cannot show that.
    static void settle() { QCoreApplication::processEvents(); }

    std::vector<fs::path> revealed, opened;
    panel_api::DesktopOps saved_ops_;
};

// A saved size counts only as a pair, and both limits are inclusive. 560 by 400 is kept, while 500
// by 900 falls back to the whole default of 560 by 640 rather than being widened to 560 by 900.
// The height alone can also reject it, as with 900 by 399.
TEST(PickerSize, TheSavedSizeCountsFrom560By400) {
    using State = core::MilkdropPickerWindowState;
    // The state's values are width, height, favorites only and nested; the two switches vary here
    // without affecting the size.
    const struct {
        std::optional<State> saved;
        QSizeF size;
    } cases[] = {
        {std::nullopt, {560, 640}},         {State{500, 900, false, true}, {560, 640}},
        {State{800, 700, true, false}, {800, 700}}, {State{0, 0, true, true}, {560, 640}},
        {State{560, 400, false, true}, {560, 400}}, {State{900, 399, false, true}, {560, 640}},
    };
    // The failing case is named by its saved width, or by -1 when nothing was saved.
    for (const auto& c : cases) EXPECT_EQ(picker_size(c.saved), c.size) << (c.saved ? c.saved->width : -1);
}

TEST_F(Picker, ListsOncePerRevisionHeadsWithTheCurrentPresetAndGivesChoicesToTheHost) {
    auto host = std::make_shared<ScriptedHost>("Left", std::vector<std::string>{kOne, kTwo}, kOne);
    PickerWindow w(host, false, true, nullptr);
    // The constructor alone has asked for the list, so the counts below go up from 1.
    EXPECT_EQ(host->listings, 1);
    EXPECT_EQ(w.browser().active_preset(), kOne);
    EXPECT_EQ(w.preset_name(), "One");
    EXPECT_EQ(w.host_text(), "Picking for Left");
    EXPECT_FALSE(w.empty());
    EXPECT_FALSE(w.favorite());

    // A change of the host renders again, without asking for the list.
    const auto renders = w.renders();
    // The render count is taken before the change and then waited on, because the render may come
    // after change() has returned. The listing count must still be 1 at that point.
    host->change();
    ASSERT_TRUE(test::wait_until([&] { return w.renders() > renders; }));
    EXPECT_EQ(host->listings, 1);

    // The star moves the MilkDrop revision: the list is asked for again.
    w.toggleFavorite();
    EXPECT_TRUE(core::is_milkdrop_favorite(kOne));
    EXPECT_TRUE(w.favorite());
    // Read without waiting: the picker's own toggle refreshes the list before it returns. The star
    // set directly in the store below has to be waited for.
    EXPECT_EQ(host->listings, 2);
    // So does a star given anywhere else, seen by the poll.
    core::set_milkdrop_favorite(kTwo, true);
    ASSERT_TRUE(test::wait_until([&] { return host->listings == 3; }));

    // Choosing loads in the host and the header follows.
    w.browser().pickPreset(QString::fromStdString(kTwo));
    EXPECT_EQ(host->loads, std::vector<std::string>{kTwo});
    ASSERT_TRUE(test::wait_until([&] { return w.preset_name() == "Two"; }));
    EXPECT_EQ(w.browser().active_preset(), kTwo);
    w.randomPreset();
    EXPECT_EQ(host->randoms, 1);
    w.revealCurrent();
    // The scripted random() only counts and loads nothing, so the current preset is still the one
    // picked before it.
    EXPECT_EQ(revealed, std::vector<fs::path>{kTwo});
}

// A preset whose file name is not UTF-8 shows as text with the bad bytes
// replaced; picking it loads the file itself, the first in library order
// that reads so.
TEST_F(Picker, APresetNamedInBytesThatAreNotUtf8IsLoadedByItsOwnName) {
    // Neither 0xff nor 0xfe can occur in UTF-8, so both names turn into the same text, a
    // replacement character followed by " Bad". The text alone cannot tell them apart, and the
    // expected load is `bad` because it stands before `twin` in the library. The space also ends
    // the hex escape: a hex digit right after \xff would be read as part of it.
    const std::string bad = "/p/set/\xff Bad.milk", twin = "/p/set/\xfe Bad.milk";
    auto host = std::make_shared<ScriptedHost>("Left", std::vector<std::string>{kOne, bad, twin});
    PickerWindow w(host, false, true, nullptr);
    w.browser().pickPreset(QString::fromStdString(bad));
    w.browser().pickPreset(QString::fromStdString(kOne));
    EXPECT_EQ(host->loads, (std::vector<std::string>{bad, kOne}));
}

TEST_F(Picker, ARetargetedPickerServesTheNewHostOnlyAndItsReleaseClosesIt) {
    auto a = std::make_shared<ScriptedHost>("A", std::vector<std::string>{kOne});
    auto b = std::make_shared<ScriptedHost>("B", std::vector<std::string>{kTwo});
    PickerWindow w(a, false, true, nullptr);
    // The spy has to be connected before any host is released, or an early close request would go
    // uncounted.
    QSignalSpy closes(&w, &PickerWindow::closeRequested);
    w.retarget(b);
    EXPECT_EQ(b->listings, 1) << "the new host's list at once";
    EXPECT_EQ(w.host_text(), "Picking for B");
    w.browser().pickPreset(QString::fromStdString(kTwo));
    EXPECT_EQ(b->loads, std::vector<std::string>{kTwo});
    EXPECT_TRUE(a->loads.empty());

    // The old host's end no longer reaches the picker.
    a->release();
    // Gives a close request that might have been queued the chance to arrive before the count is
    // checked against zero.
    settle();
    EXPECT_EQ(closes.size(), 0);
    EXPECT_FALSE(w.closing());

    b->release();
    ASSERT_TRUE(test::wait_until([&] { return closes.size() == 1; }));
    EXPECT_TRUE(w.closing());
    // A new host clears it.
    auto c = std::make_shared<ScriptedHost>("C");
    // Even a host with no presets is enough to clear the closing state.
    w.retarget(c);
    EXPECT_FALSE(w.closing());
}

TEST_F(Picker, WithoutAPresetTheStarDoesNothingAndAnEmptyLibraryOffersTheFolder) {
    auto host = std::make_shared<ScriptedHost>("Empty");
    PickerWindow w(host, false, true, nullptr);
    EXPECT_EQ(w.preset_name(), "Nothing loaded yet");
    EXPECT_FALSE(w.has_current());
    w.toggleFavorite();
    EXPECT_TRUE(core::milkdrop_favorites().empty());
    w.revealCurrent();
    EXPECT_TRUE(revealed.empty());
    EXPECT_TRUE(w.empty());

    const fs::path presets = core::milkdrop_dir() / "presets";
    std::error_code ec;
    // The folder must be absent, or finding it later would not show that openPresetsFolder() made
    // it. Only an empty one is removed; if anything is in it, the assertion below stops the test.
    // The error_code overloads report failure without throwing.
    if (fs::is_directory(presets, ec) && fs::is_empty(presets, ec)) fs::remove(presets, ec);
    ASSERT_FALSE(fs::exists(presets));
    w.openPresetsFolder();
    EXPECT_TRUE(fs::is_directory(presets));
    EXPECT_EQ(opened, std::vector<fs::path>{presets});
}

TEST_F(Picker, TheSwitchesAreStoredAndAFirstEntryHasNoSize) {
    auto host = std::make_shared<ScriptedHost>("A", std::vector<std::string>{kOne});
    PickerWindow w(host, false, true, nullptr);
    EXPECT_FALSE(core::load_settings().windows.milkdrop_picker) << "opening stores nothing";
    w.browser().setFavoritesOnly(true);
    auto saved = core::load_settings().windows.milkdrop_picker;
    ASSERT_TRUE(saved);
    // Changing a switch writes an entry though no window has given a size, so width and height are
    // stored as 0. picker_size() turns such an entry into the default 560 by 640, so it does not
    // open a window of no size.
    EXPECT_EQ(*saved, (core::MilkdropPickerWindowState{0, 0, true, true}));
    w.browser().setNested(false);
    EXPECT_EQ(*core::load_settings().windows.milkdrop_picker, (core::MilkdropPickerWindowState{0, 0, true, false}));
    // The next picker starts with them.
    PickerWindow again(host, true, false, nullptr);
    // The constructor's two flags are favorites only and nested, in that order, and here they
    // carry the values just stored.
    EXPECT_TRUE(again.browser().favorites_only());
    EXPECT_FALSE(again.browser().nested());
}

// Answers with a different state for each kind of path: ready for kOne, failed for kTwo and
// missing for any other. One source can thus be checked against all three.
struct ScriptedThumbs final : zyv::milkdrop::PresetThumbService {
    std::vector<std::vector<fs::path>> requests;
    zyv::milkdrop::ThumbState thumb_state(const fs::path& preset) override {
        if (preset == kOne) return zyv::milkdrop::ThumbReady{"/cache/1.png"};
        if (preset == kTwo) return zyv::milkdrop::ThumbFailed{"took too long to compile"};
        return zyv::milkdrop::ThumbMissing{};
    }
    void request_thumbs(std::vector<fs::path> presets) override { requests.push_back(std::move(presets)); }
    std::uint64_t thumbs_revision() override { return 7; }
    void forget_thumb_failure(const fs::path&) override {}
};

TEST(PickerThumbs, TheGeneratorAsTheBrowserReadsIt) {
    auto thumbs = std::make_shared<ScriptedThumbs>();
    // The source translates each alternative of ThumbState into a Kind and carries its payload
    // along: the image file when ready, the message when failed.
    auto source = thumbnail_source(thumbs);
    using Kind = panel_api::preset_browser::ThumbnailState::Kind;
    const auto ready = source->thumbnail_state(kOne);
    EXPECT_EQ(ready.kind, Kind::Ready);
    EXPECT_EQ(ready.file, fs::path("/cache/1.png"));
    const auto failed = source->thumbnail_state(kTwo);
    EXPECT_EQ(failed.kind, Kind::Failed);
    EXPECT_EQ(failed.message, "took too long to compile");
    EXPECT_EQ(source->thumbnail_state("/p/other.milk").kind, Kind::Missing);
    source->want_thumbnails({kOne, kTwo});
    // The two presets must arrive as one request in the order given, not as a request each.
    ASSERT_EQ(thumbs->requests.size(), 1u);
    EXPECT_EQ(thumbs->requests[0], (std::vector<fs::path>{kOne, kTwo}));
    EXPECT_EQ(source->thumbnail_revision(), 7u);
}

// ---- the page offscreen, and the opener

class PickerView : public Picker {
protected:
    void SetUp() override {
        // The home, language and desktop calls are set up first, so that the QML is installed and
        // loaded with them in place.
        Picker::SetUp();
        install_app_qml(engine);
    }
    void TearDown() override {
        // The page goes before the base fixture puts the real desktop calls back, so nothing on it
        // can reach them.
        window.reset();
        Picker::TearDown();
    }
    // Puts the page over a controller that the caller owns and that must outlive the window. An
    // ASSERT in here returns only from show(), not from the test that called it.
    void show(PickerWindow* controller) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
                          "Window { width: 640; height: 560; property var ctl\n"
                          "  MilkdropPickerView { picker: ctl } }",
                          QUrl("qrc:/zyv-test/PickerView.qml"));
        // The controller is passed as an initial property, so it is already set when the page's
        // bindings are first evaluated; setting it after creation would let them run once with no
        // picker.
        window.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"ctl", QVariant::fromValue<QObject*>(controller)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    }
    // Gives null when no item has the name. Tests look items up again after a list rebuild, since
    // the old ones may be gone.
    QQuickItem* named(const QString& name) const { return test::find_named<QQuickItem>(window.get(), name); }
    QString text_of(const QString& name) const {
        auto* item = named(name);
        // A missing item yields a text of its own, so a failed comparison shows that the item was
        // absent rather than blank.
        return item ? item->property("text").toString() : QString("<missing>");
    }
    void press(QQuickItem* item) {
        ASSERT_TRUE(item);
        // Grabbing renders a frame, which brings the layout up to date; otherwise the centre
        // computed next could come from old positions and the click would miss.
        window->grabWindow();
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, c.toPoint());
    }
    // Searches all top-level windows of the program, so it also finds a second picker opened by
    // mistake, which the pointer returned by the opener would not reveal.
    static std::vector<QQuickWindow*> windows_titled(const QString& title) {
        std::vector<QQuickWindow*> out;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->title() == title)
                out.push_back(quick);
        return out;
    }

    // Declared before the window because members are destroyed in reverse order: the engine has to
    // outlive the items it created.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(PickerView, TheHeaderTheStarAChosenTileAndTheEmptyState) {
    auto host = std::make_shared<ScriptedHost>("Left", std::vector<std::string>{kOne, kTwo}, kOne);
    PickerWindow controller(host, false, false, nullptr);
    show(&controller);
    EXPECT_EQ(text_of("milkdrop-picker-current"), "One");
    EXPECT_EQ(text_of("milkdrop-picker-host"), "Picking for Left");
    auto* icon = named("milkdrop-picker-favorite-icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->property("path").toString(), "icons/star.svg");
    // Tiles and their stars are named by the preset's full path, not by the name shown.
    auto* tile_star = named(QString::fromStdString("milkdrop-star:" + kOne));
    ASSERT_TRUE(tile_star);
    EXPECT_FALSE(tile_star->property("favorite").toBool());
    press(named("milkdrop-picker-favorite"));
    EXPECT_TRUE(core::is_milkdrop_favorite(kOne));
    EXPECT_EQ(icon->property("path").toString(), "icons/star-filled.svg");
    // The list is rebuilt, its lines with it.
    ASSERT_TRUE(test::wait_until([&] {
        // Looked up afresh on each try, as tile_star may point to an item the rebuild has deleted.
        // The header's icon is not part of the list, so its pointer is kept.
        auto* star = named(QString::fromStdString("milkdrop-star:" + kOne));
        return star && star->property("favorite").toBool();
    })) << "the list's star follows the header's";
    press(named("milkdrop-random"));
    EXPECT_EQ(host->randoms, 1);
    EXPECT_FALSE(named("milkdrop-reveal-short")->property("disabled").toBool());

    // The flat grid: a tile per preset; a click loads it.
    ASSERT_TRUE(named("milkdrop-browser"));
    EXPECT_TRUE(named("milkdrop-picker-list")->isVisible());
    EXPECT_FALSE(named("milkdrop-picker-empty")->isVisible());
    const QString tile = QString::fromStdString("milkdrop-cell:" + kTwo);
    ASSERT_TRUE(test::wait_until([&] { return named(tile); }));
    press(named(tile));
    EXPECT_EQ(host->loads, std::vector<std::string>{kTwo});
    ASSERT_TRUE(test::wait_until([&] { return text_of("milkdrop-picker-current") == "Two"; }));

    // A host without presets or a current one.
    auto empty = std::make_shared<ScriptedHost>("Right");
    controller.retarget(empty);
    // No wait here: retarget() must have updated the header and the page by the time it returns.
    EXPECT_EQ(text_of("milkdrop-picker-current"), "Nothing loaded yet");
    EXPECT_TRUE(named("milkdrop-picker-favorite")->property("disabled").toBool());
    EXPECT_TRUE(named("milkdrop-reveal-short")->property("disabled").toBool());
    EXPECT_FALSE(named("milkdrop-picker-list")->isVisible());
    EXPECT_TRUE(named("milkdrop-picker-empty")->isVisible());
    EXPECT_EQ(text_of("milkdrop-picker-empty-text"), "No presets found.");
    press(named("milkdrop-picker-open-folder"));
    EXPECT_EQ(opened, std::vector<fs::path>{core::milkdrop_dir() / "presets"});
    window.reset();  // before the controller it shows
}

TEST_F(PickerView, OneWindowReTargetedItsSavedSizeAndSwitchesAndClosedByItsHostsEnd) {
    const QString title = "Choose Preset";
    using State = core::MilkdropPickerWindowState;
    const struct {
        std::optional<State> saved;
        QSize size;
    } cases[] = {{std::nullopt, {560, 640}}, {State{500, 900, false, true}, {560, 640}},
                 {State{800, 700, true, false}, {800, 700}}};
    for (const auto& c : cases) {
        // Written before opening, since the opener takes the size and both switches from the
        // settings.
        core::update_settings([&](core::Settings& s) { s.windows.milkdrop_picker = c.saved; });
        auto a = std::make_shared<ScriptedHost>("A", std::vector<std::string>{kOne});
        auto b = std::make_shared<ScriptedHost>("B", std::vector<std::string>{kTwo});
        QQuickWindow* first = open_milkdrop_picker(a);
        ASSERT_TRUE(first);
        ASSERT_TRUE(open_picker());
        EXPECT_EQ(open_picker()->browser().favorites_only(), c.saved && c.saved->favorites_only);
        // With nothing saved, a picker starts nested and showing more than favorites. The third
        // case, saved as favorites only and not nested, reverses both.
        EXPECT_EQ(open_picker()->browser().nested(), !c.saved || c.saved->nested);
        // The second call must hand back the same window with b as its host. The title count below
        // also rules out a second window left behind.
        EXPECT_EQ(open_milkdrop_picker(b), first);
        ASSERT_EQ(windows_titled(title).size(), 1u);
        EXPECT_EQ(first->size(), c.size);
        EXPECT_EQ(open_picker()->host(), b);
        // A count of 1 is the test's own pointer, so neither the controller nor a watch callback
        // still holds the first host.
        EXPECT_EQ(a.use_count(), 1) << "the first host was let go";
        b->release();
        ASSERT_TRUE(test::wait_until([&] { return windows_titled(title).empty(); }));
        EXPECT_FALSE(open_picker());
        const auto saved = core::load_settings().windows.milkdrop_picker;
        ASSERT_TRUE(saved);
        // What is stored is the size the window really had: in the second case the saved width of
        // 500 is replaced by 560.
        EXPECT_EQ(saved->width, float(c.size.width())) << "the size is stored as it closes";
    }
}

TEST_F(PickerView, EscapeClosesItAlsoFromTheFilter) {
    const QString title = "Choose Preset";
    // The second pass repeats the check with the focus in the filter field, which could otherwise
    // take the key for itself.
    for (bool in_filter : {false, true}) {
        auto host = std::make_shared<ScriptedHost>("A", std::vector<std::string>{kOne, kTwo}, kOne);
        QQuickWindow* w = open_milkdrop_picker(host);
        ASSERT_TRUE(w);
        ASSERT_TRUE(test::wait_until([&] { return w->isExposed(); }));
        if (in_filter) {
            auto* filter = test::find_named<QQuickItem>(w, "milkdrop-filter");
            ASSERT_TRUE(filter);
            filter->forceActiveFocus();
            for (char c : {'t', 'w'}) QTest::keyClick(w, c);
            // Shows that the typed keys reached the field, so the Escape below really is pressed
            // there. With text in the filter, one Escape must still close the window and not just
            // clear the field.
            ASSERT_EQ(filter->property("text").toString(), "tw");
        }
        QTest::keyClick(w, Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_EQ(windows_titled(title).size(), 1u) << "Shift+Escape is not a cancel";
        QTest::keyClick(w, Qt::Key_Escape);
        ASSERT_TRUE(test::wait_until([&] { return windows_titled(title).empty(); })) << "in filter " << in_filter;
        EXPECT_FALSE(open_picker());
    }
}

TEST_F(PickerView, TheActionOpensItOverTheBackdrop) {
    // The backdrop's state is shared by the whole process, so it is reset before the test and
    // again at its end.
    backdrop_visual::testing::reset();
    auto host = backdrop_picker_host();
    EXPECT_EQ(host->name(), "Backdrop");
    EXPECT_EQ(host->watch([] {}, [] {}).size(), 0u) << "the backdrop never goes away";
    // The file is never created: loading only has to store the path in the backdrop's
    // configuration, and the header takes "picked" from the file name.
    const fs::path preset = core::milkdrop_dir() / "presets" / "picked.milk";
    host->load(preset.string());
    EXPECT_EQ(host->current(), preset.string());
    EXPECT_EQ(core::backdrop_visual_config().preset, preset);

    install_preset_picker_action();
    // Runs the action by its registered name, so this covers the installing step as well as the
    // opener.
    ASSERT_TRUE(app_actions::run_action_target("zyv::OpenPresetPicker", nullptr));
    ASSERT_TRUE(open_picker());
    EXPECT_EQ(open_picker()->host_text(), "Picking for Backdrop");
    EXPECT_EQ(open_picker()->preset_name(), "picked");
    const auto open = windows_titled("Choose Preset");
    ASSERT_EQ(open.size(), 1u);
    open.front()->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("Choose Preset").empty(); }));
    // Puts an empty target in place of the installed one, so the action does not stay behind for
    // later tests.
    app_actions::install_action_target("zyv::OpenPresetPicker", {});
    backdrop_visual::testing::reset();
}

}  // namespace
}  // namespace zyv::milkdrop_picker
