/*
 * Draws the volume row from two inputs: a cached snapshot of the player and the panel's
 * configuration. A player change reaches `on_player`, which replaces the snapshot, while the
 * setters go through `edit_config`; both end in `redraw`, whose `drawn` signal makes QML read the
 * properties again. Mute, slider and wheel input only command the player and leave the snapshot
 * alone, so their effect shows once the player reports its change.
 */
#include "panels/transport/volume/volume_panel.h"

#include <algorithm>
#include <cmath>

#include "i18n/format.h"
#include "i18n/messages.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_kit/i18n/i18n.h"
#include "panels/common/page_builder.h"
#include "panels/transport/volume_math.h"

namespace zyv::panels::transport::volume {

using V = VolumeItem;

namespace {

bool holds(const std::vector<V>& items, V item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

std::string volume_readout(float volume, bool decibels) {
    if (decibels) return volume_db_text(volume);
    return i18n::format_percent(double(volume_percent(volume)));
}

// The louder icon starts above 0.5, so exactly 0.5 still gets the quieter one, as does an unmuted
// volume of 0. Mute wins over any level.
std::string volume_icon(float volume, bool muted) {
    if (muted) return "icons/volume-x.svg";
    return volume > 0.5f ? "icons/volume-2.svg" : "icons/volume-1.svg";
}

std::string volume_tooltip(const VolumeConfig& config, float volume, bool muted) {
    if (holds(config.items, V::percent))
        return i18n::tr(muted ? "volume-tip-unmute" : "volume-tip-mute");
    return i18n::tr(muted ? "volume-tip-unmute-level" : "volume-tip-mute-level",
                    {{"level", volume_readout(volume, config.percent_db)}});
}

// The base class is initialised before `context_`, so `tab_hosts` is read while `context` is still
// intact. The snapshot is taken here because the panel would otherwise show default values until
// the player's first change. Without a player it keeps those defaults.
VolumePanel::VolumePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         VolumeConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    if (context_.player) {
        snapshot_ = context_.player->transport_snapshot();
        connect(context_.player.data(), &services::Player::changed, this, &VolumePanel::on_player);
    }
    // The tooltip and readout are translated or formatted when read, so a new language needs a
    // redraw although no value changed.
    panel_kit::on_language_change(this, [this] { redraw(); });
}

QUrl VolumePanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/VolumePanel.qml"));
}

// The copy shares the kind, context and configuration, but takes its own snapshot and starts with
// an empty `remembered_`.
std::shared_ptr<panel_api::PanelView> VolumePanel::duplicate() const {
    return std::make_shared<VolumePanel>(kind(), context_, config());
}

void VolumePanel::on_player() {
    auto next = context_.player->transport_snapshot();
    // The player may signal changes that leave the transport state as it was; these stop here and
    // cost no redraw.
    if (next == snapshot_) return;
    snapshot_ = std::move(next);
    redraw();
}

void VolumePanel::redraw() {
    ++redraws_;
    Q_EMIT drawn();
}

// Filters repeats again at drawing time, since the constructor accepts any configuration. Icon,
// slider, icon, spacer, spacer is drawn as icon, slider, spacer, spacer.
QStringList VolumePanel::pieces() const {
    QStringList out;
    std::vector<V> seen;
    for (V v : config().items) {
        if (v != V::spacer) {
            if (holds(seen, v)) continue;
            seen.push_back(v);
        }
        out.push_back(QString::fromLatin1(std::string(core::enum_text(v)).c_str()));
    }
    return out;
}

// The slider covers only 0..1 of the volume, so a boosted 1.4 fills it completely while the
// readout still says 140 percent. A non-finite volume is tested first because clamping would let
// NaN through.
qreal VolumePanel::fraction() const {
    const float v = snapshot_.volume;
    return std::isfinite(v) ? std::clamp(double(v), 0.0, 1.0) : 0.0;
}

QString VolumePanel::icon_path() const {
    return QString::fromStdString(volume_icon(snapshot_.volume, snapshot_.muted));
}

QString VolumePanel::tooltip() const {
    return QString::fromStdString(volume_tooltip(config(), snapshot_.volume, snapshot_.muted));
}

QString VolumePanel::readout() const {
    return QString::fromStdString(volume_readout(snapshot_.volume, config().percent_db));
}

void VolumePanel::toggleMute() {
    if (context_.player) context_.player->toggle_mute();
}

// Drops a non-finite fraction, and clamps the rest so that the slider cannot boost: 1.2 sets the
// volume to 1.
void VolumePanel::setVolumeFraction(qreal fraction) {
    if (!context_.player || !std::isfinite(fraction)) return;
    context_.player->set_volume(float(std::clamp(fraction, 0.0, 1.0)));
}

// Steps from the snapshot's volume, so each event builds on the last level the player reported.
void VolumePanel::wheel(qreal angle, qreal pixels) {
    if (!context_.player) return;
    context_.player->set_volume(wheel_volume(snapshot_.volume, wheel_lines(angle, pixels)));
}

// `remembered_` outlives the call and is passed to `toggle_piece_group` together with the
// canonical order, which is built once from the constant piece table.
void VolumePanel::toggle_piece(VolumeItem item) {
    static const auto order = [] {
        std::vector<V> v;
        for (const auto& row : volume_piece_table()) v.push_back(row.piece);
        return v;
    }();
    const V group[] = {item};
    edit_config([&](VolumeConfig& c) {
        panel_api::toggle_piece_group<V>(c.items, remembered_, group, order);
    });
    redraw();
}

void VolumePanel::toggle_stretch() {
    edit_config([](VolumeConfig& c) { c.stretch = !c.stretch; });
    redraw();
}

void VolumePanel::set_align(core::Align align) {
    edit_config([&](VolumeConfig& c) { c.align = align; });
    redraw();
}

void VolumePanel::set_items(std::vector<VolumeItem> items) {
    edit_config([&](VolumeConfig& c) {
        c.items = panel_api::keep_first_pieces(items, [](V v) { return v == V::spacer; });
    });
    // The user has set a new arrangement, so what earlier toggles remembered must not influence
    // the next one.
    remembered_.reset();
    redraw();
}

void VolumePanel::set_stretch(bool on) {
    edit_config([&](VolumeConfig& c) { c.stretch = on; });
    redraw();
}

void VolumePanel::set_percent_db(bool on) {
    edit_config([&](VolumeConfig& c) { c.percent_db = on; });
    redraw();
}

std::vector<panel_api::SettingSection> VolumePanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    using Kind = panel_api::SettingRow::Kind;
    std::vector<panel_api::SettingSection> out;
    // The row callbacks hold the panel weakly: they do not keep it alive, and one that runs after
    // it has gone does nothing.
    const std::weak_ptr<VolumePanel> self = weak_panel(*this);
    const VolumeConfig& c = config();
    const auto holds = [&](V v) {
        return std::find(c.items.begin(), c.items.end(), v) != c.items.end();
    };
    panel_api::SectionBuilder page(search, "", "");
    page.add(Kind::Align, "align-row", kAlignWords, int(c.align), [self](float v) {
        // The row delivers a float; truncating and clamping it to 0..2 keeps the cast within the
        // three alignments the row offers.
        if (auto p = self.lock()) p->set_align(core::Align(std::clamp(int(v), 0, 2)));
    });
    // The row is tested before it is filled because `add` may give none, for instance when the
    // search leaves it out.
    if (auto* row = page.add(Kind::Chips, "volume-pieces", {"order", "reorder", "hide", "show"})) {
        row->editor = "volume-items";
        row->catalogue = panel_api::prepare_chips(volume_piece_table());
        row->arrangement = panel_api::arrange_codes(panel_api::PieceRows<V>{c.items});
        row->row_limit = 1;
        row->set_arrangement = [self](panel_api::ArrangeRows rows) {
            auto p = self.lock();
            if (!p) return;
            // The editor speaks in rows, but this panel has a single one, hence the limit of 1 and
            // the use of the first list. No list at all means every piece was removed.
            auto lists = panel_api::arrange_pieces<V>(rows);
            p->set_items(lists.empty() ? std::vector<V>{} : lists.front());
        };
    }
    // A row for what is not shown would change nothing that can be seen.
    if (holds(V::slider))
        panel_api::toggle(page.add(Kind::Toggle, "volume-stretch", {"fill", "width", "slider"}),
                          c.stretch, [self](bool on) {
                              if (auto p = self.lock()) p->set_stretch(on);
                          });
    if (holds(V::percent))
        panel_api::choice(
            page.add(Kind::Choice, "volume-readout", {"percent", "decibels", "level"}),
            {{"volume-readout-percent", 0}, {"volume-readout-decibels", 1}}, c.percent_db ? 1 : 0,
            [self](int v) {
                if (auto p = self.lock()) p->set_percent_db(v == 1);
            });
    page.into(out);
    return out;
}

// Puts the panel's own entries ahead of those passed in, with a separator between. The spacer has
// no entry, since it can occur several times and has no single on or off state.
panel_api::Menu VolumePanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    static const std::pair<const char*, V> entries[] = {
        {"volume-item-icon", V::icon},
        {"volume-item-slider", V::slider},
        {"volume-item-percent", V::percent},
    };
    panel_api::Menu own;
    const auto& items = config().items;
    // Menu actions may run after the panel has closed, so they too hold it weakly. The static cast
    // fits because the pointer was taken from this very panel.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto self_of = [](const std::weak_ptr<panel_api::PanelView>& w) {
        return std::static_pointer_cast<VolumePanel>(w.lock());
    };
    for (auto [id, item] : entries) {
        own.check(id, i18n::tr(id), holds(items, item), [weak, item = item, self_of] {
            if (auto self = self_of(weak)) self->toggle_piece(item);
        });
    }
    panel_api::MenuEntry stretch;
    stretch.id = "volume-stretch";
    stretch.label = i18n::tr("volume-stretch");
    // The tick is the value at the time the menu was built; a later change shows when the menu is
    // opened anew.
    stretch.checked = [on = config().stretch] { return on; };
    // Stretching acts on the slider, so the entry is disabled while no slider is among the pieces.
    stretch.enabled = holds(items, V::slider);
    stretch.action = [weak, self_of] {
        if (auto self = self_of(weak)) self->toggle_stretch();
    };
    own.add(std::move(stretch));
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::transport::volume
