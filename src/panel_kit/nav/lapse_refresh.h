#pragma once
// The refresh a navigable panel asks for after each typed key: it comes
// once the phrase has lapsed, so the badge goes and the key context drops
// "TypeAhead" even when nothing else happens. A timer that wakes before the
// lapse (coarse timers may) waits again for the rest. UI thread.

#include <functional>

#include "panel_kit/nav/type_ahead.h"

class QObject;

namespace zyv::panel_kit {

/// Calls `refresh` on the UI thread once a phrase whose last key came at
/// `last_key` is no longer live, unless `owner` is gone by then.
void refresh_when_lapsed(QObject* owner, NavInstant last_key, std::function<void()> refresh);

}  // namespace zyv::panel_kit
