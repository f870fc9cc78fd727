#pragma once
// Downloading, verifying and unpacking a reading dictionary.

#include <filesystem>

#include "base/result.h"
#include "romanize/dictionary/catalog.h"

namespace zyv::romanize {

/// Downloads the entry's archive to `models/<folder>.zip.part`, checks its size
/// and SHA-256 against the entry, unpacks it into a staging folder beside the
/// dictionary and, once both marker files are there, swaps it in for the
/// installed folder and resets the dictionary slot. On failure or cancel only
/// the partial download and the staging folder are removed; an installed
/// dictionary stays as it was. Blocks for the whole download: run it on a
/// background thread; `record` is updated as bytes arrive and its cancel flag
/// is read after each piece. Errors are texts to show the user.
base::Result<> install_dictionary(const DictionaryEntry& entry, DictionaryDownload& record,
                                  const std::filesystem::path& models);

}  // namespace zyv::romanize
