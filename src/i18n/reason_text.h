#pragma once
// The reasons a failure gives, in the user's language. The lower layers word
// their failures in fixed English for the log and for peers ("no connection",
// "rename over original: Operation not permitted"); what a window or a toast
// shows goes through here so that the reason reads in the language in force.
// Any thread.

#include <string>
#include <string_view>
#include <system_error>

namespace zyv::i18n {

/// A system error number in the user's words: a short text of our own for the
/// common ones (EACCES, EPERM, ENOENT, ENOSPC, EROFS, EEXIST, EISDIR, ENOTDIR,
/// EIO, the network ones, …), the C library's text for the rest.
std::string system_error_text(int code);
/// The same for an error code: one of the system's categories by its number,
/// any other by its own message.
std::string system_error_text(const std::error_code& code);

/// A reason as the program words it for the log, in the user's words: our own
/// fixed network and stream texts ("no connection", "service returned 404",
/// "Bad URL", …) translated whole; a request's full description ("{address}:
/// Dns Failed: {detail}") with its kind in our words in place of the kind and
/// the client's detail; a text ending in a system error's message (whole, or
/// after ": ") with that message replaced by `system_error_text`. Anything
/// else comes back as it is.
std::string reason_text(std::string_view reason);

}  // namespace zyv::i18n
