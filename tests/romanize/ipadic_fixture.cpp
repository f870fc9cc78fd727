#include "ipadic_fixture.h"

#include <fstream>
#include <string>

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

fs::path fresh_folder(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("zyv-romanize-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace zyv::romanize::testing
