/*
 * Lists one folder's audio files, taking filesystem errors as codes so that a failure only
 * shortens the list.
 */
#include "library/folders/audio_files.h"

#include <system_error>

#include "library/scanner/file_kinds.h"

namespace zyv::library {

std::vector<std::filesystem::path> audio_files_in(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> out;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // A folder that cannot be opened gives an empty result; a failed increment keeps what was
    // found.
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code type_ec;
        if (is_audio_file(p) && fs::is_regular_file(p, type_ec)) out.push_back(p);
    }
    return out;
}

}  // namespace zyv::library
