#pragma once
// Readable labels of track sources and the shared name of the local source.
// The label table itself is replaced with set_source_labels.

#include <string>
#include <string_view>

#include "library/projection/source_labels.h"
#include "library/source_name.h"

namespace zyv::library {

/// The label stored for `source`, or a copy of the text itself when the
/// table is empty or has no entry for it. Any thread (read lock only).
std::string source_label(std::string_view source);

/// A new reference to the one process-wide "local" text; no allocation per call.
SourceName local_source();

}  // namespace zyv::library
