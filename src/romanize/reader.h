#pragma once
// Japanese readings through the dictionary: the process-wide dictionary slot
// and the word-by-word reading of a Japanese run.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "romanize/tokenizer.h"

namespace zyv::romanize {

/// The shared tokenizer of the catalogue's Japanese dictionary under
/// `models`, loaded on the first call and remembered (also a failure, as
/// none) until `unload_dictionary`. A broken dictionary logs one warning per
/// try. Concurrent first calls wait for one load. Any thread.
std::shared_ptr<const Tokenizer> load_dictionary(const std::filesystem::path& models);

/// Resets the slot so the next `load_dictionary` looks at the disk again.
/// Tokenizers already handed out stay valid while held.
void unload_dictionary();

/// Appends the reading of a Japanese run: tokens read from their katakana
/// reading (else their surface), particles は/へ/を spelled by sound, a blank
/// before every word that starts with a Japanese character other than a small
/// kana, the prolonged sound mark or an iteration mark. False when tokenising
/// fails or a token cannot be spelled.
bool romanize_with_dictionary(const Tokenizer& tokenizer, std::string_view run, std::string& out);

}  // namespace zyv::romanize
