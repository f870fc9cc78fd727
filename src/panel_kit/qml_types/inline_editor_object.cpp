/*
 * Turns QML's strings, doubles and script callback into calls on one `InlineEdit` record. `start`
 * and `event` each build a `RowEdit` for that call alone, the getters read the record back, and
 * `changed` makes bindings read them again.
 */
#include "panel_kit/qml_types/inline_editor_object.h"

#include "panel_kit/slider/slider_spec.h"
#include "panel_kit/text/typed_numbers.h"

namespace zyv::panel_kit {

QString InlineEditorObject::editingKey() const {
    auto key = edit_.editing_key();
    return key ? QString::number(*key) : QString();
}

double InlineEditorObject::editorId() const {
    auto key = edit_.editing_key();
    if (!key) return 0;
    auto editor = edit_.editor_for(*key);
    return editor ? double(*editor) : 0.0;
}

double InlineEditorObject::start(const QString& key) {
    RowEdit row;
    // Decimal text keeps a large key exact, where a QML number would round above 2^53; text that
    // is no whole number gives key 0.
    row.key = key.toULongLong();
    const EditorId id = start_editing(edit_, row);
    Q_EMIT changed();
    return double(id);
}

QVariant InlineEditorObject::event(double editor, const QString& kind, const QString& text,
                                   const QString& parser, double entryLimit, QJSValue toPosition) {
    // Any kind other than the three tested below counts as text_changed.
    EditorEvent ev;
    if (kind == QLatin1String("enter"))
        ev.kind = EditorEventKind::enter;
    else if (kind == QLatin1String("focusLost"))
        ev.kind = EditorEventKind::focus_lost;
    else if (kind == QLatin1String("focusGained"))
        ev.kind = EditorEventKind::focus_gained;
    else
        ev.kind = EditorEventKind::text_changed;
    ev.text = text.toStdString();
    std::optional<float> applied;
    RowEdit row;
    row.parser = parser == QLatin1String("time") ? &parse_duration_text : &parse_decimal;
    row.entry_limit = float(entryLimit);
    // This callback and on_change refer to locals of this call, so `row` must not be kept beyond
    // it.
    row.to_position = [&toPosition](float n) {
        if (!toPosition.isCallable()) return n;
        return float(toPosition.call({QJSValue(double(n))}).toNumber());
    };
    row.on_change = [&applied](float p) { applied = p; };
    if (on_editor_event(edit_, EditorId(editor), row, ev)) Q_EMIT changed();
    // The optional keeps an applied position of 0 apart from no position, which QML sees as
    // undefined.
    return applied ? QVariant(double(*applied)) : QVariant();
}

void InlineEditorObject::setEditorBounds(qreal x, qreal y, qreal width, qreal height) {
    edit_.set_editor_bounds({float(x), float(y), float(width), float(height)});
}

bool InlineEditorObject::editorHit(qreal x, qreal y) const {
    return edit_.editor_hit(float(x), float(y));
}

void InlineEditorObject::close() {
    if (!edit_.editing_key()) return;
    edit_.close_editor();
    Q_EMIT changed();
}

}  // namespace zyv::panel_kit
