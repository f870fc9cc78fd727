#pragma once
// The short-lived objects panels make on demand: the state of a text field
// and the pill shown while rows are dragged. Each is built once from copies
// of what the panel hands over and is never tied back to the panel.
// UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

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

/// A new state owned by `owner` (the window or panel that shows the field).
TextFieldState* new_text_field_state(QObject* owner, std::optional<std::string> placeholder,
                                     std::optional<std::string> initial);

/// The drag pill of the dragged items' texts: the first item's text and how
/// many more (never below zero).
PlayDragPreview new_drag_preview(const std::vector<std::string>& items);

}  // namespace zyv::panel_api
