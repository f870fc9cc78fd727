#pragma once
// The error toast of a Play Similar that did not start, as every panel
// offering one tells it. UI thread.

#include <string>

namespace zyv::panels {

/// Tells, in whichever window can show it, that Play Similar for `title`
/// failed with `error`.
void show_similar_failed(const std::string& title, const std::string& error);

}  // namespace zyv::panels
