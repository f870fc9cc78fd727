/*
 * Keeps the text of a search box and its completion menu, apart from the input that draws them.
 * Typing arrives through edited(), which stores the text and asks the provider for suggestions;
 * keys and clicks accept one, submit or clear. When the box itself changes the text, it sends
 * replace_input with the new cursor. Text is held as UTF-8 with byte offsets, and cursors are
 * converted to and from UTF-16 units where they cross to Qt.
 */
#include "panel_api/query/search_box.h"

#include <algorithm>

#include "i18n/messages.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::panel_api::query {

// ---- CompletionMenu

void CompletionMenu::set_provider(std::shared_ptr<suggest::CompletionProvider> provider) {
    provider_ = std::move(provider);
    close();
}

void CompletionMenu::update(const std::string& text, std::size_t cursor) {
    set_items(provider_ ? provider_->completions(text, cursor)
                        : std::vector<suggest::Suggestion>{});
}

void CompletionMenu::close() {
    set_items({});
}

void CompletionMenu::set_items(std::vector<suggest::Suggestion> items) {
    // Read before the items are swapped, so open_changed fires on a real switch and not on each
    // new list of suggestions.
    const bool was_open = open();
    beginResetModel();
    items_ = std::move(items);
    highlighted_ = 0;
    endResetModel();
    Q_EMIT highlighted_changed();
    if (was_open != open()) Q_EMIT open_changed();
}

bool CompletionMenu::move(int delta) {
    if (!open()) return false;
    const int n = int(items_.size());
    // Wraps both ways. In C++ % keeps the sign of the dividend, hence the added n: with 3 items at
    // row 0, a delta of -1 gives -1, then 2; +1 from row 2 gives 0.
    highlighted_ = ((highlighted_ + delta) % n + n) % n;
    Q_EMIT highlighted_changed();
    return true;
}

void CompletionMenu::highlight(int row) {
    if (row < 0 || row >= int(items_.size()) || row == highlighted_) return;
    highlighted_ = row;
    Q_EMIT highlighted_changed();
}

std::optional<std::pair<std::string, std::size_t>> CompletionMenu::accept(
    const std::string& text) const {
    if (!open()) return std::nullopt;
    const suggest::Suggestion& s = items_[std::size_t(highlighted_)];
    // Offsets are clamped in case the text is shorter than the one the suggestion was made for;
    // start comes first as it is the lower bound of end. With "genre:ro live", start 6, end 8 and
    // replacement "rock", the result is "genre:rock live" and the cursor 10.
    const std::size_t start = std::min(s.start, text.size());
    const std::size_t end = std::clamp(s.end, start, text.size());
    std::string out = text.substr(0, start);
    out += s.replacement;
    const std::size_t cursor = out.size();
    out += text.substr(end);
    return std::make_pair(std::move(out), cursor);
}

void CompletionMenu::ask(const QString& text, int cursor) {
    const std::string bytes = text.toStdString();
    update(bytes, suggest::utf16_to_byte(bytes, cursor));
}

QVariantMap CompletionMenu::take(const QString& text, int row) {
    if (row >= 0) highlight(row);
    auto accepted = accept(text.toStdString());
    if (!accepted) return {};
    close();
    return {{QStringLiteral("text"), QString::fromStdString(accepted->first)},
            {QStringLiteral("cursor"), suggest::byte_to_utf16(accepted->first, accepted->second)}};
}

int CompletionMenu::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(items_.size());
}

QVariant CompletionMenu::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(items_.size())) return {};
    const suggest::Suggestion& s = items_[std::size_t(index.row())];
    switch (role) {
        case LabelRole: return QString::fromStdString(s.label);
        case MatchedRole: return QString::fromStdString(s.matched);
        case RestRole: return QString::fromStdString(s.label.substr(s.matched.size()));
        default: return {};
    }
}

QHash<int, QByteArray> CompletionMenu::roleNames() const {
    return {{LabelRole, "label"}, {MatchedRole, "matched"}, {RestRole, "rest"}};
}

// ---- SearchBox

SearchBox::SearchBox(QObject* parent) : QObject(parent) {}

void SearchBox::set_initial_text(std::string text) {
    // No box_event follows: link_box_to_shared() listens for Changed, so text set from code is not
    // written back to the shared query.
    text_ = std::move(text);
    Q_EMIT text_changed();
    Q_EMIT replace_input(QString::fromStdString(text_),
                         suggest::byte_to_utf16(text_, text_.size()));
}

void SearchBox::replace_text(std::string text) {
    if (text == text_) return;
    menu_.close();
    set_initial_text(std::move(text));
}

void SearchBox::set_placeholder(const QString& text) {
    if (text == placeholder_) return;
    placeholder_ = text;
    Q_EMIT options_changed();
}

void SearchBox::set_placeholder_id(std::string id) {
    // Must look at the old id before it is overwritten below: going from none to one subscribes to
    // language changes, and the handler then reads whichever id is current.
    if (placeholder_id_.empty() && !id.empty())
        panel_kit::on_language_change(
            this, [this] { set_placeholder(QString::fromStdString(i18n::tr(placeholder_id_))); });
    placeholder_id_ = std::move(id);
    set_placeholder(QString::fromStdString(i18n::tr(placeholder_id_)));
}

void SearchBox::set_size(int size) {
    if (size == size_) return;
    size_ = size;
    Q_EMIT options_changed();
}

void SearchBox::set_extra_small(bool on) {
    if (on == extra_small_) return;
    extra_small_ = on;
    Q_EMIT options_changed();
}

void SearchBox::set_plain(bool on) {
    if (on == plain_) return;
    plain_ = on;
    Q_EMIT options_changed();
}

void SearchBox::set_search_icon(bool on) {
    if (on == search_icon_) return;
    search_icon_ = on;
    Q_EMIT options_changed();
}

int SearchBox::input_size() const {
    if (extra_small_) return 2;
    return size_ == 1 ? 1 : 0;
}

void SearchBox::set_completion_provider(std::shared_ptr<suggest::CompletionProvider> provider) {
    menu_.set_provider(std::move(provider));
}

void SearchBox::edited(const QString& text, int cursor) {
    std::string next = text.toStdString();
    // Compared before the overwrite. A cursor move alone refreshes the suggestions but raises no
    // Changed, so listeners do not take it for new text.
    const bool changed = next != text_;
    text_ = std::move(next);
    // Every edit asks the provider again, cursor moves included.
    menu_.update(text_, suggest::utf16_to_byte(text_, cursor));
    if (!changed) return;
    Q_EMIT text_changed();
    Q_EMIT box_event(int(SearchBoxEvent::Changed));
}

void SearchBox::take_completion() {
    auto accepted = menu_.accept(text_);
    if (!accepted) return;
    menu_.close();
    // Stored before replace_input goes out, so if the input reports the same text back, edited()
    // finds no change and raises no second Changed.
    text_ = std::move(accepted->first);
    Q_EMIT replace_input(QString::fromStdString(text_),
                         suggest::byte_to_utf16(text_, accepted->second));
    Q_EMIT text_changed();
    Q_EMIT box_event(int(SearchBoxEvent::Changed));
}

bool SearchBox::enter() {
    if (menu_.open()) {
        take_completion();
        return true;
    }
    Q_EMIT box_event(int(SearchBoxEvent::Submitted));
    return true;
}

bool SearchBox::tab() {
    if (!menu_.open()) return false;
    take_completion();
    return true;
}

bool SearchBox::up() {
    return menu_.move(-1);
}

bool SearchBox::down() {
    return menu_.move(1);
}

bool SearchBox::escape() {
    // Escape works in two stages: the first press clears the text, and one on an empty box
    // dismisses it.
    if (text_.empty()) {
        Q_EMIT box_event(int(SearchBoxEvent::Dismissed));
        return true;
    }
    menu_.close();
    text_.clear();
    Q_EMIT replace_input(QString(), 0);
    Q_EMIT text_changed();
    Q_EMIT box_event(int(SearchBoxEvent::Changed));
    return true;
}

void SearchBox::focus_reported(bool focused) {
    // Cleared ahead of the test for no change, so a repeated report of focus resets it too.
    if (focused) focus_pending_ = false;
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused_) menu_.close();
    Q_EMIT focus_changed();
    Q_EMIT box_event(int(SearchBoxEvent::FocusChanged));
}

void SearchBox::choose(int row) {
    // take_completion() accepts the highlighted row, so the click must move the highlight first.
    menu_.highlight(row);
    take_completion();
}

}  // namespace zyv::panel_api::query
