#pragma once
// Search text with criteria: artist:, title: and album: terms and "quoted
// phrases". The plugin gets the plain text and the criteria; the service
// then keeps only the entries every criterion holds for, so a plugin that
// ignores the criteria still yields matching entries only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "plugins/host/host_types.h"
#include "plugins/wire/page.h"
#include "services/plugins/source_calls.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

/// Further pages a search fetches while filtering leaves only headings.
inline constexpr std::size_t kExtraSearchPages = 3;

enum class CriterionField { Artist, Title, Album };

struct Criterion {
    std::string value;                    // trimmed, never empty
    std::string folded;                   // fold_text of value
    std::optional<CriterionField> field;  // none: a phrase
    bool operator==(const Criterion&) const = default;
};

struct Criteria {
    std::string text;  // the plain words and every value, joined by spaces
    std::vector<Criterion> criteria;
    bool operator==(const Criteria&) const = default;
};

/// Never fails.
Criteria parse_criteria(std::string_view text);
/// "artist", "title" or "album" in any ASCII case.
std::optional<CriterionField> criterion_field(std::string_view word);
/// {"phrases"|"artist"|"title"|"album": [values]}, names in first-use order;
/// none without criteria.
std::optional<core::Json> criteria_json(const Criteria& criteria);
/// Any of the texts contains the folded value (folded as well).
bool criterion_holds(const std::vector<std::string_view>& texts, std::string_view folded);
/// The entries every criterion holds for; a heading stays only in front of
/// a kept entry.
std::vector<zyv::plugins::Entry> filter_entries(const Criteria& criteria,
                                                std::vector<zyv::plugins::Entry> entries);

/// One "source.search" through the host, decoded and checked.
base::Result<zyv::plugins::Page> search_call(const Criteria& criteria,
                                             const std::optional<std::string>& view,
                                             const std::shared_ptr<zyv::plugins::PluginHost>& host,
                                             const std::optional<std::string>& cursor);
/// The search task's body.
PageResult criteria_search(const std::string& source_key, const Criteria& criteria,
                           const std::optional<std::string>& view,
                           const std::optional<std::string>& cursor);
/// UI thread: parses here, searches on the pool.
Task<PageResult> start_plugin_search(std::string source_key, std::string_view query,
                                     std::optional<std::string> view,
                                     std::optional<std::string> cursor);

}  // namespace zyv::services::plugins
