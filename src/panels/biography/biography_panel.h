#pragma once
// The biography panel (kind "biography"): the followed track's artist as the
// artist service describes them: header pictures, name, origin and years,
// counts, tags, the text with its links, top tracks matched to the library
// and similar artists. The credits of the track's artist tag are split once
// per track and library; a look-up runs on the thread pool and lands only
// while its generation is the newest. A player notification is one snapshot
// comparison. UI thread.

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/result.h"
#include "dock/kinds/kind_panel.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel/panel_helpers.h"
#include "panel_kit/loads/loaded_images.h"
#include "panels/biography/biography_config.h"
#include "services/artists/biography.h"
#include "services/player/panel_refresh.h"
#include "services/player/player.h"

namespace zyv::panels::biography {

/// The slow and outside pieces, replaceable so tests reach neither the
/// network nor the plugins.
struct BiographyDeps {
    std::function<void(std::function<void()>)> run;  // default: the global thread pool
    /// The artist service's facts (blocking, on the pool thread).
    std::function<base::Result<std::optional<services::artists::ArtistBiography>>(
        const std::string& name, bool force)>
        fetch;
    /// Milliseconds on a steady clock, for the header rotation.
    std::function<std::int64_t()> now_ms;
    /// Whether the installed fonts draw every character of `text`; without
    /// an emoji font the flag would be two empty boxes.
    std::function<bool(const QString& text)> draws;
};

/// Whether the application font, with the system's fallbacks, has a glyph
/// for every character of `text`. UI thread.
bool fonts_draw(const QString& text);

/// One header picture as the window draws it.
struct HeaderPicture {
    panel_kit::SharedImage image;
    std::optional<panel_kit::SharedImage> soft;  // the blurred wash
    float aspect = 1.0f;
};

/// The facts of one artist with their pictures ready for the window.
struct ShownFacts {
    services::artists::ArtistBiography facts;
    std::optional<HeaderPicture> portrait, banner;
    std::vector<HeaderPicture> fanarts;
    std::optional<panel_kit::SharedImage> background;
};

/// The pictures the header offers, in order (banner, fan-art, else the
/// portrait; only the first without rotation).
std::vector<HeaderPicture> header_images(const BiographyConfig& config, const ShownFacts& facts);

/// Library names by match key: the library's own spelling and whether it
/// came from the album-artist list.
struct LibraryName {
    std::string name;
    bool album_artist = false;
};
using LibraryArtistNames = std::unordered_map<std::string, LibraryName>;
LibraryArtistNames library_artist_names(const zyv::library::Projection& p,
                                        ArtistNameSource name_source);

class BiographyPanel : public dock::KindPanel<BiographyConfig> {
    Q_OBJECT
    Q_PROPERTY(QString face READ face NOTIFY drawn)
    Q_PROPERTY(QString message READ message NOTIFY drawn)
    Q_PROPERTY(QVariantList credits READ credit_chips NOTIFY drawn)
    Q_PROPERTY(QVariantList trail READ trail_chips NOTIFY drawn)
    Q_PROPERTY(QString name READ name NOTIFY drawn)
    Q_PROPERTY(QString flag READ flag NOTIFY drawn)
    Q_PROPERTY(QString country READ country NOTIFY drawn)
    Q_PROPERTY(QString years READ years NOTIFY drawn)
    Q_PROPERTY(QString listeners READ listeners NOTIFY drawn)
    Q_PROPERTY(QString plays READ plays NOTIFY drawn)
    Q_PROPERTY(QStringList tags READ tag_list NOTIFY drawn)
    Q_PROPERTY(bool tagsClickable READ tags_clickable NOTIFY drawn)
    Q_PROPERTY(QString bio READ bio NOTIFY drawn)
    Q_PROPERTY(QString bioName READ bio_name NOTIFY drawn)
    Q_PROPERTY(QVariantList topTracks READ top_tracks NOTIFY drawn)
    Q_PROPERTY(QVariantList similar READ similar NOTIFY drawn)
    Q_PROPERTY(bool hasSource READ has_source NOTIFY drawn)
    Q_PROPERTY(QString headerUrl READ header_url NOTIFY drawn)
    Q_PROPERTY(QString headerSoftUrl READ header_soft_url NOTIFY drawn)
    Q_PROPERTY(QString previousHeaderUrl READ previous_header_url NOTIFY drawn)
    Q_PROPERTY(int headerCount READ header_count NOTIFY drawn)
    Q_PROPERTY(qreal headerAspect READ header_aspect NOTIFY drawn)
    Q_PROPERTY(qreal headerHeight READ header_height NOTIFY drawn)
    Q_PROPERTY(bool keepAspect READ keep_aspect NOTIFY drawn)
    Q_PROPERTY(bool headerFill READ header_fill NOTIFY drawn)
    Q_PROPERTY(bool headerBlur READ header_blur NOTIFY drawn)
    Q_PROPERTY(bool headerOverlay READ header_overlay NOTIFY drawn)
    Q_PROPERTY(bool cycling READ cycling NOTIFY drawn)
    Q_PROPERTY(QString backgroundUrl READ background_url NOTIFY drawn)
    Q_PROPERTY(qreal backgroundOpacity READ background_opacity NOTIFY drawn)
    Q_PROPERTY(QString notice READ notice NOTIFY drawn)
    Q_PROPERTY(bool pickerShown READ picker_shown NOTIFY drawn)
    Q_PROPERTY(QPointF pickerAnchor READ picker_anchor NOTIFY drawn)
    Q_PROPERTY(int scrollSerial READ scroll_serial NOTIFY drawn)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    BiographyPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                   BiographyConfig config, BiographyDeps deps = {});
    ~BiographyPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    /// Resolves the shown artist, asks for its facts and builds the face.
    void compose();
    std::optional<std::string> shown_artist() const { return shown_; }
    const std::vector<std::string>& credit_names() const { return credit_names_; }
    std::uint64_t lookup_generation() const { return generation_; }
    std::size_t header_index() const { return header_index_; }
    /// Looks the shown artist up again, past every cache.
    void refresh_biography();
    void set_source(TrackSource source);
    void set_name_source(ArtistNameSource source);
    /// Flips one on/off option.
    void toggle(bool BiographyConfig::*field);
    /// The settings' header-height input: text that is no number leaves the value.
    void set_header_height_text(std::string_view text);
    /// The same for a number: clamped to 40..4000 px; not finite, ignored.
    void set_header_height_px(float px);
    /// Clamped to 0..100 and rounded to a whole percent; not finite, ignored.
    void set_background_percent(float percent);
    void set_cycle_secs(std::uint64_t secs);
    void set_top_tracks_count(std::uint64_t count);
    /// The menu of the play-from picker (its label, then one entry per source).
    panel_api::Menu play_from_menu();

    // Chips and header.
    Q_INVOKABLE void pickCredit(int index);
    Q_INVOKABLE void backTo(int index);
    /// A similar artist, or a name of the trail or credits: its sheet.
    Q_INVOKABLE void openArtist(const QString& name);
    Q_INVOKABLE void toggleSimilarFilter(int index);
    Q_INVOKABLE void tagClicked(const QString& tag);
    Q_INVOKABLE void stepHeader(int step);
    /// The one-second tick of the rotation, run by the view while it shows.
    Q_INVOKABLE void headerTick();
    /// The view's cross-fade ended: the previous picture is let go.
    Q_INVOKABLE void fadeDone();

    // Links.
    Q_INVOKABLE void openLink(const QString& url);
    Q_INVOKABLE void openSource();

    // Top tracks: `mode` 0 plays, 1 queues.
    Q_INVOKABLE void topTrackClicked(int index, int clicks);
    Q_INVOKABLE void playTopTrack(int index, int mode);
    /// A missed top track, through a plugin; `anchor` is where the picker
    /// opens when no source is chosen yet (negative: no anchor).
    Q_INVOKABLE void playUnknownTopTrack(int index, int mode, QPointF anchor);
    Q_INVOKABLE void setUnknownTarget(int index);
    Q_INVOKABLE void pickerClosed();
    Q_INVOKABLE QObject* pickerMenu();
    /// The body's right-click menu. Owned by the panel.
    Q_INVOKABLE QObject* contextMenu();

    QString face() const { return face_; }
    QString message() const { return message_; }
    QVariantList credit_chips() const { return credits_qml_; }
    QVariantList trail_chips() const;
    QString name() const { return name_; }
    QString flag() const { return flag_; }
    QString country() const { return country_; }
    QString years() const { return years_; }
    QString listeners() const { return listeners_; }
    QString plays() const { return plays_; }
    QStringList tag_list() const { return tags_; }
    bool tags_clickable() const { return !context_.query.isNull(); }
    QString bio() const { return bio_; }
    QString bio_name() const { return bio_name_; }
    QVariantList top_tracks() const { return top_qml_; }
    QVariantList similar() const { return similar_qml_; }
    bool has_source() const { return has_source_; }
    QString header_url() const;
    QString header_soft_url() const;
    QString previous_header_url() const;
    int header_count() const { return int(headers_.size()); }
    qreal header_aspect() const;
    qreal header_height() const { return drawn_header_height(config().header_height); }
    bool keep_aspect() const { return config().header_aspect; }
    bool header_fill() const { return config().header_fill; }
    bool header_blur() const { return config().header_blur; }
    bool header_overlay() const { return config().header_overlay; }
    bool cycling() const { return config().cycle && headers_.size() >= 2; }
    QString background_url() const;
    qreal background_opacity() const;
    QString notice() const { return notice_; }
    bool picker_shown() const { return picker_.has_value(); }
    QPointF picker_anchor() const { return picker_ ? picker_->anchor : QPointF(); }
    int scroll_serial() const { return scroll_serial_; }

Q_SIGNALS:
    void drawn();

private:
    struct Credits {
        services::ItemKey track;
        std::optional<std::uint64_t> revision;
        std::vector<std::string> names;
    };
    struct Outcome {
        std::string key;
        std::optional<ShownFacts> facts;  // none: not found
    };
    /// A missed top track: the shown artist's key, the facts' name, the title.
    struct UnknownPayload {
        std::string key, artist, title;
    };
    struct Picker {
        UnknownPayload payload;
        int mode = 0;
        QPointF anchor;
    };
    struct Matches {
        std::string key;
        std::vector<std::optional<zyv::library::TrackId>> ids;
    };
    void on_player();
    void redraw();
    void request(const std::string& name, bool force);
    void apply(std::uint64_t generation, std::string key,
               base::Result<std::optional<ShownFacts>> result);
    void release_replaced_images(const std::optional<Outcome>& replaced);
    const std::unordered_set<std::string>& known_keys();
    const LibraryArtistNames& artist_names();
    void resolve_credits();
    void compose_sheet(const ShownFacts& shown, const std::string& key);
    std::string credited_artist() const;
    std::optional<UnknownPayload> payload_of(int index) const;
    void play_unknown_track(const UnknownPayload& payload, std::optional<std::string> source,
                            int mode, std::optional<QPointF> anchor);

    panel_api::PanelContext context_;
    BiographyDeps deps_;
    services::TransportSnapshot snapshot_;
    panel_api::FollowedTrack followed_;
    std::optional<Credits> credits_;
    bool credits_stale_ = false;
    std::size_t credit_index_ = 0;
    std::vector<std::string> trail_;
    std::optional<std::unordered_set<std::string>> known_;
    std::optional<LibraryArtistNames> names_;
    std::optional<std::string> pending_;
    std::uint64_t generation_ = 0;
    std::optional<Outcome> shown_facts_;
    std::optional<std::pair<std::string, std::string>> error_;  // key, reason
    std::optional<Matches> matches_;
    std::vector<std::string> credit_names_;
    std::optional<std::string> shown_;
    std::vector<HeaderPicture> headers_;
    std::size_t header_index_ = 0;
    std::optional<HeaderPicture> header_fade_;
    std::int64_t cycle_started_ = 0;
    // Unknown plays of missed top tracks.
    std::uint64_t find_generation_ = 0;
    std::optional<services::UnknownPlayStatus> unknown_;
    std::optional<UnknownPayload> unknown_target_;
    std::optional<Picker> picker_;
    std::uint64_t origin_ = 0;
    int scroll_serial_ = 0;
    bool has_source_ = false;
    std::optional<std::pair<QString, bool>> flag_drawn_;  // the last flag asked, and the answer
    QString face_, message_, name_, flag_, country_, years_, listeners_, plays_, bio_, bio_name_,
        notice_;
    QStringList tags_;
    QVariantList credits_qml_, top_qml_, similar_qml_;
};

}  // namespace zyv::panels::biography
