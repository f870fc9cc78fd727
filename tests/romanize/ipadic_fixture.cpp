#include "ipadic_fixture.h"

#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace zyv::romanize::testing {

namespace fs = std::filesystem;

fs::path ipadic_source() {
    return ZYV_IPADIC_DIR;
}

void install_ipadic(const fs::path& models, const std::string& folder) {
    const fs::path dir = models / folder;
    fs::create_directories(dir);
    for (const auto& item : fs::directory_iterator(ipadic_source()))
        fs::create_symlink(item.path(), dir / item.path().filename());
    std::ofstream(dir / "metadata.json") << "{\"name\":\"ipadic\"}\n";
    std::ofstream(dir / "dict.trie") << "marker\n";
}

namespace {

// This process's folder of fresh folders, removed when the test program ends.
struct ProcessFolder {
    const std::string prefix = "zyv-romanize-";
    const fs::path root = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
    ~ProcessFolder() {
        std::error_code ec;
        if (root.filename().string().starts_with(prefix)) fs::remove_all(root, ec);
    }
};

}  // namespace

fs::path fresh_folder(const std::string& name) {
    static const ProcessFolder folder;
    const fs::path dir = folder.root / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace zyv::romanize::testing
