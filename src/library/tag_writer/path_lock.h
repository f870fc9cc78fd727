#pragma once
// A process-wide lock per file path, so that two writers of one file (the
// tag editor, a rating write-back, a library pass) run one after the other
// instead of both copying the original and the later rename dropping the
// earlier edits.

#include <filesystem>
#include <memory>

namespace zyv::library {

class PathLock {
public:
    /// Blocks until no other PathLock of the same path text is held.
    explicit PathLock(const std::filesystem::path& path);
    ~PathLock();
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;

    struct Entry;

private:
    std::filesystem::path path_;
    std::shared_ptr<Entry> entry_;
};

}  // namespace zyv::library
