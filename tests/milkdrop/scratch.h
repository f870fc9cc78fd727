#pragma once
// A scratch folder of a test's own under the temporary folder, removed only
// when its name still carries the prefix it was made with.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zyv::milkdrop::testing {

class Scratch {
public:
    static constexpr const char* kPrefix = "zyv-milkdrop-test-";
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(kPrefix) + "XXXXXX")).string();
        if (::mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~Scratch() {
        if (!dir_.empty() && dir_.filename().string().starts_with(kPrefix)) std::filesystem::remove_all(dir_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return dir_ / rel; }

    /// Writes `text` at `rel`, making its folders.
    std::filesystem::path write(const std::filesystem::path& rel, const std::string& text = "[preset00]\n") const {
        std::filesystem::path p = dir_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
        return p;
    }
    std::filesystem::path mkdir(const std::filesystem::path& rel) const {
        std::filesystem::create_directories(dir_ / rel);
        return dir_ / rel;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace zyv::milkdrop::testing
