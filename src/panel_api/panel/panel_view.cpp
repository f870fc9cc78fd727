/*
 * Holds what panels have in common: an id, the links to a tab group and a pop-out window, titles,
 * and the ways into the settings, rename and preset windows. The changed() signal ties it
 * together: a language switch raises it, and watch() turns it into an owner redraw when a tab fact
 * differs from the last one seen.
 */
#include "panel_api/panel/panel_view.h"

#include <atomic>
#include <bit>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/panel_settings/panel_window_openers.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/text/panel_kind_title.h"

namespace zyv::panel_api {

namespace {
// Ids start at 1, so the first panel does not get 0. Relaxed order is enough because only the
// uniqueness of the number matters.
std::uint64_t next_panel_id() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

PanelView::PanelView() : id_(next_panel_id()) {
    // A panel draws again in a new language as after any change of its own:
    // its title and whatever its kind writes when it redraws.
    panel_kit::on_language_change(this, [this] { Q_EMIT changed(); });
}
PanelView::~PanelView() = default;

void PanelView::set_popout(WindowId window, std::shared_ptr<const PanelContext> context) {
    popout_window_ = window;
    popout_context_ = std::move(context);
}

void PanelView::clear_popout(WindowId window) {
    // A window clears only its own mark: if window B took the panel over from A, a late clear from
    // A changes nothing.
    if (popout_window_ != window) return;
    popout_window_ = kNoWindow;
    popout_context_.reset();
}

std::string PanelView::panel_title() const {
    if (auto custom = custom_title()) return *custom;
    return panel_kit::panel_kind_title(panel_name());
}

core::dock::PanelState PanelView::dump_state() const {
    return core::dock::PanelState{panel_name(), {}, core::dock::PanelPayload{dump()}};
}

namespace {

struct TabFacts {
    std::optional<std::string> custom_title;
    bool visible = true;
    bool locked = false;
    bool closable = true;
    std::optional<TitleColors> colors;
};

TabFacts read_tab_facts(const PanelView& panel) {
    return {panel.custom_title(), panel.visible(), panel.locked(), panel.closable(),
            panel.title_colors()};
}

bool same_bits(const design::Color& a, const design::Color& b) {
    return std::bit_cast<std::uint32_t>(a.r) == std::bit_cast<std::uint32_t>(b.r) &&
           std::bit_cast<std::uint32_t>(a.g) == std::bit_cast<std::uint32_t>(b.g) &&
           std::bit_cast<std::uint32_t>(a.b) == std::bit_cast<std::uint32_t>(b.b) &&
           std::bit_cast<std::uint32_t>(a.a) == std::bit_cast<std::uint32_t>(b.a);
}

// Colours compare by their bits, so a NaN channel that stays NaN is no change.
bool same_facts(const TabFacts& a, const TabFacts& b) {
    if (a.custom_title != b.custom_title || a.visible != b.visible || a.locked != b.locked ||
        a.closable != b.closable || a.colors.has_value() != b.colors.has_value())
        return false;
    // Both sides hold colours here or neither does, because the test above returned on a mismatch;
    // that makes reading b's colours valid.
    return !a.colors || (same_bits(a.colors->background, b.colors->background) &&
                         same_bits(a.colors->text, b.colors->text));
}

}  // namespace

// The first facts are read now, so only later changes count. The raw self pointer stays valid in
// the closure because the connection ends with the panel.
PanelWatch PanelView::watch(std::function<void()> owner_redraw) const {
    auto facts = std::make_shared<TabFacts>(read_tab_facts(*this));
    const PanelView* self = this;
    return PanelWatch(QObject::connect(this, &PanelView::changed, this,
                                       [self, facts, redraw = std::move(owner_redraw)] {
                                           TabFacts now = read_tab_facts(*self);
                                           if (same_facts(now, *facts)) return;
                                           *facts = std::move(now);
                                           // The new facts are stored before this call, so a
                                           // changed() raised by the redraw compares against them
                                           // and does not repeat it.
                                           if (redraw) redraw();
                                       }));
}

std::string panel_title(const std::optional<std::string>& custom,
                        std::string_view default_title_id) {
    if (custom) return *custom;
    return i18n::tr(default_title_id);
}

void PanelView::note_config_edited() const {
    // Two things can be missing: host_ is empty while the panel is undocked, and a docked panel's
    // group may already be gone.
    if (host_)
        if (auto host = host_->lock()) host->note_panel_edited();
}

void PanelView::open_settings() {
    // Only a panel someone holds has a window of its own.
    auto self = weak_from_this().lock();
    if (!self) return;
    open_panel_settings(self, std::make_shared<const PanelContext>(panel_context_of(*this)));
}

// shared_from_this() throws std::bad_weak_ptr when no shared_ptr holds the panel, so unlike
// open_settings this needs a held panel.
void PanelView::open_rename() {
    open_rename_window(shared_from_this(), panel_context_of(*this));
}

void PanelView::open_save_preset() {
    open_save_preset_window(shared_from_this(), panel_context_of(*this));
}

}  // namespace zyv::panel_api
