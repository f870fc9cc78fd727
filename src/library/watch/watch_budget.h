#pragma once
// How many folders the program lets itself watch: half the kernel's per-user
// inotify watch limit, so other programs of the user keep theirs.

#include <cstdint>
#include <string_view>

namespace zyv::library {

inline constexpr std::uint64_t kDefaultWatchBudget = 32768;

/// The budget for the text of max_user_watches: half of it, or
/// kDefaultWatchBudget when the text is not an unsigned number.
std::uint64_t watch_budget_from_text(std::string_view text);

/// The budget from /proc/sys/fs/inotify/max_user_watches, read once per
/// process and remembered. Any thread.
std::uint64_t watch_budget();

}  // namespace zyv::library
