#pragma once
// Trimming of the Unicode White_Space characters, for colour texts and token
// names typed or pasted by users.

#include <string_view>

namespace zyv::design {

/// `text` without White_Space characters at either end. Bytes that are not
/// valid UTF-8 are kept.
std::string_view trim_white_space(std::string_view text);

}  // namespace zyv::design
