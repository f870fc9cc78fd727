#pragma once
// The record a start of the program hands to the running instance: which files
// to play, and whether to queue them instead.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::startup {

struct Launch {
    bool enqueue = false;  // true: append to the play queue; false: replace it and play
    std::vector<std::filesystem::path> files;

    friend bool operator==(const Launch&, const Launch&) = default;
};

/// Compact JSON, keys in the order enqueue, files, no white space. Fails with
/// "path contains invalid UTF-8 characters" when a path is not UTF-8 text.
base::Result<std::string> encode_launch(const Launch& launch);

/// Reads the object form (both keys required, unknown keys skipped, a repeated
/// key refused) or the two-element array form [enqueue, files]. Errors name the
/// fault: "missing field `files`", "duplicate field `enqueue`", or the parser's
/// own message for text that is not JSON.
base::Result<Launch> decode_launch(std::string_view text);

}  // namespace zyv::startup
