#pragma once
// The plugins folder watch over the shared debounced folder watcher.

#include "plugins/loader/watcher.h"

namespace zyv::plugins {

/// Creates debouncers backed by the library's inotify watcher; a watcher
/// that cannot start gives a debouncer whose every watch fails with why.
DebouncerFactory library_debouncer_factory();

}  // namespace zyv::plugins
