/*
 * Derives the control socket's path from the data folder and the environment, so that server and
 * client arrive at the same file without exchanging anything. The data folder is hashed component
 * by component into the file name; the folder is then picked in a fixed order of preference, with
 * a length limit steering between the data and cache folders. Environment values are gathered into
 * SocketFolderEnv first and passed along, so the choice itself reads no process state.
 * ensure_socket_folder is the one step that creates anything on disk.
 */
#include "ipc/socket_path.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "base/hash.h"

namespace zyv::ipc {
namespace {

// The size of sun_path; the rule keeps path length + 9 within it.
constexpr std::size_t kSunPathBytes = 108;

bool is_absolute(const std::optional<std::string>& dir) { return dir && !dir->empty() && (*dir)[0] == '/'; }

// The 9 spare bytes cover what ipc_bind's temporary name adds, a dot and a process id of up to 7
// digits, plus the closing NUL: a 99-byte path grows to 107 and still fits in 108.
bool fits(const std::string& path) { return path.size() + 9 <= kSunPathBytes; }

std::optional<std::string> env_text(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

}  // namespace

SocketFolderEnv SocketFolderEnv::from_process() {
    SocketFolderEnv env;
    env.runtime_dir = env_text("XDG_RUNTIME_DIR");
    env.cache_home = env_text("XDG_CACHE_HOME");
    env.home = env_text("HOME");
    // An empty HOME counts as unset. If the password database gives no folder either, home stays
    // without a value and the rules that use it are skipped.
    if (!env.home || env.home->empty()) {
        env.home.reset();
        std::vector<char> buf(16384);
        passwd pw{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
            found->pw_dir[0] != '\0')
            env.home = std::string(found->pw_dir);
    }
    return env;
}

// Both "/home/u" and "/home//u/" feed "home" and "u". The count goes 0+4=4, rotated to 1, then
// 1+1=2, rotated to 1<<63.
std::uint64_t data_folder_hash(std::string_view path) {
    base::SipHasher13 hasher(0, 0);
    std::uint64_t count = 0;
    std::size_t pos = 0;
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(pos, end - pos);
        // "." counts only at the very start of a relative path.
        bool skip = part.empty() || (part == "." && pos > 0);
        if (!skip) {
            hasher.write(part);
            count += part.size();
            // Rotating after each component makes the split points matter: "ab/c" and "a/bc" hold
            // the same letters but end with different counts.
            count = (count >> 2) | (count << 62);
        }
        pos = end + 1;
    }
    // The count is laid out low byte first by hand, so these bytes do not depend on the machine's
    // byte order.
    std::uint8_t le[8];
    for (int i = 0; i < 8; ++i) le[i] = static_cast<std::uint8_t>(count >> (8 * i));
    hasher.write(std::span<const std::uint8_t>(le, 8));
    return hasher.finish();
}

std::string ipc_socket_name(const std::filesystem::path& data_folder) {
    return "zyv-ipc-" + base::hex64(data_folder_hash(data_folder.native())) + ".sock";
}

std::filesystem::path ipc_socket_path(const std::filesystem::path& data_folder,
                                      std::string_view file_name, const SocketFolderEnv& env) {
    if (is_absolute(env.runtime_dir)) return std::filesystem::path(*env.runtime_dir) / file_name;
    std::filesystem::path in_data = data_folder / file_name;
    if (fits(in_data.native())) return in_data;
    std::optional<std::filesystem::path> cache;
    if (is_absolute(env.cache_home)) {
        cache = std::filesystem::path(*env.cache_home);
    } else if (env.home) {
        cache = std::filesystem::path(*env.home) / ".cache";
    }
    if (cache) {
        std::filesystem::path in_cache = *cache / "zyv" / file_name;
        if (fits(in_cache.native())) return in_cache;
    }
    // No candidate fits, so the data folder's path is returned and the bind is left to report its
    // length.
    return in_data;
}

std::filesystem::path control_socket_path(const std::filesystem::path& data_folder) {
    return ipc_socket_path(data_folder, ipc_socket_name(data_folder), SocketFolderEnv::from_process());
}

std::optional<std::string> private_runtime_folder(const std::string& folder, unsigned uid) {
    struct stat st {};
    // lstat does not follow a link, so a link to a private folder is refused too.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    // The mask includes the setuid, setgid and sticky bits, so 01700 is refused as well.
    if (st.st_uid != uid || (st.st_mode & 07777) != 0700) return std::nullopt;
    return folder;
}

std::optional<std::string> user_runtime_folder() {
    return private_runtime_folder("/run/user/" + std::to_string(::getuid()), ::getuid());
}

std::string default_data_folder(const std::optional<std::string>& data_home,
                                const std::optional<std::string>& home) {
    if (is_absolute(data_home)) return (std::filesystem::path(*data_home) / "zyv").native();
    if (home) return (std::filesystem::path(*home) / ".local/share" / "zyv").native();
    return "./zyv";
}

std::vector<std::filesystem::path> control_socket_candidates(
    const std::filesystem::path& data_folder, const SocketFolderEnv& env,
    const std::optional<std::string>& user_runtime) {
    const std::string name = ipc_socket_name(data_folder);
    std::vector<std::filesystem::path> out;
    if (!is_absolute(env.runtime_dir) && user_runtime) {
        SocketFolderEnv in_runtime = env;
        // An absolute folder here makes the rule stop at its first choice, whatever the length.
        in_runtime.runtime_dir = user_runtime;
        out.push_back(ipc_socket_path(data_folder, name, in_runtime));
    }
    out.push_back(ipc_socket_path(data_folder, name, env));
    return out;
}

void ensure_socket_folder(const std::filesystem::path& socket_path) {
    std::filesystem::path folder = socket_path.parent_path();
    if (folder.empty()) return;
    // Walk down from the outermost missing ancestor; mkdir never touches a
    // folder that is already there, so no existing mode is changed.
    std::vector<std::filesystem::path> missing;
    // For /run/a/b/s.sock with only /run present this collects /run/a/b, then /run/a; the loop
    // below creates them in reverse.
    for (std::filesystem::path p = folder; !p.empty(); p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0) break;
        missing.push_back(p);
        // The root is its own parent, so without this test the walk would not end if even the root
        // could not be read.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST means the folder appeared since the stat, which serves just as well.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace zyv::ipc
