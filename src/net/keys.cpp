/*
 * Holds one process-wide set of service keys, filled from the build's macros on first use and
 * handed out as copies, so a caller's copy stays intact while another thread replaces the set.
 */
#include "net/keys.h"

#include <mutex>

#ifndef ZYV_LASTFM_API_KEY
// Only the first name is tested, so a build that sets it must set all six.
#define ZYV_LASTFM_API_KEY ""
#define ZYV_LASTFM_SECRET ""
#define ZYV_LIBREFM_API_KEY ""
#define ZYV_LIBREFM_SECRET ""
#define ZYV_ACOUSTID_KEY ""
#define ZYV_AUDIODB_KEY ""
#endif

namespace zyv::net {
namespace {

// Never destroyed: calls on detached threads may read them while the
// process exits.
std::mutex& keys_mutex() {
    static auto* m = new std::mutex;
    return *m;
}
// Callers must hold keys_mutex() for as long as they use the reference.
BuiltinKeys& keys() {
    static auto* k = new BuiltinKeys{ZYV_LASTFM_API_KEY, ZYV_LASTFM_SECRET, ZYV_LIBREFM_API_KEY,
                                     ZYV_LIBREFM_SECRET, ZYV_ACOUSTID_KEY,  ZYV_AUDIODB_KEY};
    return *k;
}

}  // namespace

BuiltinKeys builtin_keys() {
    std::lock_guard lock(keys_mutex());
    return keys();
}

void set_builtin_keys(BuiltinKeys k) {
    std::lock_guard lock(keys_mutex());
    keys() = std::move(k);
}

}  // namespace zyv::net
