/*
 * Resolves colours, text size and font family for one attached object from a window state and the
 * scopes found by walking up its parents. The constructor binds a window state first, because the
 * getters dereference it unchecked; without a window the shared detached state stands in. Changes
 * of the window's state or of a scope end in refresh(), which drops the merged palette before
 * changed() makes bindings read again. The font family takes its own path: follow_family() looks
 * it up and apply_family() writes it into the item's font property.
 */
#include "panel_kit/theme/theme.h"

#include <QtQml/qqml.h>
#include <QFont>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/panel/slider_look.h"
#include "design/state/grounds.h"
#include "panel_kit/theme/font_scope_item.h"
#include "panel_kit/theme/palette_scope_item.h"
#include "panel_kit/theme/panel_scope_item.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::panel_kit {
namespace {

// The position in color_tokens() is cast to the enum, so the table and design::Token must keep the
// same order. The match is exact, including case.
std::optional<design::Token> token_named(const QString& name) {
    const std::string n = name.toStdString();
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].name == n) return static_cast<design::Token>(i);
    return std::nullopt;
}

}  // namespace

QColor to_qcolor(design::Color c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

design::Color from_qcolor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return design::Color{float(rgb.redF()), float(rgb.greenF()), float(rgb.blueF()),
                         float(rgb.alphaF())};
}

ThemeAttached::ThemeAttached(QObject* owner) : QObject(owner) {
    if (auto* window = qobject_cast<QQuickWindow*>(owner)) {
        bind_window(window);
        return;
    }
    if (auto* item = qobject_cast<QQuickItem*>(owner)) {
        item_ = item;
        // A view's delegate is made before the view places it: its scope is
        // found again once it lies in a window. Beyond that only the item's
        // own parent is watched: panels are built inside their scope, not
        // moved into one afterwards.
        connect(item, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
            bind_window(window);
            find_scope();
        });
        connect(item, &QQuickItem::parentChanged, this, &ThemeAttached::find_scope);
        // Bound before the scope search: find_scope() may emit changed(), and whoever reads a
        // colour then needs window_state_ set.
        bind_window(item->window());
        find_scope();
        return;
    }
    // A popup or another object: the window of the nearest item or window
    // among its parents; never a panel scope, as popups draw in the overlay.
    for (QObject* o = owner ? owner->parent() : nullptr; o; o = o->parent()) {
        if (auto* window = qobject_cast<QQuickWindow*>(o)) {
            bind_window(window);
            return;
        }
        if (auto* item = qobject_cast<QQuickItem*>(o)) {
            item_ = item;
            connect(item, &QQuickItem::windowChanged, this, &ThemeAttached::bind_window);
            bind_window(item->window());
            return;
        }
    }
    bind_window(nullptr);
}

ThemeAttached::~ThemeAttached() {
    if (window_state_) window_state_->remove_follower(this);
}

void ThemeAttached::refresh() {
    themed_.reset();
    Q_EMIT changed();
}

// The old state is left before the new one is joined, since add_follower() overwrites the slot
// that remove_follower() looks up. Joined first, a follower in slot 3 of the old state might get
// slot 0 of the new one; the old state would then find another follower in slot 0, return, and
// keep a pointer to this object.
void ThemeAttached::follow(WindowThemeState* state) {
    if (window_state_) window_state_->remove_follower(this);
    window_state_ = state;
    if (state) state->add_follower(this);
}

void ThemeAttached::state_gone(WindowThemeState* fallback) {
    follow(fallback);
    // Without a fallback there is no state left to read, so no binding may be woken.
    if (fallback) refresh();
}

void ThemeAttached::bind_window(QQuickWindow* window) {
    WindowThemeState* state = window ? window_theme_state(window) : WindowThemeState::detached();
    if (state == window_state_) return;
    follow(state);
    refresh();
}

// The walk starts at the item itself, so a Theme on a scope item counts that scope. A palette
// scope is a panel scope too: the nearest one can be both scope_ and the first entry of palettes_.
void ThemeAttached::find_scope() {
    PanelScopeItem* found = nullptr;
    QVector<QPointer<PaletteScopeItem>> palettes;
    for (QQuickItem* i = item_; i; i = i->parentItem()) {
        if (!found) found = qobject_cast<PanelScopeItem*>(i);
        if (auto* p = qobject_cast<PaletteScopeItem*>(i)) palettes.push_back(p);
    }
    if (found == scope_ && palettes == palettes_) {
        // The same panel and palette scopes can still have a different font scope between them and
        // the item after a move, so the family is looked up again.
        follow_family();
        return;
    }
    disconnect(scope_link_);
    scope_ = found;
    if (found)
        scope_link_ = connect(found, &PanelScopeItem::scopeChanged, this, [this] {
            refresh();
            follow_family();
        });
    for (const auto& link : palette_links_) disconnect(link);
    palette_links_.clear();
    palettes_ = palettes;
    for (const auto& p : palettes_)
        if (p != found)
            palette_links_.push_back(
                connect(p, &PanelScopeItem::scopeChanged, this, &ThemeAttached::refresh));
    refresh();
    follow_family();
}

// Runs again whenever a font scope it passed changes its family. Scopes with an empty family are
// linked as well, because one that names a family later would win over those further out.
void ThemeAttached::follow_family() {
    for (const auto& link : family_links_) disconnect(link);
    family_links_.clear();
    QString family;
    // The nearest font scope that names a family wins; the panel's scope
    // ends the search, so a panel never takes the family of its host.
    for (QQuickItem* i = item_; i; i = i->parentItem()) {
        if (auto* fonts = qobject_cast<FontScopeItem*>(i)) {
            family_links_.push_back(
                connect(fonts, &FontScopeItem::familyChanged, this, &ThemeAttached::follow_family));
            if (!fonts->family().isEmpty()) {
                family = fonts->family();
                break;
            }
        }
        if (scope_ && i == scope_.data()) {
            // An empty family is an answer here too: the search stops and the text goes back to
            // the app font.
            family = scope_->fontFamily();
            break;
        }
    }
    if (family == family_) return;
    family_ = family;
    apply_family();
    Q_EMIT changed();
}

void ThemeAttached::apply_family() {
    // With no family wanted and none set earlier, the item's font is left untouched.
    if (!item_ || (family_.isEmpty() && applied_.isEmpty())) return;
    const QMetaObject* meta = item_->metaObject();
    const int index = meta->indexOfProperty("font");
    if (index < 0) return;
    const QMetaProperty property = meta->property(index);
    if (property.metaType() != QMetaType::fromType<QFont>()) return;
    QFont font = property.read(item_).value<QFont>();
    // A family the item's own QML names (a monospace field, a lyrics face)
    // stays; so does one set since this Theme set its own.
    constexpr uint kFamily = QFont::FamilyResolved | QFont::FamiliesResolved;
    // The mask tells whether a family was set explicitly, but setFamily() below marks it too, so
    // the name is compared with applied_ as well. If this Theme set A and the font still says A,
    // it may be replaced; if it now says B, someone else chose B, which stays, and applied_ is
    // forgotten.
    const bool named = (font.resolveMask() & kFamily) != 0;
    const bool ours = !applied_.isEmpty() && font.family() == applied_;
    if (named && !ours) {
        applied_.clear();
        return;
    }
    if (family_.isEmpty()) {
        font.setFamily(QGuiApplication::font().family());
        // Cleared after setFamily(), which marks the family as set. Left marked, the app font
        // would pass for the item's own choice and block the next scope family.
        font.setResolveMask(font.resolveMask() & ~kFamily);
        applied_.clear();
    } else {
        font.setFamily(family_);
        applied_ = family_;
    }
    property.write(item_, font);
}

// Merged on first use and kept until refresh() resets it, so the reference should not be held
// across a change. Without palette scopes the window's palette is returned directly.
const design::Palette& ThemeAttached::themed() const {
    if (palettes_.isEmpty()) return window_state_->themed();
    if (!themed_) {
        design::Palette p = window_state_->themed();
        // Applied from the outermost to the innermost, so the inner one wins per token. If the
        // outer sets accent to red and text to white and the inner sets only accent to blue, the
        // result is blue accent and white text. Entries whose scope has been destroyed are
        // skipped.
        for (auto it = palettes_.rbegin(); it != palettes_.rend(); ++it)
            if (*it) p = (*it)->palette_over(p);
        themed_ = p;
    }
    return *themed_;
}

const design::PanelScope* ThemeAttached::scope() const {
    return scope_ ? scope_->scope() : nullptr;
}

float ThemeAttached::factor() const {
    // Inside a scope that forces translucency it applies as in a window
    // that shows the backdrop.
    const bool forced =
        !palettes_.isEmpty() && palettes_.front() && palettes_.front()->forceTranslucency();
    return design::translucency_factor(scope(), forced || window_state_->shows_backdrop(),
                                       window_state_->state());
}

QColor ThemeAttached::color(design::Token t) const {
    // Outside any scope the window state's table, filled once per change for all its followers,
    // saves working out the token again.
    if (!scope_ && palettes_.isEmpty()) return window_state_->unscoped(t);
    return to_qcolor(design::token_from(t, themed(), scope(), factor()));
}

design::Palette ThemeAttached::palette() const {
    design::Palette p{};
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        tokens[i].set(p, from_qcolor(color(static_cast<design::Token>(i))));
    return p;
}

design::Palette ThemeAttached::stored_palette() const {
    design::Palette p{};
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        tokens[i].set(p,
                      design::token_from(static_cast<design::Token>(i), themed(), scope(), 1.0f));
    return p;
}

// Passes over the panel's colour overrides as well as translucency; palette scopes still count.
QColor ThemeAttached::raw(design::Token t) const {
    return to_qcolor(design::token_color(themed(), t));
}

QColor ThemeAttached::backdropVeil() const {
    design::Color c = window_state_->themed().bg_elevated;
    // The stronger the backdrop, the thinner the veil: a strength of 0.3 gives an alpha of 0.7.
    // The colour is the window's own, even inside a palette scope.
    c.a = 1.0f - window_state_->state().backdrop_strength;
    return to_qcolor(c);
}

QColor ThemeAttached::fixedRed() const {
    return to_qcolor(design::fixed_red());
}
QColor ThemeAttached::fixedGreen() const {
    return to_qcolor(design::fixed_green());
}
QColor ThemeAttached::fixedAmber() const {
    return to_qcolor(design::fixed_amber());
}
QColor ThemeAttached::warningText() const {
    // Chosen against the panel ground of the palette in force, without a panel's own override of
    // that ground; errorText and okText do the same.
    return to_qcolor(design::warning_text_on(themed().bg_panel));
}
QColor ThemeAttached::errorText() const {
    return to_qcolor(design::error_text_on(themed().bg_panel));
}
QColor ThemeAttached::okText() const {
    return to_qcolor(design::ok_text_on(themed().bg_panel));
}
bool ThemeAttached::light() const {
    return window_state_->light();
}

qreal ThemeAttached::textScale() const {
    // 0.0625 is 1/16, so a size of 16 gives scale 1. A size of 14 in a panel scaled by 1.2 gives
    // 0.875 * 1.2 = 1.05, and fontPx 16.8.
    return window_state_->state().app_font_size * 0.0625 * (scope_ ? scope_->font_scale() : 1.0f);
}

qreal ThemeAttached::fontPx() const {
    return textScale() * 16.0;
}
qreal ThemeAttached::translucency() const {
    return factor();
}
qreal ThemeAttached::sliderRounding() const {
    return core::current_slider_look(scope()).rounding;
}
bool ThemeAttached::sliderKnob() const {
    return core::current_slider_look(scope()).knob;
}

bool ThemeAttached::beneath() const {
    return window_state_->beneath();
}

void ThemeAttached::setBeneath(bool on) {
    // Only a window says it, for all its items; the items outside a window
    // share one state, which keeps its colours as they are.
    if (window_state_ != WindowThemeState::detached()) window_state_->set_beneath(on);
}

QColor ThemeAttached::windowGround() const {
    return window_state_->clear_color();
}

QColor ThemeAttached::groundOn(const QColor& ground, const QColor& under) const {
    // An invalid colour on either side leaves the ground as given, with nothing blended.
    if (!under.isValid() || !ground.isValid()) return ground;
    return to_qcolor(design::ground_on(from_qcolor(ground), from_qcolor(under)));
}

QColor ThemeAttached::ground(const QColor& ground) const {
    return groundOn(ground, scope_ ? scope_->under() : window_state_->ground());
}

QColor ThemeAttached::token(const QString& name) const {
    auto t = token_named(name);
    // An unknown name draws nothing rather than failing, so a misspelt token shows up as an
    // invisible item.
    return t ? color(*t) : QColor(Qt::transparent);
}

QColor ThemeAttached::readableTextOn(const QColor& background) const {
    return to_qcolor(design::readable_text_on(from_qcolor(background)));
}

QColor ThemeAttached::bestTextOn(const QColor& background, const QColor& under) const {
    return to_qcolor(design::best_text_on(from_qcolor(background), from_qcolor(under)));
}

ThemeAttached* Theme::qmlAttachedProperties(QObject* object) {
    // Parented to the object it is attached to, so it is destroyed along with it.
    return new ThemeAttached(object);
}

ThemeAttached* theme_of(QObject* object) {
    return qobject_cast<ThemeAttached*>(qmlAttachedPropertiesObject<Theme>(object, true));
}

}  // namespace zyv::panel_kit
