/*
 * Keeps the player's last output status and notice and combines them with the configuration into a
 * report that the QML view reads through properties. Player changes, configuration edits and
 * language changes all end in redraw, which rebuilds the report before emitting drawn, because the
 * property getters read the stored report. Menu entries reach the panel through weak handles and
 * use the same setters as other callers.
 */
#include "panels/output/output_panel.h"

#include <QVariantMap>

#include "i18n/messages.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panels::output {

// The base class is initialised before the members, so tab_hosts is read from context before
// context is moved into context_.
OutputPanel::OutputPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                         OutputConfig config)
    : KindPanel(kind, std::move(config), context.tab_hosts), context_(std::move(context)) {
    // The initialiser of a function-local static runs once per process, so the card type is
    // registered with the first panel and not again for later ones.
    static const bool registered = [] {
        panel_api::register_hover_card_view(
            QString::fromLatin1(kBadgeNoteView),
            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/BadgeNoteCard.qml")));
        return true;
    }();
    (void)registered;
    // Without a player both optionals stay empty and the report says that nothing is playing. The
    // connection is made only here, which is why on_player uses the player without testing it.
    if (context_.player) {
        status_ = context_.player->output_status();
        notice_ = context_.player->notice();
        connect(context_.player.data(), &services::Player::changed, this, &OutputPanel::on_player);
    }
    // this-> is needed: the parameter named config hides the accessor and has already been moved
    // from.
    report_ = output_report(status_, notice_, this->config());
    // The report holds text that is already translated, so a new language needs a rebuild even
    // though status and notice are unchanged.
    panel_kit::on_language_change(this, [this] { redraw(); });
}

QUrl OutputPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/OutputPanel.qml"));
}

// The copy shares the kind and gets copies of the context and the current configuration; it
// fetches its own status and starts its redraw count at 0.
std::shared_ptr<panel_api::PanelView> OutputPanel::duplicate() const {
    return std::make_shared<OutputPanel>(kind(), context_, config());
}

void OutputPanel::on_player() {
    auto status = context_.player->output_status();
    auto notice = context_.player->notice();
    if (status == status_ && notice == notice_) return;
    status_ = std::move(status);
    notice_ = std::move(notice);
    redraw();
}

void OutputPanel::redraw() {
    report_ = output_report(status_, notice_, config());
    ++redraws_;
    Q_EMIT drawn();
}

QStringList OutputPanel::reasons() const {
    QStringList out;
    for (const auto& r : report_.reasons) out.push_back(QString::fromStdString(r));
    return out;
}

// The card gets a snapshot of the headline and reasons, so a later redraw does not alter the
// content passed here.
QObject* OutputPanel::badgeCard() {
    QVariantMap content;
    content.insert(QStringLiteral("headline"), headline());
    content.insert(QStringLiteral("lines"), reasons());
    return panel_api::new_hover_card(this, QString::fromLatin1(kBadgeNoteView), content);
}

// on_player compares status and notice only, so a configuration edit has to trigger its own
// redraw; the other two setters do the same.
void OutputPanel::set_detail(core::OutputDetail detail) {
    edit_config([detail](OutputConfig& c) { c.detail = detail; });
    redraw();
}

void OutputPanel::set_device(bool on) {
    edit_config([on](OutputConfig& c) { c.device = on; });
    redraw();
}

void OutputPanel::set_source_rate(bool on) {
    edit_config([on](OutputConfig& c) { c.source_rate = on; });
    redraw();
}

panel_api::Menu OutputPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    using D = core::OutputDetail;
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    // The static cast holds because the handle comes from this very panel. If the panel is gone,
    // lock gives null, the cast keeps it null, and each caller tests for that.
    auto self_of = [](const std::weak_ptr<panel_api::PanelView>& w) {
        return std::static_pointer_cast<OutputPanel>(w.lock());
    };
    static const std::pair<const char*, D> details[] = {
        {"output-detail-badge", D::badge},
        {"output-detail-compact", D::compact},
        {"output-detail-expanded", D::expanded},
    };
    panel_api::Menu inner;
    for (auto [id, d] : details) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.action = [weak, d = d, self_of] {
            if (auto self = self_of(weak)) self->set_detail(d);
        };
        // Reads the configuration whenever it is called, so the mark follows the current detail
        // and not the one at the time the menu was built.
        e.checked = [weak, d = d, self_of] {
            auto self = self_of(weak);
            return self && self->config().detail == d;
        };
        inner.add(std::move(e));
    }
    panel_api::Menu own;
    own.submenu("output-detail-label", i18n::tr("output-detail-label"), "", std::move(inner));
    // Must directly follow the submenu call, since back() picks whichever entry was added last.
    own.entries().back().watch = this;
    // Builds an on/off entry from a flag and its setter. The helper may capture own by reference
    // because it is used only within this call; the entry's callbacks outlive it and so capture by
    // value. With device true, the action calls set_device(false).
    auto check = [&](const char* id, bool OutputConfig::*flag, void (OutputPanel::*set)(bool)) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.action = [weak, flag, set, self_of] {
            if (auto self = self_of(weak)) ((*self).*set)(!(self->config().*flag));
        };
        e.checked = [weak, flag, self_of] {
            auto self = self_of(weak);
            return self && self->config().*flag;
        };
        own.add(std::move(e));
    };
    check("output-device-name", &OutputConfig::device, &OutputPanel::set_device);
    check("output-file-rate", &OutputConfig::source_rate, &OutputPanel::set_source_rate);
    own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::output
