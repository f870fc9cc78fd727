#pragma once
// The cover panel (kind "cover art"): the followed track's front, back,
// disc or artist picture, or the cover as a CD or vinyl record that spins
// while the player plays. Pictures load on the thread pool (a disc image is
// built there too) and land only while their generation is the newest; a
// new picture cross-fades over 0.35 s. A player notification is one
// snapshot comparison; frames run only while a fade or the disc moves. UI
// thread.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dock/kinds/kind_panel.h"
#include "library/covers/cover_types.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel/panel_helpers.h"
#include "panel_kit/loads/loaded_images.h"
#include "panels/cover/cover_config.h"
#include "panels/cover/cover_motion.h"
#include "services/player/backdrop.h"
#include "services/player/panel_refresh.h"
#include "services/player/player_types.h"

namespace zyv::panels::cover {

/// What one load found: the picture (undecoded), its aspect and its disc.
struct LoadedArt {
    std::string path;
    panel_kit::SharedImage image;  // null: no picture
    float aspect = 1.0f;
    panel_kit::SharedImage disc;  // null: no disc look
};

/// A picture's bytes as the panel shows them: its format from the MIME type,
/// its aspect from the header, and its disc when `disc` asks for one.
/// Blocking; a pool thread.
LoadedArt load_cover_image(std::vector<std::uint8_t> bytes, const std::string& mime,
                           std::optional<DiscStyle> disc);

/// What the view draws for one layer. A station's picture is the player's
/// now-playing art while the station plays.
struct CoverArt {
    enum class Kind { nothing, no_track, no_art, no_station_art, station_art, cover };
    Kind kind = Kind::nothing;
    panel_kit::SharedImage image, disc;
    float aspect = 1.0f;
    bool same(const CoverArt& o) const {
        return kind == o.kind && (image ? image->id : 0) == (o.image ? o.image->id : 0) &&
               disc == o.disc;
    }
};

struct CoverDeps {
    std::function<void(std::function<void()>)> run;  // default: the global thread pool
    std::function<double()> now;                     // seconds on a steady clock
    /// The track's picture (blocking, on the pool): path, whether it is a
    /// local file, the picture kind and the disc asked for. A track that is
    /// no local file gets its cached thumbnail.
    std::function<LoadedArt(const std::string&, bool, library::CoverKind, std::optional<DiscStyle>)>
        load;
    /// The full-size cover of a track that is no local file, from its
    /// source (blocking, on the pool): source, path and the disc asked for.
    std::function<LoadedArt(const std::string&, const std::string&, std::optional<DiscStyle>)>
        fetch;
    /// The picture the player's now-playing art holds for a live entry.
    std::function<std::optional<services::RemoteCover>()> station_art;
    std::function<std::optional<services::NowPlaying>()> now_playing;
    std::function<bool()> is_playing;
};

class CoverArtPanel : public dock::KindPanel<CoverConfig> {
    Q_OBJECT
    Q_PROPERTY(QString currentKind READ current_kind NOTIFY moved)
    // A layer's picture and disc each have their own URL, empty when the
    // art is the other kind, so no binding ever reads a URL its art dropped.
    Q_PROPERTY(QString currentPictureUrl READ current_picture_url NOTIFY moved)
    Q_PROPERTY(QString currentDiscUrl READ current_disc_url NOTIFY moved)
    Q_PROPERTY(bool currentDisc READ current_disc NOTIFY moved)
    Q_PROPERTY(qreal currentAspect READ current_aspect NOTIFY moved)
    Q_PROPERTY(qreal currentOpacity READ current_opacity NOTIFY moved)
    Q_PROPERTY(QString previousKind READ previous_kind NOTIFY moved)
    Q_PROPERTY(QString previousPictureUrl READ previous_picture_url NOTIFY moved)
    Q_PROPERTY(QString previousDiscUrl READ previous_disc_url NOTIFY moved)
    Q_PROPERTY(bool previousDisc READ previous_disc NOTIFY moved)
    Q_PROPERTY(qreal previousAspect READ previous_aspect NOTIFY moved)
    Q_PROPERTY(qreal previousOpacity READ previous_opacity NOTIFY moved)
    Q_PROPERTY(qreal angle READ angle_degrees NOTIFY moved)
    Q_PROPERTY(bool stretch READ stretch NOTIFY moved)
    Q_PROPERTY(int alignment READ alignment NOTIFY moved)
    /// The pictures' corner radius in px: the panel theme's, 0 when unset.
    Q_PROPERTY(qreal rounding READ rounding NOTIFY moved)
    Q_PROPERTY(bool animating READ animating NOTIFY moved)
public:
    CoverArtPanel(const dock::PanelKind& kind, panel_api::PanelContext context, CoverConfig config,
                  CoverDeps deps = {});
    ~CoverArtPanel() override;
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    // What its settings window shows of the kind (the Content page).
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    /// Chooses the art, starts a load when one is due, then one frame.
    void render();
    /// One frame of the fade and the spin.
    Q_INVOKABLE void frame();
    Q_INVOKABLE QObject* contextMenu();

    void set_source(TrackSource source);
    void set_artwork(ArtPick art);
    void set_spin(bool on);
    void set_disc_style(DiscStyle style);
    void toggle_stretch();
    /// The settings section's direct writes.
    template <class Edit>
    void write(Edit&& edit) {
        edit_config(std::forward<Edit>(edit));
    }

    /// The disc the loads ask for under the options.
    std::optional<DiscStyle> disc_request() const;
    const CoverArt& current_art() const { return current_; }
    const CoverArt& previous_art() const { return previous_; }
    std::uint64_t art_generation() const { return generation_; }
    const Spin& spin() const { return spin_; }
    float blend() const;

    QString current_kind() const { return kind_name(current_); }
    QString current_url() const { return url_of(current_); }
    QString current_picture_url() const { return picture_url(current_); }
    QString current_disc_url() const { return disc_url(current_); }
    bool current_disc() const { return current_.disc != nullptr; }
    qreal current_aspect() const { return current_.aspect; }
    qreal current_opacity() const { return blend(); }
    QString previous_kind() const { return kind_name(previous_); }
    QString previous_url() const { return url_of(previous_); }
    QString previous_picture_url() const { return picture_url(previous_); }
    QString previous_disc_url() const { return disc_url(previous_); }
    bool previous_disc() const { return previous_.disc != nullptr; }
    qreal previous_aspect() const { return previous_.aspect; }
    qreal previous_opacity() const;
    qreal angle_degrees() const { return spin_.angle * 57.29577951308232; }
    bool stretch() const { return config().stretch; }
    int alignment() const { return int(config().align); }
    qreal rounding() const;
    bool animating() const { return animating_; }

Q_SIGNALS:
    void moved();

private:
    void on_player();
    void start_load(const std::string& path, const std::string& source);
    CoverArt station_art();
    void set_cover_art(CoverArt art);
    void reload();
    void step();
    static QString kind_name(const CoverArt& art);
    QString url_of(const CoverArt& art) const;
    static QString picture_url(const CoverArt& art);
    static QString disc_url(const CoverArt& art);

    panel_api::PanelContext context_;
    CoverDeps deps_;
    services::TransportSnapshot snapshot_;
    panel_api::FollowedTrack followed_;
    std::optional<LoadedArt> loaded_;
    std::optional<std::string> pending_;
    std::uint64_t generation_ = 0;
    CoverArt previous_, current_;
    // The station picture last shown and its shape, by the art's own id.
    struct Station {
        std::uint64_t id = 0;
        panel_kit::SharedImage image;
        float aspect = 1.0f;
    };
    std::optional<Station> station_;
    double changed_at_ = 0, last_frame_ = 0;
    Spin spin_;
    bool animating_ = false;
};

}  // namespace zyv::panels::cover
