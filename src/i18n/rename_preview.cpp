/*
 * Works out where each source of the window would move, one entry per source in the same order.
 * The pattern is parsed once and each source is rendered on its own; two later passes then turn
 * moves into blocks, first for targets shared by several sources, then for targets present on
 * disk. The order counts, since an entry marked as a duplicate no longer holds a move and so skips
 * the disk test.
 */
#include "i18n/rename_preview.h"

#include <map>

#include "i18n/icu/icu.h"
#include "i18n/text_util.h"

namespace zyv::i18n {

std::string_view message_id(RenameBlock reason) {
    switch (reason) {
        case RenameBlock::Cue: return "tags-rename-blocked-cue";
        case RenameBlock::OutsideRoots: return "tags-rename-blocked-outside-roots";
        case RenameBlock::Unresolved: return "tags-rename-blocked-unresolved";
        case RenameBlock::Duplicate: return "tags-rename-blocked-duplicate";
        case RenameBlock::Occupied: return "tags-rename-blocked-occupied";
    }
    return {};
}

namespace {

RenamePreviewEntry preview_one(const RenameSource& src, const ParsedPattern& pattern,
                               const SafeFileStem& safe) {
    RenamePreviewEntry e{src.path, RenameBlock::Cue};
    if (src.cue) return e;
    if (!src.root) {
        e.outcome = RenameBlock::OutsideRoots;
        return e;
    }
    if (!src.tags) {
        e.outcome = RenameBlock::Unresolved;
        return e;
    }
    auto rendered = render_pattern(pattern, *src.tags, PatternContext::TagEditor, safe);
    if (!rendered) {
        e.outcome = rendered.error().message;
        return e;
    }
    const auto& rel = std::get<std::filesystem::path>(*rendered);
    // A pattern of one segment renames within the file's own folder; one with folders is laid out
    // from the library root.
    std::filesystem::path target = pattern.size() == 1 ? src.path.parent_path() : *src.root;
    target /= rel;
    // Appended rather than replaced, so a dot in the rendered name survives: "Vol. 2" becomes
    // "Vol. 2.flac".
    if (src.path.has_extension()) target += src.path.extension();
    RenameMove move{target};
    move.unchanged = target == src.path;
    if (!move.unchanged)
        move.case_only = icu::lowercase(target.string()) == icu::lowercase(src.path.string());
    e.outcome = std::move(move);
    return e;
}

}  // namespace

void recompute_rename_preview(RenameWindow& w, const SafeFileStem& safe) {
    auto parsed = parse_pattern(text::trim(w.pattern), PatternContext::TagEditor);
    if (!parsed) {
        w.preview.clear();
        w.pattern_error = parsed.error().message;
        return;
    }
    std::vector<RenamePreviewEntry> entries;
    entries.reserve(w.sources.size());
    for (const auto& src : w.sources) entries.push_back(preview_one(src, *parsed, safe));

    auto moving = [](RenamePreviewEntry& e) -> RenameMove* {
        auto* m = std::get_if<RenameMove>(&e.outcome);
        return m && !m->unchanged ? m : nullptr;
    };
    std::map<std::filesystem::path, int> counts;
    for (auto& e : entries)
        if (auto* m = moving(e)) ++counts[m->target];
    // The counts are complete before this pass, so every entry of a clashing group is blocked, not
    // just the later ones.
    for (auto& e : entries)
        if (auto* m = moving(e); m && counts[m->target] >= 2) e.outcome = RenameBlock::Duplicate;
    for (auto& e : entries) {
        auto* m = moving(e);
        // Where the file system ignores letter case, a case-only move would find its own source at
        // the target and be blocked as occupied.
        if (!m || m->case_only) continue;
        std::error_code ec;
        auto st = std::filesystem::symlink_status(m->target, ec);
        if (!ec && std::filesystem::exists(st)) e.outcome = RenameBlock::Occupied;
    }
    w.preview = std::move(entries);
    w.pattern_error.reset();
}

}  // namespace zyv::i18n
