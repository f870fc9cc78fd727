#pragma once
// The quick play prompt: a query field over the library whose results
// (album artists, albums, tracks) follow the typing, and Enter or a click
// plays the chosen one. The workspace owns the modal prompt and drops it on
// `dismissed`; the prompt never drops itself. Searches run on the thread
// pool, each numbered by the prompt's generation; only the newest lands, on
// the UI thread, and an Enter pressed while one is pending plays once it
// lands. Built and used on the UI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/quick_play/quick_play_results.h"
#include "core/settings/appearance.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/query/search_box.h"

namespace zyv::panel_api {
class MenuModel;
}

namespace zyv::quick_play {

class QuickPlayModel;
class ResultMenuSource;

/// One option of the options panel, in QuickPlayConfig's order.
enum class Option : std::uint8_t { cover, subtitle, duration, comfortable };

/// A row's height in logical pixels at text scale 1: 30, or 40 comfortable,
/// plus 14 with subtitles.
int row_units(const core::QuickPlayConfig& config);
/// How many rows the modal list is laid out for: the results, 1 to 14.
int modal_rows(std::size_t total);

/// The chips of the footer, as they insert into the query.
QStringList field_chips();
QStringList absent_chips();

class QuickPlay : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query NOTIFY queryChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(int cursor READ cursor NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
    Q_PROPERTY(bool embedded READ embedded CONSTANT)
    Q_PROPERTY(bool optionsOpen READ options_open NOTIFY changed)
    Q_PROPERTY(bool syntaxOpen READ syntax_open NOTIFY changed)
    Q_PROPERTY(QString scopeLabel READ scope_label NOTIFY changed)
    Q_PROPERTY(bool hasScope READ has_scope NOTIFY changed)
    Q_PROPERTY(QVariantList options READ options NOTIFY changed)
    Q_PROPERTY(bool showCover READ show_cover NOTIFY changed)
    Q_PROPERTY(bool showSubtitle READ show_subtitle NOTIFY changed)
    Q_PROPERTY(bool showDuration READ show_duration NOTIFY changed)
    Q_PROPERTY(int rowUnits READ row_units_now NOTIFY changed)
    Q_PROPERTY(int modalRows READ modal_rows_now NOTIFY changed)
    Q_PROPERTY(QObject* model READ model_object CONSTANT)
    Q_PROPERTY(QStringList fieldChips READ field_chips_now CONSTANT)
    Q_PROPERTY(QStringList absentChips READ absent_chips_now CONSTANT)
    Q_PROPERTY(QVariantList syntaxRows READ syntax_rows CONSTANT)
    /// Suggestions of field names and library values for the query field.
    Q_PROPERTY(zyv::panel_api::query::CompletionMenu* completions READ completions CONSTANT)

public:
    explicit QuickPlay(panel_api::PanelContext context, QObject* parent = nullptr);
    ~QuickPlay() override;

    /// Embedded in a window of its own: multi-selection, playing keeps it.
    void set_embedded();
    void set_scope(QuickPlayScope scope);
    void clear_scope();
    /// Puts `text` in the field and searches it.
    void set_query(const QString& text);
    /// Starts a search of the current query and scope.
    void refresh();
    /// Plays from result `index`; nothing beyond the results.
    void play_from(std::size_t index);
    std::vector<TrackId> chosen_track_ids() const;
    /// The cover key (file path) of a projection row, looked up once per
    /// track between refreshes; none without a path.
    std::optional<std::string> cover_key(RowIndex row);
    /// The thumbnail of a row's cover key as the thumbnail service holds it
    /// now (a QImage), or nothing while it loads or has none; asking starts
    /// its fetch, and its landing refreshes the rows' covers.
    QVariant cover_image(RowIndex row);

    const Results& results() const { return results_; }
    const Selection& selection() const { return selection_; }
    const core::QuickPlayConfig& config() const { return config_; }
    std::shared_ptr<const Projection> projection() const { return projection_; }
    std::shared_ptr<const std::vector<RowIndex>> order() const { return order_; }
    std::uint64_t generation() const { return generation_; }

    QString query() const { return query_; }
    bool busy() const { return applied_ != generation_; }
    int total() const { return int(results_.total()); }
    int cursor() const { return int(selection_.cursor); }
    QString status() const { return status_; }
    QString empty_text() const;
    bool embedded() const { return embedded_; }
    bool options_open() const { return options_open_; }
    bool syntax_open() const { return syntax_open_; }
    bool has_scope() const { return scope_.has_value(); }
    QString scope_label() const;
    /// `id`, `label`, `description`, `on` per option.
    QVariantList options() const;
    bool show_cover() const { return config_.show_cover; }
    bool show_subtitle() const { return config_.show_subtitle; }
    bool show_duration() const { return config_.show_duration; }
    int row_units_now() const { return row_units(config_); }
    int modal_rows_now() const { return modal_rows(results_.total()); }
    QObject* model_object() const;
    QuickPlayModel& model() const { return *model_; }
    QStringList field_chips_now() const { return field_chips(); }
    QStringList absent_chips_now() const { return absent_chips(); }
    /// `example` and `text` of each line of the syntax help.
    QVariantList syntax_rows() const;
    panel_api::query::CompletionMenu* completions() { return &completions_; }

    /// The field's text changed.
    Q_INVOKABLE void edit(const QString& text);
    /// Enter in the field: plays from the cursor, at once or when the
    /// pending search lands.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void moveCursor(int delta);
    /// A click on a result: plays it in the modal prompt, selects embedded.
    Q_INVOKABLE void clickRow(int index, int modifiers);
    Q_INVOKABLE void doubleClickRow(int index);
    /// The track menu of a right click on result `index` (the prompt's; the
    /// one made before goes); null beyond the results. Embedded, a row
    /// outside the selection becomes the selection first.
    Q_INVOKABLE QObject* rowMenu(int index);
    /// Ctrl+A: in embedded mode every result (Shift+Home and the pointer
    /// still select the typed text); in the modal prompt the field selects
    /// its text. True when the results took it.
    Q_INVOKABLE bool selectAll();
    Q_INVOKABLE void clearScope() { clear_scope(); }
    Q_INVOKABLE void flipOption(int option);
    Q_INVOKABLE void toggleOptions();
    Q_INVOKABLE void toggleSyntax();
    Q_INVOKABLE void dismiss() { Q_EMIT dismissed(); }

Q_SIGNALS:
    void changed();
    void queryChanged();
    /// The view scrolls the list to show this result.
    void scrollTo(int index);
    /// The host decides: the workspace drops the modal prompt.
    void dismissed();
    /// Moves the focus back into the query field.
    void focusField();

private:
    void reload_projection();
    void apply(std::uint64_t generation, Results results,
               std::shared_ptr<const Projection> found_on = nullptr);
    void play_ids(const std::vector<TrackId>& ids);
    void selection_changed();

    panel_api::PanelContext context_;
    std::shared_ptr<const Projection> projection_;
    std::shared_ptr<const std::vector<RowIndex>> order_;
    std::optional<QuickPlayScope> scope_;
    QString query_;
    Results results_;
    // The projection results_ was found on: a query typed on is searched
    // among its tracks only while it is still the one shown.
    std::shared_ptr<const Projection> results_projection_;
    Selection selection_;
    QString status_;
    std::unordered_map<TrackId, std::optional<std::string>> covers_;
    core::QuickPlayConfig config_;
    bool options_open_ = false;
    bool syntax_open_ = false;
    bool embedded_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t applied_ = 0;
    bool play_pending_ = false;
    QuickPlayModel* model_ = nullptr;  // a child
    // The open row menu (a child) and what its entries hold weakly.
    QPointer<panel_api::MenuModel> row_menu_;
    std::shared_ptr<ResultMenuSource> menu_source_;
    panel_api::query::CompletionMenu completions_;
};

}  // namespace zyv::quick_play
