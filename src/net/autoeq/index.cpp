/*
 * Downloads the index of headphone corrections, reads its Markdown links into entries, searches
 * them, and fetches the profile of one entry. The steps chain through AutoEqEntry: its path, taken
 * from the index, is what fetch_autoeq_profile needs to build the file address, and its name and
 * source are what the search compares. Both fetches go through get_text, which hands back HTTP
 * error statuses as data, so each caller has to test the status before using the text.
 */
#include "net/autoeq/index.h"

#include <algorithm>
#include <utility>

#include "i18n/icu/icu.h"
#include "i18n/text_util.h"
#include "net/addresses.h"
#include "net/providers/web.h"

namespace zyv::net {
namespace {

struct Fetched {
    std::uint16_t status = 0;
    std::string text;
};

// One GET; a failing status comes back as its number so a caller may try elsewhere.
base::Result<Fetched> get_text(const std::string& url) {
    http::curl::Request request;
    request.url = url;
    auto answer = web_text(request);
    if (!answer) return base::fail(answer.error());
    return Fetched{answer->response.status, std::move(answer->text)};
}

// From just after an opening bracket: the position of the one that closes it.
std::size_t closing(std::string_view s, std::size_t from, char open, char close) {
    // Starts at 1 because the opening bracket is already behind `from`. Nested pairs are stepped
    // over: in "a (b) c)" from 0 the answer is 7, not 4.
    int depth = 1;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == open) ++depth;
        if (s[i] == close && --depth == 0) return i;
    }
    return std::string_view::npos;
}

std::vector<std::string> terms_of(std::string_view lower) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < lower.size()) {
        std::size_t j = i;
        while (i < lower.size()) {
            // Decodes on a copy of the position, so that a white-space character ends the term
            // without becoming part of it; the outer loop then steps over it.
            std::size_t k = i;
            if (i18n::text::is_white_space(i18n::text::next_code_point(lower, k))) break;
            i = k;
        }
        if (i > j) out.emplace_back(lower.substr(j, i - j));
        if (i < lower.size()) i18n::text::next_code_point(lower, i);
    }
    return out;
}

}  // namespace

base::Result<std::string> fetch_autoeq_index() {
    // No slash is added here, so this service's base address has to end in one.
    auto got = get_text(service_address(Service::autoeq) + "results/INDEX.md");
    if (!got) return base::fail(got.error());
    if (got->status >= 400) return base::fail(net_error_text(got->status));
    return std::move(got->text);
}

std::vector<AutoEqEntry> parse_autoeq_index(std::string_view text) {
    std::vector<AutoEqEntry> out;
    std::size_t start = 0;
    // With <= a text that ends in a line feed gives one last empty line, which is skipped; start
    // then passes the size and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = i18n::text::trim(line);
        if (!line.starts_with("- [") || line.size() <= 3) continue;
        const std::size_t name_end = closing(line, 3, '[', ']');
        if (name_end == std::string_view::npos) continue;
        // The "(" must follow the "]" directly and have at least one character after it, or the
        // line is not an entry.
        if (name_end + 2 >= line.size() || line[name_end + 1] != '(') continue;
        const std::size_t link_end = closing(line, name_end + 2, '(', ')');
        if (link_end == std::string_view::npos) continue;
        AutoEqEntry entry;
        entry.name = std::string(line.substr(3, name_end - 3));
        std::string_view link = line.substr(name_end + 2, link_end - name_end - 2);
        if (link.size() >= 2 && link.starts_with("./")) link.remove_prefix(2);
        entry.path = std::string(link);
        std::string_view rest = i18n::text::trim(line.substr(link_end + 1));
        while (!rest.empty() && rest.front() == ')') rest.remove_prefix(1);
        rest = i18n::text::trim(rest);
        if (rest.starts_with("by ")) rest.remove_prefix(3);
        entry.source = std::string(rest);
        if (entry.name.empty() || entry.path.empty()) continue;
        out.push_back(std::move(entry));
    }
    return out;
}

std::size_t autoeq_match_rank(std::string_view lower_name, std::string_view lower_query) {
    if (lower_name == lower_query) return 0;
    if (lower_name.starts_with(lower_query)) return 1;
    if (lower_name.find(lower_query) != std::string_view::npos) return 2;
    // Reached when the terms match apart from each other or in the source. Shorter names come
    // first: for the query "600 hd", "sennheiser hd 600" has 17 bytes and ranks 20.
    return 3 + lower_name.size();
}

// The results point into `entries`, so that vector must outlive them and stay unchanged while they
// are in use.
std::vector<const AutoEqEntry*> search_autoeq_index(const std::vector<AutoEqEntry>& entries,
                                                    std::string_view query, std::size_t limit) {
    std::vector<const AutoEqEntry*> out;
    query = i18n::text::trim(query);
    if (query.empty()) {
        for (std::size_t i = 0; i < entries.size() && i < limit; ++i) out.push_back(&entries[i]);
        return out;
    }
    const std::string lower_query = i18n::icu::lowercase(query);
    const auto terms = terms_of(lower_query);
    struct Match {
        std::size_t rank;
        const AutoEqEntry* entry;
    };
    std::vector<Match> matches;
    for (const AutoEqEntry& e : entries) {
        const std::string name = i18n::icu::lowercase(e.name);
        const std::string source = i18n::icu::lowercase(e.source);
        // Each term may be found in either field, so a maker's model and its measurer can be mixed
        // in one query.
        const bool all = std::all_of(terms.begin(), terms.end(), [&](const std::string& t) {
            return name.find(t) != std::string::npos || source.find(t) != std::string::npos;
        });
        if (all) matches.push_back({autoeq_match_rank(name, lower_query), &e});
    }
    // Entries equal in rank and name, such as one headphone measured by several sources, keep
    // their index order.
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.entry->name < b.entry->name;
    });
    for (std::size_t i = 0; i < matches.size() && i < limit; ++i) out.push_back(matches[i].entry);
    return out;
}

base::Result<AutoEqProfile> fetch_autoeq_profile(std::string_view path, std::string_view name) {
    std::string_view folder = path;
    while (folder.starts_with("./")) folder.remove_prefix(2);
    while (folder.ends_with('/')) folder.remove_suffix(1);
    const std::size_t slash = folder.rfind('/');
    const std::string_view file =
        slash == std::string_view::npos ? folder : folder.substr(slash + 1);
    // The file is named after its folder: "./a/HD%20600/" leads to
    // "results/a/HD%20600/HD%20600%20FixedBandEQ.txt". The path is already percent-encoded and is
    // joined as it stands; encoding it again would turn "%20" into "%2520".
    const std::string base = service_address(Service::autoeq) + "results/" + std::string(folder) +
                             "/" + std::string(file);
    auto got = get_text(base + "%20FixedBandEQ.txt");
    if (!got) return base::fail(got.error());
    // Just a 404 leads to the second file. Another error status is reported at once by the test
    // below, which also covers the second answer.
    if (got->status == 404) {
        got = get_text(base + "%20ParametricEQ.txt");
        if (!got) return base::fail(got.error());
    }
    if (got->status >= 400) return base::fail(net_error_text(got->status));
    return parse_autoeq_profile(name, got->text);
}

}  // namespace zyv::net
