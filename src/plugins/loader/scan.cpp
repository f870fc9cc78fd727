/*
 * Builds one record for each plugin folder and computes the digest that ties an approval to the
 * folder's exact contents. For each entry the manifest is read first, since the later checks
 * depend on it; then come the named programs, the digest, the icons and last the entry command,
 * whose search path depends on the digest. Problems are stored in the record and don't stop the
 * scan, so one broken plugin leaves the others listed.
 */
#include "plugins/loader/scan.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/hash.h"
#include "core/json/json_in.h"
#include "core/json/text_tree.h"
#include "plugins/loader/entry.h"
#include "plugins/manifest/validate.h"
#include "plugins/process/search_path.h"
#include "plugins/wire/text_rules.h"

namespace zyv::plugins {

namespace fs = std::filesystem;

namespace {

// Files that desktop systems drop into folders by themselves; counting them would change the
// digest without any change to the plugin. Names are compared exactly, at every depth.
const char* const kIgnoredNames[] = {"desktop.ini", ".DS_Store", "Thumbs.db"};

// Walks depth first and extends the prefix as it goes, so a.py in lib is listed as "lib/a.py". It
// uses lstat, which shows a link itself and not its target. Directories add no item of their own,
// so an empty one leaves the digest as it was.
base::Result<> collect_digest_files(const fs::path& dir, const std::string& prefix,
                                    std::vector<std::pair<std::string, fs::path>>& out) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return base::fail(fmt::format("{}: {}", dir.string(), ec.message()));
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return base::fail(ec.message());
        const fs::path& path = it->path();
        std::string name = path.filename().native();
        if (!core::is_valid_utf8(name)) return base::fail(fmt::format("{}{}: not a UTF-8 name", prefix, lossy_utf8(name)));
        std::string rel = prefix + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) return base::fail(fmt::format("{}: {}", rel, std::strerror(errno)));
        if (S_ISDIR(st.st_mode)) {
            auto r = collect_digest_files(path, rel + "/", out);
            if (!r) return r;
        } else if (S_ISLNK(st.st_mode)) {
            return base::fail(fmt::format("{} is a symlink", rel));
        } else {
            bool ignored = false;
            for (const char* n : kIgnoredNames) ignored = ignored || name == n;
            if (!ignored) out.emplace_back(rel, path);
        }
    }
    return {};
}

// Reads a regular file; pipes, sockets and devices count as empty, so the
// scan never blocks on them.
base::Result<std::string> digest_content(const fs::path& path, const std::string& rel) {
    // O_NONBLOCK keeps the open of a pipe without a writer from hanging, and O_NOFOLLOW makes it
    // fail if the file was replaced by a symlink after the walk.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return base::fail(fmt::format("{}: {}", rel, std::strerror(errno)));
    struct stat st {};
    std::string out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buf[65536];
        while (true) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                // Saved first, because close may overwrite errno.
                int e = errno;
                ::close(fd);
                return base::fail(fmt::format("{}: {}", rel, std::strerror(e)));
            }
            if (n == 0) break;
            out.append(buf, std::size_t(n));
        }
    }
    ::close(fd);
    return out;
}

std::optional<core::Json> plain_manifest_json(const fs::path& folder) {
    std::ifstream in(folder / kManifestFile, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte over the limit is requested, so a manifest that is too long shows itself by its
    // size and isn't parsed as a cut-off text.
    std::string text(kManifestMaxBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kManifestMaxBytes) return std::nullopt;
    auto json = core::parse_json(text);
    if (!json) return std::nullopt;
    return std::move(*json);
}

}  // namespace

base::Result<std::string> folder_digest(const fs::path& folder) {
    std::vector<std::pair<std::string, fs::path>> files;
    auto collected = collect_digest_files(folder, "", files);
    if (!collected) return base::fail(collected.error());
    // Directory order varies between file systems, so the files are sorted by relative path to
    // give equal folders equal digests.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    base::Sha256 hash;
    for (const auto& [rel, path] : files) {
        auto content = digest_content(path, rel);
        if (!content) return base::fail(content.error());
        hash.update(base::as_bytes(rel));
        const std::uint8_t zero = 0;
        hash.update(std::span<const std::uint8_t>(&zero, 1));
        std::uint8_t len[8];
        std::uint64_t n = content->size();
        // The length goes in as eight bytes, lowest first: 300 becomes 2c 01 and six zeros. With
        // the zero byte after the name, it marks where each file ends, so bytes moved from one
        // file to the next give a different input.
        for (int k = 0; k < 8; ++k) len[k] = std::uint8_t(n >> (8 * k));
        hash.update(std::span<const std::uint8_t>(len, 8));
        hash.update(base::as_bytes(*content));
    }
    return base::to_hex(hash.finish());
}

base::Result<std::vector<std::pair<std::string, std::vector<std::uint8_t>>>> check_action_icons(
    const fs::path& folder, const std::vector<ActionDecl>& actions) {
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
    for (const auto& a : actions) {
        if (a.icon.empty()) continue;
        auto icon = check_icon(folder, a.icon);
        if (!icon) return base::fail(fmt::format("action {}: {}", quoted_literal(a.id), icon.error().message));
        out.emplace_back(a.id, std::move(*icon));
    }
    return out;
}

// Gives nothing for an entry that has vanished or is neither a folder nor a symlink; otherwise it
// gives a record, with failure set if something is wrong. The manifest is kept even when a later
// check fails.
std::optional<ScannedPlugin> scan_plugin_entry(const fs::path& entry, const MayRun& may_run) {
    ScannedPlugin out;
    out.id = lossy_utf8(entry.filename().native());
    out.folder = entry;
    struct stat st {};
    if (::lstat(entry.c_str(), &st) != 0) return std::nullopt;
    if (S_ISLNK(st.st_mode)) {
        out.failure = "the folder is a symlink";
        return out;
    }
    if (!S_ISDIR(st.st_mode)) return std::nullopt;
    auto manifest = read_manifest(entry);
    if (!manifest) {
        out.failure = manifest.error().message;
        return out;
    }
    out.manifest_json = plain_manifest_json(entry);
    for (const auto& name : manifest->programs) out.program_checks.emplace_back(name, program_available(name, entry));
    // Held back until the end, because only one failure is reported: a wrong folder name comes
    // first, then the digest, the entry, the source icon and the action icons.
    std::optional<std::string> digest_message, icon_message, action_icon_message;
    if (auto digest = folder_digest(entry)) {
        out.digest = *digest;
    } else {
        digest_message = digest.error().message;
    }
    if (const auto& source = manifest->capabilities.source) {
        if (!source->icon.empty()) {
            if (auto icon = check_icon(entry, source->icon)) {
                out.icon = std::move(*icon);
            } else {
                icon_message = icon.error().message;
            }
        }
        if (auto icons = check_action_icons(entry, source->actions)) {
            out.action_icons = std::move(*icons);
        } else {
            action_icon_message = icons.error().message;
        }
    }
    const std::string folder_name = entry.filename().native();
    if (manifest->id != folder_name) {
        out.failure = fmt::format("the folder is named {} but holds plugin {}", folder_name, manifest->id);
    } else if (digest_message) {
        out.failure = digest_message;
    } else {
        // An unapproved plugin's own programs (its bin folder, or the extra
        // folders it might have been pointed at) must not run during a scan.
        bool trusted = may_run && may_run(manifest->id, out.digest);
        // This branch needs a computed digest, as may_run judges the id together with it. An empty
        // may_run counts as a no, which leaves the system search path.
        auto command = trusted ? resolve_entry(entry, *manifest)
                               : resolve_entry_along(entry, *manifest, system_search_path());
        if (!command) {
            out.failure = command.error().message;
        } else if (icon_message) {
            out.failure = icon_message;
        } else if (action_icon_message) {
            out.failure = action_icon_message;
        }
    }
    out.manifest = std::move(*manifest);
    return out;
}

std::vector<ScannedPlugin> scan_plugins_folder(const fs::path& folder, const MayRun& may_run) {
    std::vector<ScannedPlugin> out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return out;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (auto scanned = scan_plugin_entry(it->path(), may_run)) out.push_back(std::move(*scanned));
    }
    // Ids come from lossy_utf8, so two folder names that aren't valid UTF-8 may end up equal; the
    // stable sort keeps those in listing order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return out;
}

}  // namespace zyv::plugins
