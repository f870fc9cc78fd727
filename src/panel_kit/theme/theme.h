#pragma once
// `Theme`, attached to any item, window or popup in QML: the colour tokens as
// that item draws them. It resolves the item's window (its theme record and
// backdrop flag), the enclosing `PaletteScope`s (a palette of their own, taken
// before the window's, and whether translucency is forced) and its nearest
// enclosing `PanelScope` (the panel's overrides and own opacity); popups,
// which sit in the window's overlay, take the window's theme. A text item's
// Theme also sets the item in the family of its nearest `FontScope` or
// panel scope, unless the item's own QML names one. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVector>

#include <cstddef>

#include "design/state/token_access.h"

class QQuickItem;
class QQuickWindow;

namespace zyv::panel_kit {

class PaletteScopeItem;
class PanelScopeItem;
class WindowThemeState;

class ThemeAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor accentHover READ accentHover NOTIFY changed)
    Q_PROPERTY(QColor highlight READ highlight NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor borderLight READ borderLight NOTIFY changed)
    Q_PROPERTY(QColor textBright READ textBright NOTIFY changed)
    Q_PROPERTY(QColor textOnAccent READ textOnAccent NOTIFY changed)
    Q_PROPERTY(QColor bgRoot READ bgRoot NOTIFY changed)
    Q_PROPERTY(QColor bgPanel READ bgPanel NOTIFY changed)
    Q_PROPERTY(QColor bgElevated READ bgElevated NOTIFY changed)
    Q_PROPERTY(QColor bgHeader READ bgHeader NOTIFY changed)
    Q_PROPERTY(QColor bgMenubar READ bgMenubar NOTIFY changed)
    Q_PROPERTY(QColor bgMenu READ bgMenu NOTIFY changed)
    Q_PROPERTY(QColor bgControl READ bgControl NOTIFY changed)
    Q_PROPERTY(QColor bgMenuHover READ bgMenuHover NOTIFY changed)
    Q_PROPERTY(QColor bgControlActive READ bgControlActive NOTIFY changed)
    Q_PROPERTY(QColor bgControlHover READ bgControlHover NOTIFY changed)
    Q_PROPERTY(QColor bgInput READ bgInput NOTIFY changed)
    Q_PROPERTY(QColor bgToolbar READ bgToolbar NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed)
    Q_PROPERTY(QColor textDim READ textDim NOTIFY changed)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY changed)
    Q_PROPERTY(QColor textFaint READ textFaint NOTIFY changed)
    Q_PROPERTY(QColor gridline READ gridline NOTIFY changed)
    Q_PROPERTY(QColor bgMenuRaw READ bgMenuRaw NOTIFY changed)
    Q_PROPERTY(QColor bgRootRaw READ bgRootRaw NOTIFY changed)
    Q_PROPERTY(QColor bgControlHoverRaw READ bgControlHoverRaw NOTIFY changed)
    Q_PROPERTY(QColor backdropVeil READ backdropVeil NOTIFY changed)
    Q_PROPERTY(QColor fixedRed READ fixedRed CONSTANT)
    Q_PROPERTY(QColor fixedGreen READ fixedGreen CONSTANT)
    Q_PROPERTY(QColor fixedAmber READ fixedAmber CONSTANT)
    // Amber for warning text: the fixed one fades on light surfaces.
    Q_PROPERTY(QColor warningText READ warningText NOTIFY changed)
    // The same for error text: the fixed red, or a deep red on light surfaces.
    Q_PROPERTY(QColor errorText READ errorText NOTIFY changed)
    // And for text that says all is well: a deep green on light surfaces.
    Q_PROPERTY(QColor okText READ okText NOTIFY changed)
    /// The widgets' light mode for what the window shows now.
    Q_PROPERTY(bool light READ light NOTIFY changed)
    /// The app font size times the panel's own text scale, px.
    Q_PROPERTY(qreal fontPx READ fontPx NOTIFY changed)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY changed)
    /// 1 unless translucency applies here; then the surface opacity in force.
    Q_PROPERTY(qreal translucency READ translucency NOTIFY changed)
    Q_PROPERTY(qreal sliderRounding READ sliderRounding NOTIFY changed)
    /// On a window: whether anything draws under its grounds (a backdrop, a
    /// shader reading the window). True until the window says otherwise;
    /// while false, grounds are drawn as the opaque colours they blend to.
    Q_PROPERTY(bool beneath READ beneath WRITE setBeneath NOTIFY changed)
    /// The opaque colour a main window clears to (its elevated ground laid
    /// over its root colour).
    Q_PROPERTY(QColor windowGround READ windowGround NOTIFY changed)
    Q_PROPERTY(bool sliderKnob READ sliderKnob NOTIFY changed)
    /// The family the text here is set in; empty for the app font.
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)

public:
    explicit ThemeAttached(QObject* owner);
    ~ThemeAttached() override;

    QColor accent() const { return color(design::Token::accent); }
    QColor accentHover() const { return color(design::Token::accent_hover); }
    QColor highlight() const { return color(design::Token::highlight); }
    QColor border() const { return color(design::Token::border); }
    QColor borderLight() const { return color(design::Token::border_light); }
    QColor textBright() const { return color(design::Token::text_bright); }
    QColor textOnAccent() const { return color(design::Token::text_on_accent); }
    QColor bgRoot() const { return color(design::Token::bg_root); }
    QColor bgPanel() const { return color(design::Token::bg_panel); }
    QColor bgElevated() const { return color(design::Token::bg_elevated); }
    QColor bgHeader() const { return color(design::Token::bg_header); }
    QColor bgMenubar() const { return color(design::Token::bg_menubar); }
    QColor bgMenu() const { return color(design::Token::bg_menu); }
    QColor bgControl() const { return color(design::Token::bg_control); }
    QColor bgMenuHover() const { return color(design::Token::bg_menu_hover); }
    QColor bgControlActive() const { return color(design::Token::bg_control_active); }
    QColor bgControlHover() const { return color(design::Token::bg_control_hover); }
    QColor bgInput() const { return color(design::Token::bg_input); }
    QColor bgToolbar() const { return color(design::Token::bg_toolbar); }
    QColor text() const { return color(design::Token::text); }
    QColor textSecondary() const { return color(design::Token::text_secondary); }
    QColor textDim() const { return color(design::Token::text_dim); }
    QColor textMuted() const { return color(design::Token::text_muted); }
    QColor textFaint() const { return color(design::Token::text_faint); }
    QColor gridline() const { return color(design::Token::gridline); }
    QColor bgMenuRaw() const { return raw(design::Token::bg_menu); }
    QColor bgRootRaw() const { return raw(design::Token::bg_root); }
    QColor bgControlHoverRaw() const { return raw(design::Token::bg_control_hover); }
    QColor backdropVeil() const;
    QColor fixedRed() const;
    QColor fixedGreen() const;
    QColor fixedAmber() const;
    QColor warningText() const;
    QColor errorText() const;
    QColor okText() const;
    bool light() const;
    qreal fontPx() const;
    qreal textScale() const;
    qreal translucency() const;
    qreal sliderRounding() const;
    bool sliderKnob() const;
    bool beneath() const;
    void setBeneath(bool on);
    QString fontFamily() const { return family_; }
    QColor windowGround() const;

    /// The accessor of a token by its name (e.g. "bg_panel"); transparent for
    /// a name that is not a token.
    Q_INVOKABLE QColor token(const QString& name) const;
    /// The colour to draw `ground` in where it lies wholly on `under` (an
    /// opaque `under` gives the opaque colour of the blend; see
    /// design/state/grounds.h).
    Q_INVOKABLE QColor groundOn(const QColor& ground, const QColor& under) const;
    /// `groundOn` over what this item lies on, for a panel's own ground (the
    /// item filling its panel scope: the scope's `under`) or an item outside
    /// any scope lying on the window (the window's ground).
    Q_INVOKABLE QColor ground(const QColor& ground) const;
    /// Dark ink on a light background, light ink on a dark one.
    Q_INVOKABLE QColor readableTextOn(const QColor& background) const;
    /// The ink that reads best on `background` laid over the opaque `under`.
    Q_INVOKABLE QColor bestTextOn(const QColor& background, const QColor& under) const;

    /// What the accessors read; for the kit's own C++ users.
    const design::PanelScope* scope() const;
    /// Every token as the accessors above give it, for C++ painters.
    design::Palette palette() const;
    /// Every token as the palette in force here stores it (the innermost
    /// panel's override, else the scope's or window's themed value), without
    /// the translucency the accessors apply.
    design::Palette stored_palette() const;
    WindowThemeState* window_state() const { return window_state_; }

Q_SIGNALS:
    void changed();

private:
    friend class WindowThemeState;
    /// Whatever changed: the palette in force is read again.
    void refresh();
    /// The state read so far is going away: follow `fallback` (none at exit).
    void state_gone(WindowThemeState* fallback);
    void follow(WindowThemeState* state);
    void bind_window(QQuickWindow* window);
    void find_scope();
    /// Takes the family of the nearest font or panel scope again and sets
    /// it on the item.
    void follow_family();
    void apply_family();
    QColor color(design::Token t) const;
    QColor raw(design::Token t) const;
    float factor() const;
    /// The palette in force: the palette scopes' colours over the window's.
    const design::Palette& themed() const;

    QPointer<QQuickItem> item_;
    WindowThemeState* window_state_ = nullptr;
    std::size_t follower_slot_ = 0;  // in window_state_'s followers
    QPointer<PanelScopeItem> scope_;
    QMetaObject::Connection scope_link_;
    QVector<QPointer<PaletteScopeItem>> palettes_;  // innermost first
    QVector<QMetaObject::Connection> palette_links_;
    mutable std::optional<design::Palette> themed_;
    QVector<QMetaObject::Connection> family_links_;
    QString family_;   // wanted for the item
    QString applied_;  // what this Theme set on the item's font
};

/// The attaching type: `Theme.bgPanel` in QML.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Theme is only attached")
    QML_ATTACHED(zyv::panel_kit::ThemeAttached)

public:
    static ThemeAttached* qmlAttachedProperties(QObject* object);
};

/// The Theme attached to `object`, created when it has none.
ThemeAttached* theme_of(QObject* object);

QColor to_qcolor(design::Color c);
design::Color from_qcolor(const QColor& c);

}  // namespace zyv::panel_kit
