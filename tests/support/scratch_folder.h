#pragma once
// A folder of a test's own: made with a unique name after its prefix
// (mkdtemp, mode 0700), and removed only while its name still starts with
// that prefix, so a test never removes a folder it did not make.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace zyv::test {

class ScratchFolder {
public:
    /// Made in `parent` (the temporary folder by default); `path()` is empty
    /// when it could not be made. `prefix` names the test, e.g. "zyv-store-".
    explicit ScratchFolder(std::string prefix, const std::filesystem::path& parent =
                                                   std::filesystem::temp_directory_path())
        : prefix_(std::move(prefix)) {
        if (prefix_.empty() || prefix_.find('/') != std::string::npos) return;
        std::string pattern = (parent / (prefix_ + "XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() { remove(); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    /// Removes the folder and all in it now. True when it is gone (then
    /// `path()` is empty); false when removing failed, to be tried again.
    bool remove() {
        if (path_.empty()) return true;
        if (path_.filename().string().starts_with(prefix_)) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
            if (ec) return false;
        }
        path_.clear();
        return true;
    }

private:
    std::string prefix_;
    std::filesystem::path path_;
};

}  // namespace zyv::test
