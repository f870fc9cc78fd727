#pragma once
// Publishes what the player plays as the user's Discord activity, once the
// user turns it on. The UI side builds a card on every player notification
// and queues it only when Discord must hear about it; a task of its own owns
// the connection to Discord, so a stalled socket or a slow cover search
// never holds up the UI thread.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/channel.h"
#include "base/result.h"
#include "core/settings/services.h"
#include "i18n/pattern.h"
#include "net/providers/records.h"
#include "services/discord_presence/card.h"
#include "services/discord_presence/track_fields.h"
#include "services/presence/presence_fields.h"

namespace zyv::services {

class Player;
class Library;

namespace discord_presence {
/// `Set` with a card, or `Clear`.
struct Clear {};
using PresenceMessage = std::variant<Presence, Clear>;

/// What the task depends on, replaceable by tests.
struct PresenceEnv {
    std::string application_id = "1391870622345338970";
    std::function<WallClock::time_point()> clock = [] { return WallClock::now(); };
    std::function<base::Result<std::vector<net::CoverCandidate>>(const net::TrackQuery&)>
        find_cover;
    /// The Discord settings; `load_settings` when empty.
    std::function<core::DiscordSettings()> settings;
};
}  // namespace discord_presence

class DiscordPresence final : public QObject {
    Q_OBJECT
public:
    DiscordPresence(Player* player, Library* catalogue, QObject* parent = nullptr,
                    discord_presence::PresenceEnv env = {});
    ~DiscordPresence() override;

    /// After a Discord setting was stored.
    void reload();
    /// Builds the card for what plays now and queues what Discord must hear.
    void sync();
    /// A line text rendered for the playing track (else a sample), or its parse error.
    base::Result<std::string> preview_line(const std::string& text) const;

    /// Whether the stored settings switch the presence on, as last reloaded.
    bool enabled() const { return settings_.enabled; }

    /// The card last queued, if any.
    const std::optional<discord_presence::Presence>& last_sent() const { return last_sent_; }

Q_SIGNALS:
    /// The stored settings were read again (`enabled` may have changed).
    void changed();

private:
    void take_settings();

    discord_presence::PresenceEnv env_;
    std::optional<discord_presence::Presence> last_sent_;
    core::DiscordSettings settings_;
    i18n::ParsedPattern first_, second_, hover_;
    std::optional<PresenceTrack> fields_;
    TrackFieldReader reader_;
    std::optional<discord_presence::WallClock::time_point> sent_at_;
    double sent_position_ = 0;
    // The player's change revision at the last full sync; none forces one.
    std::optional<std::uint64_t> seen_change_;
    QPointer<Player> player_;
    QPointer<Library> catalogue_;
    std::optional<base::Sender<discord_presence::PresenceMessage>> sender_;
    QMetaObject::Connection observation_;
    QMetaObject::Connection catalogue_watch_;
};

}  // namespace zyv::services
