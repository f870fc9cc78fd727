#pragma once
// The control socket of a data folder, computed as zyv computes it: both
// programs must arrive at the same path without talking to each other.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyv::mcp {

/// SipHash-1-3 with both keys zero.
class SipHash13 {
public:
    SipHash13();
    void write(std::string_view bytes);
    std::uint64_t finish() const;

private:
    void compress(std::uint64_t m);
    std::uint64_t v0_, v1_, v2_, v3_;
    std::uint64_t tail_ = 0;
    unsigned ntail_ = 0;
    std::uint64_t length_ = 0;
};

/// The hash of the path's components (empty and "." ones after a separator
/// left out), followed by a running length count.
std::uint64_t data_folder_hash(std::string_view data_folder);

/// What the folder rule reads of the environment.
struct FolderEnv {
    std::optional<std::string> runtime_dir;  // XDG_RUNTIME_DIR
    std::optional<std::string> cache_home;   // XDG_CACHE_HOME
    std::optional<std::string> data_home;    // XDG_DATA_HOME
    std::optional<std::string> home;         // HOME when non-empty, else the password database

    static FolderEnv from_process();
};

/// "zyv-ipc-<16 hex digits>.sock" in the runtime folder, else the data folder,
/// else the cache folder's "zyv" when the data-folder path would not fit a
/// socket address. Nothing is checked or created on disk.
std::string ipc_socket_path(std::string_view data_folder, const FolderEnv& env);

/// The per-user data folder joined with "zyv"; "./zyv" when no home is known.
std::string default_data_dir(const FolderEnv& env);

}  // namespace zyv::mcp
