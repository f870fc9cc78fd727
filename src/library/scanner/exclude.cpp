/*
 * Turns pattern texts into compiled globs, sorted into those for names and those for relative
 * paths. Building a set and checking a single pattern share the same classification and compile
 * step, so a pattern the check reports is one the build leaves out.
 */
#include "library/scanner/exclude.h"

#include "base/log.h"
#include "library/text_trim.h"

namespace zyv::library {

namespace {

constexpr std::string_view kTarget = "zyv_library::exclude";

enum class PatternKind { Ignored, Name, Path };

struct Parsed {
    PatternKind kind = PatternKind::Ignored;
    std::string_view rest;
};

// "Demos/" becomes the name "Demos", "/Demos" the path "Demos", and "/" or blanks are ignored.
// Trailing slashes go before the search for '/', so they do not make a path pattern; a leading one
// does. The result views the caller's text.
Parsed classify(std::string_view text) {
    text = trim_unicode(text);
    while (!text.empty() && text.back() == '/') text.remove_suffix(1);
    if (text.empty()) return {};
    if (text.find('/') == std::string_view::npos) return {PatternKind::Name, text};
    while (!text.empty() && text.front() == '/') text.remove_prefix(1);
    if (text.empty()) return {};
    return {PatternKind::Path, text};
}

}  // namespace

LibraryExclude build_library_exclude(const std::vector<std::string>& patterns) {
    GlobSet names, paths;
    for (const auto& text : patterns) {
        const Parsed parsed = classify(text);
        if (parsed.kind == PatternKind::Ignored) continue;
        auto glob = Glob::compile(parsed.rest);
        if (!glob) {
            base::log_warn(kTarget, "library exclusion {} skipped: {}", text, glob.error().message);
            continue;
        }
        (parsed.kind == PatternKind::Name ? names : paths).globs.push_back(std::move(*glob));
    }
    // Each glob compiles on its own, so a set never fails as a whole here.
    LibraryExclude out;
    // Set only when filled, because LibraryExclude::empty() tests for presence, not for globs.
    if (!names.globs.empty()) out.names = std::move(names);
    if (!paths.globs.empty()) out.paths = std::move(paths);
    return out;
}

std::optional<std::string> check_exclude_pattern(std::string_view pattern) {
    const Parsed parsed = classify(pattern);
    if (parsed.kind == PatternKind::Ignored) return std::nullopt;
    auto glob = Glob::compile(parsed.rest);
    if (!glob) return glob.error().message;
    return std::nullopt;
}

bool exclude_matches(const GlobSet& set, std::string_view text) {
    for (const auto& g : set.globs)
        if (g.matches(text)) return true;
    return false;
}

}  // namespace zyv::library
