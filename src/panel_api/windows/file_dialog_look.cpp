#include "panel_api/windows/file_dialog_look.h"

#include <QtQuick/private/qquickpalette_p.h>
#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>

#include "base/log.h"
#include "i18n/messages.h"
#include "panel_api/panel/panel_config.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_api::file_dialog {

namespace {

constexpr double kOwnDialogWidth = 760;

}  // namespace

// Qt's own dialog draws with the window's controls palette, which follows
// the theme, but its path bar is a bare white box, its sizes and dates are
// three quarters of a font size it never set (8 px), its crumbs start far
// from the up button and its picked row is white on a pale tint. It takes
// the window's text size, the input colours and the bright text.
void dress_own_dialog(QObject* own, QWindow* parent) {
    auto* window = qobject_cast<QQuickWindow*>(parent);
    if (!window) return;
    const panel_kit::ThemeAttached* theme = panel_kit::theme_of(window->contentItem());
    QFont font = own->property("font").value<QFont>();
    font.setPixelSize(qRound(theme->fontPx()));
    own->setProperty("font", font);
    // Wide enough at that size for a list of types such as the playlists'
    // in its box, inside the window.
    own->setProperty("width", std::min(kOwnDialogWidth, window->width() - 48.0));
    // The picked row is tinted only a little with the highlight, so its name,
    // size and date read in the bright text, not in white.
    if (auto* palette = qobject_cast<QQuickPalette*>(own->property("palette").value<QObject*>()))
        palette->setHighlightedText(theme->textBright());
    // The labels of its footer are Qt's own English words.
    for (QObject* label : own->findChildren<QObject*>()) {
        if (!label->inherits("QQuickLabel")) continue;
        const QString text = label->property("text").toString();
        if (text == u"File name")
            label->setProperty("text", QString::fromStdString(i18n::tr("file-chooser-file-name")));
        else if (text == u"Filter")
            label->setProperty("text", QString::fromStdString(i18n::tr("file-chooser-filter")));
    }
    // The buttons at the foot hold their words with the room the program's
    // own dialog buttons give them, not Qt's 4 px. The folder dialog's stand
    // in a bare box laid out for Qt's words and type before the dialog took
    // the program's, so its last button ran to the dialog's edge: it keeps
    // the file dialog's margin and is laid out again as the buttons grow.
    for (QObject* o : own->findChildren<QObject*>()) {
        auto* box = qobject_cast<QQuickItem*>(o);
        if (!box || !o->inherits("QQuickDialogButtonBox")) continue;
        for (QObject* button : box->findChildren<QObject*>())
            if (button->inherits("QQuickAbstractButton")) {
                button->setProperty("leftPadding", 12);
                button->setProperty("rightPadding", 12);
            }
        if (box != own->property("footer").value<QQuickItem*>()) continue;
        box->setProperty("leftPadding", 20);
        box->setProperty("rightPadding", 20);
        if (auto* row = box->property("contentItem").value<QQuickItem*>()) {
            // A change of padding is what makes the box place its row anew.
            const auto again = [box] {
                box->setProperty("rightPadding", 19);
                box->setProperty("rightPadding", 20);
            };
            QObject::connect(row, &QQuickItem::implicitWidthChanged, box, again);
            again();
        }
    }
    for (QObject* bar : own->findChildren<QObject*>()) {
        if (!bar->inherits("QQuickFolderBreadcrumbBar")) continue;
        bar->setProperty("upButtonSpacing", 8);
        // Its separators draw in the button colour, which the input colour
        // all but hides.
        if (auto* palette =
                qobject_cast<QQuickPalette*>(bar->property("palette").value<QObject*>()))
            palette->setButton(theme->border());
        auto* ground = bar->property("background").value<QQuickItem*>();
        if (!ground) continue;
        ground->setProperty("color", theme->bgInput());
        ground->setProperty("radius", 5);
        if (auto* edge = ground->property("border").value<QObject*>())
            edge->setProperty("color", theme->border());
    }
}

// The file dialog's box of types shows the type in force with an ellipsis
// where it is too long for the box, rather than cut off mid-pattern, and
// lists the types in the dialog's type.
void elide_file_type(QObject* own) {
    QQuickItem* box = nullptr;
    for (QObject* o : own->findChildren<QObject*>())
        if (o->inherits("QQuickComboBox")) box = qobject_cast<QQuickItem*>(o);
    QQmlEngine* engine = box ? qmlEngine(box) : nullptr;
    if (!engine) return;
    QQmlComponent component(engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Zyv/PanelApi/qml/FileTypeShown.qml")));
    auto* shown = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("box"), QVariant::fromValue(box)}}));
    if (!shown) {
        base::log_warn(kPanelTarget, "the file dialog's type box did not open: {}",
                       component.errorString().toStdString());
        return;
    }
    QQmlEngine::setObjectOwnership(shown, QQmlEngine::CppOwnership);
    shown->setParent(box);
    box->setProperty("contentItem", QVariant::fromValue(shown));
    // Its list of types is a popup of its own, which takes the window's
    // font rather than the dialog's: it is given the dialog's size.
    const int px = box->property("font").value<QFont>().pixelSize();
    if (auto* list = box->property("popup").value<QObject*>(); list && px > 0) {
        QFont font = list->property("font").value<QFont>();
        font.setPixelSize(px);
        list->setProperty("font", font);
    }
}

}  // namespace zyv::panel_api::file_dialog
