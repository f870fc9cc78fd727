#pragma once
// A models folder holding Debian's compiled IPADIC as an installed dictionary.

#include <filesystem>

namespace zyv::romanize::testing {

/// The folder holding Debian's mecab-ipadic-utf8 files.
std::filesystem::path ipadic_source();

/// Makes `models/<folder>` with links to the IPADIC files and the two marker files.
void install_ipadic(const std::filesystem::path& models, const std::string& folder);

/// A fresh, empty folder under the test temp folder; this process's folders go
/// when it ends.
std::filesystem::path fresh_folder(const std::string& name);

}  // namespace zyv::romanize::testing
