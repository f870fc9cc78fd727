/*
 * Works out what an edit of tag fields would write and which sort names can be filled in by
 * romanizing. `fields` and `inputs` are parallel lists, and entries beyond the shorter one are
 * ignored. tag_edits() compares the inputs with the file's values; romanize_jobs() pairs names
 * with their sort fields, and romanize_job() decides each pair separately, with the `japanese`
 * flag supplied by its caller.
 */
#include "panels/metadata/edit_session.h"

#include <algorithm>

#include "base/white_space.h"
#include "romanize/romanize.h"
#include "romanize/script.h"

namespace zyv::panels::metadata {

namespace {

using K = zyv::library::TagFieldKind;

std::optional<std::size_t> index_of(const std::vector<EditField>& fields, K kind) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].field.kind == kind) return i;
    return std::nullopt;
}

std::string_view trimmed(std::string_view s) {
    return base::trim_white_space(s);
}

}  // namespace

bool blank(std::string_view text) {
    return trimmed(text).empty();
}

std::string file_value(const zyv::library::FieldListing& tags,
                       const zyv::library::TagField& field) {
    // Custom fields share one kind and are told apart by key; for others the kind is enough. The
    // first match wins, and a missing field reads as empty text.
    for (const auto& [f, v] : tags)
        if (f.kind == field.kind && (field.kind != K::Custom || f.key == field.key)) return v;
    return {};
}

std::vector<zyv::library::TagEdit> tag_edits(const std::vector<EditField>& fields,
                                             const std::vector<std::string>& inputs,
                                             const zyv::library::FieldListing& tags) {
    std::vector<zyv::library::TagEdit> edits;
    for (std::size_t i = 0; i < std::min(fields.size(), inputs.size()); ++i) {
        // An untouched field yields no edit. Since a missing field reads as empty, leaving its
        // input empty writes nothing either.
        if (inputs[i] == file_value(tags, fields[i].field)) continue;
        zyv::library::TagEdit e;
        e.field = fields[i].field;
        // A cleared input sends an edit without a value, which stays distinct from sending no
        // edit.
        if (!inputs[i].empty()) e.value = inputs[i];
        edits.push_back(std::move(e));
    }
    return edits;
}

std::vector<RomanizeJob> romanize_jobs(const std::vector<EditField>& fields,
                                       const std::vector<std::string>& inputs,
                                       const std::vector<std::string>& library_names,
                                       const std::vector<std::string>& library_sorts) {
    // The order is shared with `library_names` and `library_sorts`, which are read by the same
    // index: 0 is the title, 3 the album artist.
    static constexpr std::pair<K, K> kPairs[] = {{K::Title, K::TitleSort},
                                                 {K::Artist, K::ArtistSort},
                                                 {K::Album, K::AlbumSort},
                                                 {K::AlbumArtist, K::AlbumArtistSort}};
    std::vector<RomanizeJob> jobs;
    for (std::size_t p = 0; p < std::size(kPairs); ++p) {
        const auto name_at = index_of(fields, kPairs[p].first);
        const auto sort_at = index_of(fields, kPairs[p].second);
        // Without an input for the sort name there is nowhere to put a result, so the pair is left
        // out.
        if (!sort_at || *sort_at >= inputs.size()) continue;
        RomanizeJob job;
        job.sort_input = *sort_at;
        // The typed name wins over the library's, trimmed; a blank or absent one falls back to the
        // library's name.
        if (name_at && *name_at < inputs.size() && !blank(inputs[*name_at]))
            job.name = std::string(trimmed(inputs[*name_at]));
        else if (p < library_names.size())
            job.name = library_names[p];
        job.sort_text = inputs[*sort_at];
        if (p < library_sorts.size()) job.stored_sort = library_sorts[p];
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// One name with kana answers for the whole list, so names written in Han alone are covered by a
// neighbour's kana.
bool names_are_japanese(const std::vector<RomanizeJob>& jobs) {
    return std::any_of(jobs.begin(), jobs.end(),
                       [](const RomanizeJob& j) { return romanize::has_kana(j.name); });
}

// Text already in the sort input is never replaced. After that a stored sort name wins over a
// fresh reading, and also serves when a name with Han gets no reading. A dictionary is asked for
// only when such a name has neither and none was passed; with one at hand the job is skipped.
RomanizeOutcome romanize_job(const RomanizeJob& job, const romanize::Tokenizer* dictionary,
                             bool japanese) {
    if (!blank(job.sort_text)) return {RomanizeKind::skip, {}};
    const bool stored = !blank(job.stored_sort);
    if (auto reading = romanize::romanize(job.name, dictionary, japanese))
        return {RomanizeKind::value, stored ? job.stored_sort : *reading};
    if (!romanize::has_han(job.name, japanese)) return {RomanizeKind::skip, {}};
    if (stored) return {RomanizeKind::value, job.stored_sort};
    return {dictionary ? RomanizeKind::skip : RomanizeKind::needs_dictionary, {}};
}

}  // namespace zyv::panels::metadata
