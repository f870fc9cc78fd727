#include "app/startup/socket_path.h"

#include <sys/stat.h>

#include <bit>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "base/hash.h"

namespace zyv::startup {

namespace {

// Longest path a sockaddr_un holds, with room the rule keeps in hand.
constexpr std::size_t kSocketAddressBytes = 108;
constexpr std::size_t kSocketPathSlack = 9;

bool fits(const std::filesystem::path& p) {
    return p.native().size() + kSocketPathSlack <= kSocketAddressBytes;
}

std::optional<std::filesystem::path> absolute_env(const char* name) {
    const char* v = std::getenv(name);
    if (!v || v[0] != '/') return std::nullopt;
    return std::filesystem::path(v);
}

}  // namespace

std::uint64_t path_hash(const std::filesystem::path& path) {
    const std::string& bytes = path.native();
    base::SipHasher13 hasher;
    std::uint64_t counter = 0;
    auto write = [&](std::size_t begin, std::size_t end) {
        hasher.write(std::string_view(bytes).substr(begin, end - begin));
        counter = std::rotr(counter + (end - begin), 2);
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '/') continue;
        if (i > start) write(start, i);
        start = i + 1;
        // "." right after a separator is no component of its own.
        if (start < bytes.size() && bytes[start] == '.' && (start + 1 == bytes.size() || bytes[start + 1] == '/'))
            ++start;
    }
    if (start < bytes.size()) write(start, bytes.size());
    std::uint8_t tail[8];
    for (int k = 0; k < 8; ++k) tail[k] = static_cast<std::uint8_t>(counter >> (8 * k));
    hasher.write(std::span<const std::uint8_t>(tail, 8));
    return hasher.finish();
}

std::string instance_socket_name(const std::filesystem::path& data_dir) {
    return fmt::format("zyv-{:016x}.sock", path_hash(data_dir));
}

SocketFolders socket_folders_from_env() {
    SocketFolders folders;
    folders.runtime_dir = absolute_env("XDG_RUNTIME_DIR");
    if (auto cache = absolute_env("XDG_CACHE_HOME")) {
        folders.cache_dir = *cache;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folders.cache_dir = std::filesystem::path(home) / ".cache";
    }
    return folders;
}

std::filesystem::path ipc_socket_path(const std::filesystem::path& data_dir, const std::string& name,
                                      const SocketFolders& folders) {
    if (folders.runtime_dir) return *folders.runtime_dir / name;
    auto in_data = data_dir / name;
    if (fits(in_data)) return in_data;
    if (folders.cache_dir) {
        auto in_cache = *folders.cache_dir / "zyv" / name;
        if (fits(in_cache)) return in_cache;
    }
    return in_data;
}

std::filesystem::path instance_socket_path(const std::filesystem::path& data_dir) {
    return ipc_socket_path(data_dir, instance_socket_name(data_dir), socket_folders_from_env());
}

std::filesystem::path temporary_socket_path(const std::filesystem::path& socket_path, pid_t pid) {
    auto temp = socket_path;
    temp.replace_extension(fmt::format("{}.tmp", pid));
    return temp;
}

void create_socket_folder(const std::filesystem::path& socket_path) {
    auto parent = socket_path.parent_path();
    if (parent.empty()) return;
    // Walk down from the root so every folder made on the way is private.
    std::filesystem::path built;
    for (const auto& part : parent) {
        built /= part;
        ::mkdir(built.c_str(), 0700);
    }
}

}  // namespace zyv::startup
