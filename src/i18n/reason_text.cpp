#include "i18n/reason_text.h"

#include <array>
#include <cerrno>
#include <vector>

#include "i18n/messages.h"

namespace zyv::i18n {
namespace {

struct SystemError {
    int code;
    const char* id;
};

// The errors a user meets while files are read, written, moved or fetched.
constexpr std::array<SystemError, 25> kSystemErrors{{
    {EACCES, "reason-system-eacces"},
    {EPERM, "reason-system-eperm"},
    {ENOENT, "reason-system-enoent"},
    {ENOSPC, "reason-system-enospc"},
    {EDQUOT, "reason-system-edquot"},
    {EROFS, "reason-system-erofs"},
    {EEXIST, "reason-system-eexist"},
    {EISDIR, "reason-system-eisdir"},
    {ENOTDIR, "reason-system-enotdir"},
    {ENOTEMPTY, "reason-system-enotempty"},
    {EIO, "reason-system-eio"},
    {EBUSY, "reason-system-ebusy"},
    {ETXTBSY, "reason-system-etxtbsy"},
    {EXDEV, "reason-system-exdev"},
    {ENAMETOOLONG, "reason-system-enametoolong"},
    {ELOOP, "reason-system-eloop"},
    {EMFILE, "reason-system-emfile"},
    {ENFILE, "reason-system-emfile"},
    {ENOMEM, "reason-system-enomem"},
    {ECONNREFUSED, "reason-system-econnrefused"},
    {ETIMEDOUT, "reason-system-etimedout"},
    {EHOSTUNREACH, "reason-system-ehostunreach"},
    {ENETUNREACH, "reason-system-enetunreach"},
    {ECONNRESET, "reason-system-econnreset"},
    {EPIPE, "reason-system-epipe"},
}};

struct Phrase {
    std::string_view text;
    const char* id;
};

// Our own fixed words for failed requests and streams, as the web clients and
// the stream reader give them, and the other fixed reasons of ours that reach
// a window: a text that is not UTF-8, the trash, the desktop entry, a pass
// with nothing left to do, a cancelled download, a service's odd answer.
constexpr std::array<Phrase, 30> kPhrases{{
    {"no connection", "reason-no-connection"},
    {"stream did not contain valid UTF-8", "reason-not-utf8"},
    {"the request was cut short: a command is waiting", "reason-cut-short"},
    {"Bad URL", "reason-bad-url"},
    {"Unknown Scheme", "reason-unknown-scheme"},
    {"Too Many Redirects", "reason-too-many-redirects"},
    {"Bad Status", "reason-bad-status"},
    {"Bad Header", "reason-bad-header"},
    {"HTTP status error", "reason-http-error"},
    {"Malformed proxy", "reason-bad-proxy"},
    {"Proxy failed to connect", "reason-proxy-unreachable"},
    {"Provided proxy credentials are incorrect", "reason-proxy-refused"},
    {"no usable trash", "reason-no-trash"},
    {"could not be moved to the trash", "reason-not-trashed"},
    {"not running from an AppImage", "reason-not-appimage"},
    {"no user data folder to put the entry in", "reason-no-data-folder"},
    {"there's nothing left to measure", "reason-nothing-to-measure"},
    {"there's nothing left to analyze", "reason-nothing-to-analyze"},
    {"nothing left to romanize", "reason-nothing-to-romanize"},
    {"cancelled", "reason-cancelled"},
    {"the server returned an error", "reason-server-error"},
    {"unrecognized response", "reason-unrecognized-answer"},
    {"unrecognized reply", "reason-unrecognized-answer"},
    {"no token in the response", "reason-no-token"},
    {"no session in the response", "reason-no-session"},
    {"this model has no weights", "reason-no-weights"},
    {"this model has no weights to load", "reason-no-weights"},
    {"no TheAudioDB key", "reason-no-audiodb-key"},
    {"no AcoustID application key", "reason-no-acoustid-key"},
    {"server returned no image", "reason-no-image"},
}};

// The kinds a full request failure starts its description with ("{address}:
// Dns Failed: {the client's detail}"): what follows the kind is the client's
// own English, kept for the log only.
constexpr std::array<Phrase, 3> kFailureKinds{{
    {"Dns Failed", "reason-host-not-found"},
    {"Connection Failed", "reason-connect-failed"},
    {"Network Error", "reason-network-error"},
}};

// "service returned 404" and "server returned 503": the status in our words.
constexpr std::array<Phrase, 2> kStatusPhrases{{
    {"service returned ", "reason-service-returned"},
    {"server returned ", "reason-server-returned"},
}};

struct KnownText {
    std::string text;
    const char* id;
};

// The C library's message of each listed error, read once: that is the text
// strerror, std::error_code and Qt's file errors carry.
const std::vector<KnownText>& system_texts() {
    static const std::vector<KnownText> texts = [] {
        std::vector<KnownText> out;
        for (const auto& e : kSystemErrors)
            out.push_back({std::generic_category().message(e.code), e.id});
        return out;
    }();
    return texts;
}

const char* system_id(int code) {
    for (const auto& e : kSystemErrors)
        if (e.code == code) return e.id;
    return nullptr;
}

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string system_error_text(int code) {
    if (const char* id = system_id(code)) return tr(id);
    return std::generic_category().message(code);
}

std::string system_error_text(const std::error_code& code) {
    if (code.category() == std::generic_category() || code.category() == std::system_category())
        return system_error_text(code.value());
    return code.message();
}

std::string reason_text(std::string_view reason) {
    for (const auto& p : kPhrases)
        if (reason == p.text) return tr(p.id);
    for (const auto& p : kStatusPhrases)
        if (reason.starts_with(p.text) && all_digits(reason.substr(p.text.size())))
            return tr(p.id, {{"status", std::string(reason.substr(p.text.size()))}});
    for (const auto& kind : kFailureKinds) {
        for (std::size_t at = reason.find(kind.text); at != std::string_view::npos;
             at = reason.find(kind.text, at + 1)) {
            const std::size_t end = at + kind.text.size();
            const bool starts = at == 0 || (at >= 2 && reason.substr(at - 2, 2) == ": ");
            const bool ends = end == reason.size() || reason.substr(end, 2) == ": ";
            if (starts && ends) return std::string(reason.substr(0, at)) + tr(kind.id);
        }
    }
    for (const auto& known : system_texts()) {
        const std::string_view text = known.text;
        if (reason == text) return tr(known.id);
        if (reason.size() > text.size() + 2 && reason.ends_with(text) &&
            reason.substr(reason.size() - text.size() - 2, 2) == ": ")
            return std::string(reason.substr(0, reason.size() - text.size())) + tr(known.id);
    }
    return std::string(reason);
}

}  // namespace zyv::i18n
