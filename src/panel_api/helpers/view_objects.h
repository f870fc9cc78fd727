#pragma once
// The short-lived objects panels make on demand: the state of a text field,
// the pill shown while rows are dragged and the card shown while the pointer
// rests on an element. Each is built once from copies of what the panel
// hands over and is never tied back to the panel. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <string>
#include <vector>

#include "panel_api/track_ui/track_cells.h"

namespace zyv::panel_api {

/// What a text field shows: its placeholder and its text, which the field
/// edits.
class TextFieldState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel that shows the field")
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY text_changed)
public:
    TextFieldState(QString placeholder, QString text, QObject* parent);
    QString placeholder() const { return placeholder_; }
    QString text() const { return text_; }
    void set_text(const QString& text);

Q_SIGNALS:
    void text_changed();

private:
    QString placeholder_;
    QString text_;
};

/// A hover card: the values of its opening time, and the view of its type
/// that draws them (HoverCardView.qml loads it with the card as `card`).
class HoverCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the element the pointer rests on")
    Q_PROPERTY(QString viewType READ view_type CONSTANT)
    Q_PROPERTY(QUrl view READ view CONSTANT)
    Q_PROPERTY(QVariantMap content READ content CONSTANT)
public:
    HoverCard(QString view_type, QUrl view, QVariantMap content, QObject* parent);
    QString view_type() const { return view_type_; }
    QUrl view() const { return view_; }
    QVariantMap content() const { return content_; }

private:
    QString view_type_;
    QUrl view_;
    QVariantMap content_;
};

/// The view that draws cards of `view_type`, registered by the panel kind
/// that offers them; a later registration of a type replaces the earlier.
void register_hover_card_view(const QString& view_type, const QUrl& view);
/// A card of `view_type` owned by `owner`, holding a copy of `content`; null
/// for a type nobody registered.
HoverCard* new_hover_card(QObject* owner, const QString& view_type, QVariantMap content);

/// A new state owned by `owner` (the window or panel that shows the field).
TextFieldState* new_text_field_state(QObject* owner, std::optional<std::string> placeholder,
                                     std::optional<std::string> initial);

/// The drag pill of the dragged items' texts: the first item's text and how
/// many more (never below zero).
PlayDragPreview new_drag_preview(const std::vector<std::string>& items);

}  // namespace zyv::panel_api
