#include "ipadic_fixture.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "support/scratch_folder.h"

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

// This process's folder of fresh folders, made under a prefix of its own and
// removed when the test program ends.
const zyv::test::ScratchFolder& process_folder() {
    static const zyv::test::ScratchFolder folder("zyv-romanize-");
    if (folder.path().empty()) throw std::runtime_error("no folder could be made for the test");
    return folder;
}

}  // namespace

fs::path fresh_folder(const std::string& name) {
    const fs::path dir = process_folder() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace zyv::romanize::testing
