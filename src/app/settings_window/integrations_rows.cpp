/*
 * Turns the state of the scrobbling services, the Discord lines, the broadcast fields and an
 * ffmpeg probe into texts, button descriptions and numbers. The functions take what they need as
 * arguments and hand back plain values, so nothing is stored between calls and they may run in any
 * order. The account functions pair a translated status with one button whose act tells the caller
 * what a press means. Button labels stay message ids, while status texts are already looked up.
 * Typed or stored numbers that do not fit fall back to a fixed value instead of failing.
 */
#include "app/settings_window/integrations_rows.h"

#include <charconv>
#include <cmath>

#include "core/settings/white_space.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/reason_text.h"

namespace zyv::settings_window {

using AuthKind = services::LastfmStatus::Kind;
using LbKind = services::ListenBrainzStatus::Kind;

namespace {

// The label depends on whether an earlier session is being replaced. When connecting is not
// possible the button is only dimmed: it still carries Connect, so whoever handles the press
// decides what happens then.
AccountButton connect_button(bool reconnect, bool can_connect) {
    return {reconnect ? "settings-integrations-scrobble-reconnect"
                      : "settings-integrations-scrobble-connect",
            "icons/external-link.svg", !can_connect, AccountAct::Connect};
}

}  // namespace

// The error text goes through reason_text before it is placed in the sentence. The switch has no
// default, so a compiler that warns about unhandled enumerators can point here when a kind is
// added; until it gets a case, such a kind yields an empty text.
std::string scrobble_status_text(const services::LastfmStatus& state, const std::string& service) {
    switch (state.kind) {
        case AuthKind::Idle: return i18n::tr("settings-integrations-scrobble-status-not-connected");
        case AuthKind::RequestingToken:
            return i18n::tr("settings-integrations-scrobble-status-requesting");
        case AuthKind::AwaitingAuthorization:
            return i18n::tr("settings-integrations-scrobble-status-waiting");
        case AuthKind::Confirming:
            return i18n::tr("settings-integrations-scrobble-status-confirming");
        case AuthKind::SessionRejected:
            return i18n::tr("settings-integrations-scrobble-status-rejected",
                            {{"service", service}});
        case AuthKind::Failed:
            return i18n::tr("settings-integrations-scrobble-status-failed",
                            {{"error", i18n::reason_text(state.message)}});
    }
    return {};
}

// The checks run in order of precedence. A connected account shows its user and Disconnect
// whatever the authorisation state says. A session under another key is mentioned only while Idle,
// because any other state has a more current text of its own to show.
AccountRowView scrobble_account_row(const ScrobbleAccountRow& row, const std::string& service) {
    if (row.connected)
        return {
            i18n::tr("settings-integrations-scrobble-status-connected", {{"username", row.user}}),
            {"settings-integrations-scrobble-disconnect", "icons/close.svg", false,
             AccountAct::Disconnect}};
    if (row.elsewhere && row.state.kind == AuthKind::Idle)
        return {i18n::tr("settings-integrations-lastfm-status-elsewhere"),
                connect_button(true, row.can_connect)};
    AccountRowView out{scrobble_status_text(row.state, service), {}};
    switch (row.state.kind) {
        // While a request is under way the button is dimmed and its act is None, so a press cannot
        // start a second authorisation.
        case AuthKind::RequestingToken:
        case AuthKind::Confirming:
            out.button = {"settings-integrations-scrobble-working", "icons/refresh-cw.svg", true,
                          AccountAct::None};
            break;
        case AuthKind::AwaitingAuthorization:
            out.button = {"settings-integrations-scrobble-finish-connecting",
                          "icons/refresh-cw.svg", false, AccountAct::Finish};
            break;
        // Idle, SessionRejected and Failed end up here. Idle with `elsewhere` has already returned
        // above, so `elsewhere` matters here only after a failure: a failed attempt then still
        // offers Reconnect rather than Connect.
        default:
            out.button = connect_button(
                row.elsewhere || row.state.kind == AuthKind::SessionRejected, row.can_connect);
    }
    return out;
}

// `status.text` changes meaning with the kind: it is the user name when Connected and the error
// when Failed. Any kind but Connected offers Connect, dimmed only by a blank token, so a rejected
// token can be replaced and tried again.
AccountRowView listenbrainz_account_row(const services::ListenBrainzStatus& status,
                                        const std::string& service, bool token_blank) {
    AccountRowView out;
    switch (status.kind) {
        case LbKind::Idle:
            out.text = i18n::tr("settings-integrations-scrobble-status-not-connected");
            break;
        case LbKind::Checking:
            out.text = i18n::tr("settings-integrations-scrobble-status-checking");
            break;
        case LbKind::Connected:
            out.text = i18n::tr("settings-integrations-scrobble-status-connected",
                                {{"username", status.text}});
            break;
        case LbKind::Invalid:
            out.text =
                i18n::tr("settings-integrations-scrobble-status-invalid", {{"service", service}});
            break;
        case LbKind::Failed:
            out.text = i18n::tr("settings-integrations-scrobble-status-failed",
                                {{"error", i18n::reason_text(status.text)}});
            break;
    }
    if (status.kind == LbKind::Connected)
        out.button = {"settings-integrations-scrobble-disconnect", "icons/close.svg", false,
                      AccountAct::Disconnect};
    else
        out.button = {"settings-integrations-scrobble-connect", "icons/link.svg", token_blank,
                      AccountAct::Connect};
    return out;
}

// The count is passed as a number, not as text, so the message can choose between the singular and
// the plural form.
std::string hearts_label(std::size_t count) {
    return i18n::tr("settings-integrations-lastfm-hearts", {{"n", std::int64_t(count)}});
}

// Waiting hearts and the last error are independent, which gives four cases. With 3 pending and no
// error only the count shows; with 3 and an error both show; with 0 and an error the error stands
// alone; with neither there is no line. The first test must exclude an error, since the second one
// dereferences it.
std::optional<std::string> love_queue_note(std::size_t pending,
                                           const std::optional<std::string>& error) {
    if (pending > 0 && !error)
        return i18n::tr("settings-integrations-lastfm-love-pending",
                        {{"hearts", hearts_label(pending)}});
    if (pending > 0)
        return i18n::tr("settings-integrations-lastfm-love-pending-failed",
                        {{"hearts", hearts_label(pending)}, {"error", i18n::reason_text(*error)}});
    if (error)
        return i18n::tr("settings-integrations-lastfm-love-failed",
                        {{"error", i18n::reason_text(*error)}});
    return std::nullopt;
}

// `stop_requested` carries three states: none means not running, false means running, true means
// running with a stop already asked for, which dims the button. `blocked` counts only for
// starting, so a running import can still be stopped.
ImportButton lastfm_import_button(ImportKind kind, std::optional<bool> stop_requested,
                                  bool blocked) {
    if (stop_requested)
        return {*stop_requested ? "settings-common-stopping" : "settings-common-stop",
                "icons/square.svg", *stop_requested, ImportAct::Stop};
    return {kind == ImportKind::Loved ? "settings-integrations-lastfm-import-loved"
                                      : "settings-integrations-lastfm-import-plays-button",
            "icons/download.svg", blocked, ImportAct::Start};
}

int threshold_percent(float fraction) {
    // NaN and the infinities are caught first, because converting them to int is undefined. For
    // finite input 0.125 becomes 12.5 and then 13, and -0.2 becomes -20 and then 0. There is no
    // upper limit here: 1.5 gives 150.
    if (!std::isfinite(fraction)) return 0;
    const double percent = std::round(double(fraction) * 100.0);  // half away from zero
    return percent < 0 ? 0 : int(percent);
}

// An empty rendering is a success that means the line is off, so it must be told apart from an
// error before the preview sentence is built around it.
LinePreview discord_line_preview(const base::Result<std::string>& rendered) {
    if (!rendered) return {LinePreview::Kind::Error, rendered.error().message};
    if (rendered->empty())
        return {LinePreview::Kind::Off, i18n::tr("settings-integrations-discord-line-off")};
    return {LinePreview::Kind::Preview,
            i18n::tr("settings-integrations-discord-line-preview", {{"line", *rendered}})};
}

std::vector<BitrateChoice> broadcast_bitrate_choices(std::span<const std::uint32_t> rates) {
    std::vector<BitrateChoice> out;
    out.reserve(rates.size());
    for (std::uint32_t rate : rates)
        out.push_back({rate, i18n::format_decimal_unit(0, "kbps", double(rate))});
    return out;
}

// Position 0 is also the answer for an empty list, so the result may be used as an index only when
// `rates` has an entry.
std::size_t shown_bitrate(std::uint32_t stored, std::span<const std::uint32_t> rates) {
    for (std::size_t i = 0; i < rates.size(); ++i)
        if (rates[i] == stored) return i;
    return 0;
}

std::optional<std::uint16_t> typed_broadcast_port(std::string_view text) {
    text = core::trim_white(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Demanding a digit here turns away an empty text, a lone "+", a second sign as in "++80" and
    // a gap as in "+ 80".
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All the text must be used up: "80a" stops at the "a" and gives none. "99999" fits an
    // unsigned but is above 65535, and a longer number that overflows sets `ec`; both give none. "
    // +8080 " arrives here as "8080" and gives 8080, and "0" is accepted as 0.
    if (ec != std::errc() || end != text.data() + text.size() || value > 65535) return std::nullopt;
    return std::uint16_t(value);
}

std::uint16_t broadcast_port_of(std::string_view text) {
    return typed_broadcast_port(text).value_or(8000);
}

FfmpegVerdict ffmpeg_verdict(const base::Result<std::string>& probe, const std::string& binary) {
    if (!probe) return {false, probe.error().message};
    // The probe answers a silent binary with this text in place of a version.
    const std::string silent = i18n::tr("convert-version-answered", {{"binary", binary}});
    // The comparison works only if the probe built its answer from the same message, language and
    // binary name. Otherwise the placeholder would pass for a version line. An empty answer is
    // reported with the same text, so a failed verdict has something to show.
    if (probe->empty() || *probe == silent) return {false, silent};
    return {true, *probe};
}

}  // namespace zyv::settings_window
