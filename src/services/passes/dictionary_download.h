#pragma once
// The reading dictionary's download, started from the settings page: one at
// a time, its progress record in an application slot, its last failure kept
// for the page to show.

#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "romanize/dictionary/catalog.h"

namespace zyv::services::passes {

inline constexpr std::string_view kDictionaryTarget = "zyv::romanize_job::dictionary";

/// The running download's record; none when no download runs. UI thread.
std::shared_ptr<romanize::DictionaryDownload> running_dictionary_download();

/// The last failed download: its error text and the dictionary's name; none
/// after a success or a new start. UI thread.
struct DictionaryFailure {
    std::string error, name;
};
const std::optional<DictionaryFailure>& last_dictionary_failure();

/// Starts downloading `entry` unless a download runs. The application quitting
/// asks it to stop. UI thread.
void start_dictionary_download(const romanize::DictionaryEntry& entry);

/// The download's end on the UI thread: logs, unloads the loaded dictionary
/// after a success so the next use reads the new one, keeps a failure, and
/// empties the slot.
void finish_dictionary_download(const std::string& name, const base::Result<>& outcome);

}  // namespace zyv::services::passes
