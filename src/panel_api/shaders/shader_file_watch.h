#pragma once
// Saves of the files panel shaders are bound to, told at once. The paint
// step's own check reads a file's stamp at most every 0.5 s and only while
// it paints, so an edit could show up to half a second late, and never on
// a surface at rest. One watcher for the process follows each bound file
// and its folder: an editor that saves by renaming a new file over the old
// one is seen through the folder, and the file is watched again as soon as
// it is back, so a later save in place is seen too. UI thread.

#include <cstdint>
#include <filesystem>
#include <functional>

namespace zyv::panel_api {

/// While it lives, `changed` runs on the UI thread after each change of
/// `path` or of an entry of its folder (one save may tell it more than
/// once; the caller looks at the file on its next frame). A missing file is
/// followed from its folder until it appears; a missing folder is not.
class WatchedShaderFile {
public:
    WatchedShaderFile(const std::filesystem::path& path, std::function<void()> changed);
    ~WatchedShaderFile();
    WatchedShaderFile(const WatchedShaderFile&) = delete;
    WatchedShaderFile& operator=(const WatchedShaderFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::uint64_t id_ = 0;
};

}  // namespace zyv::panel_api
