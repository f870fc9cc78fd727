// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/settings_window/keymap_page.h"

#include <QVariantList>
#include <QWindow>

#include <array>

#include "app/keymap/keymap.h"
#include "app/keymap/overrides.h"
#include "app/settings_window/page_dispatch.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/actions/keystroke.h"
#include "panel_kit/text/qt_text.h"

namespace zyv::settings_window {

using Kind = panel_api::SettingRow::Kind;
namespace keys = panel_kit::keys;

namespace {

using panel_kit::qt_text;

// One section of the page: the group whose actions it lists, and the icon beside its heading.
struct GroupSection {
    keymap::KeymapGroup group;
    const char* icon;
};

// The order here is the order of the sections on the page. An action whose group is not listed
// gets no row, so a new group needs an entry and a larger array size. A size larger than the list
// would leave entries with a null icon.
constexpr std::array<GroupSection, 6> kGroups{{
    {keymap::KeymapGroup::playback, "icons/play.svg"},
    {keymap::KeymapGroup::library, "icons/music.svg"},
    {keymap::KeymapGroup::windows, "icons/app-window.svg"},
    {keymap::KeymapGroup::browsing, "icons/search.svg"},
    {keymap::KeymapGroup::view, "icons/eye.svg"},
    {keymap::KeymapGroup::editing, "icons/pencil.svg"},
}};

// The chip's remove button carries its chord behind this prefix: "remove:ctrl-k" removes "ctrl-k"
// from the row's action.
constexpr std::string_view kRemovePrefix = "remove:";

// Builds the row of the action at table position `at`. `index` must have been built from the same
// overrides that the record holds now, because the chords come from the one and the "at defaults"
// mark from the other.
void action_row(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out,
                const keymap::ClashIndex& index, std::size_t at) {
    const keymap::KeymapRow& row = keymap::keymap_table()[at];
    const keymap::Overrides& overrides = w.record().keymap.overrides();
    const auto chords = index.keys(at);
    // `shown` runs parallel to `chords`: the same position holds the readable form of the stored
    // chord, and the loops below rely on that.
    std::vector<std::string> shown;
    shown.reserve(chords.size());
    for (std::string_view c : chords) shown.push_back(panel_kit::keystrokes_display(c));

    // The row can be found by its action id, by its chords as displayed, and by general words such
    // as "shortcut" that every action row shares.
    std::vector<std::string> words{std::string(row.id)};
    words.insert(words.end(), shown.begin(), shown.end());
    for (const char* word : {"shortcut", "chord", "binding"}) words.emplace_back(word);
    panel_api::SettingRow* r = b.add(Kind::Custom, row.label_id(), std::move(words));
    if (!r) return;

    QVariantList chips, clashes;
    // A chip keeps both forms: the stored chord, which a removal needs, and the text to draw. A
    // chord that another action also holds adds one clash line naming that action.
    for (std::size_t i = 0; i < chords.size(); ++i) {
        chips.push_back(QVariantMap{{QStringLiteral("chord"), qt_text(std::string(chords[i]))},
                                    {QStringLiteral("text"), qt_text(shown[i])}});
        if (auto other = index.find(row, chords[i]))
            clashes.push_back(qt_text(
                i18n::tr("settings-keymap-clash", {{"chord", shown[i]}, {"other", *other}})));
    }
    // With no recording the optional is empty and equals no id, so at most the one recorded action
    // shows the recording state.
    const bool recording = w.record().keymap_recording == row.id;
    element(out, r, "chords",
            {{QStringLiteral("chips"), chips},
             {QStringLiteral("clashes"), clashes},
             {QStringLiteral("recording"), recording},
             {QStringLiteral("atDefaults"), keymap::keymap_is_default(row, overrides)},
             {QStringLiteral("notBound"), qt_text(i18n::tr("settings-keymap-not-bound"))},
             {QStringLiteral("recordingText"), qt_text(i18n::tr("settings-keymap-recording"))},
             {QStringLiteral("cancel"), qt_text(i18n::tr("workspace-dialog-cancel"))}});
    // The action id is copied into the handler, which runs long after this function has returned.
    // The chord cut from `button` is only a view, good for the length of the call.
    out.actions[r->id] = [&w, id = std::string(row.id)](const std::string& button) {
        if (button == "add") start_chord_recording(w, id);
        if (button == "cancel") cancel_chord_recording(w);
        if (button == "restore") w.record().keymap.restore_action(id);
        if (button.starts_with(kRemovePrefix))
            remove_chord(w, id, std::string_view(button).substr(kRemovePrefix.size()));
    };
}

// Each button is enabled from the state at build time, so the page must be built again for a
// change in the overrides or the undo to show.
void defaults_section(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    keymap::KeymapResets& resets = w.record().keymap;
    panel_api::SectionBuilder b(search, "settings-keymap-section-defaults", "icons/refresh-cw.svg");
    if (auto* row = b.add(Kind::Custom, "settings-keymap-restore-all",
                          {"reset", "restore", "revert", "keymap"})) {
        element(out, row, "value",
                {{QStringLiteral("buttons"),
                  QVariantList{element_button("restore", "settings-keymap-restore",
                                              "icons/refresh-cw.svg",
                                              !resets.overrides().empty())}}});
        out.actions[row->id] = [&w](const std::string& id) {
            // The overrides are looked at again on the press, since the button reflects the moment
            // the page was built. Without any override there is nothing to reset.
            if (id == "restore" && !w.record().keymap.overrides().empty())
                w.record().keymap.restore_all();
        };
    }
    if (auto* row = b.add(Kind::Custom, "settings-keymap-undo-last",
                          {"undo", "reset", "restore", "keymap"})) {
        element(out, row, "value",
                {{QStringLiteral("buttons"),
                  QVariantList{element_button("undo", "settings-keymap-undo",
                                              "icons/rotate-ccw.svg", resets.has_undo())}}});
        out.actions[row->id] = [&w](const std::string& id) {
            if (id == "undo") w.record().keymap.undo_last_reset();
        };
    }
    b.into(out.sections);
}

}  // namespace

void keymap_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out) {
    // The stored overrides are read again before the index is built from them. The other way
    // round, chords and clashes would show the keymap as it was before. One index then serves all
    // the rows.
    w.record().keymap.reread();
    const keymap::ClashIndex index(w.record().keymap.overrides());
    const auto table = keymap::keymap_table();
    for (const GroupSection& g : kGroups) {
        panel_api::SectionBuilder b(search, std::string(keymap::group_heading_id(g.group)), g.icon);
        // The position in the whole table is passed on, not the position within the group, because
        // both the table and the clash index are addressed by it.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].group == g.group) action_row(w, b, out, index, i);
        b.into(out.sections);
    }
    defaults_section(w, search, out);
}

// The order of the list fixes the spelling: Shift and Ctrl held with "k" give "ctrl-shift-k"
// whichever was pressed first. Without modifiers the result is the bare key.
std::string recorded_chord_text(const keys::Chord& chord) {
    std::string out;
    for (auto [flag, word] : {std::pair{keys::kFn, "fn-"}, std::pair{keys::kCtrl, "ctrl-"},
                              std::pair{keys::kAlt, "alt-"}, std::pair{keys::kSuper, "super-"},
                              std::pair{keys::kShift, "shift-"}})
        if (chord.has(flag)) out += word;
    return out + chord.key;
}

// There is one recording slot for the window, so storing a new id replaces the action that was
// recording before.
void start_chord_recording(SettingsWindow& w, std::string_view id) {
    w.record().keymap_recording = std::string(id);
    w.rebuild();
}

void cancel_chord_recording(SettingsWindow& w) {
    w.record().keymap_recording.reset();
    w.rebuild();
}

bool record_chord_key(SettingsWindow& w, const panel_kit::KeyInput& key) {
    auto& r = w.record();
    // Returning false hands the key back, so ordinary bindings work while nothing records.
    if (!r.keymap_recording) return false;
    // A modifier alone, or a key without a name, waits for the real key.
    if (key.chord.key.empty()) return true;
    // The id is copied out first, because the reset destroys the string it lives in. Ending the
    // recording before either branch means that both rebuild the page without the recording state.
    const std::string id = *r.keymap_recording;
    r.keymap_recording.reset();
    // Only a bare Escape cancels. With a modifier it is a chord like any other: Shift and Escape
    // are stored as "shift-escape".
    if (key.chord.key == "escape" && key.chord.modifiers == 0) {
        w.rebuild();
        return true;
    }
    // The order matters: the undo of an earlier reset goes first, since it belongs to the keymap
    // before this change. Then the binding is added, the record reads the overrides again, and
    // only then is the page rebuilt from them.
    r.keymap.drop_undo();
    keymap::add_binding(id, recorded_chord_text(key.chord));
    r.keymap.reread();
    w.rebuild();
    return true;
}

// Follows the same steps as a recorded chord: drop the undo, change, read again, rebuild. A
// running recording is left alone.
void remove_chord(SettingsWindow& w, std::string_view id, std::string_view chord) {
    auto& resets = w.record().keymap;
    resets.drop_undo();
    keymap::remove_binding(id, chord);
    resets.reread();
    w.rebuild();
}

// The controller becomes the QObject parent, so it deletes the recorder and the reference to it
// stays valid for the recorder's life. The window is not owned and may go first.
ChordRecorder::ChordRecorder(SettingsWindow& controller, QWindow* window)
    : QObject(&controller), controller_(controller), window_(window) {
    panel_kit::KeyDispatcher::instance().set_hooks(window_, this);
    // `destroyed` is sent when the window's own part is already gone, so `window_` serves here
    // only as the key of the hooks and must not be dereferenced. Clearing `hooked_` keeps the
    // destructor from removing them a second time, when another window could have the same
    // address.
    QObject::connect(window, &QObject::destroyed, this, [this] {
        if (hooked_) panel_kit::KeyDispatcher::instance().set_hooks(window_, nullptr);
        hooked_ = false;
    });
}

ChordRecorder::~ChordRecorder() {
    // This is the case where the controller goes before the window: the dispatcher must not keep a
    // pointer to a recorder that no longer exists.
    if (hooked_) panel_kit::KeyDispatcher::instance().set_hooks(window_, nullptr);
}

bool ChordRecorder::capture_key(const panel_kit::KeyInput& key) {
    return record_chord_key(controller_, key);
}

}  // namespace zyv::settings_window
