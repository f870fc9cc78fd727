#pragma once
// The album shelf (kind "art view"): the library's albums as covers around
// one centred cover, turned in perspective, mirrored into the floor, dimmed
// while others play. The panel keeps the album list, the motion and the
// picks; each frame it lays out a scene the shelf item only composites.
// Covers come from the thumbnail service; disc, grey and mirrored looks are
// made on the thread pool and cached by path. Frames run only while the
// shelf or a light level moves; a notice otherwise builds one scene. UI
// thread.

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "panel_api/menu/menu.h"
#include "panel_api/openers/app_callbacks.h"
#include "panel_api/panel/panel_context.h"
#include "panel_kit/gestures/clock.h"
#include "panel_kit/gestures/drag_fling.h"
#include "panel_kit/gestures/idle_hold_off.h"
#include "panel_kit/nav/type_ahead.h"
#include "panels/art/art_config.h"
#include "panels/art/shelf_geometry.h"
#include "panels/discs/disc_image_cache.h"
#include "panels/grid/tiles.h"

namespace zyv::panels::art {

using grid::RowList;
using zyv::library::TrackId;

struct ShelfAlbum {
    /// Unresolved (none), then the path of the first track's file (empty:
    /// no path).
    std::optional<std::string> art;
    std::optional<float> light;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// One cover of a frame as the item draws it.
struct SceneCover {
    std::size_t album = 0;
    CoverQuad quad;
    bool turned = false;
    float radius = 0;  // flat covers
    QImage image;      // null: the placeholder
    QRectF source;     // the part of `image` drawn
    bool disc = false;
    float opacity = 1;
    float veil = 0;
    bool ring = false;
};

/// One mirrored piece: its image already faded towards the far edge, drawn
/// into `quad` within the band along the shelf's axis.
struct SceneReflection {
    QImage image;
    CoverQuad quad;
    float opacity = 0;
    float veil = 0;
    float band_lo = -1e9f, band_hi = 1e9f;
};

struct ShelfScene {
    float width = 0, height = 0;
    bool vertical = false;
    bool shadow = false;
    std::optional<QPointF> glow;  // centre of the accent pool
    float side = 0;
    std::vector<SceneReflection> reflections;
    std::vector<SceneCover> covers;  // farthest first
};

struct ArtDeps {
    const panel_kit::Clock* clock = nullptr;  // default: the steady clock
    discs::DiscRunner run;                    // default: the global thread pool
    /// The decoded cover of an art path, null while it has none or it loads
    /// (default: the thumbnail service's).
    std::function<QImage(const std::string& path)> cover;
    /// The idle watcher's waits (default: the UI thread's timers).
    panel_kit::WaitTimer* wait = nullptr;
};

class ArtPanel : public dock::KindPanel<ArtConfig> {
    Q_OBJECT
    Q_PROPERTY(int count READ album_count NOTIFY shelfChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY shelfChanged)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY shelfChanged)
    Q_PROPERTY(bool searchShown READ search_shown NOTIFY shelfChanged)
    Q_PROPERTY(QString searchText READ search_text NOTIFY shelfChanged)
    Q_PROPERTY(QString status READ status_text NOTIFY shelfChanged)
    Q_PROPERTY(QString captionTitle READ caption_title NOTIFY shelfChanged)
    Q_PROPERTY(QString captionArtist READ caption_artist NOTIFY shelfChanged)
    Q_PROPERTY(QString captionTitleReading READ caption_title_reading NOTIFY shelfChanged)
    Q_PROPERTY(QString captionArtistReading READ caption_artist_reading NOTIFY shelfChanged)
    Q_PROPERTY(qreal captionTop READ caption_top NOTIFY shelfChanged)
    Q_PROPERTY(QVariantMap look READ look NOTIFY shelfChanged)
    Q_PROPERTY(QVariantList letters READ letters NOTIFY shelfChanged)
    Q_PROPERTY(int currentLetter READ current_letter NOTIFY shelfChanged)
    Q_PROPERTY(QString keyContext READ key_context NOTIFY shelfChanged)
    Q_PROPERTY(QString typed READ typed NOTIFY shelfChanged)
    Q_PROPERTY(bool badgeShown READ badge_shown NOTIFY shelfChanged)
public:
    ArtPanel(const dock::PanelKind& kind, panel_api::PanelContext context, ArtConfig config,
             ArtDeps deps = {});
    ~ArtPanel() override;

    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    core::Json dump() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    std::vector<panel_api::SettingSection> appearance_sections(
        const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;

    // What the shared album menu asks of the shelf.
    /// The hovered album's tracks; none off every cover.
    std::optional<panel_api::TrackIds> clicked_item_tracks() const;
    void play_tracks(const panel_api::TrackIds& tracks);
    void filter_to_artist(const std::string& artist);
    /// The panel's own entries, then its host's, as the header menu shows them.
    panel_api::Menu general_menu(panel_api::Menu menu, panel_api::WindowId window);
    /// The right-click menu: the hovered album's entries, then the panel's.
    panel_api::Menu cover_menu(panel_api::WindowId window);

    // The view's calls.
    /// One frame: motion, light, disc requests, hits and the scene.
    Q_INVOKABLE void frame();
    Q_INVOKABLE bool keyDown(const QString& name, const QString& text, int modifiers);
    /// The shelf's `NavArea` lost the keyboard focus: the phrase is emptied.
    Q_INVOKABLE void focusLost();
    Q_INVOKABLE void cycle(bool backwards);
    Q_INVOKABLE void setSearchText(const QString& text);
    Q_INVOKABLE void searchFocusLost();
    Q_INVOKABLE void pickLetter(int album);
    /// The menu of a right press at (x, y) in window coordinates.
    Q_INVOKABLE QObject* contextMenu(qreal x, qreal y);

    // The shelf item's input, window coordinates.
    void shelf_laid_out(float width, float height, QPointF origin);
    void press(QPointF at);
    void drag_to(QPointF at);
    void release(QPointF at, int clicks);
    void hover(QPointF at);
    void leave();
    void wheel(float dx, float dy, bool in_lines);

    // State, for the view and tests.
    const std::vector<ShelfAlbum>& albums() const { return albums_; }
    const RowList& rows() const { return rows_; }
    const ShelfMotion& motion() const { return motion_; }
    const std::set<std::size_t>& marked() const { return marked_; }
    std::optional<std::size_t> hovered() const { return hovered_; }
    std::optional<std::size_t> centred() const { return centred_; }
    std::optional<std::size_t> playing_album() const { return playing_album_; }
    const std::vector<ShelfHit>& hits() const { return hits_; }
    const ShelfScene& scene() const { return scene_; }
    const std::vector<grid::LetterMark>& rail() const { return letters_; }
    float wheel_rest() const { return wheel_rest_; }
    std::optional<std::string> status() const { return status_; }
    const discs::DiscImageCache& disc_cache() const { return discs_; }
    std::size_t album_count() const { return albums_.size(); }
    bool animating() const { return animating_; }

    void rebuild_albums();
    void sync_with_player();
    void select_album(std::size_t album);
    void play_album(std::size_t album);
    void centre_album(std::size_t album);
    void go_to_first_album();
    void jump_to_playing();
    void resume_playing_album();
    /// Turns to the playing album: at once, or gliding with smooth follow.
    void move_to_playing();
    std::vector<TrackId> album_tracks(std::size_t album) const;
    std::optional<std::string> album_art_path(std::size_t album);
    void search_field_value(const std::string& field, const std::string& value);
    void set_query_source(QuerySource source);
    void set_search_shown(bool on);
    void set_follow_playing(bool on);
    /// A settings row's change: the key written, the shelf drawn again.
    void set_option(const std::function<void(ArtConfig&)>& change);
    std::string effective_query() const;
    zyv::library::FilterSet effective_filter() const;

    QString empty_text() const;
    bool search_shown() const { return config().search; }
    QString search_text() const;
    QString status_text() const { return QString::fromStdString(status_.value_or("")); }
    QString caption_title() const { return caption_[0]; }
    QString caption_artist() const { return caption_[1]; }
    /// The readings shown after the names (faint, in parentheses); empty
    /// while readings are off or a name needs none.
    QString caption_title_reading() const { return caption_reading_[0]; }
    QString caption_artist_reading() const { return caption_reading_[1]; }
    qreal caption_top() const { return caption_top_; }
    QVariantMap look() const;
    QVariantList letters() const;
    int current_letter() const;
    QString key_context() const;
    QString typed() const { return QString::fromStdString(type_ahead_.typed); }
    bool badge_shown() const;

Q_SIGNALS:
    /// Something the view shows changed; the shelf draws the new scene.
    void shelfChanged();

private:
    void request_render();
    std::optional<std::size_t> playing_album_index() const;
    bool album_matches(std::size_t album, const std::string& typed) const;
    void type_ahead_key(const std::string& text);
    void touch_resume();
    void centre_and_select(long album);
    void build_scene(const ShelfFrame& f, const std::vector<std::size_t>& order);
    QImage cover_image(std::size_t album);
    QImage look_of(const std::string& kind, const std::string& base, const QImage& from);
    void update_caption(const ShelfFrame& f);

    panel_api::PanelContext context_;
    ArtDeps deps_;
    const panel_kit::Clock* clock_;
    std::vector<ShelfAlbum> albums_;
    RowList rows_;
    std::vector<grid::LetterMark> letters_;
    std::vector<ShelfHit> hits_;
    std::vector<TrackId> selection_ids_;
    panel_kit::TypeAheadState type_ahead_;
    panel_kit::IdleHoldOff resume_timer_;
    std::optional<services::ItemKey> now_playing_key_;
    bool playing_ = false;
    std::optional<std::size_t> playing_album_, hovered_, centred_;
    std::optional<std::size_t> clicked_album_;  // what the last single click hit
    ShelfMotion motion_;
    float wheel_rest_ = 0;
    bool query_dirty_ = false;
    panel_kit::Instant last_frame_;
    float shelf_width_ = 0, shelf_height_ = 0;
    QPointF shelf_origin_;
    panel_kit::DragFling gesture_;
    discs::DiscImageCache discs_, looks_;
    std::shared_ptr<const discs::DiscLanding> landing_;
    std::set<std::size_t> lit_, marked_;
    std::optional<std::string> status_;
    ShelfScene scene_;
    QString caption_[2], caption_reading_[2];
    qreal caption_top_ = 0;
    bool animating_ = false;
    bool render_queued_ = false;
    std::shared_ptr<void> menu_source_;  // what the album menu's entries reach the shelf by
};

}  // namespace zyv::panels::art
