#pragma once
// A folder of a test's own under the temporary folder: made with a unique
// name after `prefix`, and removed only while its name still starts with it.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zyv::mcp::testing {

class ScratchFolder {
public:
    explicit ScratchFolder(std::string prefix) : prefix_(std::move(prefix)) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix_ + "XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        if (!prefix_.empty() && !path_.empty() && path_.filename().string().starts_with(prefix_))
            std::filesystem::remove_all(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::string prefix_;
    std::filesystem::path path_;
};

}  // namespace zyv::mcp::testing
