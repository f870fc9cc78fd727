#pragma once
// What the Integrations page decides before it draws: the account rows of
// the scrobbling services, the love queue note and the import buttons of
// Last.fm, the threshold readout, the Discord line previews, the broadcast
// bit-rate choices and port text, and the verdict of an ffmpeg test. Pure,
// looked-up texts included; any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "services/lastfm/scrobble_events.h"
#include "services/listenbrainz/listenbrainz.h"

namespace zyv::settings_window {

/// What a button of a service row does when pressed.
enum class AccountAct : std::uint8_t { None, Connect, Finish, Disconnect };

struct AccountButton {
    std::string label_id;
    std::string icon;
    bool dimmed = false;  // drawn dimmed; a dimmed button with an act still acts
    AccountAct act = AccountAct::None;
    bool operator==(const AccountButton&) const = default;
};

/// One browser-authorised account (Last.fm, Libre.fm) as the page reads it.
struct ScrobbleAccountRow {
    services::LastfmStatus state;
    std::string user;
    bool connected = false;
    bool elsewhere = false;  // a session exists only under another API key
    bool can_connect = true;
};

struct AccountRowView {
    std::string text;
    AccountButton button;
};

/// The status text of an authorisation state; `service` names the service
/// in the rejected text.
std::string scrobble_status_text(const services::LastfmStatus& state, const std::string& service);
/// The status text and the one button of an account row.
AccountRowView scrobble_account_row(const ScrobbleAccountRow& row, const std::string& service);
/// The ListenBrainz status text and button; `token_blank` dims Connect.
AccountRowView listenbrainz_account_row(const services::ListenBrainzStatus& status,
                                        const std::string& service, bool token_blank);

/// "{n} heart" / "{n} hearts".
std::string hearts_label(std::size_t count);
/// The line under Love Favourites: hearts waiting, the last error, both or none.
std::optional<std::string> love_queue_note(std::size_t pending,
                                           const std::optional<std::string>& error);

enum class ImportKind : std::uint8_t { Loved, Plays };
enum class ImportAct : std::uint8_t { Start, Stop };

struct ImportButton {
    std::string label_id;
    std::string icon;
    bool dimmed = false;
    ImportAct act = ImportAct::Start;
    bool operator==(const ImportButton&) const = default;
};

/// The import button of `kind`: `stop_requested` is none while that import
/// does not run; `blocked` tells an import may not start now.
ImportButton lastfm_import_button(ImportKind kind, std::optional<bool> stop_requested,
                                  bool blocked);

/// The threshold fraction as the slider's whole percent: rounded half away
/// from zero, never below 0.
int threshold_percent(float fraction);

/// The note under one Discord line's input.
struct LinePreview {
    enum class Kind : std::uint8_t { Preview, Off, Error };
    Kind kind = Kind::Off;
    std::string text;
};
LinePreview discord_line_preview(const base::Result<std::string>& rendered);

/// The bit rates the broadcast offers, in their order.
inline constexpr std::array<std::uint32_t, 8> kBroadcastBitrates{96,  112, 128, 160,
                                                                 192, 224, 256, 320};
struct BitrateChoice {
    std::uint32_t rate = 0;
    std::string label;
};
/// One choice per rate, in order: the rate in the locale's digits and "kbps".
std::vector<BitrateChoice> broadcast_bitrate_choices(std::span<const std::uint32_t> rates);
/// The position of the stored rate among the offered ones; the first when it
/// is not offered (the stored value stays in force until one is picked).
std::size_t shown_bitrate(std::uint32_t stored, std::span<const std::uint32_t> rates);

/// A typed port: trimmed, an optional "+", then decimal digits up to 65535;
/// none for anything else.
std::optional<std::uint16_t> typed_broadcast_port(std::string_view text);
/// The port a typed text stores: its number, else 8000.
std::uint16_t broadcast_port_of(std::string_view text);

/// An ffmpeg test's outcome.
struct FfmpegVerdict {
    bool works = false;
    std::string text;  // the version line, or the error
    bool operator==(const FfmpegVerdict&) const = default;
};
/// The verdict of a probe of `binary`: a version line works; an answer that
/// is only the "no version" text, or an error, fails.
FfmpegVerdict ffmpeg_verdict(const base::Result<std::string>& probe, const std::string& binary);

}  // namespace zyv::settings_window
