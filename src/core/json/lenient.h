#pragma once
// The one warning of lenient decoding: a value that no longer fits its type is
// dropped, logged once, and the rest of the file still loads.

#include "base/result.h"

namespace zyv::core {

/// Logs "settings: dropping a value that no longer parses: {error}" at warning
/// level under `zyv_core::settings::lenient`. Any thread.
void warn_dropped(const base::Error& error);

/// While one lives on this thread, warn_dropped logs nothing: the caller is
/// reading again files whose dropped values it has already reported.
class QuietDrops {
public:
    explicit QuietDrops(bool quiet);
    ~QuietDrops();
    QuietDrops(const QuietDrops&) = delete;
    QuietDrops& operator=(const QuietDrops&) = delete;

private:
    bool was_;
};

}  // namespace zyv::core
