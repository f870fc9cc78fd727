#pragma once
// Writing tag edits into an audio file through a verified temporary copy:
// the copy is written, read back field by field, its pictures compared and
// its audio bytes proved unchanged, and only then renamed over the file.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "library/tag_field.h"
#include "library/tags/edit_values.h"
#include "library/tags/pictures.h"
#include "library/tags/tag_source.h"
#include "library/tags/writable.h"

namespace zyv::library {

/// Success at once, touching nothing, when either skip flag is set; else
/// write_tags_atomic.
base::Result<> write_tags(const std::filesystem::path& path, bool skip_a, bool skip_b,
                          std::span<const TagEdit> edits, std::span<const PictureEdit> pictures);

/// The verified write. A path through a symbolic link edits the link's
/// target (the link stays a link). Writes of one file from several threads
/// of the process run one after the other, so none loses another's edits.
/// On failure the file is untouched, the copy removed, and the error text
/// (see write_through_copy) returned. Synchronous; call off the UI thread.
base::Result<> write_tags_atomic(const std::filesystem::path& path, std::span<const TagEdit> edits,
                                 std::span<const PictureEdit> pictures = {});

/// The pipeline on a resolved path and its temporary copy; takes no lock.
base::Result<> write_through_copy(const std::filesystem::path& path,
                                  const std::filesystem::path& temp, std::span<const TagEdit> edits,
                                  std::span<const PictureEdit> pictures);

/// One Custom edit "ZYV_ACOUSTIC:<model>" holding the encoded vector.
base::Result<> write_acoustic_tag(const std::filesystem::path& path, std::string_view model,
                                  std::span<const float> vector);

/// The four ReplayGain edits, no pictures.
base::Result<> write_replaygain_tags(const std::filesystem::path& path,
                                     std::optional<float> track_gain,
                                     std::optional<float> track_peak,
                                     std::optional<float> album_gain,
                                     std::optional<float> album_peak);
base::Result<> write_tags_without_art(const std::filesystem::path& path,
                                      std::span<const TagEdit> edits);

/// The audio bytes of a FLAC, MPEG or MP4 file, as (start, end) ranges.
base::Result<std::vector<ByteRange>> find_audio_ranges(const std::filesystem::path& path,
                                                       WritableFormat format);

/// Called after every successful write with the path as given and, when it
/// differs, the resolved target, so that the folder watcher can ignore the
/// change the write itself caused. Set once at start-up; any thread calls it.
using TagWriteObserver = std::function<void(const std::filesystem::path&)>;
void set_tag_write_observer(TagWriteObserver observer);

/// The sibling "<name>.zyv-write" a file is written through.
inline std::filesystem::path temp_write_path(const std::filesystem::path& path) {
    return temp_copy_path(path);
}

}  // namespace zyv::library
