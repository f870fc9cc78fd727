#pragma once
// The MeCab tokenizer: the one place zyv includes MeCab.

#include <filesystem>
#include <memory>

#include "base/result.h"
#include "romanize/tokenizer.h"

namespace zyv::romanize::mecab {

/// Loads the compiled dictionary in `folder` (dicrc, sys.dic, matrix.bin,
/// char.bin, unk.dic). Errors carry MeCab's own text.
base::Result<std::shared_ptr<const Tokenizer>> open(const std::filesystem::path& folder);

}  // namespace zyv::romanize::mecab
