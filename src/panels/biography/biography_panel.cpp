/*
 * Looks up an artist's biography and turns it into the values the panel's QML view draws. Track,
 * player and configuration changes lead to redraw(), where compose() rebuilds the drawn state: it
 * settles which artist to show, asks for that artist's facts and picks a message, loading or sheet
 * face. Lookups run through deps_.run and come back as a queued call to apply(), which stores the
 * outcome and redraws. The generation number ties a result to the latest request, and lookup keys
 * tie stored facts and errors to the artist on show.
 */
#include "panels/biography/biography_panel.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/log.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "library/fold_text.h"
#include "panels/biography/artist_credits.h"
#include "panels/biography/biography_texts.h"
#include "panels/biography/top_tracks.h"
#include "panels/common/background.h"
#include "services/catalogue/library.h"
#include "services/selection/selection.h"
#include "services/unknown_resolver/unknown_resolver.h"

namespace zyv::panels::biography {

namespace {

constexpr std::string_view kTarget = "zyv_panels::biography";

std::string format_of(services::artists::ImageFormat f) {
    using F = services::artists::ImageFormat;
    // There is no default case: Jpeg and any value outside the enum both end at "jpeg".
    switch (f) {
        case F::Png: return "png";
        case F::Gif: return "gif";
        case F::WebP: return "webp";
        case F::Jpeg: break;
    }
    return "jpeg";
}

std::optional<panel_kit::SharedImage> loaded(
    const std::optional<services::artists::EncodedImage>& e) {
    // An absent image, a null byte pointer and an empty buffer all count as no picture.
    if (!e || !e->bytes || e->bytes->empty()) return std::nullopt;
    return panel_kit::make_loaded_image(*e->bytes, format_of(e->format));
}

std::optional<HeaderPicture> picture_of(const services::artists::ArtistImage& i) {
    auto image = loaded(i.image);
    if (!image) return std::nullopt;
    // A NaN, infinite, zero or negative aspect becomes 1, so later layout works with a positive
    // finite ratio.
    const float aspect = std::isfinite(i.aspect) && i.aspect > 0 ? i.aspect : 1.0f;
    return HeaderPicture{*image, loaded(i.soft), aspect};
}

/// The facts with their pictures made known to the window's image cache;
/// hashing the bytes is the slow part, so this runs on the pool thread.
ShownFacts prepare(services::artists::ArtistBiography b) {
    ShownFacts s;
    s.portrait = picture_of(b.portrait);
    s.banner = picture_of(b.banner);
    for (const auto& f : b.backgrounds)
        if (auto p = picture_of(f)) s.fanarts.push_back(std::move(*p));
    s.background = loaded(b.fanart);
    // The pictures are held above; the bytes need not stay twice.
    b.backgrounds.clear();
    b.portrait = {};
    b.banner = {};
    b.fanart.reset();
    // This move comes last because the lines above still read and clear parts of b.
    s.facts = std::move(b);
    return s;
}

}  // namespace

bool fonts_draw(const QString& text) {
    // Laid out, every character lands on a glyph of the font or of a
    // fallback; one no font has becomes glyph 0, the empty box.
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const auto runs = layout.glyphRuns();
    // Text that yields no glyph runs, such as an empty string, counts as not drawable.
    if (runs.isEmpty()) return false;
    for (const auto& run : runs)
        for (const auto glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    return true;
}

namespace {

// Fills only the callables left empty, so a caller can replace one and keep the rest. The default
// clock is steady: its milliseconds suit measuring intervals, not telling the date.
BiographyDeps with_defaults(BiographyDeps deps) {
    if (!deps.run)
        deps.run = run_on_pool;
    if (!deps.fetch)
        deps.fetch = [](const std::string& name, bool force) {
            return services::artists::fetch_artist_biography(name, force);
        };
    if (!deps.now_ms)
        deps.now_ms = [] {
            return std::int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count());
        };
    if (!deps.draws) deps.draws = fonts_draw;
    return deps;
}

/// Every distinct picture of a record, by image id.
std::vector<panel_kit::SharedImage> pictures_of(const ShownFacts& s) {
    using Pair = services::ImagePair<panel_kit::SharedImage>;
    services::ArtistImages<panel_kit::SharedImage> set;
    if (s.portrait) set.header_a = Pair{s.portrait->image, s.portrait->soft, s.portrait->aspect};
    if (s.banner) set.header_b = Pair{s.banner->image, s.banner->soft, s.banner->aspect};
    for (const auto& f : s.fanarts) set.list.push_back(Pair{f.image, f.soft, f.aspect});
    set.last = s.background;
    return services::artist_image_set(set, [](const panel_kit::SharedImage& i) { return i->id; });
}

}  // namespace

// Banner first, then fan art; the portrait appears only when those leave the list empty. With a
// banner, three fan arts and cycling off, the four pictures are cut down to the banner.
std::vector<HeaderPicture> header_images(const BiographyConfig& c, const ShownFacts& s) {
    std::vector<HeaderPicture> out;
    if (c.header_banner && s.banner) out.push_back(*s.banner);
    if (c.header_fanart) out.insert(out.end(), s.fanarts.begin(), s.fanarts.end());
    if (out.empty() && s.portrait) out.push_back(*s.portrait);
    if (!c.cycle && out.size() > 1) out.resize(1);
    return out;
}

// The pool added first wins, because try_emplace leaves an existing key alone. An artist in both
// pools therefore takes its spelling and album_artist flag from the pool that name_source prefers.
LibraryArtistNames library_artist_names(const zyv::library::Projection& p,
                                        ArtistNameSource name_source) {
    LibraryArtistNames out;
    const bool album_first = name_source == ArtistNameSource::album_artist;
    auto add = [&out](const auto& pool, bool album_artist) {
        for (const auto& name : pool.names) {
            if (name.empty()) continue;
            out.try_emplace(artist_key(name), LibraryName{name, album_artist});
        }
    };
    if (album_first) {
        add(p.album_artist_pool, true);
        add(p.artist_pool, false);
    } else {
        add(p.artist_pool, false);
        add(p.album_artist_pool, true);
    }
    return out;
}

// The base is initialised before the members, so context.tab_hosts is read before context is moved
// from.
BiographyPanel::BiographyPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               BiographyConfig config, BiographyDeps deps)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      deps_(with_defaults(std::move(deps))) {
    origin_ = panel_id();
    cycle_started_ = deps_.now_ms();
    if (context_.player) {
        // A starting snapshot lets on_player() ignore signals that change nothing.
        snapshot_ = context_.player->transport_snapshot();
        connect(context_.player.data(), &services::Player::changed, this,
                &BiographyPanel::on_player);
    }
    panel_api::follow_track_changes(
        this, context_, followed_, [this] { redraw(); },
        [this] {
            // The credits are only marked stale, so resolve_credits() can split them again without
            // losing the trail. The other three are caches derived from the library and are
            // rebuilt at their next use.
            credits_stale_ = true;
            known_.reset();
            names_.reset();
            matches_.reset();
        });
    connect(this, &panel_api::PanelView::changed, this, [this] { redraw(); });
    // Plain compose() is enough here, as nothing can be connected to drawn() before construction
    // ends.
    compose();
}

BiographyPanel::~BiographyPanel() {
    // Nothing the panel showed stays decoded in the window's cache.
    header_fade_.reset();
    auto replaced = std::move(shown_facts_);
    // A moved-from optional still holds a value. It has to be emptied, or
    // release_replaced_images() would look in it for pictures to keep.
    shown_facts_.reset();
    release_replaced_images(replaced);
}

QUrl BiographyPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/BiographyPanel.qml"));
}

// The copy shares context, configuration and dependencies but not the facts or the trail; its
// constructor starts its own lookup.
std::shared_ptr<panel_api::PanelView> BiographyPanel::duplicate() const {
    return std::make_shared<BiographyPanel>(kind(), context_, config(), deps_);
}

void BiographyPanel::on_player() {
    auto next = context_.player->transport_snapshot();
    if (next == snapshot_) return;
    snapshot_ = std::move(next);
    redraw();
}

void BiographyPanel::redraw() {
    compose();
    Q_EMIT drawn();
}

// Holds keys of album artists only, not track artists. The set is built on first use and kept,
// even when it is empty for want of a projection, until the constructor's callback drops it.
const std::unordered_set<std::string>& BiographyPanel::known_keys() {
    if (!known_) {
        known_.emplace();
        if (context_.library && context_.library->projection()) {
            const auto& p = *context_.library->projection();
            for (const auto& name : p.album_artist_pool.names)
                if (!name.empty()) known_->insert(artist_key(name));
        }
    }
    return *known_;
}

const LibraryArtistNames& BiographyPanel::artist_names() {
    if (!names_) {
        if (context_.library && context_.library->projection())
            names_ = library_artist_names(*context_.library->projection(), config().name_source);
        else
            names_.emplace();
    }
    return *names_;
}

// Works out the credited names of the followed track and the artist to show. The split is kept in
// credits_ and redone only for another item, another live tag revision or stale credits, since
// this runs on every compose().
void BiographyPanel::resolve_credits() {
    credit_names_.clear();
    shown_.reset();
    auto at =
        panel_api::source_track(followed_, config().source == TrackSource::selected, context_);
    if (!at) {
        // With credits_ gone, the next track cannot count as the same one, so the chosen credit
        // and the trail start afresh then.
        credits_.reset();
        return;
    }
    const services::ItemKey key = services::item_of(*at);
    // A live stream's tags change under one item: its revision joins the key.
    std::optional<std::uint64_t> revision;
    bool playing_live = false;
    if (context_.player)
        if (auto np = context_.player->now_playing(); np && np->live && same_item(np->item, key)) {
            playing_live = true;
            revision = context_.player->tags_revision();
        }
    const bool same = credits_ && same_item(credits_->track, key) && credits_->revision == revision;
    // Staleness alone renews the names but keeps the chosen credit and the trail, so a library
    // change does not throw the user back to the first artist.
    if (!same || credits_stale_) {
        Credits c{key, revision, {}};
        std::string artist, album_artist;
        bool have = false;
        if (context_.library)
            if (auto record = context_.library->catalog_track(*at)) {
                artist = record->artist;
                album_artist = record->album_artist;
                have = true;
            }
        // Live tags override the catalogue's artist; album_artist keeps what the catalogue gave,
        // or stays empty.
        if (playing_live)
            if (auto tags = context_.player->now_playing_live_tags()) {
                artist = tags->first;
                have = true;
            }
        if (have) {
            const bool album_first = config().name_source == ArtistNameSource::album_artist;
            // name_source sets only the order of preference: the secondary text is split when the
            // primary yields no names.
            const std::string& primary = album_first ? album_artist : artist;
            const std::string& secondary = album_first ? artist : album_artist;
            const auto& keys = known_keys();
            auto known = [&keys](std::string_view n) { return is_known_artist(keys, n); };
            c.names = split_artist_credits(primary, known);
            if (c.names.empty()) c.names = split_artist_credits(secondary, known);
        }
        // A new revision of a live stream counts as a new track here, although the item is
        // unchanged.
        if (!same) {
            credit_index_ = 0;
            trail_.clear();
        }
        credits_ = std::move(c);
        credits_stale_ = false;
    }
    credit_names_ = credits_->names;
    // An artist reached through the trail takes precedence over the track's own credit.
    if (!trail_.empty())
        shown_ = trail_.back();
    else if (!credit_names_.empty())
        shown_ = credited_artist();
}

// The index can outlast the list it was chosen from, because a stale re-split keeps it. Index 2
// with two names left gives the first name.
std::string BiographyPanel::credited_artist() const {
    if (credit_names_.empty()) return {};
    return credit_index_ < credit_names_.size() ? credit_names_[credit_index_]
                                                : credit_names_.front();
}

// compose() calls this on every redraw, so an artist already shown, pending or failed must not
// start another lookup. A failure therefore stays until a forced request or a request for another
// artist clears error_.
void BiographyPanel::request(const std::string& name, bool force) {
    const std::string key = lookup_key(name);
    if (!force && ((shown_facts_ && shown_facts_->key == key) || (pending_ && *pending_ == key) ||
                   (error_ && error_->first == key)))
        return;
    pending_ = key;
    error_.reset();
    // Each request takes a new number, which makes the results of all earlier ones outdated in
    // apply().
    const auto n = ++generation_;
    QPointer<BiographyPanel> self(this);
    deps_.run([self, n, key, name, force, fetch = deps_.fetch] {
        // Works on copies only and leaves the panel alone, which may be destroyed meanwhile. There
        // are three outcomes: an error, an empty optional for an artist that was not found, or
        // prepared facts.
        auto fetched = fetch(name, force);
        base::Result<std::optional<ShownFacts>> result = std::optional<ShownFacts>{};
        if (!fetched)
            result = base::fail(fetched.error().message);
        else if (*fetched)
            result = std::optional<ShownFacts>(prepare(std::move(**fetched)));
        // Posted to the application object, which does not depend on the panel's lifetime. The
        // QPointer is tested inside the queued call, on the application's thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, n, key, result = std::move(result)]() mutable {
                if (self) self->apply(n, key, std::move(result));
            },
            Qt::QueuedConnection);
    });
}

// Releases the pictures of the replaced outcome that are no longer needed, compared by image id.
// shown_facts_ must already hold the new outcome: if the old one had ids 1, 2 and 3 and the new
// one has 2 and 3, only 1 is released. A picture still fading out is kept as well.
void BiographyPanel::release_replaced_images(const std::optional<Outcome>& replaced) {
    if (!replaced || !replaced->facts) return;
    std::vector<panel_kit::SharedImage> kept;
    if (shown_facts_ && shown_facts_->facts) kept = pictures_of(*shown_facts_->facts);
    if (header_fade_) kept.push_back(header_fade_->image);
    for (const auto& old : pictures_of(*replaced->facts))
        if (std::none_of(kept.begin(), kept.end(),
                         [&old](const panel_kit::SharedImage& k) { return k->id == old->id; }))
            panel_kit::release_loaded_image(old->id);
}

void BiographyPanel::apply(std::uint64_t generation, std::string key,
                           base::Result<std::optional<ShownFacts>> result) {
    // Drops the result of an overtaken request before it can touch pending_, which by now belongs
    // to the newer one.
    if (generation != generation_) return;
    pending_.reset();
    // A failure leaves shown_facts_ alone, so a refresh that fails does not cost the reader the
    // sheet already loaded.
    if (!result) {
        base::log_warn(kTarget, "biography: {}: {}", key, result.error().message);
        // The reason is kept, not the line: the line is made when drawn, in
        // the language of that moment.
        error_.emplace(key, result.error().message);
    } else {
        // Header position, fade and track matches belong to the old facts. The fade has to be
        // dropped before the release below, or its picture would be held back from it.
        header_index_ = 0;
        header_fade_.reset();
        cycle_started_ = deps_.now_ms();
        matches_.reset();
        auto replaced = std::move(shown_facts_);
        shown_facts_ = Outcome{key, std::move(*result)};
        release_replaced_images(replaced);
    }
    ++scroll_serial_;
    redraw();
}

// Clears all drawn values first, so each early return leaves an otherwise blank panel with just
// its message. Only a path that reaches compose_sheet() fills in the rest.
void BiographyPanel::compose() {
    resolve_credits();
    face_ = "message";
    message_.clear();
    name_.clear();
    flag_.clear();
    country_.clear();
    years_.clear();
    listeners_.clear();
    plays_.clear();
    bio_.clear();
    bio_name_.clear();
    tags_.clear();
    top_qml_.clear();
    similar_qml_.clear();
    credits_qml_.clear();
    headers_.clear();
    has_source_ = false;
    if (!credits_) {
        message_ = QString::fromStdString(i18n::tr("content-no-track"));
        return;
    }
    // There is a track, but neither its credits nor the trail gives a name.
    if (!shown_) {
        message_ = QString::fromStdString(i18n::tr("biography-no-artist-tag"));
        return;
    }
    request(*shown_, false);
    // A single credited artist with no trail offers no choice, so no chips are made. While a trail
    // is open, none of the credits is marked active.
    if (credit_names_.size() > 1 || !trail_.empty()) {
        const std::size_t current = std::min(credit_index_, credit_names_.size() - 1);
        for (std::size_t i = 0; i < credit_names_.size(); ++i)
            credits_qml_.push_back(QVariantMap{{"name", QString::fromStdString(credit_names_[i])},
                                               {"active", trail_.empty() && i == current}});
    }
    const std::string key = lookup_key(*shown_);
    // Facts are checked before the error, so after a failed refresh the same artist's earlier
    // facts still win.
    if (shown_facts_ && shown_facts_->key == key) {
        if (!shown_facts_->facts) {
            message_ = QString::fromStdString(i18n::tr("biography-not-found", {{"name", *shown_}}));
            return;
        }
        compose_sheet(*shown_facts_->facts, key);
        return;
    }
    if (error_ && error_->first == key) {
        message_ = QString::fromStdString(
            i18n::tr("biography-load-failed",
                     {{"name", key}, {"reason", i18n::reason_text(error_->second)}}));
        return;
    }
    // With neither facts nor an error for this key, a lookup is under way: request() above has
    // just started it or found it pending.
    face_ = "loading";
    message_ = QString::fromStdString(i18n::tr("biography-looking-up", {{"name", *shown_}}));
}

void BiographyPanel::compose_sheet(const ShownFacts& shown, const std::string& key) {
    face_ = "sheet";
    const auto& c = config();
    const auto& info = shown.facts.info;
    const auto& profile = shown.facts.profile;
    // The portrait switch governs the whole header: when it is off, banner and fan art are left
    // out too.
    if (c.portrait) headers_ = header_images(c, shown);

    name_ = QString::fromStdString(info.name.empty() ? *shown_ : info.name);
    if (c.profile && !profile.country.empty()) {
        // Either the flag or the country's name is filled, never both. The name stands in when
        // flags are switched off, when there is no flag text or when the fonts cannot draw it.
        // That last test lays out text, so its answer is remembered for the latest flag.
        const QString flag = QString::fromStdString(c.flag ? flag_text(profile.country) : "");
        if (!flag.isEmpty() && (!flag_drawn_ || flag_drawn_->first != flag))
            flag_drawn_.emplace(flag, deps_.draws(flag));
        if (!flag.isEmpty() && flag_drawn_->second)
            flag_ = flag;
        else
            country_ = QString::fromStdString(profile.country);
    }
    if (c.profile) years_ = QString::fromStdString(active_years(profile));
    // One non-zero number is enough to show both lines: 500 listeners and 0 plays still fill the
    // plays line.
    if (c.stats && (info.listeners || info.playcount)) {
        listeners_ = QString::fromStdString(
            i18n::tr("biography-listeners-count", {{"count", compact_count(info.listeners)}}));
        plays_ = QString::fromStdString(
            i18n::tr("biography-plays-count", {{"count", compact_count(info.playcount)}}));
    }
    if (c.tags)
        for (const auto& t : info.tags) tags_ << QString::fromStdString(t);
    bio_ = QString::fromStdString(
        bio_markdown(info.bio, info.links.value_or(std::vector<services::artists::BioLink>{})));
    bio_name_ = QString::fromStdString("biography-bio-" + key);
    has_source_ = !info.url.empty();

    if (c.top_tracks && info.top_tracks && !info.top_tracks->empty()) {
        const auto& top = *info.top_tracks;
        // Matching goes through the library, so its result is kept per artist rather than repeated
        // on every redraw. apply() and the library callback drop it.
        if (!matches_ || matches_->key != key) {
            std::vector<std::string> names;
            for (const auto& t : top) names.push_back(t.name);
            // One empty slot per top track keeps ids[i] valid below even without a projection.
            // match_top_tracks() has to return the same length and order.
            Matches m{key, std::vector<std::optional<zyv::library::TrackId>>(names.size())};
            if (context_.library && context_.library->projection()) {
                const auto& keys = known_keys();
                auto known = [&keys](std::string_view n) { return is_known_artist(keys, n); };
                // Follows the same precedence as shown_: end of the trail, then the credit. The
                // looked-up name and the shown name can differ, so both keys go into the match.
                const std::string shown_key =
                    artist_key(!trail_.empty() ? trail_.back() : credited_artist());
                m.ids = match_top_tracks(*context_.library->projection(),
                                         {artist_key(info.name), shown_key}, names, known);
            }
            matches_ = std::move(m);
        }
        std::optional<services::TrackId> selected;
        // With several tracks selected, no row is marked.
        if (context_.selection && context_.selection->ids().size() == 1)
            selected = context_.selection->ids().front();
        // n indexes both top and matches_->ids, so it must not exceed top.size().
        const auto n = shown_top_tracks(c.top_tracks_count, top.size());
        for (std::size_t i = 0; i < n; ++i) {
            const auto& t = top[i];
            const auto& id = matches_->ids[i];
            // An unmatched row is never selected: both ids must be present before they are
            // compared.
            QVariantMap row{
                {"name", QString::fromStdString(t.name)},
                {"count",
                 t.playcount ? QString::fromStdString(compact_count(t.playcount)) : QString()},
                {"matched", id.has_value()},
                {"selected", id && selected && *selected == *id},
                {"finding", false},
                {"failure", QString()}};
            // Only an unmatched row can carry the state of a search for an unknown track, tied to
            // it by artist key and title. A message means the search failed; no message yet means
            // it is still running.
            if (!id && unknown_ && unknown_->first_text == key && unknown_->title == t.name) {
                if (unknown_->message)
                    row["failure"] = QString::fromStdString(*unknown_->message);
                else
                    row["finding"] = true;
            }
            top_qml_.push_back(row);
        }
    }
    if (c.similar && !info.similar.empty()) {
        const auto& names = artist_names();
        for (const auto& s : info.similar) {
            // A similar artist is held when its key is in the library names. Filtering by it also
            // needs a query object in the context.
            const bool held = names.contains(artist_key(s));
            similar_qml_.push_back(QVariantMap{{"name", QString::fromStdString(s)},
                                               {"held", held},
                                               {"filter", held && !context_.query.isNull()}});
        }
    }
}

// The last entry is the artist on show: for a trail of A then B, B is active.
QVariantList BiographyPanel::trail_chips() const {
    QVariantList out;
    for (std::size_t i = 0; i < trail_.size(); ++i)
        out.push_back(QVariantMap{{"name", QString::fromStdString(trail_[i])},
                                  {"active", i + 1 == trail_.size()}});
    return out;
}

// The index is wrapped because the list can shrink under it when the configuration changes: index
// 4 with three pictures shows picture 1. The empty check also avoids a modulo by zero.
QString BiographyPanel::header_url() const {
    if (headers_.empty()) return {};
    return panel_kit::loaded_image_url(headers_[header_index_ % headers_.size()].image);
}

// A header without a soft version gives an empty URL, not the sharp picture.
QString BiographyPanel::header_soft_url() const {
    if (headers_.empty()) return {};
    const auto& h = headers_[header_index_ % headers_.size()];
    return h.soft ? panel_kit::loaded_image_url(*h.soft) : QString();
}

QString BiographyPanel::previous_header_url() const {
    return header_fade_ ? panel_kit::loaded_image_url(header_fade_->image) : QString();
}

qreal BiographyPanel::header_aspect() const {
    if (headers_.empty()) return 1.0;
    return headers_[header_index_ % headers_.size()].aspect;
}

QString BiographyPanel::background_url() const {
    // The face is tested as well because the previous artist's facts stay stored while another is
    // loading, and their background must not show behind the loading message.
    if (!config().background || face_ != "sheet" || !shown_facts_ || !shown_facts_->facts ||
        !shown_facts_->facts->background)
        return {};
    return panel_kit::loaded_image_url(*shown_facts_->facts->background);
}

qreal BiographyPanel::background_opacity() const {
    const float v = config().background_opacity;
    // Matches the default of 40 percent. Finite values are scaled and limited: 150 gives 1 and -5
    // gives 0.
    if (!std::isfinite(v)) return 0.4;
    return std::clamp(v / 100.0f, 0.0f, 1.0f);
}

void BiographyPanel::refresh_biography() {
    if (!shown_ || shown_->empty()) return;
    // Forcing gets past the checks in request() and clears an earlier error, so the redraw turns a
    // failure message into the loading face. A sheet already shown stays until the new result
    // arrives.
    request(*shown_, true);
    redraw();
}

}  // namespace zyv::panels::biography
