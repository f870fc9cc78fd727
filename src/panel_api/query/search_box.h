#pragma once
// The search box panels, the search window, dialogs and settings windows
// place in their views: one text input with its options, the completion menu
// under it and the keys it takes. What a key does and what a change means is
// decided here; SearchBox.qml only draws the input and forwards its edits
// and keys. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "panel_api/suggest/completions.h"

namespace zyv::panel_api::query {

/// What the box tells its owner.
enum class SearchBoxEvent : std::uint8_t {
    Changed = 0,
    Submitted = 1,
    FocusChanged = 2,
    /// Escape while the text is empty: the box is left.
    Dismissed = 3,
};

/// The suggestions of one input as a menu: open while it holds entries, one
/// of them highlighted; choosing one replaces its range of the text.
class CompletionMenu : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a search box owns its menu")
    Q_PROPERTY(bool open READ open NOTIFY open_changed)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY highlighted_changed)
public:
    enum Role { LabelRole = Qt::UserRole + 1, MatchedRole, RestRole };
    explicit CompletionMenu(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void set_provider(std::shared_ptr<suggest::CompletionProvider> provider);
    const std::shared_ptr<suggest::CompletionProvider>& provider() const { return provider_; }
    /// Asks the provider again for the text and the cursor's byte offset.
    void update(const std::string& text, std::size_t cursor);
    Q_INVOKABLE void close();

    bool open() const { return !items_.empty(); }
    int highlighted() const { return highlighted_; }
    const std::vector<suggest::Suggestion>& items() const { return items_; }
    /// Moves the highlight by `delta`, wrapping; false when closed.
    Q_INVOKABLE bool move(int delta);
    /// The text with the highlighted entry put in and the byte offset of the
    /// cursor after it; none when closed.
    std::optional<std::pair<std::string, std::size_t>> accept(const std::string& text) const;
    /// Highlights `row` (the pointer is over it).
    Q_INVOKABLE void highlight(int row);

    // ---- for a text input that is not a search box; UTF-16 positions
    /// Asks the provider again for an edit of the input.
    Q_INVOKABLE void ask(const QString& text, int cursor);
    /// Takes entry `row` (-1: the highlighted one) into the input's text and
    /// closes: {text, cursor} of the input after it; empty while closed.
    Q_INVOKABLE QVariantMap take(const QString& text, int row = -1);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void open_changed();
    void highlighted_changed();

private:
    void set_items(std::vector<suggest::Suggestion> items);
    std::shared_ptr<suggest::CompletionProvider> provider_;
    std::vector<suggest::Suggestion> items_;
    int highlighted_ = 0;
};

class SearchBox : public QObject {
    Q_OBJECT
    // SearchBox.qml is the view; this is what it binds to.
    QML_NAMED_ELEMENT(SearchBoxModel)
    Q_PROPERTY(QString text READ qml_text NOTIFY text_changed)
    Q_PROPERTY(QString placeholder READ placeholder WRITE set_placeholder NOTIFY options_changed)
    Q_PROPERTY(int size READ size WRITE set_size NOTIFY options_changed)
    Q_PROPERTY(bool extraSmall READ extra_small WRITE set_extra_small NOTIFY options_changed)
    Q_PROPERTY(bool plain READ plain WRITE set_plain NOTIFY options_changed)
    Q_PROPERTY(bool searchIcon READ search_icon WRITE set_search_icon NOTIFY options_changed)
    /// 0 default, 1 small, 2 extra small.
    Q_PROPERTY(int inputSize READ input_size NOTIFY options_changed)
    Q_PROPERTY(zyv::panel_api::query::CompletionMenu* completions READ completions CONSTANT)
    Q_PROPERTY(bool focused READ focused NOTIFY focus_changed)
    Q_PROPERTY(bool focusPending READ focus_pending NOTIFY focus_changed)
public:
    explicit SearchBox(QObject* parent = nullptr);

    const std::string& text() const { return text_; }
    /// The owner's initial text, before any edit; announces nothing.
    void set_initial_text(std::string text);
    /// The owner's own change of the text (the query it shows changed
    /// elsewhere): the input takes it, with no event; nothing when equal.
    void replace_text(std::string text);
    QString placeholder() const { return placeholder_; }
    void set_placeholder(const QString& text);
    /// The placeholder as a message id: its text in the language in force,
    /// written again when the language changes.
    void set_placeholder_id(std::string id);
    int size() const { return size_; }
    void set_size(int size);
    bool extra_small() const { return extra_small_; }
    void set_extra_small(bool on);
    bool plain() const { return plain_; }
    void set_plain(bool on);
    bool search_icon() const { return search_icon_; }
    void set_search_icon(bool on);
    /// Extra small wins over `size`.
    int input_size() const;
    bool focused() const { return focused_; }

    CompletionMenu* completions() { return &menu_; }
    void set_completion_provider(std::shared_ptr<suggest::CompletionProvider> provider);

    /// Moves keyboard focus into the input (the view carries it out, also
    /// when it is made only after the request).
    Q_INVOKABLE void focus() {
        focus_pending_ = true;
        Q_EMIT focus_requested();
    }
    /// A focus request no view has carried out yet.
    bool focus_pending() const { return focus_pending_; }

    // ---- what the input reports; positions in UTF-16 units
    /// The text changed: stored, Changed, and the completions asked again.
    Q_INVOKABLE void edited(const QString& text, int cursor);
    /// Enter: takes the highlighted completion when the menu is open, else
    /// Submitted. True when consumed.
    Q_INVOKABLE bool enter();
    /// Tab: the menu's Enter; false (propagates) when the menu is closed.
    Q_INVOKABLE bool tab();
    /// Up and Down: move in the open menu; false (propagate) when closed.
    Q_INVOKABLE bool up();
    Q_INVOKABLE bool down();
    /// Escape never propagates: it empties a box that holds text, and
    /// dismisses an empty one.
    Q_INVOKABLE bool escape();
    Q_INVOKABLE void focus_reported(bool focused);
    /// Takes the completion in `row` (a click on it).
    Q_INVOKABLE void choose(int row);

    QString qml_text() const { return QString::fromStdString(text_); }

Q_SIGNALS:
    /// Every event, its SearchBoxEvent value as `kind`.
    void box_event(int kind);
    void text_changed();
    void options_changed();
    void focus_changed();
    void focus_requested();
    /// The view puts this text into the input with the cursor at `cursor`.
    void replace_input(const QString& text, int cursor);

private:
    void take_completion();
    std::string text_;
    QString placeholder_;
    std::string placeholder_id_;
    int size_ = 0;
    bool extra_small_ = false;
    bool plain_ = false;
    bool search_icon_ = false;
    bool focused_ = false;
    bool focus_pending_ = false;
    CompletionMenu menu_;
};

}  // namespace zyv::panel_api::query
