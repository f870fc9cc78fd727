// A search picks its plan per query (the probe of the most selective term's
// postings, or the block scan with or without the search index; each in
// search/) and runs it; the entry points of both modes.

#include "library/projection/search.h"
#include "library/projection/search_bits.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "library/projection/row_lists.h"
#include "library/projection/search/block_scan.h"
#include "library/projection/search/eligibility.h"
#include "library/projection/search/probe.h"
#include "library/projection/search/term_compile.h"
#include "library/projection/search/term_plan.h"

namespace zyv::library {
namespace {

using search_detail::compile_term;
using search_detail::Eligibility;
using search_detail::plan_term;
using search_detail::probe;
using search_detail::scan;
using search_detail::TermIndex;
using search_detail::usable_index;

// Listed rows beyond this share of the projection are cheaper to scan.
constexpr std::size_t probe_share = 16;

// A query's terms compiled, with the plan that answers them: the probe of
// the driving term's postings, else the block scan (with the index's plans
// when `indexed`).
struct Planned {
    std::vector<TermMatcher> matchers;
    std::vector<TermIndex> plans;
    bool indexed = false;
    std::optional<std::size_t> probe_driver;
};

Planned plan_search(const Projection& p, const std::vector<QueryTerm>& terms, SearchPlan plan) {
    Planned out;
    const SearchIndex* idx = plan == SearchPlan::Scan ? nullptr : usable_index(p, true);
    out.matchers.reserve(terms.size());
    for (const auto& t : terms) out.matchers.push_back(compile_term(p, t, idx));
    if (!idx) return out;
    out.indexed = true;
    auto& plans = out.plans;
    plans.reserve(out.matchers.size());
    const std::size_t limit = plan == SearchPlan::Probe    ? SIZE_MAX
                              : plan == SearchPlan::Blocks ? 0
                                                           : p.row_count() / probe_share;
    for (const auto& m : out.matchers) plans.push_back(plan_term(*idx, m, limit));
    std::optional<std::size_t> driver;
    for (std::size_t k = 0; k < plans.size(); ++k) {
        if (!plans[k].usable || !plans[k].listed || out.matchers[k].term.mode != TermMode::Include)
            continue;
        if (!driver || plans[k].estimate < plans[*driver].estimate) driver = k;
    }
    const bool probing =
        driver && plan != SearchPlan::Blocks &&
        (plan == SearchPlan::Probe || plans[*driver].estimate * probe_share <= p.row_count());
    if (probing) out.probe_driver = driver;
    return out;
}

std::vector<RowIndex> run_probe(const Projection& p, const Planned& s, std::int64_t now,
                                const Eligibility& eligible) {
    return probe(p, s.matchers, s.plans[*s.probe_driver], *s.probe_driver, now, eligible,
                 eligible.direct ? eligible.removed : nullptr,
                 eligible.direct ? eligible.in_library : nullptr);
}

// `library`: library mode, else playable mode.
std::vector<RowIndex> run_search(const Projection& p, const std::vector<QueryTerm>& terms,
                                 std::int64_t now, SearchPlan plan, bool library) {
    const Eligibility eligible(p, library);
    const Planned s = plan_search(p, terms, plan);
    if (s.probe_driver) return run_probe(p, s, now, eligible);
    return scan(p, s.matchers, s.indexed ? &s.plans : nullptr, now, library, eligible);
}

// Answers that can change in a projection as it stands (ratings and plays
// are written in place) or with the clock.
bool changes_in_place(const QueryTerm& t) {
    return t.field && (*t.field == TermField::Rating || *t.field == TermField::Plays ||
                       *t.field == TermField::Added);
}

// Whether a row that passes `narrower` passes `wider`: the same term, or an
// including text term whose text `narrower`'s holds on the same field (text
// terms match where a field holds their text). Excluding and empty-field
// terms only as they are: a longer excluded text keeps more rows.
bool term_implies(const QueryTerm& narrower, const QueryTerm& wider) {
    if (narrower == wider) return true;
    if (narrower.mode != TermMode::Include || wider.mode != TermMode::Include) return false;
    if (narrower.field != wider.field || wider.text.empty()) return false;
    if (wider.field && is_numeric_field(*wider.field)) return false;
    return narrower.text.find(wider.text) != std::string::npos;
}

// Row r as bit r % 64 of word r / 64, one clear word past the rows.
std::vector<std::uint64_t> bits_of(const Projection& p, const std::vector<RowIndex>& rows) {
    std::vector<std::uint64_t> bits((p.row_count() + 63) / 64 + 1, 0);
    for (const RowIndex r : rows) bits[r / 64] |= std::uint64_t{1} << (r % 64);
    return bits;
}

}  // namespace

std::int64_t now_unix_seconds() noexcept {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    return s < 0 ? 0 : s;
}

std::vector<RowIndex> search_rows_planned(const Projection& p, std::string_view text,
                                          std::int64_t now, SearchPlan plan) {
    const auto terms = tokenize_query(text);
    const auto n = static_cast<std::uint32_t>(p.row_count());
    if (terms.empty()) return library_rows_between(p, 0, n);
    return run_search(p, terms, now, plan, true);
}

std::vector<std::uint64_t> search_row_bits(const Projection& p, std::string_view text,
                                           std::int64_t now, SearchPlan plan) {
    const auto terms = tokenize_query(text);
    const auto n = static_cast<std::uint32_t>(p.row_count());
    if (terms.empty()) return bits_of(p, library_rows_between(p, 0, n));
    const Eligibility eligible(p, true);
    const Planned s = plan_search(p, terms, plan);
    if (s.probe_driver) return bits_of(p, run_probe(p, s, now, eligible));
    return search_detail::scan_bits(p, s.matchers, s.indexed ? &s.plans : nullptr, now, true,
                                    eligible);
}

std::vector<RowIndex> search_rows_at(const Projection& p, std::string_view text, std::int64_t now) {
    return search_rows_planned(p, text, now, SearchPlan::Auto);
}

std::vector<RowIndex> search_rows(const Projection& p, std::string_view text) {
    return search_rows_at(p, text, now_unix_seconds());
}

std::vector<RowIndex> search_row_set_planned(const Projection& p, std::string_view text,
                                             std::int64_t now, SearchPlan plan) {
    const auto terms = tokenize_query(text);
    const auto n = static_cast<std::uint32_t>(p.row_count());
    std::vector<RowIndex> rows;
    if (terms.empty()) {
        rows = all_source_rows_between(p, 0, n);
    } else {
        rows = run_search(p, terms, now, plan, false);
    }
    std::stable_partition(rows.begin(), rows.end(),
                          [&](RowIndex r) { return is_library_row(p, r); });
    return rows;
}

bool query_narrows(std::string_view narrower, std::string_view wider) {
    const auto narrow_terms = tokenize_query(narrower);
    const auto wide_terms = tokenize_query(wider);
    if (wide_terms.empty()) return false;
    if (std::any_of(narrow_terms.begin(), narrow_terms.end(), changes_in_place) ||
        std::any_of(wide_terms.begin(), wide_terms.end(), changes_in_place))
        return false;
    return std::all_of(wide_terms.begin(), wide_terms.end(), [&](const QueryTerm& w) {
        return std::any_of(narrow_terms.begin(), narrow_terms.end(),
                           [&](const QueryTerm& n) { return term_implies(n, w); });
    });
}

std::vector<RowIndex> search_row_set_within(const Projection& p, std::string_view text,
                                            std::int64_t now,
                                            const std::vector<RowIndex>& wider_rows) {
    const auto terms = tokenize_query(text);
    if (terms.empty()) return search_row_set_at(p, text, now);
    const Planned s = plan_search(p, terms, SearchPlan::Auto);
    std::vector<RowIndex> rows;
    if (s.probe_driver) {
        // The driving term's few postings are read faster than the wider rows.
        rows = run_probe(p, s, now, Eligibility(p, false));
    } else {
        // The wider answer holds its library rows first, each part ascending.
        const auto split = std::partition_point(wider_rows.begin(), wider_rows.end(),
                                                [&](RowIndex r) { return is_library_row(p, r); });
        search_detail::WiderRows wider;
        wider.parts[0] = {wider_rows.begin(), split};
        wider.parts[1] = {split, wider_rows.end()};
        rows =
            search_detail::scan_within(p, s.matchers, s.indexed ? &s.plans : nullptr, now, wider);
    }
    std::stable_partition(rows.begin(), rows.end(),
                          [&](RowIndex r) { return is_library_row(p, r); });
    return rows;
}

std::vector<RowIndex> search_row_set_at(const Projection& p, std::string_view text,
                                        std::int64_t now) {
    return search_row_set_planned(p, text, now, SearchPlan::Auto);
}

std::vector<RowIndex> search_row_set(const Projection& p, std::string_view text) {
    return search_row_set_at(p, text, now_unix_seconds());
}

}  // namespace zyv::library
