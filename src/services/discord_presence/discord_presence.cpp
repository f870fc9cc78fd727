/*
 * Turns what the player plays into Discord cards on the UI side and hands them to a job that does
 * the blocking work. A sync reads the track fields, renders the lines from patterns parsed
 * earlier, lets sync_action compare the card with the last one queued, and puts a Presence or a
 * Clear into a bounded channel. The job takes messages out in order, connects when a card needs
 * it, looks up a cover and writes the activity. The two sides meet at the channel, and the job
 * runs on its own copy of the environment, so it never touches the service object's members.
 */
#include "services/discord_presence/discord_presence.h"

#include <cassert>
#include <stop_token>

#include <fmt/format.h>

#include "base/log.h"
#include "core/store/settings_store.h"
#include "net/providers/cover_search.h"
#include "services/catalogue/library.h"
#include "services/discord_presence/ipc_client.h"
#include "services/discord_presence/track_fields.h"
#include "services/jobs/job_threads.h"
#include "services/player/player.h"

namespace zyv::services {
namespace dp = discord_presence;
namespace {

constexpr std::string_view kTarget = "zyv_services::discord_presence";
constexpr std::size_t kChannelSize = 16;
// What the player's clock and ours may differ by in a steady comparison.
constexpr double kClockMargin = 0.05;
// While there is no connection, a card that comes sooner than this after the last attempt is
// passed over: after an attempt at 0 s, a card at 4 s makes none and a card at 5 s does.
constexpr auto kConnectGap = std::chrono::seconds(5);
// How long the quit waits for a message in hand (a cover search over the
// network) before it leaves the task to end on its own.
constexpr auto kQuitPatience = std::chrono::milliseconds(3000);

// A stored line that does not parse costs only that line, since the fallback takes its place. The
// assert is gone in builds with NDEBUG, where a fallback that failed to parse would give an empty
// pattern instead.
i18n::ParsedPattern parse_line(const std::string& text, std::string_view fallback) {
    auto parsed = i18n::parse_pattern(text, i18n::PatternContext::Presence);
    if (parsed) return std::move(*parsed);
    base::log_warn(kTarget, "discord: {:?} is not a pattern ({}), using the default", text,
                   parsed.error().message);
    auto fixed = i18n::parse_pattern(fallback, i18n::PatternContext::Presence);
    assert(fixed && "the default presence line parses");
    return fixed ? std::move(*fixed) : i18n::ParsedPattern{};
}

// A failed render gives an empty line, not an error. The std::get relies on the Presence context
// producing the string alternative; with another one it would throw.
std::string render(const i18n::ParsedPattern& pattern, const i18n::PatternValues& values) {
    auto out = i18n::render_pattern(pattern, values, i18n::PatternContext::Presence);
    if (!out) return {};
    return std::get<std::string>(std::move(*out));
}

std::string_view status_name(dp::StatusLine line) {
    switch (line) {
        case dp::StatusLine::app: return "App";
        case dp::StatusLine::first: return "First";
        case dp::StatusLine::second: return "Second";
    }
    return "First";
}

// A search error and a search without a close match both end in the app icon, so a card goes out
// with some image either way. The search runs on the job's thread, and later messages wait in the
// channel meanwhile.
std::string cover_for(const dp::Presence& card, const dp::PresenceEnv& env) {
    static const std::string kIcon = "app_icon";
    if (card.artist.empty() && card.album.empty()) return kIcon;
    const net::TrackQuery query{card.duration, card.artist, card.title, card.album};
    // An empty find_cover stands for the real network search; calling it unchecked would throw
    // std::bad_function_call.
    auto found = env.find_cover ? env.find_cover(query) : net::find_cover_art(query);
    if (!found) {
        base::log_warn(kTarget, "Artwork search error for '{}': {}", card.title,
                       found.error().message);
        return kIcon;
    }
    if (auto best = dp::best_cover(query, *found)) {
        base::log_info(kTarget, "Resolved cover art for '{}' via {}: {}", card.title,
                       best->provider, best->image_url);
        return best->image_url;
    }
    if (!found->empty())
        base::log_info(kTarget,
                       "No cover art candidate matched '{}' closely enough; using app icon",
                       card.title);
    return kIcon;
}

// The only code that talks to Discord: one message at a time, in order,
// until the service object is gone or the quit stops it.
void run_task(base::Receiver<dp::PresenceMessage> inbox, dp::PresenceEnv env,
              const std::stop_token& stop) {
    std::optional<dp::IpcClient> client;
    // A wall clock reads far past its zero point, so the first card may connect at once.
    dp::WallClock::time_point last_attempt{};
    while (auto message = inbox.recv()) {
        if (stop.stop_requested()) break;  // what is still queued is not sent
        if (std::holds_alternative<dp::Clear>(*message)) {
            // A clear never opens a connection: it matters only to a client that was already
            // connected.
            if (!client) continue;
            (void)client->clear_activity();
            base::log_info(kTarget, "Discord RPC status cleared");
            continue;
        }
        const auto& card = std::get<dp::Presence>(*message);
        if (!client) {
            const auto now = env.clock();
            if (now < last_attempt || now - last_attempt < kConnectGap) continue;
            // Stamped before the attempt, so a failed one counts towards the gap as well.
            last_attempt = now;
            client.emplace(env.application_id);
            if (auto ok = client->connect(); ok) {
                base::log_info(kTarget, "Discord IPC client connected successfully");
            } else {
                base::log_warn(kTarget, "Failed to connect Discord IPC client: {}",
                               ok.error().message);
                // Keeps the rule that a filled `client` has completed its handshake; the code
                // below writes to it without asking again.
                client.reset();
                continue;
            }
        }
        const std::string image = cover_for(card, env);
        const auto activity = dp::activity_json(card, dp::epoch_ms(env.clock()), image);
        if (auto ok = client->set_activity(activity); !ok) {
            base::log_error(kTarget, "Discord RPC set_activity failed: {}", ok.error().message);
            (void)client->close();
            // The next card builds a new connection. The gap still runs from the last attempt, so
            // a connection that broke after a minute may be replaced at once.
            client.reset();
            continue;
        }
        base::log_info(kTarget, "Discord RPC status updated: '{}' / '{}'", card.first_line,
                       card.second_line);
    }
    if (client) {
        (void)client->close();
        base::log_info(kTarget, "Discord IPC loop closed");
    }
}

}  // namespace

DiscordPresence::DiscordPresence(Player* player, Library* catalogue, QObject* parent,
                                 dp::PresenceEnv env)
    : QObject(parent), env_(std::move(env)), player_(player), catalogue_(catalogue) {
    auto [tx, rx] = base::make_channel<dp::PresenceMessage>(kChannelSize);
    sender_.emplace(std::move(tx));
    // A job, so that the quit ends it: it would otherwise wait on its inbox,
    // or talk to the network, while the process tears down what it uses.
    auto task = [rx = std::move(rx), env = env_](std::stop_token stop) mutable {
        // The copied receiver closes the same channel, which wakes a recv that is waiting. It must
        // be copied before rx is moved into run_task. If the stop was requested already, the
        // callback runs right here.
        std::stop_callback wake(stop, [closer = rx]() mutable { closer.close(); });
        run_task(std::move(rx), std::move(env), stop);
    };
    spawn_bounded_job("discord-ipc", kQuitPatience, std::move(task));
    if (player) observation_ = connect(player, &Player::changed, this, &DiscordPresence::sync);
    // Player ticks come every 16 ms; the catalogue is read again only after
    // it changed.
    if (catalogue)
        catalogue_watch_ = connect(catalogue, &Library::changed, this, [this] {
            // Both resets are needed: the first makes the reader ask the catalogue again, the
            // second gets the next sync past its early return. No card is built here; that waits
            // for the next sync.
            reader_.forget();
            seen_change_.reset();
        });
    base::log_info(kTarget, "Discord Rich Presence initialized");
    take_settings();
}

// The connections go first, so no notification reaches sync while the members are taken down.
// Nothing here waits for the job: one busy with a cover search finishes that step after this
// object is gone.
DiscordPresence::~DiscordPresence() {
    disconnect(observation_);
    disconnect(catalogue_watch_);
    sender_.reset();  // closes the channel, which ends the task
}

// The patterns are parsed once here, so that sync, which runs on every player notification, only
// has to render them.
void DiscordPresence::take_settings() {
    settings_ = env_.settings ? env_.settings() : core::load_settings().accounts.discord;
    first_ = parse_line(settings_.first_line, "%artist% - %title%");
    second_ = parse_line(settings_.second_line, "%album%");
    hover_ = parse_line(settings_.hover_line, "%format%");
}

void DiscordPresence::reload() {
    take_settings();
    base::log_info(
        kTarget,
        "Discord RPC settings reloaded: enabled={}, lastfm_button={}, youtube_button={}, "
        "status_line={}, lines={:?} / {:?}, hover={:?}",
        settings_.enabled, settings_.show_lastfm_button, settings_.show_youtube_button,
        status_name(settings_.status_line), settings_.first_line, settings_.second_line,
        settings_.hover_line);
    // With no last card to compare against, the current one is judged afresh, so changed settings
    // can reach Discord. When the presence is off, the last card must stay: sync reads it to tell
    // that a Clear is still due.
    if (settings_.enabled) {
        last_sent_.reset();
        sent_at_.reset();
    }
    seen_change_.reset();
    sync();
    // Emitted after sync, so a listener that asks last_sent() sees the outcome of the new
    // settings.
    Q_EMIT changed();
}

void DiscordPresence::sync() {
    if (!settings_.enabled) {
        // No last card means nothing to take back, so switching off queues one Clear and later
        // calls return here.
        if (!last_sent_) return;
        last_sent_.reset();
        sent_at_.reset();
        base::log_info(kTarget, "Discord RPC disabled; clearing presence");
        if (sender_) (void)sender_->try_send(dp::Clear{});
        return;
    }
    // Nothing on the card changed and the position cannot have strayed three
    // seconds from where the last card put it.
    if (player_ && seen_change_ == player_->change_revision()) return;
    std::optional<dp::Presence> card;
    // player_ becomes null when the player is destroyed; the card then stays empty, as it does
    // when nothing is loaded.
    const auto np = player_ ? player_->now_playing() : std::nullopt;
    std::optional<PresenceTrack> fields;
    if (np) fields = reader_.read(*player_, catalogue_.data());
    if (np && fields) {
        const auto values = presence_fields(*fields);
        dp::Presence c;
        c.duration = np->duration;
        c.first_line = render(first_, values);
        c.second_line = render(second_, values);
        c.hover_line = render(hover_, values);
        c.title = fields->title;
        c.artist = fields->artist;
        c.album = fields->album;
        c.codec = fields->codec;
        c.bitrate = fields->bitrate;
        c.position = np->position;
        c.playing = player_->is_playing();
        c.lastfm_button = settings_.show_lastfm_button;
        c.youtube_button = settings_.show_youtube_button;
        c.status_line = settings_.status_line;
        card = std::move(c);
    }
    fields_ = std::move(fields);
    // One reading serves the decision, the elapsed time and sent_at_, so the three agree.
    const auto now = env_.clock();
    const auto action = dp::sync_action(last_sent_, card, sent_position_, sent_at_, now);
    // Emptied before the check below, so a card close to a jump leaves it empty and the next call
    // compares positions again.
    seen_change_.reset();
    if (player_) {
        // How far a playing card's position is from counting as a jump.
        double headroom = dp::kPositionJump;
        // Only a playing card that was not sent again can have drifted. Taking the jump as 3 s:
        // sent at position 10, it should stand at 30 after 20 s; a player at 31 has used 1 s and
        // leaves 2 s of headroom.
        if (card && card->playing && action == dp::SyncAction::nothing) {
            double elapsed = 0;
            // A wall clock that was set back counts as no time passed, not as negative time.
            if (sent_at_ && now > *sent_at_)
                elapsed = std::chrono::duration<double>(now - *sent_at_).count();
            headroom = dp::kPositionJump - std::abs(card->position - (sent_position_ + elapsed));
        }
        if (headroom > Player::kSteadySlack + kClockMargin)
            seen_change_ = player_->change_revision();
    }
    switch (action) {
        case dp::SyncAction::nothing: return;
        case dp::SyncAction::clear:
            last_sent_.reset();
            sent_at_.reset();
            sent_position_ = 0;
            if (sender_) (void)sender_->try_send(dp::Clear{});
            return;
        case dp::SyncAction::send:
            // The card is copied and its position read before the move below takes its contents.
            last_sent_ = card;
            sent_at_ = now;
            sent_position_ = card->position;
            if (sender_) (void)sender_->try_send(std::move(*card));
            return;
    }
}

// Uses the fields of the last full sync and does not read the player or the catalogue itself.
base::Result<std::string> DiscordPresence::preview_line(const std::string& text) const {
    auto parsed = i18n::parse_pattern(text, i18n::PatternContext::Presence);
    if (!parsed) return base::fail(parsed.error());
    return render(*parsed, presence_fields(fields_ ? *fields_ : presence_sample_track()));
}

}  // namespace zyv::services
