/*
 * Builds colon-separated search paths and looks programs up along them. The extra folders are
 * shared state behind a reader-writer lock; plugin_search_path takes a copy of them and joins it
 * with the plugin's own folder and PATH. The find functions walk such a text from left to right,
 * so earlier folders win.
 */
#include "plugins/process/search_path.h"

#include <cstdlib>
#include <mutex>
#include <shared_mutex>
#include <sys/stat.h>

namespace zyv::plugins {

namespace {

// The lock and the list are created on first use, so they're ready even for a call made during
// static initialisation. Code that touches folders() has to hold this lock.
std::shared_mutex& folders_lock() {
    static std::shared_mutex m;
    return m;
}
std::vector<std::filesystem::path>& folders() {
    static std::vector<std::filesystem::path> f;
    return f;
}

// The path text has no way to escape ":", so a folder "/a:b" would be read back as "/a" and "b".
void add_part(std::string& out, const std::string& part) {
    if (part.find(':') != std::string::npos) return;
    if (!out.empty()) out += ':';
    out += part;
}

void add_env_path(std::string& out) {
    const char* env = std::getenv("PATH");
    if (env == nullptr) return;
    std::string_view rest(env);
    while (true) {
        std::size_t colon = rest.find(':');
        // For the last entry colon is npos, and substr then takes all that is left:
        // "/usr/bin:/bin" yields "/usr/bin", then "/bin".
        add_part(out, std::string(rest.substr(0, colon)));
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
}

}  // namespace

void set_extra_program_folders(std::vector<std::filesystem::path> list) {
    std::unique_lock lock(folders_lock());
    folders() = std::move(list);
}

std::vector<std::filesystem::path> extra_program_folders() {
    std::shared_lock lock(folders_lock());
    // The copy is made under the lock, so callers can go through it without holding anything.
    return folders();
}

// With folder "/p", extra folder "/x" and PATH "/usr/bin:/bin" the result is
// "/p/bin:/x:/usr/bin:/bin".
std::string plugin_search_path(const std::optional<std::filesystem::path>& folder) {
    std::string out;
    if (folder) add_part(out, (*folder / "bin").string());
    for (const auto& f : extra_program_folders()) add_part(out, f.string());
    add_env_path(out);
    return out;
}

std::string system_search_path() {
    std::string out;
    add_env_path(out);
    return out;
}

std::optional<std::filesystem::path> find_in_search_path(const std::string& name, const std::string& path_text) {
    std::string_view rest(path_text);
    while (true) {
        std::size_t colon = rest.find(':');
        std::string_view dir = rest.substr(0, colon);
        // An empty entry would mean the current folder, which is never a
        // place to take a program from.
        if (!dir.empty()) {
            std::filesystem::path candidate = std::filesystem::path(std::string(dir)) / name;
            struct stat st {};
            // A folder that has the wanted name is passed over, and the search goes on with the
            // next entry.
            if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return candidate;
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> find_program(const std::string& name,
                                                  const std::optional<std::filesystem::path>& folder) {
    // The path text is rebuilt on each call, so a change of the extra folders counts from the next
    // lookup.
    return find_in_search_path(name, plugin_search_path(folder));
}

bool program_available(const std::string& name, const std::optional<std::filesystem::path>& folder) {
    return find_program(name, folder).has_value();
}

// The order of candidates outranks the order of folders: the first one found in the last folder
// beats the second one found in the first folder.
std::optional<FoundProgram> first_found_program(const std::vector<Candidate>& candidates, const std::string& path_text,
                                                const CandidateCheck& check) {
    for (const auto& c : candidates) {
        auto path = find_in_search_path(c.program, path_text);
        if (!path) continue;
        // An empty `check` accepts whatever was found. After a refusal the next candidate is
        // tried, not the same program in a later folder.
        if (check && !check(*path, c.args)) continue;
        return FoundProgram{*path, c.args};
    }
    return std::nullopt;
}

}  // namespace zyv::plugins
