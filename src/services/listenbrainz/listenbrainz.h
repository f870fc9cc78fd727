#pragma once
// The ListenBrainz service: the user's token and its check, a now-playing
// notice when the scrobbler starts following an eligible play, and listens
// collected and submitted one at a time or in batches when the scrobbler
// says a play is due. It decides nothing about plays itself. Lives on the UI
// thread; exchanges run on background threads and come back to it.

#include <QObject>

#include <deque>
#include <optional>
#include <string>

#include "net/listenbrainz/client.h"
#include "services/lastfm/scrobble_events.h"

namespace zyv::services {

class Scrobbler;

inline constexpr std::string_view kListenBrainzTarget = "zyv_services::listenbrainz";

struct ListenBrainzStatus {
    enum class Kind : std::uint8_t { Idle, Checking, Connected, Invalid, Failed };
    Kind kind = Kind::Idle;
    std::string text;  // the user name when Connected, the message when Failed
    bool operator==(const ListenBrainzStatus&) const = default;
};

class ListenBrainz : public QObject {
    Q_OBJECT
public:
    /// Reads the stored account and follows the scrobbler's two events; a
    /// stored token without a user name is checked at once.
    explicit ListenBrainz(Scrobbler* scrobbler, QObject* parent = nullptr);

    void set_token(std::string token);
    void disconnect_account();
    void validate();

    const ListenBrainzStatus& status() const { return status_; }
    const std::string& token() const { return token_; }
    const std::optional<std::string>& username() const { return username_; }
    std::size_t pending() const { return pending_.size(); }
    bool submitting() const { return submitting_; }

    void on_started(const ScrobbleStarted& event);
    void on_due(const ScrobbleDue& event);

Q_SIGNALS:
    void changed();

private:
    void notify() { Q_EMIT changed(); }
    void save_account();
    void flush();
    void token_rejected();

    ListenBrainzStatus status_;
    std::string token_;
    std::optional<std::string> username_;
    std::deque<net::Listen> pending_;
    bool checking_ = false;
    bool submitting_ = false;
};

}  // namespace zyv::services
