#pragma once
// The Libre.fm service: connects a Libre.fm account through the token,
// browser and session steps of web service 2.0, and relays the scrobbler's
// now-playing and scrobble events to Libre.fm with the application's key
// pair. No play watch, no retries, no offline queue. UI thread.

#include <QObject>

#include <functional>
#include <string>

#include "net/lastfm/signed_call.h"
#include "services/lastfm/scrobble_events.h"

namespace zyv::services {

class Scrobbler;

inline constexpr std::string_view kLibreFmTarget = "zyv_services::librefm";

using LibreFmStatus = LastfmStatus;

/// `signed_call` with the Libre.fm address and the application's secret.
net::ApiResult librefm_signed_call(std::string_view method, net::ApiParams params);

class LibreFm : public QObject {
    Q_OBJECT
public:
    /// Reads the stored account and follows the scrobbler's two events;
    /// `open_browser` opens the authorisation page (the desktop's browser
    /// when empty).
    explicit LibreFm(Scrobbler* scrobbler, QObject* parent = nullptr,
                     std::function<void(const std::string&)> open_browser = {});

    void connect_account();
    void finish_connect();
    void disconnect_account();

    const LibreFmStatus& status() const { return status_; }
    const std::string& session_key() const { return session_key_; }
    const std::string& username() const { return username_; }

    void send_now_playing(const ScrobbleStarted& event);
    void send_scrobble(const ScrobbleDue& event);

Q_SIGNALS:
    void changed();

private:
    void notify() { Q_EMIT changed(); }
    void save_account();
    void forget_session(LibreFmStatus status);
    void send(const std::string& method, net::ApiParams params);

    std::function<void(const std::string&)> open_browser_;
    LibreFmStatus status_;
    std::string session_key_;
    std::string username_;
};

}  // namespace zyv::services
