#pragma once
// The application's own credentials for outside services. Their values are
// build options (never committed); a build without them has empty keys, and
// the services then use only what the user entered. Tests set their own.

#include <string>

namespace zyv::net {

struct BuiltinKeys {
    std::string lastfm_api_key;
    std::string lastfm_secret;
    std::string librefm_api_key;
    std::string librefm_secret;
    std::string acoustid_key;
    std::string audiodb_key;
};

/// A copy of the keys in force; any thread.
BuiltinKeys builtin_keys();
/// Test seam: replaces the keys of this process.
void set_builtin_keys(BuiltinKeys keys);

}  // namespace zyv::net
