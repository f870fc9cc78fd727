#include "panel_api/helpers/view_objects.h"

namespace zyv::panel_api {

TextFieldState::TextFieldState(QString placeholder, QString text, QObject* parent)
    : QObject(parent), placeholder_(std::move(placeholder)), text_(std::move(text)) {}

void TextFieldState::set_text(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Q_EMIT text_changed();
}

TextFieldState* new_text_field_state(QObject* owner, std::optional<std::string> placeholder,
                                     std::optional<std::string> initial) {
    return new TextFieldState(QString::fromStdString(placeholder.value_or("")),
                              QString::fromStdString(initial.value_or("")), owner);
}

PlayDragPreview new_drag_preview(const std::vector<std::string>& items) {
    PlayDragPreview p;
    if (!items.empty()) p.label = items.front();
    p.extra = items.empty() ? 0 : std::uint32_t(items.size() - 1);
    return p;
}

}  // namespace zyv::panel_api
