/*
 * Makes the objects behind text fields, hover cards and drag pills. Hover cards depend on a table
 * shared by the whole process: a view type must be registered before new_hover_card can make a
 * card of it. The QObjects get the owner as parent, which deletes them with itself.
 */
#include "panel_api/helpers/view_objects.h"

#include <QHash>

namespace zyv::panel_api {

namespace {

// Built on first use, so it is ready however early a registration comes.
QHash<QString, QUrl>& card_views() {
    static QHash<QString, QUrl> views;
    return views;
}

}  // namespace

HoverCard::HoverCard(QString view_type, QUrl view, QVariantMap content, QObject* parent)
    : QObject(parent),
      view_type_(std::move(view_type)),
      view_(std::move(view)),
      content_(std::move(content)) {}

void register_hover_card_view(const QString& view_type, const QUrl& view) {
    card_views().insert(view_type, view);
}

HoverCard* new_hover_card(QObject* owner, const QString& view_type, QVariantMap content) {
    const auto found = card_views().constFind(view_type);
    if (found == card_views().constEnd()) return nullptr;
    // The card takes its own copy of the URL, so registering the type again changes later cards
    // only.
    return new HoverCard(view_type, *found, std::move(content), owner);
}

TextFieldState::TextFieldState(QString placeholder, QString text, QObject* parent)
    : QObject(parent), placeholder_(std::move(placeholder)), text_(std::move(text)) {}

void TextFieldState::set_text(const QString& text) {
    // An equal text emits nothing, which stops a field and its state from answering each other
    // endlessly.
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
    // The size is unsigned, so 0 - 1 would wrap to a huge count. Three items give 2.
    p.extra = items.empty() ? 0 : std::uint32_t(items.size() - 1);
    return p;
}

}  // namespace zyv::panel_api
