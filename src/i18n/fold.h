#pragma once

#include <string>
#include <string_view>

namespace zyv::i18n {

/// The search key of a text: full lower case, "ß" as "ss", canonical
/// decomposition, nonspacing marks dropped. Callers fold both the query and the
/// candidates. Any thread.
std::string fold_for_search(std::string_view text);

}  // namespace zyv::i18n
