#pragma once
// Shared source texts: every local row hands out the same instance.

#include <memory>
#include <string>
#include <string_view>

namespace zyv::library {

using SourceName = std::shared_ptr<const std::string>;

/// 'local' gives one process-wide instance; any other text a new copy.
SourceName source_name(std::string_view source);

}  // namespace zyv::library
