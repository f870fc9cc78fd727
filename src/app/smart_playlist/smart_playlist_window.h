#pragma once
// The smart-playlist dialog: names a new smart playlist or edits one's name
// and definition (query, kept filter, sort, limit), previewing the tracks it
// matches while the user types and warning when a query term names no
// field. The preview is evaluated on the thread pool, numbered by a
// generation; only the newest lands. Nothing is written before Save. The
// QML view (SmartPlaylistWindow.qml) binds to the controller. UI thread.

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/tasks/page_controller.h"
#include "library/playlists/playlist_records.h"
#include "library/projection/projection.h"
#include "library/scanner/view_operations.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/search_box.h"

namespace zyv::services {
class Library;
}

namespace zyv::smart_playlist {

/// The limit field's count: trimmed, one leading "+", decimal digits only,
/// at most 4294967295 and not 0; none otherwise.
std::optional<std::uint32_t> parse_limit(std::string_view text);
/// The first term of `query` that names an unknown field, as the warning
/// names it (lower-cased, a leading "-" kept); none when every field is known.
std::optional<std::string> unknown_field(std::string_view query);

/// One choice of the sort menu: its label id and column, none for the
/// catalogue's own order.
struct SortChoice {
    const char* label_id;
    std::optional<library::SortColumn> column;
};
extern const SortChoice kSortChoices[10];

/// Empty query, no filter, no limit, no sort.
inline library::SmartDef empty_definition() {
    library::SmartDef def;
    def.sort_direction = 2;
    return def;
}

/// What the dialog edits, as it was loaded.
struct Loaded {
    std::string name;
    library::SmartDef def = empty_definition();
};

class SmartPlaylistWindow;

/// The matched tracks: title and artist of each, built as the view asks.
class MatchModel final : public QAbstractListModel {
    Q_OBJECT

public:
    explicit MatchModel(SmartPlaylistWindow& dialog);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void reset();

private:
    SmartPlaylistWindow& dialog_;
    int rows_ = 0;
};

class SmartPlaylistWindow : public tasks::PageController {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString query READ query CONSTANT)
    Q_PROPERTY(QString limit READ limit CONSTANT)
    Q_PROPERTY(bool savable READ savable NOTIFY changed)
    Q_PROPERTY(QString warning READ warning NOTIFY changed)
    Q_PROPERTY(QString sortLabel READ sort_label NOTIFY changed)
    Q_PROPERTY(bool sorted READ sorted NOTIFY changed)
    Q_PROPERTY(bool descending READ descending NOTIFY changed)
    Q_PROPERTY(QVariantList sortChoices READ sort_choices NOTIFY changed)
    Q_PROPERTY(int matchCount READ match_count NOTIFY changed)
    Q_PROPERTY(QString countLine READ count_line NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QObject* matches READ matches_object CONSTANT)
    /// Suggestions of field names and library values for the query field.
    Q_PROPERTY(zyv::panel_api::query::CompletionMenu* completions READ completions CONSTANT)

public:
    /// `editing` names the stored playlist; none for a new one.
    SmartPlaylistWindow(std::optional<std::int64_t> editing, Loaded loaded,
                        QPointer<services::Library> library, QObject* parent = nullptr);
    ~SmartPlaylistWindow() override;

    /// The definition the fields show now.
    library::SmartDef build_definition() const;
    /// Starts a preview of the definition.
    void refresh_matches();
    std::span<const library::RowIndex> match_rows() const {
        return matches_.rows ? std::span(matches_.rows->data(), matches_.count)
                             : std::span<const library::RowIndex>();
    }
    std::shared_ptr<const library::Projection> projection() const { return projection_; }
    bool saving() const { return saving_; }

    QString title() const;
    QString name() const { return QString::fromStdString(name_); }
    QString query() const { return QString::fromStdString(query_); }
    QString limit() const { return QString::fromStdString(limit_); }
    bool savable() const;
    QString warning() const;
    QString sort_label() const;
    bool sorted() const { return sort_.has_value(); }
    bool descending() const { return descending_; }
    /// `label` and `checked` per choice.
    QVariantList sort_choices() const;
    int match_count() const { return int(matches_.count); }
    QString count_line() const;
    bool busy() const { return applied_ != generation_; }
    QObject* matches_object() const;
    panel_api::query::CompletionMenu* completions() { return &completions_; }

    Q_INVOKABLE void setName(const QString& text);
    Q_INVOKABLE void setQuery(const QString& text);
    Q_INVOKABLE void setLimit(const QString& text);
    Q_INVOKABLE void chooseSort(int index);
    /// The sort button's menu: the ten choices, the current one checked, each
    /// choosing as chooseSort does. Owned by the dialog; the one made before
    /// goes.
    Q_INVOKABLE QObject* sortMenu();
    Q_INVOKABLE void flipDescending();
    /// Writes and asks to close; nothing while the name is blank or once saving.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

private:
    void apply(std::uint64_t generation, library::SpecRowSet rows,
               std::shared_ptr<const library::Projection> projection);

    std::optional<std::int64_t> editing_;
    QPointer<services::Library> library_;
    std::string name_, query_, limit_;
    library::FilterSet filter_;
    std::optional<library::SortColumn> sort_;
    bool descending_ = false;
    // The view's own list, shared rather than copied, and the limit's count.
    library::SpecRowSet matches_;
    std::shared_ptr<const library::Projection> projection_;
    bool saving_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t applied_ = 0;
    MatchModel* model_ = nullptr;  // a child
    QPointer<QObject> sort_menu_;  // a child
    panel_api::query::CompletionMenu completions_;
};

/// The dialog for a new smart playlist (no id) or the stored one.
void open_smart_playlist_dialog(panel_api::PanelContext context, std::optional<std::int64_t> id);

}  // namespace zyv::smart_playlist
