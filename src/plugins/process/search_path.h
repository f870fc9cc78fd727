#pragma once
// Finding the programs a plugin runs: `<plugin>/bin`, the extra program
// folders from the settings, then the application's own PATH.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zyv::plugins {

/// Replaces the extra program folders as a whole. Any thread.
void set_extra_program_folders(std::vector<std::filesystem::path> folders);
std::vector<std::filesystem::path> extra_program_folders();

/// The PATH text for a plugin: `<folder>/bin` (when given), the extra
/// folders, then PATH; parts holding ":" are left out.
std::string plugin_search_path(const std::optional<std::filesystem::path>& folder);
/// The same without `<folder>/bin` and the extra folders: the application's
/// PATH alone, for plugins that may not run anything of their own yet.
std::string system_search_path();

/// The first entry of `path_text` holding a regular file `name` (links followed).
std::optional<std::filesystem::path> find_in_search_path(const std::string& name, const std::string& path_text);
std::optional<std::filesystem::path> find_program(const std::string& name,
                                                  const std::optional<std::filesystem::path>& folder);
bool program_available(const std::string& name, const std::optional<std::filesystem::path>& folder);

struct Candidate {
    std::string program;
    std::vector<std::string> args;
};

struct FoundProgram {
    std::filesystem::path path;
    std::vector<std::string> args;
};

/// May refuse a found candidate (path, arguments).
using CandidateCheck = std::function<bool(const std::filesystem::path&, const std::vector<std::string>&)>;

/// The first candidate found along `path_text` and accepted by `check`.
std::optional<FoundProgram> first_found_program(const std::vector<Candidate>& candidates, const std::string& path_text,
                                                const CandidateCheck& check);

}  // namespace zyv::plugins
