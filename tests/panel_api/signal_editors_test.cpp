// The signal editors' logic without QML: the pool save, the pool list and a
// signal's form on a SignalsHost, the meter's shapes, parameter routes with
// their row and body, the slot routes editor and the slots block.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <cmath>

#include "core/store/settings_store.h"
#include "core/store/state_reads.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_api_support.h"
#include "panel_api/routes/parameter_route_editor.h"
#include "panel_api/routes/route_editor.h"
#include "panel_api/routes/slot_editor.h"
#include "panel_api/signals/signal_meter.h"
#include "panel_api/signals/signal_pool_save.h"
#include "panel_api/signals/signals_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/slider/inline_edit.h"
#include "panel_kit/step_timer.h"
#include "panel_kit/text/typed_numbers.h"
#include "viz/signals/signal_labels.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {
namespace {

using namespace std::chrono_literals;
using Kind = core::Source::Kind;

// Builds a signal with an id of the test's choosing, which adding through a router doesn't allow.
// Fields not set here keep their defaults.
core::Signal make(std::uint64_t id, core::Source source, float threshold = 0,
                  std::string name = "") {
    core::Signal s;
    s.id = id;
    s.source = source;
    s.threshold = threshold;
    s.name = std::move(name);
    return s;
}

// Matches the source the editors give a newly added signal, so it also serves as the expected
// value there. A signal with this source and no name is labelled "Band 30 - 120 Hz".
const core::Source kBand{Kind::band, 30, 120};

QString id_text(std::uint64_t id) {
    return signal_id_text(id);
}

// The pointer leads into the vector passed in. With a fresh snapshot it is valid only until the
// end of the full expression, so use it there and don't keep it. An unknown id gives null.
const core::Signal* find(const std::vector<core::Signal>& pool, std::uint64_t id) {
    for (const auto& s : pool)
        if (s.id == id) return &s;
    return nullptr;
}

// The ids of a menu's rows ("-" for a separator).
std::vector<std::string> ids_of(QObject* object) {
    // Anything that isn't a menu model, null included, gives an empty list. A missing menu and a
    // menu without rows therefore look the same to the caller.
    auto* model = qobject_cast<MenuModel*>(object);
    std::vector<std::string> out;
    if (!model) return out;
    for (int r = 0; r < model->rowCount(); ++r) {
        const auto i = model->index(r);
        out.push_back(model->data(i, MenuModel::KindRole).toString() == "separator"
                          ? "-"
                          : model->data(i, MenuModel::IdRole).toString().toStdString());
    }
    return out;
}

// The cast is used as it comes, so the object has to be a menu model that has this row.
bool checked_in(QObject* object, int row) {
    auto* model = qobject_cast<MenuModel*>(object);
    return model->data(model->index(row), MenuModel::CheckRole).toInt() == 2;
}

// A typed entry through the kit's one path: parsed, turned into a position
// by the row, clamped, handed to the row's change.
void type_into(float entry_limit, const std::function<float(float)>& to_position,
               const std::function<void(float)>& change, const std::string& text) {
    // The edit state is local, so each call is a session of its own: it opens the editor, then
    // sends Enter with the text. Text that doesn't parse never reaches `change`, and the old value
    // stays.
    panel_kit::InlineEdit edit;
    panel_kit::RowEdit row;
    row.key = 1;
    row.parser = &panel_kit::parse_decimal;
    row.entry_limit = entry_limit;
    row.to_position = to_position;
    row.on_change = change;
    const auto editor = panel_kit::start_editing(edit, row);
    panel_kit::on_editor_event(edit, editor, row, {panel_kit::EditorEventKind::enter, text});
}

// The host turns the typed number, in the row's own unit, into a slider position and then stores
// from that position. The limit of 1 is the end of the strip, so typed values go through the same
// range as dragged ones.
void type_into(SignalsHost& host, std::uint64_t id, SignalValueRow row, const std::string& text) {
    type_into(
        1, [&](float n) { return float(host.typedPosition(int(row), n)); },
        [&](float p) { host.setValue(id_text(id), int(row), p); }, text);
}

// Gives each test an empty stored pool, English texts and a save timer that moves only when the
// test fires it.
class SignalEditing : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected labels and number texts below are the ones of this locale.
        i18n::select_locale(std::string("en-CA"));
        // Every state file exists, so a save writes only what changed.
        core::update_settings([](core::Settings& s) { s.look.bundle.signals.clear(); });
        set_signal_pool_save_timer(&timer);
    }
    // The code under test keeps a bare pointer to the timer, so it is taken back here, before the
    // fixture's members are destroyed.
    void TearDown() override { set_signal_pool_save_timer(nullptr); }
    // Reads the settings rather than a router, so it shows what was saved and not what is merely
    // being edited.
    std::vector<core::Signal> stored() { return core::load_settings().look.bundle.signals; }

    // Saves wait on this; a test fires them by hand.
    panel_kit::ManualClock clock;
    // Takes the clock declared just above, which has to be constructed first.
    test::StepTimer timer{clock};
};

// ---- the pool save

TEST_F(SignalEditing, ABurstOfEditsWritesThePoolOnceAfterTheLast) {
    auto router = viz::signal_router_new({});
    // The count runs on across tests, so the checks compare it with this starting value.
    const auto writes = core::state_file_writes();
    for (int i = 0; i < 10; ++i) {
        router->add_signal(kBand, 0.3f);
        save_signal_pool_later(router);
    }
    EXPECT_EQ(core::state_file_writes(), writes) << "nothing is written at once";
    // A later request doesn't cancel the earlier waits. All ten stay queued, and the revision each
    // one carries decides at its end whether it is still the latest.
    ASSERT_EQ(timer.pending.size(), 10u);
    for (const auto& wait : timer.pending) EXPECT_EQ(wait.span, 200ms);
    // The ten waits end in order; only the last one writes.
    for (int i = 0; i < 9; ++i) timer.fire();
    EXPECT_EQ(core::state_file_writes(), writes);
    EXPECT_TRUE(stored().empty());
    timer.fire();
    // The save takes the router's pool at the time it runs, so the one write holds all ten
    // signals.
    EXPECT_EQ(stored(), router->signal_snapshot());
    EXPECT_EQ(core::state_file_writes(), writes + 1);
}

TEST_F(SignalEditing, EditsFurtherApartThanTheDelayWriteEach) {
    auto router = viz::signal_router_new({});
    const auto writes = core::state_file_writes();
    router->add_signal(kBand, 0.3f);
    save_signal_pool_later(router);
    // The wait ends before the next edit asks for a save, so its revision is still the latest and
    // it writes. The second edit does the same, which makes two writes.
    timer.fire();
    EXPECT_EQ(stored().size(), 1u);
    router->add_signal({Kind::level}, 0.3f);
    save_signal_pool_later(router);
    timer.fire();
    EXPECT_EQ(stored().size(), 2u);
    EXPECT_EQ(core::state_file_writes(), writes + 2);
}

TEST_F(SignalEditing, ASaveOfWhatIsStoredWritesNoFileAndAStaleOneNothing) {
    const std::vector<core::Signal> pool = {make(4, kBand)};
    core::update_settings([&](core::Settings& s) { s.look.bundle.signals = pool; });
    auto router = viz::signal_router_new(pool);
    const auto writes = core::state_file_writes();
    // Called directly with the current revision, so the task isn't turned away as stale. What
    // keeps the file untouched is that the pool equals the stored one.
    signal_pool_save_task(router, signal_pool_save_revision());
    EXPECT_EQ(core::state_file_writes(), writes);

    router->add_signal(kBand, 0.3f);
    save_signal_pool_later(router);  // this one is the latest now
    // One below the latest revision stands for a wait that a newer edit has overtaken. The queued
    // wait fired afterwards carries the latest revision and does write.
    signal_pool_save_task(router, signal_pool_save_revision() - 1);
    EXPECT_EQ(stored(), pool) << "an earlier revision does nothing";
    timer.fire();
    EXPECT_EQ(stored().size(), 2u);
}

// ---- the pool list

TEST_F(SignalEditing, AddingOpensTheNewRowUnderItsDerivedLabel) {
    // In an empty pool the first id is 1. The new row opens at once, and its label comes from its
    // source as it has no name yet.
    SignalsHost host(viz::signal_router_new({}), nullptr);
    EXPECT_TRUE(host.signal_ids().isEmpty());
    const QString id = host.addSignal();
    EXPECT_EQ(id, "1");
    EXPECT_EQ(host.signal_ids(), QStringList{"1"});
    const auto row = host.rowView("1");
    EXPECT_EQ(row["label"].toString(), "Band 30 - 120 Hz");
    EXPECT_TRUE(row["open"].toBool());
    EXPECT_FALSE(row["markerShown"].toBool());
    EXPECT_TRUE(host.has_controls(1));
}

TEST_F(SignalEditing, RowsKeepTheirOpenStateAsSignalsComeAndGo) {
    auto router = viz::signal_router_new({make(3, kBand), make(7, kBand)});
    SignalsHost host(router, nullptr);
    // Row 3 is opened by hand and has to stay open when another signal arrives. The new id is one
    // above the largest, 7 + 1 = 8.
    host.toggleOpen("3");
    EXPECT_EQ(host.addSignal(), "8");
    EXPECT_EQ(host.open_rows(), (std::set<std::uint64_t>{3, 8}));
    EXPECT_EQ(host.signal_ids(), (QStringList{"3", "7", "8"}));

    host.removeSignal("8");
    EXPECT_EQ(host.addSignal(), "8") << "ids are reused once the largest went";
    // Removing a signal must also drop its open state and its controls. Ids are reused, so
    // leftovers could otherwise attach themselves to a later signal.
    host.removeSignal("3");
    EXPECT_EQ(host.open_rows(), (std::set<std::uint64_t>{8}));
    EXPECT_FALSE(host.has_controls(3));
    // Asking for a row that no longer exists is allowed and is answered with `found` set to false.
    EXPECT_FALSE(host.rowView("3")["found"].toBool());
    host.toggleOpen("8");
    EXPECT_TRUE(host.open_rows().empty());
}

TEST_F(SignalEditing, RenamingTrimsEnterAndDropsEverythingElse) {
    // The first name has spaces around it, to show that beginning a rename hands it out unchanged
    // and that trimming happens on Enter.
    auto router = viz::signal_router_new({make(1, kBand, 0, " old "), make(2, {Kind::level})});
    SignalsHost host(router, nullptr);
    EXPECT_EQ(host.beginRename("1"), " old ") << "the stored name, untrimmed";
    EXPECT_EQ(host.renaming_id(), "1");
    EXPECT_TRUE(host.rowView("1")["renaming"].toBool());
    host.toggleOpen("1");
    EXPECT_TRUE(host.open_rows().empty()) << "the header does nothing while renaming";
    host.renameEnter("  Kick  ");
    EXPECT_EQ(find(router->signal_snapshot(), 1)->name, "Kick");
    EXPECT_EQ(host.renaming_id(), "");

    host.beginRename("1");
    // Blank text trims to an empty name. That is accepted and brings the derived label back.
    host.renameEnter("   ");
    EXPECT_EQ(find(router->signal_snapshot(), 1)->name, "");
    EXPECT_EQ(host.rowView("1")["label"].toString(), "Band 30 - 120 Hz");

    // Losing the focus, a press outside the field, or another pencil: no rename.
    host.beginRename("2");
    host.dropRename();
    host.beginRename("2");
    host.pressAt(5, 5);  // no bounds recorded yet: outside
    EXPECT_EQ(host.renaming_id(), "");
    host.beginRename("2");
    // The numbers are x, y, width and height: the field covers 100 to 280 across and 20 to 42
    // down. (150, 30) lies inside, while (90, 30) is left of it.
    host.setRenameBounds(100, 20, 180, 22);
    host.pressAt(150, 30);
    EXPECT_EQ(host.renaming_id(), "2") << "a press inside keeps it";
    host.pressAt(90, 30);
    EXPECT_EQ(host.renaming_id(), "");
    host.beginRename("2");
    // Starting on another row moves the rename there without storing anything for the first one.
    host.beginRename("1");
    EXPECT_EQ(host.renaming_id(), "1");
    host.dropRename();
    EXPECT_EQ(find(router->signal_snapshot(), 2)->name, "");

    // A signal removed while its name is edited: Enter renames nothing.
    host.beginRename("2");
    // The signal goes through the router, without the host being told. Enter therefore has to look
    // the id up again and must not bring the signal back.
    router->remove_signal(2);
    host.renameEnter("Ghost");
    EXPECT_EQ(router->signal_snapshot().size(), 1u);
}

TEST_F(SignalEditing, TheMeterMarksTheGate) {
    // A threshold of 0 means no gate, so no marker is drawn; any other value puts the marker at
    // that share of the meter.
    SignalsHost host(viz::signal_router_new({make(1, kBand, 0), make(2, kBand, 0.6f)}), nullptr);
    EXPECT_FALSE(host.rowView("1")["markerShown"].toBool());
    EXPECT_TRUE(host.rowView("2")["markerShown"].toBool());
    EXPECT_NEAR(host.rowView("2")["markerPosition"].toDouble(), 0.6, 1e-6);
}

// ---- a signal's form

std::vector<int> rows_of(const QVariantMap& form) {
    // Keeps the order of the form, so the comparisons below check the sequence of the rows as well
    // as which ones are there.
    std::vector<int> out;
    for (const auto& v : form["values"].toList()) out.push_back(v.toMap()["row"].toInt());
    return out;
}

TEST_F(SignalEditing, TheFormShowsTheRowsOfItsKind) {
    // In an aggregate source the fourth value is the id it follows and the fifth its rate.
    SignalsHost host(viz::signal_router_new({make(1, {Kind::level}), make(2, kBand),
                                             make(3, {Kind::trigger, 30, 120}, 0.5f),
                                             make(4, {Kind::aggregate, 30, 120, 1, 1})}),
                     nullptr);
    using R = SignalValueRow;
    EXPECT_EQ(rows_of(host.editorView("1")),
              (std::vector<int>{int(R::response), int(R::threshold)}));
    EXPECT_EQ(rows_of(host.editorView("2")),
              (std::vector<int>{int(R::low), int(R::high), int(R::response), int(R::threshold)}));
    // A total has nothing but its rate to set: no range, response or threshold.
    EXPECT_EQ(rows_of(host.editorView("4")), (std::vector<int>{int(R::rate)}));
    EXPECT_TRUE(host.editorView("4")["aggregate"].toBool());
    // The number is the kind's place in the picker, the same one `pickKind` takes.
    EXPECT_EQ(host.editorView("3")["kind"].toInt(), 3);

    const auto band = host.editorView("2")["values"].toList();
    EXPECT_EQ(band[0].toMap()["shown"].toString(), "30 Hz");
    EXPECT_EQ(band[0].toMap()["typing"].toString(), "30");
    // The strip is logarithmic and starts at 20 Hz. 30 Hz is 1.5 times the start and the whole
    // strip spans a factor of 1000, so the position is ln 1.5 / ln 1000, about 0.059.
    EXPECT_NEAR(band[0].toMap()["strip"].toDouble(), std::log(1.5) / std::log(1000.0), 1e-5);
    // Index 2 is the response row, after low and high. A trigger shows the same row with another
    // description, because there it sets how long a pulse rings.
    EXPECT_EQ(band[2].toMap()["description"].toString(),
              "0 snaps to the music, 100 drifts after it");
    EXPECT_EQ(band[2].toMap()["shown"].toString(), "30%");
    const auto trigger = host.editorView("3")["values"].toList();
    EXPECT_EQ(trigger[2].toMap()["description"].toString(),
              "How long each pulse rings before it dies away");
    EXPECT_EQ(trigger[3].toMap()["title"].toString(), "Threshold");
    EXPECT_TRUE(trigger[3].toMap()["description"].toString().startsWith("The level the range"));
    EXPECT_EQ(host.editorView("4")["values"].toList()[0].toMap()["shown"].toString(), "1.00/s");
    EXPECT_FALSE(host.editorView("9")["found"].toBool());
}

TEST_F(SignalEditing, WhatATotalAddsUp) {
    // A total never offers itself in its menu, and one that follows its own id is shown as having
    // picked nothing. Other totals are offered, as signal 3 in the second case.
    const struct {
        const char* what;
        std::vector<core::Signal> pool;
        const char* label;
        bool enabled;
        const char* note;
        std::vector<std::string> menu;
        int checked;  // row of the menu, -1 for none
    } cases[] = {
        {"alone",
         {make(1, {Kind::aggregate, 30, 120, 0, 1})},
         "Nothing to follow",
         false,
         "There's no other signal in the pool to add up, so this stays at zero. Add one and it "
         "shows up in the list.",
         {},
         -1},
        {"following itself",
         {make(1, {Kind::aggregate, 30, 120, 1, 1}), make(2, kBand),
          make(3, {Kind::aggregate, 30, 120, 2, 1})},
         "Pick a signal",
         true,
         "Nothing picked, so this total stays at zero. Pick a signal above.",
         {"aggregate-candidate-2", "aggregate-candidate-3"},
         -1},
        {"following the band",
         {make(1, {Kind::aggregate, 30, 120, 2, 1}), make(2, kBand, 0, "Kick")},
         "Kick",
         true,
         "",
         {"aggregate-candidate-2"},
         0},
    };
    for (const auto& c : cases) {
        SignalsHost host(viz::signal_router_new(c.pool), nullptr);
        const auto form = host.editorView("1");
        EXPECT_EQ(form["addsUpLabel"].toString(), c.label) << c.what;
        EXPECT_EQ(form["addsUpEnabled"].toBool(), c.enabled) << c.what;
        EXPECT_EQ(form["note"].toString(), c.note) << c.what;
        QObject* menu = host.aggregateMenu("1");
        EXPECT_EQ(ids_of(menu), c.menu) << c.what;
        // With -1 as the checked row the comparison is false for every row, so none may carry a
        // check.
        for (int r = 0; r < int(c.menu.size()); ++r)
            EXPECT_EQ(checked_in(menu, r), r == c.checked) << c.what << " " << r;
    }

    // Choosing in the menu follows that signal.
    auto router =
        viz::signal_router_new({make(1, {Kind::aggregate, 30, 120, 1, 1}), make(2, kBand)});
    SignalsHost host(router, nullptr);
    // The menu leaves out signal 1 itself, so its first row is signal 2.
    qobject_cast<MenuModel*>(host.aggregateMenu("1"))->activate(0);
    EXPECT_EQ(router->signal_snapshot()[0].source.of, 2u);

    // A switch to Total among totals only follows nothing.
    auto totals =
        viz::signal_router_new({make(1, kBand), make(2, {Kind::aggregate, 30, 120, 1, 1})});
    SignalsHost among(totals, nullptr);
    // Removing the band leaves just the total with id 2, so the signal added next gets 3 and has
    // no one but a total to follow.
    totals->remove_signal(1);
    totals->add_signal(kBand, 0.3f);  // id 3
    among.pickKind("3", 4);
    // The switch doesn't choose a total by itself, although the menu would let the user pick one;
    // 0 stands for following nothing.
    EXPECT_EQ(find(totals->signal_snapshot(), 3)->source.of, 0u);
    EXPECT_EQ(among.editorView("3")["addsUpLabel"].toString(), "Pick a signal");
}

TEST_F(SignalEditing, TypedValuesGoThroughTheRowsFormulas) {
    using R = SignalValueRow;
    // A comma works as the decimal sign. 15 stops at the top rate of 8 and -3 at 0, while "fast"
    // isn't a number and leaves the rate at 1. The low edge has to stay under the high edge of
    // 120, so 1000 ends at 100.
    const struct {
        core::Source source;
        R row;
        const char* typed;
        float rate, lo, smooth;  // what is stored afterwards
        const char* shown;
    } cases[] = {
        {{Kind::aggregate, 30, 120, 0, 1}, R::rate, "1,5", 1.5f, 0, 0.3f, "1.50/s"},
        {{Kind::aggregate, 30, 120, 0, 1}, R::rate, "15", 8, 0, 0.3f, "8.00/s"},
        {{Kind::aggregate, 30, 120, 0, 1}, R::rate, "-3", 0, 0, 0.3f, "0.00/s"},
        {{Kind::aggregate, 30, 120, 0, 1}, R::rate, "fast", 1, 0, 0.3f, "1.00/s"},
        {kBand, R::low, "1000", 0, 100, 0.3f, "100 Hz"},
        {kBand, R::low, "5", 0, 20, 0.3f, "20 Hz"},
        {kBand, R::response, "150", 0, 30, 1, "100%"},
        {kBand, R::response, "12.6", 0, 30, 0.126f, "13%"},
    };
    for (const auto& c : cases) {
        core::Signal s = make(1, c.source);
        // Set explicitly, so the response that a case doesn't touch has a known value.
        s.smooth = 0.3f;
        auto router = viz::signal_router_new({s});
        SignalsHost host(router, nullptr);
        type_into(host, 1, c.row, c.typed);
        const auto got = router->signal_snapshot()[0];  // the snapshot is a temporary
        // Only the field that the edited row controls is compared; the other columns of that case
        // are not looked at.
        if (c.row == R::rate) {
            EXPECT_NEAR(got.source.rate, c.rate, 1e-5) << c.typed;
        } else if (c.row == R::low) {
            EXPECT_NEAR(got.source.lo, c.lo, 1e-3) << c.typed;
        } else {
            EXPECT_NEAR(got.smooth, c.smooth, 1e-6) << c.typed;
        }
        const auto values = host.editorView("1")["values"].toList();
        // Finds the value by its row number, because its place in the list depends on the signal's
        // kind.
        QString shown;
        for (const auto& v : values)
            if (v.toMap()["row"].toInt() == int(c.row)) shown = v.toMap()["shown"].toString();
        EXPECT_EQ(shown, c.shown) << c.typed;
    }
    // The unit is chosen before rounding: 999.6 is below 1000, so it stays in Hz although it
    // rounds up to 1000.
    EXPECT_EQ(frequency_text(999.6f), "1000 Hz");
    EXPECT_EQ(frequency_text(2500), "2.5 kHz");
}

TEST_F(SignalEditing, KindPicksAndFlushAndWhatTheySave) {
    auto router = viz::signal_router_new({make(1, {Kind::trigger, 60, 150}), make(2, kBand)});
    SignalsHost host(router, nullptr);
    // The revision rises by one with each requested save, so requests can be counted without
    // firing the timer.
    auto revision = signal_pool_save_revision();
    // Signal 1 is already a trigger but has a threshold of 0. Picking its own kind again still
    // fills in the level it needs.
    host.pickKind("1", 3);
    EXPECT_EQ(router->signal_snapshot()[0].threshold, 0.5f) << "a trigger gets a fire level";
    EXPECT_EQ(signal_pool_save_revision(), revision + 1);
    const auto before = router->signal_snapshot();
    host.pickKind("2", 0);
    EXPECT_EQ(router->signal_snapshot(), before);
    EXPECT_EQ(signal_pool_save_revision(), revision + 2) << "the same kind still saves";
    host.flush("2");
    // The flag passed in is the state before the press, so false switches the setting on.
    host.toggleResetOnTrack("2", false);
    EXPECT_TRUE(router->signal_snapshot()[1].reset_on_track);
    EXPECT_EQ(signal_pool_save_revision(), revision + 3) << "a flush saves nothing";
}

// ---- the meter

TEST(SignalMeter, ShapesOfLevelShareAndMarker) {
    // The bar's width follows the raw level, held to 1. Its brightness follows the share of that
    // level which gets through: 70 + 140 x out / raw. Raw 0.5 with out 0.25 gives 70 + 140 x 0.5 =
    // 140, and 1.7 counts as 1 and gives full brightness.
    const struct {
        std::optional<float> raw, out, marker;
        std::optional<float> bar_width;
        float alpha;
    } cases[] = {
        {std::nullopt, std::nullopt, 0.5f, std::nullopt, 210},  // no state: the track and marker
        {0.5f, 0.5f, std::nullopt, 50, 210},
        {0.5f, 0.0f, std::nullopt, 50, 70},
        {0.5f, 0.25f, std::nullopt, 50, 140},
        {0.00005f, 0.0f, std::nullopt, 0.005f, 210},  // below 0.0001: full brightness
        {1.7f, 1.0f, std::nullopt, 100, 210},
    };
    for (const auto& c : cases) {
        const auto p = signal_meter_paint(c.raw, c.out, 100, 6, c.marker);
        EXPECT_EQ(p.track, (MeterRect{0, 0, 100, 6, 3}));
        // Without a raw level there is no bar at all, while the track and the marker are still
        // produced.
        ASSERT_EQ(p.bar.has_value(), c.bar_width.has_value());
        if (p.bar) {
            EXPECT_NEAR(p.bar->width, *c.bar_width, 1e-4);
        }
        EXPECT_NEAR(p.bar_alpha * 255, c.alpha, 1e-3);
        EXPECT_EQ(p.marker.has_value(), c.marker.has_value());
    }
    // The marker is 1.5 wide and centred on the threshold, so at either end half of it reaches
    // past the track: 0 - 0.75 = -0.75 and 100 - 0.75 = 99.25.
    EXPECT_EQ(signal_meter_paint(0.5f, 0.5f, 100, 6, 0.0f).marker,
              (MeterRect{-0.75f, 0, 1.5f, 6, 0}));
    EXPECT_EQ(signal_meter_paint(0.5f, 0.5f, 100, 6, 1.0f).marker,
              (MeterRect{99.25f, 0, 1.5f, 6, 0}));
}

// ---- parameter routes

TEST_F(SignalEditing, BindingATargetAddsOrRepointsItsRouteAndOpensIt) {
    RouteEditorState state;
    // A target without a route gets a new one that is switched on and runs from 0 to 1.
    route_to_signal(state, "gravity", 4);
    EXPECT_EQ(state.routes, (std::vector<core::Route>{{true, 4, "gravity", 0, 1}}));
    EXPECT_EQ(state.open, "gravity");
    // Changed by hand so that the next binding can show what it keeps: it swaps the signal and
    // leaves the switch and the range alone.
    state.routes[0].enabled = false;
    state.routes[0].from = 0.5f;
    route_to_signal(state, "gravity", 5);
    EXPECT_EQ(state.routes, (std::vector<core::Route>{{false, 5, "gravity", 0.5f, 1}}));

    auto router = viz::signal_router_new({});
    route_to_new_signal(state, *router, router, "drag");
    // Apart from its id, a signal made this way has the default value in each field.
    core::Signal expected;
    expected.id = 1;
    EXPECT_EQ(router->signal_snapshot(), std::vector<core::Signal>{expected});
    EXPECT_EQ(state.routes.back(), (core::Route{true, 1, "drag", 0, 1}));
    EXPECT_EQ(state.open, "drag");

    // The route removed is "gravity" while "drag" is the open one. The open block closes all the
    // same.
    remove_route(state, 0);
    EXPECT_FALSE(state.open) << "removing any route closes the open one";
    toggle_route_open(state, "drag");
    toggle_route_open(state, "drag");
    EXPECT_FALSE(state.open);
}

TEST_F(SignalEditing, TheLastRouteOfATargetIsShownAndEveryRouteApplies) {
    // The fields are enabled, signal, target, from and to. Signal 9 doesn't exist in the router
    // built below, so the "scale" route has nothing to follow.
    const std::vector<core::Route> routes = {{true, 1, "drag", 0, 1},
                                             {true, 2, "drag", 1, 2},
                                             {false, 1, "gravity", 0, 1},
                                             {true, 9, "scale", 0, 1}};
    // Two routes aim at "drag", at indices 0 and 1, and the later one is returned. Targets match
    // by exact case, so "Drag" finds none.
    EXPECT_EQ(route_of(routes, "drag"), 1u);
    EXPECT_FALSE(route_of(routes, "Drag"));

    // The factor is from + (to - from) x v and never goes below 0. From 1 to 2 at 0.5 gives 1.5;
    // from 0 to -3 at 1 would give -3 and becomes 0.
    const struct {
        float from, to, v, factor;
    } factors[] = {
        {0, 1, 0.5f, 0.5f}, {1, 0, 0.5f, 0.5f}, {1, 2, 0.5f, 1.5f}, {2, 2, 0.5f, 2}, {0, -3, 1, 0}};
    for (const auto& f : factors)
        EXPECT_NEAR(route_factor({true, 0, "x", f.from, f.to}, f.v), f.factor, 1e-6);

    // Applied through the router: both drag routes multiply; the switched
    // off route and the one without a signal are skipped.
    std::chrono::steady_clock::time_point now(10s);
    auto feed = services::analysis_feed_new();
    // Stereo samples lie interleaved, two floats for each of the 2048 frames, and both channels
    // carry the same sine.
    std::vector<float> tone(2 * 2048);
    for (std::size_t f = 0; f < 2048; ++f)
        tone[2 * f] = tone[2 * f + 1] = float(std::sin(0.00614 * double(f)));
    feed->push(tone);
    auto level = make(1, {Kind::level});
    // Without smoothing the level reaches its value at once instead of drifting there over many
    // ticks.
    level.smooth = 0;
    auto other = level;
    other.id = 2;
    // Two ticks on a loud tone: both levels read 1.
    auto router = viz::signal_router_with_feed({level, other}, feed, [&] { return now; });
    router->signal_value(1);
    // The router reads its time through the lambda above, so changing this variable is what moves
    // its clock on between the two ticks.
    now += 100ms;
    feed->push(std::vector<float>(tone.begin(), tone.begin() + 128));
    std::map<std::string, float> factor;
    apply_parameter_routes(routes, *router, [&](std::string_view target, float f) {
        // The callback runs once for each route that applies, so the caller has to combine them:
        // it starts a target at 1 and multiplies each factor in.
        auto [it, fresh] = factor.emplace(std::string(target), 1.0f);
        it->second *= f;
    });
    EXPECT_EQ(factor.size(), 1u);
    EXPECT_NEAR(factor["drag"], 1.0f * 2.0f, 1e-5) << "(0 + 1 · 1) · (1 + 1 · 1)";
}

// Wires an editor to a real pool and records what it saves. The member order matters: the host
// needs the router, and the editor comes last because it uses the host and the panel. Being last,
// it is also destroyed first.
struct RoutesRig {
    std::shared_ptr<viz::SignalRouter> router;
    SignalsHost host;
    QObject panel;
    std::vector<core::Route> saved;
    int saves = 0;
    ParameterRouteEditor editor;
    explicit RoutesRig(std::vector<core::Signal> pool, std::vector<core::Route> routes = {})
        : router(viz::signal_router_new(std::move(pool))),
          host(router, nullptr),
          editor(routes, &host, &panel, [this](const std::vector<core::Route>& r) {
              saved = r;
              ++saves;
          }) {}
};

TEST_F(SignalEditing, TheRowsMenuBindsAndTheRouteButtonAppears) {
    // Without signals the menu holds only the entry that adds one, and no separator.
    RoutesRig empty({});
    EXPECT_EQ(ids_of(empty.editor.signalMenu("gravity")), (std::vector<std::string>{"signal-add"}));
    EXPECT_FALSE(empty.editor.rowView("gravity")["hasRoute"].toBool());

    RoutesRig rig({make(1, kBand, 0, "Kick"), make(2, {Kind::level})});
    EXPECT_EQ(ids_of(rig.editor.signalMenu("gravity")),
              (std::vector<std::string>{"route-signal-1", "route-signal-2", "-", "signal-add"}));
    // Row 1 is signal 2. Binding saves at once and opens the row's block.
    qobject_cast<MenuModel*>(rig.editor.signalMenu("gravity"))->activate(1);
    auto row = rig.editor.rowView("gravity");
    EXPECT_TRUE(row["hasRoute"].toBool());
    EXPECT_TRUE(row["open"].toBool());
    EXPECT_EQ(rig.saved, (std::vector<core::Route>{{true, 2, "gravity", 0, 1}}));
    const auto chips = rig.editor.bodyView(0)["chips"].toList();
    ASSERT_EQ(chips.size(), 2);
    EXPECT_FALSE(chips[0].toMap()["selected"].toBool());
    EXPECT_TRUE(chips[1].toMap()["selected"].toBool());

    // "Add Signal" makes a band signal and binds the row to it; opening it
    // closes the other row's block.
    qobject_cast<MenuModel*>(rig.editor.signalMenu("drag"))->activate(3);
    // The entry chosen is row 3, because the separator takes row 2 after the two signals. The new
    // id is one above the largest.
    EXPECT_EQ(rig.router->signal_snapshot().back().id, 3u);
    EXPECT_EQ(rig.router->signal_snapshot().back().source, kBand);
    EXPECT_TRUE(rig.editor.rowView("drag")["open"].toBool());
    EXPECT_FALSE(rig.editor.rowView("gravity")["open"].toBool());

    // Off keeps the route and its tuning; the trash removes it and closes.
    rig.editor.setRouteEnabled(0, true);
    // The call was given true, the state before the press, so the route is now off. It keeps its
    // signal.
    EXPECT_FALSE(rig.saved[0].enabled);
    EXPECT_EQ(rig.saved[0].signal, 2u);
    // Opens the block of the route about to go, which closes "drag". After the removal no block is
    // open.
    rig.editor.toggleRouteOpen("gravity");
    rig.editor.removeRoute(0);
    EXPECT_FALSE(rig.editor.rowView("gravity")["hasRoute"].toBool());
    EXPECT_FALSE(rig.editor.rowView("drag")["open"].toBool());
    // The sliders are kept by route index, so a removed route has to take its pair with it, or
    // later routes would get the wrong sliders.
    EXPECT_EQ(rig.editor.state().sliders.size(), 1u) << "one pair per route";
    rig.editor.removeRoute(7);  // past the end: nothing
    EXPECT_EQ(rig.saved.size(), 1u);
}

TEST_F(SignalEditing, TheRouteBodyFollowsThePool) {
    // The pool is empty, so signal 1 can't be found and the body reports it as gone. The stored
    // loud value of 7 lies above the slider's range: it reads 400% and fills the strip.
    RoutesRig empty({}, {{true, 1, "gravity", 0.5f, 7}});
    auto body = empty.editor.bodyView(0);
    EXPECT_TRUE(body["chips"].toList().isEmpty());
    EXPECT_TRUE(body["gone"].toBool());
    EXPECT_EQ(body["quiet"].toMap()["readout"].toString(), "50%");
    EXPECT_EQ(body["quiet"].toMap()["typing"].toString(), "50");
    EXPECT_EQ(body["loud"].toMap()["readout"].toString(), "400%");
    EXPECT_EQ(body["loud"].toMap()["fraction"].toDouble(), 1.0);

    // Only signal 2 has a threshold, so the marker at 0.4 proves that the body shows the route's
    // signal and not the first in the pool.
    RoutesRig rig({make(1, kBand), make(2, kBand, 0.4f), make(3, kBand)},
                  {{true, 2, "drag", 0, 1}});
    body = rig.editor.bodyView(0);
    EXPECT_FALSE(body["gone"].toBool());
    EXPECT_TRUE(body["form"].toBool());
    EXPECT_TRUE(body["markerShown"].toBool());
    EXPECT_NEAR(body["markerPosition"].toDouble(), 0.4, 1e-6);
    // Removed in the signals window: the body turns to the gone note at
    // its next drawing; the route keeps its signal and range.
    rig.host.removeSignal("2");
    body = rig.editor.bodyView(0);
    EXPECT_TRUE(body["gone"].toBool());
    // Losing the signal must not change the route, so its range is still there when it is bound
    // again.
    EXPECT_EQ(rig.editor.state().routes[0], (core::Route{true, 2, "drag", 0, 1}));
    rig.editor.setRouteNewSignal(0);
    // Signals 1 and 3 are left, so the new one gets 4 and the route now follows it.
    EXPECT_EQ(rig.editor.state().routes[0].signal, 4u);

    // Typed percentages over 0 … 400 %.
    const struct {
        const char* typed;
        float stored;
    } typed[] = {{"150", 1.5f}, {"900", 4}, {"abc", 4}};
    for (const auto& t : typed) {
        // Positions run from 0 to 1 over 0 to 400%. 150 / 400 = 0.375, times 4 stores 1.5. 900
        // gives 2.25, which is held to 1 and stores 4. "abc" changes nothing, so that case relies
        // on the 4 left by the one before.
        type_into(
            1, [](float n) { return n / 400.0f; },
            [&](float p) { rig.editor.setRouteQuiet(0, p * 4); }, t.typed);
        EXPECT_NEAR(rig.editor.state().routes[0].from, t.stored, 1e-6) << t.typed;
    }
}

TEST_F(SignalEditing, RouteActionsDoNothingOnceThePanelIsGone) {
    auto router = viz::signal_router_new({make(1, kBand)});
    SignalsHost host(router, nullptr);
    // Kept on the heap so the panel can be destroyed while the editor and the host live on.
    auto panel = std::make_unique<QObject>();
    int saves = 0;
    ParameterRouteEditor editor({}, &host, panel.get(), [&](const auto&) { ++saves; });
    panel.reset();
    editor.routeToSignal("gravity", "1");
    editor.routeToNewSignal("gravity");
    EXPECT_EQ(saves, 0);
    // Binding to a new signal would normally add one to the pool. The check for the panel has to
    // come first, or a signal with no route would be left behind.
    EXPECT_EQ(router->signal_snapshot().size(), 1u);
    EXPECT_EQ(editor.signalMenu("gravity"), nullptr);
}

TEST_F(SignalEditing, SignalFormsFollowSignalsAddedAndRemovedElsewhere) {
    RoutesRig rig({make(1, kBand)}, {{true, 1, "drag", 0, 1}});
    // Added and removed on the router itself, so the host doesn't hear of it. The sync creates
    // controls for the new signal and drops those of the removed one.
    rig.router->add_signal(kBand, 0.3f);
    rig.editor.syncRouteEditor();
    EXPECT_TRUE(rig.host.has_controls(2));
    rig.router->remove_signal(1);
    rig.editor.syncRouteEditor();
    EXPECT_FALSE(rig.host.has_controls(1));
}

// ---- the slot routes editor

struct SlotRig {
    // Here the rig owns the routes and the labels. The editor reads both through callbacks and
    // changes routes by handing over a function that is run on the list. Both are declared before
    // the editor that relies on them.
    std::shared_ptr<viz::SignalRouter> router;
    SignalsHost host;
    std::vector<core::Route> routes;
    viz::SlotLabels labels;
    RouteEditor editor;
    explicit SlotRig(std::vector<core::Signal> pool, std::vector<core::Route> r = {})
        : router(viz::signal_router_new(std::move(pool))),
          host(router, nullptr),
          routes(std::move(r)),
          editor("panel-shader-route", &host,
                 SlotRoutesSource{[this] { return routes; }, [this] { return labels; },
                                  [this](const SlotRouteEdit& edit) { return edit(routes); }}) {}
};

// Gives a route over the plain range from 0 to 1. By default it follows signal 1, which isn't in
// every pool used below.
core::Route slot_route(std::string target, std::uint64_t signal = 1, bool enabled = true) {
    return {enabled, signal, std::move(target), 0, 1};
}

TEST_F(SignalEditing, SlotRoutesNotesAndTheAddButton) {
    SlotRig none({make(1, kBand)});
    // The length pins down the English text, so rewording the message means changing the number
    // too. The text is printed when they differ.
    EXPECT_EQ(none.editor.empty_note().size(), 159) << none.editor.empty_note().toStdString();
    EXPECT_TRUE(none.editor.full_note().isEmpty());
    EXPECT_TRUE(none.editor.add_enabled());

    std::vector<core::Route> all;
    // One route for each of the sixteen slots, so none is free and adding is switched off.
    for (std::size_t i = 0; i < 16; ++i) all.push_back(slot_route(viz::slot_target_id(i)));
    SlotRig full({make(1, kBand)}, all);
    EXPECT_EQ(full.editor.full_note().size(), 83);
    EXPECT_TRUE(full.editor.empty_note().isEmpty());
    EXPECT_FALSE(full.editor.add_enabled());
    // Removing one route frees its slot, and that is enough to allow adding again.
    full.editor.deleteRoute(4);
    EXPECT_TRUE(full.editor.add_enabled());
    EXPECT_EQ(full.routes.size(), 15u);
}

TEST_F(SignalEditing, SlotRoutesNotesSpeakTheLanguageInForce) {
    // Chosen before the notes are read, and set back at the end of the test.
    i18n::select_locale(std::string("de"));
    SlotRig none({make(1, kBand)});
    std::vector<core::Route> all;
    for (std::size_t i = 0; i < 16; ++i) all.push_back(slot_route(viz::slot_target_id(i)));
    SlotRig full({make(1, kBand)}, all);
    EXPECT_EQ(none.editor.empty_note().toStdString(), i18n::tr("route-nothing-routed"));
    EXPECT_TRUE(none.editor.empty_note().startsWith("Nichts")) << none.editor.empty_note().toStdString();
    // The sample directive inside the note is code, so it has to stay the same in each language.
    EXPECT_TRUE(none.editor.empty_note().contains("`// @slot 0: bass`"));
    EXPECT_TRUE(full.editor.full_note().startsWith("Alle sechzehn")) << full.editor.full_note().toStdString();
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(SignalEditing, SlotRouteRowsSayWhatTheyFeedAndFollow) {
    // Three kinds of row: a target that isn't a slot, a slot whose signal 9 doesn't exist, and a
    // complete one.
    SlotRig rig({make(1, kBand, 0, "Kick")},
                {slot_route("speed"), slot_route("slot3", 9), slot_route("slot6")});
    rig.labels[6] = "swirl";
    // The label was set directly on the rig, so the editor has to be told to read its source
    // again.
    rig.editor.refresh();
    for (int i = 0; i < 3; ++i) rig.editor.toggleRow(i);
    auto speed = rig.editor.rowView(0);
    EXPECT_EQ(speed["slotText"].toString(), "Unrouted");
    EXPECT_EQ(speed["slotCaption"].toString(), "Pick a slot");
    EXPECT_TRUE(speed["slotPlaceholder"].toBool());
    QObject* slots = rig.editor.slotMenu(0);
    ASSERT_EQ(ids_of(slots).size(), 16u);
    // "speed" is none of the sixteen slots, so no entry may be checked.
    for (int r = 0; r < 16; ++r) EXPECT_FALSE(checked_in(slots, r));

    auto gone = rig.editor.rowView(1);
    EXPECT_EQ(gone["signalText"].toString(), "no signal");
    EXPECT_EQ(gone["signalCaption"].toString(), "Pick a signal");
    EXPECT_TRUE(gone["gone"].toBool());
    EXPECT_FALSE(gone["meter"].toBool());
    // The missing signal isn't listed; the menu offers just what the pool holds now, then the
    // entry for making a new one.
    EXPECT_EQ(ids_of(rig.editor.signalMenu(1)),
              (std::vector<std::string>{"route-signal-1", "-", "route-create-signal"}));

    auto labelled = rig.editor.rowView(2);
    // A label takes the place of the slot's own name in the row, while the route still stores the
    // plain id.
    EXPECT_EQ(labelled["slotText"].toString(), "swirl");
    EXPECT_EQ(labelled["signalText"].toString(), "Kick");
    EXPECT_TRUE(labelled["meter"].toBool());
    EXPECT_TRUE(checked_in(rig.editor.slotMenu(2), 6));
    EXPECT_TRUE(checked_in(rig.editor.signalMenu(2), 0));

    // Choosing a slot writes its plain id.
    qobject_cast<MenuModel*>(rig.editor.slotMenu(0))->activate(7);
    EXPECT_EQ(rig.routes[0].target, "slot7");

    // "Create New Signal" only opens the signals window, which logs before
    // the application installs its openers.
    testing::LogLines log("zyv_panel_api::openers");
    // The row is looked up by its id, so the check doesn't depend on how many signals or
    // separators come before it.
    auto* menu = qobject_cast<MenuModel*>(rig.editor.signalMenu(1));
    menu->activate(menu->rowOf("route-create-signal"));
    EXPECT_EQ(rig.router->signal_snapshot().size(), 1u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0],
              "WARN the signals window was called before the app installed its openers");
}

TEST_F(SignalEditing, AnEmptyPoolOffersTheSignalsWindowAndAddStillWorks) {
    SlotRig rig({}, {slot_route("slot0")});
    rig.editor.toggleRow(0);
    const auto row = rig.editor.rowView(0);
    // With no signals at all the row reports an empty pool instead of a missing signal, although
    // signal 1 can't be found either.
    EXPECT_TRUE(row["poolEmpty"].toBool());
    EXPECT_FALSE(row["gone"].toBool());
    EXPECT_FALSE(row["meter"].toBool());
    rig.editor.addRoute();
    // With nothing to follow the new route gets signal 0. It takes slot 1, the first one free
    // after slot 0.
    EXPECT_EQ(rig.routes.back(), (core::Route{true, 0, "slot1", 0, 1}));
}

TEST_F(SignalEditing, AddingOpensTheNewRouteAloneAndDeletingRenumbersOpenRows) {
    // The ids start at 5 and slot 1 is left open between the routes, so the new route shows both
    // of its defaults: the first signal of the pool and the lowest free slot.
    SlotRig rig({make(5, kBand), make(6, kBand)}, {slot_route("slot0"), slot_route("slot2")});
    rig.editor.toggleRow(0);
    rig.editor.addRoute();
    EXPECT_EQ(rig.routes.back(), (core::Route{true, 5, "slot1", 0, 1}));
    // Adding closes row 0, which was open, and leaves just the new row at index 2. By hand,
    // several rows can be open at once.
    EXPECT_EQ(rig.editor.rows().open, (std::set<std::size_t>{2}));
    const auto added = rig.editor.rowView(2);
    EXPECT_EQ(added["quiet"].toMap()["readout"].toString(), "0%");
    EXPECT_EQ(added["loud"].toMap()["readout"].toString(), "100%");
    EXPECT_TRUE(added["enabled"].toBool());

    rig.editor.toggleRow(0);  // rows 0 and 2 open
    // Taken before the deletion, to show afterwards that the slider itself moved along and wasn't
    // made anew at the new index.
    const auto loud_key = rig.editor.rows().sliders[2].loud.key();
    rig.editor.deleteRoute(1);
    // Rows 0 and 2 were open. With row 1 gone, the row at 2 becomes row 1 and stays open; the next
    // deletion moves it to 0 in the same way.
    EXPECT_EQ(rig.editor.rows().open, (std::set<std::size_t>{0, 1}));
    EXPECT_EQ(rig.editor.rows().sliders[1].loud.key(), loud_key) << "sliders follow their routes";
    rig.editor.deleteRoute(0);
    EXPECT_EQ(rig.editor.rows().open, (std::set<std::size_t>{0}));

    // Replaces the list from outside with a quiet value of 7, above the range. It reads 400% and
    // the strip is full, and 0.333 rounds to 33%.
    rig.routes = {{true, 5, "slot0", 7, 0.333f}};
    rig.editor.refresh();
    const auto stored = rig.editor.rowView(0);
    EXPECT_EQ(stored["quiet"].toMap()["readout"].toString(), "400%");
    EXPECT_EQ(stored["quiet"].toMap()["fraction"].toDouble(), 1.0);
    EXPECT_EQ(stored["loud"].toMap()["readout"].toString(), "33%");
    const struct {
        const char* typed;
        float stored;
    } typed[] = {{"150", 1.5f}, {"1,5", 0.015f}, {"900", 4}};
    // Typed numbers are percentages and a comma is a decimal sign, so "1,5" means 1.5% and stores
    // 0.015. 900 is held to the top of the range, 400%, and stores 4.
    for (const auto& t : typed) {
        type_into(
            1, [](float n) { return n / 400.0f; }, [&](float p) { rig.editor.setLoud(0, p * 4); },
            t.typed);
        EXPECT_NEAR(rig.routes[0].to, t.stored, 1e-6) << t.typed;
    }
}

// ---- the slots block

TEST_F(SignalEditing, TheSlotsBlockShowsReadoutsWhereRoutesFeed) {
    auto router = viz::signal_router_new({make(1, kBand)});
    SignalsHost host(router, nullptr);
    // Slot 2 has a route that is switched off, so its slider stays. Slot 5 has one that is on but
    // follows a signal not in the pool.
    std::vector<core::Route> routes = {slot_route("slot2", 1, false), slot_route("slot5", 99)};
    // Slot 7 is listed twice on purpose, to show that the later pair counts.
    std::vector<core::SlotValue> manual = {{5, 0.3f}, {7, 0.2f}, {7, 0.5f}};
    viz::SlotLabels labels;
    labels[6] = "swirl";
    // The callbacks hold references to the local lists above, so those have to outlive the block.
    // The last one is how a manual value gets back into the list.
    SlotEditor block(
        &host,
        ShaderSlotsSource{[&] { return routes; }, [&] { return manual; }, [&] { return labels; },
                          [&](std::size_t slot, float v) {
                              viz::set_manual_slot(manual, std::uint8_t(slot), v);
                          }});
    const auto fresh = block.slotView(0);
    EXPECT_EQ(fresh["title"].toString(), "slot 0");
    EXPECT_TRUE(fresh["slider"].toBool());
    EXPECT_EQ(fresh["readout"].toString(), "0.00");
    EXPECT_TRUE(block.slotView(2)["slider"].toBool()) << "a switched-off route";
    const auto missing = block.slotView(5);
    EXPECT_FALSE(missing["slider"].toBool()) << "routed, though its signal is gone";
    // With its signal missing the route gives no value, so the slot's manual 0.3 is shown, though
    // as a readout and not as a slider.
    EXPECT_EQ(missing["readout"].toString(), "0.30");
    EXPECT_EQ(block.slotView(7)["readout"].toString(), "0.50") << "the later pair";
    EXPECT_EQ(block.slotView(7)["typing"].toString(), "50");
    EXPECT_EQ(block.slotView(6)["title"].toString(), "swirl");
    // Four slots share one vector: 6 / 4 gives index 1, and the remainder 2 is the third
    // component, z.
    EXPECT_EQ(block.slotView(6)["expression"].toString(), "params.signals[1].z");

    const struct {
        const char* typed;
        float stored;
    } typed[] = {{"50", 0.5f}, {"75", 0.75f}, {"250", 1}};
    // Slot 9 has no pair yet. 50 / 100 stores 0.5, and 250 / 100 = 2.5 is held to 1.
    for (const auto& t : typed) {
        type_into(
            1, [](float n) { return n / 100.0f; }, [&](float p) { block.setManual(9, p); },
            t.typed);
        EXPECT_NEAR(block.values().values[9], t.stored, 1e-6) << t.typed;
    }
    // The list began with three pairs. The first entry for slot 9 appended a fourth, and the next
    // two changed that one in place.
    EXPECT_EQ(manual.size(), 4u) << "one pair appended, then changed";
}

TEST_F(SignalEditing, ARoutedValueAboveOneReadsInFullAndFillsTheBar) {
    std::chrono::steady_clock::time_point now(10s);
    auto feed = services::analysis_feed_new();
    std::vector<float> tone(2 * 2048);
    for (std::size_t f = 0; f < 2048; ++f)
        tone[2 * f] = tone[2 * f + 1] = float(std::sin(0.00614 * double(f)));
    feed->push(tone);
    auto level = make(1, {Kind::level});
    // With smoothing off, two ticks are enough for the loud tone to read as a full level of 1.
    level.smooth = 0;
    auto router = viz::signal_router_with_feed({level}, feed, [&] { return now; });
    router->signal_value(1);
    now += 100ms;
    feed->push(std::vector<float>(tone.begin(), tone.begin() + 128));
    SignalsHost host(router, nullptr);
    SlotEditor block(
        &host, ShaderSlotsSource{[] {
                                     // A level of 1 over the range from 0 to 3.2 gives 3.2. The
                                     // readout shows it in full, while the bar can't go past 1.
                                     // The other three callbacks are empty, which the block has to
                                     // cope with.
                                     return std::vector<core::Route>{{true, 1, "slot0", 0, 3.2f}};
                                 },
                                 {},
                                 {},
                                 {}});
    EXPECT_EQ(block.slotView(0)["readout"].toString(), "3.20");
    EXPECT_EQ(block.slotView(0)["fill"].toDouble(), 1.0);
    // A refresh that finds the same values must leave the revision alone, since a new revision
    // asks for a new drawing.
    const int revision = block.revision();
    block.refresh();
    EXPECT_EQ(block.revision(), revision) << "nothing changed: no new drawing";
}

}  // namespace
}  // namespace zyv::panel_api
