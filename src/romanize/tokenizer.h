#pragma once
// The Japanese morphological tokenizer behind kanji readings: one shared model
// over a dictionary folder, used read-only from any number of threads.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::romanize {

/// One token of a run: the characters it covers and the two details read by
/// name. A detail the dictionary does not give is "*".
struct Token {
    std::string surface;
    std::string part_of_speech;
    std::string reading;
};

class Tokenizer {
public:
    virtual ~Tokenizer() = default;
    /// The tokens of `text` in order, or false when tokenising fails.
    /// Thread-safe.
    virtual bool tokenize(std::string_view text, std::vector<Token>& tokens) const = 0;
};

/// A tokenizer over the dictionary in `folder` (a compiled IPADIC-style
/// dictionary). Errors: "{folder} is not valid UTF-8", or the folder, ": " and
/// the loader's error text.
base::Result<std::shared_ptr<const Tokenizer>> open_tokenizer(const std::filesystem::path& folder);

}  // namespace zyv::romanize
