/*
 * Turns the kernel's text for the inotify watch limit into a number of folders, falling back to a
 * fixed default when the file can't be opened or its text doesn't parse.
 */
#include "library/watch/watch_budget.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace zyv::library {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::uint64_t watch_budget_from_text(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    // A leading "+" is accepted as unsigned parsers usually do; a sign alone is not a number.
    if (text.size() > 1 && text.front() == '+') text.remove_prefix(1);
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be one number that fits 64 bits: "12x", a lone "+" and an overflowing
    // value all give the default.
    if (text.empty() || ec != std::errc{} || ptr != end) return kDefaultWatchBudget;
    // Halving rounds down: "524288\n" gives 262144, "+7" gives 3, and "1" gives 0.
    return value / 2;
}

std::uint64_t watch_budget() {
    // The language runs this initialiser once, even when several threads arrive together.
    static const std::uint64_t budget = [] {
        std::ifstream in("/proc/sys/fs/inotify/max_user_watches");
        if (!in) return kDefaultWatchBudget;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return watch_budget_from_text(text);
    }();
    return budget;
}

}  // namespace zyv::library
