/*
 * Chooses the art for the selected or playing track, loads it off the UI thread and cross-fades to
 * it. render() settles on a placeholder, a station's picture or a loaded cover; if the cover is
 * not there yet, start_load fetches it and queues the result back to the UI thread, which calls
 * render() again. set_cover_art shifts the current art to the previous layer and restarts the
 * fade, then step() advances the spin and emits moved() for the view. loaded_, pending_ and
 * generation_ together decide whether a load is due and whether its result still counts.
 */
#include "panels/cover/cover_panel.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QPointer>

#include <algorithm>
#include <filesystem>

#include "library/covers/folder_cover.h"
#include "library/covers/image_sniff.h"
#include "library/scanner/source_values.h"
#include "library/source_name.h"
#include "panel_api/shaders/art_aspect.h"
#include "panel_api/shaders/panel_shader.h"
#include "panels/common/background.h"
#include "panels/common/playing_track.h"
#include "panels/cover/cover_picture.h"
#include "panels/discs/disc_image.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/selection/selection.h"
#include "services/thumbs/remote_art.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::cover {

namespace {

// The match is exact, so a type in capitals or with parameters gives nullopt, which
// load_cover_image turns into a result without a picture.
std::optional<std::string> format_of(const std::string& mime) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {"image/png", "png"},   {"image/jpeg", "jpeg"}, {"image/jpg", "jpeg"},
        {"image/webp", "webp"}, {"image/gif", "gif"},   {"image/svg+xml", "svg"},
        {"image/bmp", "bmp"},   {"image/tiff", "tiff"}, {"image/tif", "tiff"}};
    for (const auto& [type, format] : kTypes)
        if (mime == type) return std::string(format);
    return std::nullopt;
}

/// Width over height from the picture's header alone; 1 when it cannot be
/// read, a height of 0 counting as 1.
float header_aspect(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader header(&buffer);
    const QSize size = header.size();
    if (!size.isValid() || size.width() <= 0) return 1.0f;
    return float(size.width()) / float(std::max(size.height(), 1));
}

CoverArt placeholder(CoverArt::Kind kind) {
    CoverArt art;
    art.kind = kind;
    return art;
}

// Normalising is purely lexical: "a/./b.mp3" equals "a/b.mp3" without touching the disk, and
// symbolic links are not resolved. Equal strings skip that work.
bool same_path(const std::string& a, const std::string& b) {
    return a == b || std::filesystem::path(a).lexically_normal() ==
                         std::filesystem::path(b).lexically_normal();
}

library::CoverKind picture_kind(ArtPick art) {
    switch (art) {
        case ArtPick::front: break;
        case ArtPick::back: return library::CoverKind::Back;
        case ArtPick::disc: return library::CoverKind::Disc;
        case ArtPick::artist: return library::CoverKind::Artist;
    }
    return library::CoverKind::Front;
}

// Fills only the functions the caller left empty, so some can be replaced while the rest keep
// working. duplicate() passes deps that are already filled, so the copy uses the same functions.
CoverDeps with_defaults(CoverDeps d, const panel_api::PanelContext& context) {
    if (!d.run)
        d.run = run_on_pool;
    if (!d.now)
        d.now = steady_seconds;
    if (!d.load) {
        // The handle is fixed for the service's life: taken here, on the UI
        // thread, the jobs read only their copy.
        std::optional<services::ThumbDb> thumbs;
        if (context.thumbs) thumbs = context.thumbs->thumb_db();
        // Each early return carries the path but a null image, which means no picture. The path is
        // set again after load_cover_image because that returns a fresh LoadedArt with an empty
        // one.
        d.load = [thumbs](const std::string& path, bool local, library::CoverKind kind,
                          std::optional<DiscStyle> disc) {
            LoadedArt out;
            out.path = path;
            if (!local) {
                if (!thumbs) return out;
                auto thumb = services::thumb_for_path(*thumbs, path);
                if (!thumb) return out;
                out = load_cover_image(std::move(*thumb), "image/jpeg", disc);
                out.path = path;
                return out;
            }
            auto picture = library::cover_art_for(path, kind);
            if (!picture) return out;
            out = load_cover_image(std::move(picture->bytes), picture->mime, disc);
            out.path = path;
            return out;
        };
    }
    if (!d.fetch)
        d.fetch = [](const std::string& source, const std::string& path,
                     std::optional<DiscStyle> disc) {
            LoadedArt out;
            out.path = path;
            auto bytes = services::remote_cover(source, path);
            if (!bytes) return out;
            // The type is read from the bytes themselves; bytes of an unrecognised type count as
            // no picture.
            const auto mime = library::sniff_image_mime(*bytes);
            if (!mime) return out;
            out = load_cover_image(std::move(*bytes), *mime, disc);
            out.path = path;
            return out;
        };
    if (!d.station_art) {
        // The QPointer turns null when the art object is destroyed, so the stored function can
        // outlive it and then answers nullopt.
        QPointer<services::NowPlayingArt> art = context.now_playing_art;
        d.station_art = [art]() -> std::optional<services::RemoteCover> {
            if (!art) return std::nullopt;
            return art->remote_cover();
        };
    }
    QPointer<services::Player> player = context.player;
    if (!d.now_playing) d.now_playing = now_playing_lookup(player);
    if (!d.is_playing) d.is_playing = is_playing_lookup(player);
    return d;
}

}  // namespace

// An unknown format or empty bytes give neither image nor disc. A disc that cannot be built leaves
// only `disc` null, so the panel still has the flat cover to show.
LoadedArt load_cover_image(std::vector<std::uint8_t> bytes, const std::string& mime,
                           std::optional<DiscStyle> disc) {
    LoadedArt out;
    const auto format = format_of(mime);
    if (!format || bytes.empty()) return out;
    // QByteArray copies the bytes here, which lets the header and disc steps read `data` while
    // `bytes` itself is moved into the image at the end.
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    out.aspect = header_aspect(data);
    if (disc) {
        const QImage picture = QImage::fromData(data);
        if (!picture.isNull())
            if (auto built = discs::build_disc_image(picture, *disc)) {
                // The view takes pictures as bytes; the window decodes them once.
                QByteArray png;
                QBuffer sink(&png);
                sink.open(QIODevice::WriteOnly);
                if (built->save(&sink, "PNG"))
                    out.disc = panel_kit::make_loaded_image(
                        std::vector<std::uint8_t>(png.begin(), png.end()), "png");
            }
    }
    out.image = panel_kit::make_loaded_image(std::move(bytes), *format);
    return out;
}

// context_ is declared before deps_ and so is initialised first: with_defaults has to read the
// member, because the parameter has been moved from by then. The base takes tab_hosts before that
// move.
CoverArtPanel::CoverArtPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             CoverConfig config, CoverDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(with_defaults(std::move(deps), context_)) {
    const double now = deps_.now();
    // Dated one fade back, so the panel does not begin in the middle of a fade.
    changed_at_ = now - kFadeSecs;
    last_frame_ = now;
    if (context_.player) {
        snapshot_ = context_.player->transport_snapshot();
        connect(context_.player.data(), &services::Player::changed, this,
                &CoverArtPanel::on_player);
    }
    // The second callback drops loaded_, so a later render() cannot reuse the old picture just
    // because the path is the same.
    panel_api::follow_track_changes(
        this, context_, followed_, [this] { render(); }, [this] { loaded_.reset(); });
    // A station's picture comes after its song's title; the art says so.
    if (context_.now_playing_art)
        connect(context_.now_playing_art.data(), &services::NowPlayingArt::changed, this,
                [this] { render(); });
    connect(this, &panel_api::PanelView::changed, this, [this] { render(); });
    render();
}

// Loaded images are registered outside the panel under their ids, so both layers have to give
// theirs back here, along with the aspect published under this panel's id.
CoverArtPanel::~CoverArtPanel() {
    panel_api::clear_panel_art_aspect(panel_id());
    for (const CoverArt* art : {&previous_, &current_}) {
        if (art->image) panel_kit::release_loaded_image(art->image->id);
        if (art->disc) panel_kit::release_loaded_image(art->disc->id);
    }
}

QUrl CoverArtPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/CoverArtPanel.qml"));
}

// The copy takes the config, context and functions but starts with its own fade, spin and loads.
std::shared_ptr<panel_api::PanelView> CoverArtPanel::duplicate() const {
    return std::make_shared<CoverArtPanel>(kind(), context_, config(), deps_);
}

// Connected only when the context has a player, and called by that player's own signal, hence no
// null test.
void CoverArtPanel::on_player() {
    auto next = context_.player->transport_snapshot();
    if (next == snapshot_) return;
    snapshot_ = std::move(next);
    render();
}

// Callers must test the optional, not the style: with disc artwork and spin on, DiscStyle::off is
// still a request, and load_cover_image passes it to build_disc_image. Only nullopt means a flat
// picture with no disc built.
std::optional<DiscStyle> CoverArtPanel::disc_request() const {
    const auto& c = config();
    if (c.disc_style != DiscStyle::off) return c.disc_style;
    if (c.art == ArtPick::disc && c.spin) return DiscStyle::off;
    return std::nullopt;
}

void CoverArtPanel::render() {
    std::optional<library::TrackLocation> shown;
    if (config().source == TrackSource::selected) {
        shown = panel_api::source_track(followed_, true, context_);
    } else if (auto now = deps_.now_playing()) {
        shown = library::TrackLocation{library::source_name(now->item.source), now->item.path,
                                       now->item.sub_track};
    }
    if (!shown) {
        set_cover_art(placeholder(CoverArt::Kind::no_track));
    } else {
        const std::string source = shown->source ? *shown->source : std::string("local");
        // Asked for even when the selected track is shown: a selected station gets the player's
        // art only if it is the very entry now playing live. Any other station goes through the
        // load below.
        const auto now = deps_.now_playing();
        if (now && now->live && source != "local" && now->item.source == source &&
            now->item.sub_track == shown->sub && same_path(now->item.path, shown->path)) {
            // A station's picture is the player's, never read from a file.
            set_cover_art(station_art());
        } else {
            const auto fallback = library::source_kind(source) == library::SourceKind::Radio
                                      ? CoverArt::Kind::no_station_art
                                      : CoverArt::Kind::no_art;
            // Both tests compare paths alone, not the picture kind or the disc, which is why
            // reload() has to clear loaded_ and pending_ when one of those options changes.
            const bool have = loaded_ && same_path(loaded_->path, shown->path);
            const bool under_way = pending_ && same_path(*pending_, shown->path);
            if (!have && !under_way) start_load(shown->path, source);
            // Until a load lands nothing is set, so the old art stays on screen instead of
            // flashing a placeholder between two tracks.
            if (have) {
                // A finished load without a picture stays in loaded_ too; its path still matches,
                // so later renders show the placeholder without starting the same load again.
                if (loaded_->image)
                    set_cover_art(
                        {CoverArt::Kind::cover, loaded_->image, loaded_->disc, loaded_->aspect});
                else
                    set_cover_art(placeholder(fallback));
            }
        }
    }
    // Runs even when the art did not change, so a changed option such as stretch still reaches the
    // published aspect and the view.
    step();
}

void CoverArtPanel::start_load(const std::string& path, const std::string& source) {
    pending_ = path;
    // Makes every earlier load stale. If track A started as 4 and track B as 5, A's late result
    // finds 4 != 5 and is dropped.
    const auto n = ++generation_;
    // The jobs carry copies of the path, options and functions, so a pool thread reads no panel
    // member. `self` is tested and used only in the lambdas queued to the UI thread, where the
    // panel lives.
    QPointer<CoverArtPanel> self(this);
    const bool local = source == "local";
    const auto disc = disc_request();
    // The file's own picture, or a remote track's cached thumbnail; then, for
    // a remote track, the full cover from its source, which replaces it
    // only when it brings a picture.
    deps_.run([self, n, path, source, local, kind = picture_kind(config().art), disc,
               load = deps_.load, fetch = deps_.fetch, run = deps_.run] {
        auto art = load(path, local, kind, disc);
        art.path = path;
        QMetaObject::invokeMethod(
            qApp,
            [self, n, art = std::move(art), path, source, local, disc, fetch, run]() mutable {
                if (!self || n != self->generation_) return;
                // The generation matched, so no newer load has started and pending_ still belongs
                // to this one.
                self->pending_.reset();
                self->loaded_ = std::move(art);
                self->render();
                if (local) return;
                // A second job, started after the thumbnail is shown, so a slow source does not
                // hold up the first picture. It keeps the same n: a track change or reload() in
                // the meantime discards the full cover as well.
                run([self, n, path, source, disc, fetch] {
                    auto full = fetch(source, path, disc);
                    if (!full.image) return;
                    full.path = path;
                    QMetaObject::invokeMethod(
                        qApp,
                        [self, n, full = std::move(full)]() mutable {
                            if (!self || n != self->generation_) return;
                            self->loaded_ = std::move(full);
                            self->render();
                        },
                        Qt::QueuedConnection);
                });
            },
            Qt::QueuedConnection);
    });
}

// Returns a placeholder while the player holds no bytes. A later change of the now-playing art
// calls render(), which asks again.
CoverArt CoverArtPanel::station_art() {
    const auto cover = deps_.station_art ? deps_.station_art() : std::nullopt;
    if (!cover || !cover->bytes || cover->bytes->empty())
        return placeholder(CoverArt::Kind::no_station_art);
    // Its shape is read from the header once per picture.
    if (!station_ || station_->id != cover->id) {
        const QByteArray data(reinterpret_cast<const char*>(cover->bytes->data()),
                              qsizetype(cover->bytes->size()));
        // Reusing one image per cover id also keeps CoverArt::same true from render to render;
        // that is what stops the fade from restarting.
        station_ = Station{cover->id, panel_kit::make_loaded_image(*cover->bytes, cover->format),
                           header_aspect(data)};
    }
    return {CoverArt::Kind::station_art, station_->image, nullptr, station_->aspect};
}

void CoverArtPanel::set_cover_art(CoverArt art) {
    // Most renders end here. The fade restarts only when the kind, the image id or the disc
    // differs.
    if (art.same(current_)) return;
    const double now = deps_.now();
    // During a fade the older layer stays and the half-shown one is dropped. With changes at 10.0
    // s and 10.2 s only 0.2 of the 0.35 s has passed, so the art from before 10.0 remains as
    // previous_ and the art set at 10.0 goes.
    auto dropped = std::move(previous_);
    if (now - changed_at_ >= kFadeSecs)
        previous_ = std::move(current_);
    else
        previous_ = std::move(dropped), dropped = std::move(current_);
    current_ = std::move(art);
    changed_at_ = now;
    // Pictures no layer holds any more leave the window's cache.
    auto held = [this](const panel_kit::SharedImage& i) {
        for (const CoverArt* a : {&previous_, &current_})
            if ((a->image && a->image == i) || (a->disc && a->disc == i)) return true;
        return false;
    };
    // A cover that gives way to a placeholder and then returns can sit in both layers as the same
    // image, so the dropped art's pictures are released only after checking the layers that
    // remain.
    for (const auto& i : {dropped.image, dropped.disc}) {
        if (!i || held(i)) continue;
        panel_kit::release_loaded_image(i->id);
        // Forgets the released picture, so station_art() makes a new image instead of handing out
        // one that has left the cache.
        if (station_ && station_->image == i) station_.reset();
    }
}

float CoverArtPanel::blend() const {
    return fade_blend(deps_.now() - changed_at_);
}

// Halfway through, a flat cover is drawn at 0.5 over a previous layer still at 1, so the
// background does not shine through. Discs, placeholders and station art do not take that branch:
// there the previous layer goes down to 0.5 as the new one comes up.
qreal CoverArtPanel::previous_opacity() const {
    const float s = blend();
    if (s >= 1.0f) return 0.0;
    // An opaque picture fades in over what it replaces.
    if (current_.kind == CoverArt::Kind::cover && !current_.disc) return 1.0;
    return 1.0 - s;
}

void CoverArtPanel::step() {
    const double now = deps_.now();
    // After an idle spell this can be many seconds; step_spin caps it, so the disc does not jump
    // far on the first frame.
    const double dt = now - last_frame_;
    last_frame_ = now;
    // A disc in either layer counts, so one that is fading out keeps turning. With no disc at all
    // spin_ is left alone and the angle is kept for the next one.
    const bool disc = current_.disc || previous_.disc;
    bool moving = false;
    if (disc)
        moving = step_spin(spin_, dt, config().spin_rpm, config().spin_ramp,
                           config().spin && deps_.is_playing());
    // The default covers the three kinds without a picture: no track, no art and no station art.
    ArtShown shown = ArtShown::placeholder;
    if (current_.kind == CoverArt::Kind::nothing)
        shown = ArtShown::nothing;
    else if (current_.kind == CoverArt::Kind::cover)
        shown = current_.disc ? ArtShown::disc : ArtShown::picture;
    else if (current_.kind == CoverArt::Kind::station_art)
        shown = ArtShown::picture;
    // The shape of the art, for the panel's own shader (its user_meta[1].w).
    panel_api::set_panel_art_aspect(panel_id(),
                                    published_aspect(shown, current_.aspect, config().stretch));
    // Set before moved() is emitted, since the view's bindings read it on that signal. It stays
    // true until both the fade and the disc have come to rest.
    animating_ = blend() < 1.0f || moving;
    Q_EMIT moved();
}

qreal CoverArtPanel::rounding() const {
    return picture_radius(config().chrome.theme.rounding);
}

void CoverArtPanel::frame() {
    step();
}

QString CoverArtPanel::kind_name(const CoverArt& art) {
    switch (art.kind) {
        case CoverArt::Kind::nothing: break;
        case CoverArt::Kind::no_track: return QStringLiteral("no-track");
        case CoverArt::Kind::no_art: return QStringLiteral("no-art");
        case CoverArt::Kind::no_station_art: return QStringLiteral("no-station-art");
        case CoverArt::Kind::station_art: return QStringLiteral("station-art");
        case CoverArt::Kind::cover: return QStringLiteral("cover");
    }
    return QStringLiteral("nothing");
}

// The disc wins when the art has both, because a cover with a disc keeps its flat image as well.
QString CoverArtPanel::url_of(const CoverArt& art) const {
    if (art.disc) return panel_kit::loaded_image_url(art.disc);
    return panel_kit::loaded_image_url(art.image);
}

QString CoverArtPanel::picture_url(const CoverArt& art) {
    const bool picture =
        art.kind == CoverArt::Kind::cover || art.kind == CoverArt::Kind::station_art;
    // Empty for a cover that has a disc, although its image is set: the view then gets the disc's
    // URL alone.
    if (!picture || art.disc) return {};
    return panel_kit::loaded_image_url(art.image);
}

QString CoverArtPanel::disc_url(const CoverArt& art) {
    if (art.kind != CoverArt::Kind::cover) return {};
    return panel_kit::loaded_image_url(art.disc);
}

// Starts nothing itself. The next render() finds neither a loaded nor a pending path and begins
// the load under the options of that moment.
void CoverArtPanel::reload() {
    // A load under way would bring the old picture kind or disc.
    loaded_.reset();
    pending_.reset();
    ++generation_;
}

// loaded_ is kept: render() matches it by path, so it serves again if the new source leads to the
// same track.
void CoverArtPanel::set_source(TrackSource source) {
    followed_.clear();
    edit_config([source](CoverConfig& c) { c.source = source; });
}

void CoverArtPanel::set_artwork(ArtPick art) {
    if (config().art == art) return;
    reload();
    edit_config([art](CoverConfig& c) { c.art = art; });
}

void CoverArtPanel::set_disc_style(DiscStyle style) {
    CoverConfig next = config();
    next.disc_style = style;
    const auto before = disc_request();
    // disc_request() reads the panel's config, so the new one is swapped in just long enough to
    // ask and then swapped back, leaving the real change to edit_config. A reload follows only if
    // the answer differs.
    std::swap(mutable_config(), next);
    const bool differs = disc_request() != before;
    std::swap(mutable_config(), next);
    if (differs) reload();
    edit_config([style](CoverConfig& c) { c.disc_style = style; });
}

void CoverArtPanel::set_spin(bool on) {
    CoverConfig next = config();
    next.spin = on;
    const auto before = disc_request();
    std::swap(mutable_config(), next);
    // With a disc style other than off the request is the same either way, so toggling the spin
    // keeps the loaded art. With disc artwork and the style off it moves between DiscStyle::off
    // and nullopt, which needs a new load.
    const bool differs = disc_request() != before;
    std::swap(mutable_config(), next);
    // Turning the spin off puts the disc upright and at rest at once, without the ramp that a
    // pause goes through.
    if (!on) spin_ = {};
    if (differs) reload();
    edit_config([on](CoverConfig& c) { c.spin = on; });
}

void CoverArtPanel::toggle_stretch() {
    edit_config([](CoverConfig& c) { c.stretch = !c.stretch; });
}

}  // namespace zyv::panels::cover
