/*
 * Compares what the player makes audible with the remembered entry, title and tags revision, and
 * signals when the title differs. An entry from a radio source that has header facts also goes
 * through a once-per-run step, which can queue two independent jobs: one writes the facts to the
 * library database, the other fetches an icon. The jobs work on copies and weak pointers, and
 * their follow-ups return to the UI thread as queued calls. Database access, the pool and the icon
 * fetch are passed in as functions, so they can be replaced.
 */
#include "services/radio/radio.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "base/log.h"
#include "http/curl/client.h"
#include "library/stations/stations.h"
#include "library/store/library_db.h"
#include "net/providers/web.h"
#include "playback/decode/open_entry.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::services {
namespace {

constexpr std::string_view kBlank = " \t\n\r\f\v";

// Copies nothing, so the result lives only as long as the text behind `s`. For "  Jazz \n" the
// first non-blank is at 2 and the last at 5, which gives 5 - 2 + 1 = 4 characters.
std::string_view trim(std::string_view s) {
    const auto start = s.find_first_not_of(kBlank);
    // Blank text must leave here, because substr with npos as its start throws.
    if (start == std::string_view::npos) return {};
    return s.substr(start, s.find_last_not_of(kBlank) - start + 1);
}

std::string ascii_lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

class PlayerView final : public RadioPlayer {
public:
    // Keeps a reference, so the player must outlive the calls made through this view.
    explicit PlayerView(const Player& player) : player_(player) {}
    std::optional<ItemKey> audible() const override {
        auto np = player_.now_playing();
        if (!np) return std::nullopt;
        return np->item;
    }
    std::optional<std::uint64_t> tags_revision() const override {
        auto shared = player_.engine_shared();
        if (!shared) return std::nullopt;
        return shared->engine_tags_revision();
    }
    AudibleTags audible_tags() const override {
        AudibleTags out;
        auto shared = player_.engine_shared();
        if (!shared) return out;
        auto at = shared->audible_at_clock(player_.output_rate());
        if (!at) return out;
        // Facts and live tags are read for the same entry, so one cannot belong to a neighbour in
        // the queue.
        out.facts = shared->entry_tags(at->first);
        out.live = shared->entry_live_tags(at->first);
        return out;
    }

private:
    const Player& player_;
};

// Runs `f` on the UI thread while `receiver` lives; any thread.
template <class T, class F>
void post_to(QPointer<T> receiver, F f) {
    auto* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [receiver, f = std::move(f)]() mutable {
            // Tested when the event runs, since the receiver may be destroyed after the call was
            // posted.
            if (receiver) f(*receiver);
        },
        Qt::QueuedConnection);
}

}  // namespace

std::shared_ptr<RadioPlayer> radio_player_view(const Player& player) {
    return std::make_shared<PlayerView>(player);
}

Radio::Radio(std::shared_ptr<RadioPlayer> player, QPointer<Thumbs> thumbs, RadioDeps deps,
             QObject* parent)
    : QObject(parent),
      player_(std::move(player)),
      thumbs_(std::move(thumbs)),
      deps_(std::move(deps)) {
    if (!deps_.run_background) {
        deps_.run_background = [](std::function<void()> job) {
            QThreadPool::globalInstance()->start(std::move(job));
        };
    }
    if (!deps_.fetch_icon) deps_.fetch_icon = fetch_station_icon;
}

void Radio::on_player_changed() {
    const auto entry = player_->audible();
    if (!entry) {
        // Silence is signalled once: the next pass without an entry finds both fields already
        // empty.
        const bool had = station_ || live_;
        station_.reset();
        live_.reset();
        if (had) Q_EMIT changed();
        return;
    }
    const std::uint64_t revision = player_->tags_revision().value_or(0);
    // Neither the entry nor its tags changed: nothing to do.
    if (station_ && same_item(*station_, *entry) && revision == seen_tags_revision_) return;
    seen_tags_revision_ = revision;

    const auto tags = player_->audible_tags();
    if (tags.facts && entry->source == "radio")
        station_pass(net::repair_utf8(entry->path), *tags.facts);

    // A newly audible entry sets the baseline without a signal. If its first title comes with a
    // later revision, `live_` is still empty then and the comparison below lets it through.
    if (!station_ || !same_item(*station_, *entry)) {
        station_ = *entry;
        live_ = tags.live;
        return;
    }
    // A pass without a title keeps the last one known for this entry.
    if (!tags.live) return;
    if (live_ && *live_ == *tags.live) return;
    live_ = tags.live;
    Q_EMIT LiveTitleChanged(*entry, live_->first, live_->second);
    Q_EMIT changed();
}

// The station is marked before its jobs run, so a failed write or download is not tried again in
// this run. The caller comes here only once header facts exist, so a station without them yet is
// not used up.
void Radio::station_pass(const std::string& station_text, const playback::HeaderTags& facts) {
    // Facts and icon once per station and run, even when the stream said nothing.
    if (!recorded_.insert(station_text).second) return;
    library::StationFacts record{std::string(trim(facts.genre)),
                                 playback::mime_to_extension(facts.content_type).value_or(""),
                                 facts.bitrate};
    if ((!record.genre.empty() || !record.codec.empty() || record.bitrate != 0) &&
        deps_.library_db) {
        // Off the UI thread: a busy library.db must not stall the window.
        deps_.run_background(
            [self = QPointer<Radio>(this), db = deps_.library_db(), station_text, record] {
                // The path was resolved on the calling thread, when the capture was built. This
                // job works on copies and only passes `self` on, without looking through it.
                auto conn = library::open_library_connection(db);
                if (!conn) return;
                auto filled = library::fill_station_facts(*conn, station_text, record);
                if (!filled) {
                    base::log_warn(kRadioTarget, "radio: recording what {} said failed: {}",
                                   station_text, filled.error().message);
                    return;
                }
                // With nothing filled in, the catalogue has no reason to reload.
                if (!*filled) return;
                post_to(self, [](Radio& radio) {
                    if (radio.deps_.request_refresh) radio.deps_.request_refresh();
                });
            });
    }
    const auto icon = station_icon_url(facts.url);
    if (!icon || !thumbs_) return;
    const auto db = thumbs_->thumb_db();
    if (!db) return;
    deps_.run_background(
        [thumbs = thumbs_, icon = *icon, key = station_text, db = *db, fetch = deps_.fetch_icon] {
            // An icon stored in an earlier run, or art from the station directory, stays.
            if (library::thumb_get_or_make(db, key)) return;
            if (!fetch(icon, key, db)) return;
            post_to(thumbs, [key](Thumbs& t) { t.invalidate_thumbnail(key); });
        });
}

// The catalogue is held weakly: once it is gone, the path comes back empty and a refresh request
// does nothing.
Radio* new_station_service(Player& player, QPointer<Library> catalogue, QPointer<Thumbs> thumbs,
                           QObject* parent) {
    RadioDeps deps;
    deps.library_db = [catalogue] {
        return catalogue ? catalogue->db_path() : std::filesystem::path();
    };
    deps.request_refresh = [catalogue] {
        if (catalogue) catalogue->catalog_refresh_or_defer();
    };
    auto* radio = new Radio(radio_player_view(player), std::move(thumbs), std::move(deps), parent);
    QObject::connect(&player, &Player::changed, radio, &Radio::on_player_changed);
    return radio;
}

// Keeps scheme, host and port and drops the rest. With scheme "HTTP" and remainder
// "host:8000/live?x=1", the scheme becomes "http" and the authority "host:8000", to which the icon
// path is added.
std::optional<std::string> station_icon_url(std::string_view address) {
    address = trim(address);
    const auto sep = address.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    const std::string scheme = ascii_lower(address.substr(0, sep));
    if (scheme != "http" && scheme != "https") return std::nullopt;
    std::string_view authority = address.substr(sep + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    while (!authority.empty() && authority.back() == '.') authority.remove_suffix(1);
    // A host made only of dots is empty by now. An "@" means login data before the host, which
    // must not end up in the icon request.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;
    return scheme + "://" + std::string(authority) + "/favicon.ico";
}

std::optional<ImageBytes> download_station_icon(const std::string& address) {
    http::curl::Request request;
    request.url = address;
    auto got = http::curl::fetch(net::web_agent(), request, kStationIconCap);
    if (!got) return std::nullopt;
    if (got->response.status < 200 || got->response.status > 299) return std::nullopt;
    const auto type = got->response.header("Content-Type");
    if (!type || !type->starts_with("image/")) return std::nullopt;
    // A body past the cap is refused whole, not stored cut short.
    if (got->over_limit || got->body.empty()) return std::nullopt;
    return ImageBytes(got->body.begin(), got->body.end());
}

bool fetch_station_icon(const std::string& icon, const std::string& key, const ThumbDb& db) {
    auto bytes = download_station_icon(icon);
    if (!bytes) return false;
    // Taken after the download, so a slow site does not hold up other users of the thumbnail
    // database.
    std::lock_guard guard(db->lock);
    return library::store_keyed_thumb(db->conn, *bytes, key).has_value();
}

}  // namespace zyv::services
