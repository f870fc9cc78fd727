#pragma once
// The metadata panel (kind "metadata"): the playing or selected track field
// by field, as a title-led sheet or a striped table, or the library's
// totals; and, while editing, a form that writes the track's tags to the
// file and the library. A player notification is one snapshot comparison;
// the facts are read once per track and catalogue event; file facts and the
// two online look-ups run on the thread pool and land only while their
// generation is the newest. UI thread.

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel/panel_helpers.h"
#include "panel_kit/loads/tracked_load.h"
#include "panels/metadata/field_values.h"
#include "panels/metadata/lookup_slots.h"
#include "panels/metadata/metadata_config.h"
#include "services/player/player.h"

namespace zyv::panels::metadata {

/// The cover background's load for a track: a local track's own picture; any
/// other track's thumbnail from the store (none without a store).
panel_kit::LoadJob cover_load_job(const std::string& path, bool local,
                                  std::optional<zyv::library::ThumbStore> thumbs);

/// The slow reads, replaceable so tests never reach the disk's services or
/// the network. Each runs on the pool thread `run` gives it.
struct MetadataDeps {
    std::function<void(std::function<void()>)> run;  // default: the global thread pool
    /// `user` is the signed-in Last.fm user's name, empty for none.
    std::function<std::optional<services::artists::TrackStats>(
        const std::string& artist, const std::string& title, const std::string& album,
        const std::string& user, std::string* error)>
        track_stats;
    std::function<std::optional<services::artists::ReleaseFacts>(
        const std::string& artist, const std::string& title, const std::string& album,
        std::optional<double> seconds, std::string* error)>
        release_facts;
    /// `similar`: the similar songs are shown, so they are looked up too.
    std::function<FileFacts(const std::string& path, zyv::library::TrackId id, bool similar)>
        file_facts;
    std::function<std::int64_t()> now;  // seconds since 1970
};

struct LibrarySummary {
    std::uint64_t tracks = 0, albums = 0, artists = 0, genres = 0, total_ms = 0, plays = 0;
    friend bool operator==(const LibrarySummary&, const LibrarySummary&) = default;
};
/// The six totals over the live rows of a projection.
LibrarySummary library_summary(const zyv::library::Projection& p);
/// The summary's six rows, labelled.
std::vector<FieldRow> summary_rows(const LibrarySummary& s);

class MetadataPanel : public dock::KindPanel<MetadataConfig> {
    Q_OBJECT
    Q_PROPERTY(QString face READ face NOTIFY drawn)
    Q_PROPERTY(QString title READ title NOTIFY drawn)
    Q_PROPERTY(QString artist READ artist NOTIFY drawn)
    Q_PROPERTY(QString titleReading READ title_reading NOTIFY drawn)
    Q_PROPERTY(QString artistReading READ artist_reading NOTIFY drawn)
    Q_PROPERTY(bool titleClickable READ title_clickable NOTIFY drawn)
    /// The ids of the sheet head's clickable title and artist; empty when
    /// they filter nothing.
    Q_PROPERTY(QString titleId READ title_id NOTIFY drawn)
    Q_PROPERTY(QString artistId READ artist_id NOTIFY drawn)
    Q_PROPERTY(QVariantList rows READ qml_rows NOTIFY drawn)
    Q_PROPERTY(bool table READ table NOTIFY drawn)
    Q_PROPERTY(bool stripes READ stripes NOTIFY drawn)
    Q_PROPERTY(bool rowBorders READ row_borders NOTIFY drawn)
    Q_PROPERTY(int align READ align NOTIFY drawn)
    Q_PROPERTY(int valign READ valign NOTIFY drawn)
    Q_PROPERTY(QString coverUrl READ cover_url NOTIFY drawn)
    Q_PROPERTY(qreal coverOpacity READ cover_opacity NOTIFY drawn)
    Q_PROPERTY(bool editButton READ edit_button NOTIFY drawn)
    Q_PROPERTY(bool editing READ editing NOTIFY drawn)
    Q_PROPERTY(QVariantList editRows READ edit_rows NOTIFY drawn)
    Q_PROPERTY(int editCount READ edit_count NOTIFY drawn)
    Q_PROPERTY(QString romanizeNote READ romanize_note NOTIFY drawn)
    Q_PROPERTY(QString errorNote READ error_note NOTIFY drawn)
    Q_PROPERTY(bool saving READ saving NOTIFY drawn)
    Q_PROPERTY(bool tagsLoaded READ tags_loaded NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> before_opacity_sections(
        const panel_kit::SettingsSearch& search) override;
    MetadataPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                  MetadataConfig config, MetadataDeps deps = {});
    ~MetadataPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    panel_api::PanelSize default_min_size() const override;
    /// A tab group shared with other panels hides the edit button; the group
    /// lists the panel only after it told it, so the face is made anew then.
    void on_added_to(std::weak_ptr<panel_api::TabHost> host) override;
    void on_removed() override;

    /// Builds the face from the configuration and the state.
    void compose();
    std::uint64_t composes() const { return composes_; }
    std::optional<TrackIdentity> shown_track();
    /// The facts of `track` from the one-entry cache, read on a miss.
    const TrackFacts* track_facts(const TrackIdentity& track);
    const std::vector<FieldRow>& rows() const { return rows_; }
    const LookupSlot<FileFacts>& file_slot() const { return file_; }
    const LookupSlot<services::artists::TrackStats>& stats_slot() const { return stats_; }
    const LookupSlot<services::artists::ReleaseFacts>& release_slot() const { return release_; }

    // Options, each stored and drawn at once.
    void set_source(MetadataSource source);
    void set_display(MetadataDisplay display);
    void set_field_shown(const std::string& key, bool shown);
    void move_field(const std::string& key, int step);
    void set_cover(bool on);

    // The edit session.
    void start_edit();
    Q_INVOKABLE void toggleEdit();
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void saveEdit();
    Q_INVOKABLE void romanizeSortNames();
    void request_romanize();
    Q_INVOKABLE void setEditText(int index, const QString& text);
    const std::vector<std::string>* edit_inputs() const;

    /// A click on a value that filters the shared query.
    Q_INVOKABLE void valueClicked(int field, const QString& text);
    /// A right press on a row: the copy entry of the next menu copies it.
    Q_INVOKABLE void rowPressed(const QString& label, const QString& copy);
    /// The body's right-click menu: the copy entry of the pressed row, then
    /// the panel menu. Owned by the panel.
    Q_INVOKABLE QObject* contextMenu();

    QString face() const { return face_; }
    QString title() const { return title_; }
    QString title_id() const { return title_id_; }
    QString artist_id() const { return artist_id_; }
    QString artist() const { return artist_; }
    /// The sort names shown beside the sheet's title and artist; empty when
    /// `show_readings` is off or the name reads as written.
    QString title_reading() const { return title_reading_; }
    QString artist_reading() const { return artist_reading_; }
    bool title_clickable() const { return title_clickable_; }
    QVariantList qml_rows() const { return qml_rows_; }
    bool table() const { return config().display == MetadataDisplay::table; }
    bool stripes() const { return config().stripes; }
    bool row_borders() const { return config().row_borders; }
    int align() const { return int(config().align); }
    int valign() const { return int(config().valign); }
    QString cover_url() const { return cover_url_; }
    qreal cover_opacity() const { return cover_layer_opacity(config().cover_opacity); }
    bool edit_button() const { return edit_button_; }
    bool editing() const { return session_ != nullptr; }
    QVariantList edit_rows() const;
    int edit_count() const;
    QString romanize_note() const;
    QString error_note() const;
    bool saving() const;
    bool tags_loaded() const;

Q_SIGNALS:
    void drawn();

private:
    struct Session;
    void on_player();
    void redraw();
    void forget_lookups();
    void start_lookups(const TrackIdentity& track, const TrackFacts* facts);
    void compose_track(const TrackIdentity& track);
    void request_cover(const TrackIdentity& track);
    void compose_summary();
    void close_session();
    std::string head_reading(const std::string& text, const std::string& reading) const;

    panel_api::PanelContext context_;
    MetadataDeps deps_;
    services::TransportSnapshot snapshot_;
    panel_api::FollowedTrack followed_;
    std::optional<std::pair<TrackIdentity, std::optional<TrackFacts>>> facts_;
    std::optional<LibrarySummary> summary_;
    LookupSlot<FileFacts> file_;
    LookupSlot<services::artists::TrackStats> stats_;
    LookupSlot<services::artists::ReleaseFacts> release_;
    panel_kit::TrackedLoad cover_;
    std::unique_ptr<Session> session_;
    std::optional<std::pair<std::string, std::string>> context_row_;   // label, copy text
    struct SourceLabel {
        std::string source;
        std::uint64_t revision = 0;  // of the label table it was read from
        std::string label;
    };
    std::optional<SourceLabel> source_label_;
    bool body_menu_ = false;  // the menu being built is the body's
    std::vector<FieldRow> rows_;
    QVariantList qml_rows_;
    QString face_, title_, artist_, title_reading_, artist_reading_, cover_url_;
    QString title_id_, artist_id_;
    bool title_clickable_ = false;
    bool edit_button_ = false;
    std::uint64_t composes_ = 0;
};

}  // namespace zyv::panels::metadata
