#pragma once
// The bake plan: stored lyrics, ReplayGain values and acoustic descriptions
// grouped into one tag write per file.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "library/tags/edit_values.h"

namespace zyv::library {

enum class BakeSource : std::uint8_t { Lyrics, ReplayGain, Acoustic };

struct BakeLyrics {
    std::string text;
};
struct BakeGains {
    std::optional<float> track_gain, track_peak, album_gain, album_peak;
};
struct BakeAcoustic {
    std::string model;
    std::vector<float> vector;
};

/// One surveyed value of one file, as the bake dialog's survey makes it.
struct BakeItem {
    std::string path;
    std::variant<BakeLyrics, BakeGains, BakeAcoustic> value;
    std::optional<std::string> skip_reason;  // set: the item is not written
};

struct BakeFile {
    std::string path;
    std::vector<TagEdit> edits;
};

BakeSource bake_source(const BakeItem& item) noexcept;

/// The edits of one item: empty when it has a skip reason; gains that are
/// absent or not finite give no edit (the file's tag stays).
std::vector<TagEdit> bake_edits(const BakeItem& item);

/// One file per path (compared component by component) in order of first
/// sight, with the edits of its items of the chosen sources in item order.
std::vector<BakeFile> bake_plan(const std::vector<BakeItem>& items,
                                const std::vector<BakeSource>& chosen);

}  // namespace zyv::library
