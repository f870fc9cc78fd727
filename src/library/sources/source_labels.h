#pragma once
// The shared name of the local source. The label table is replaced with
// set_source_labels and read with source_label.

#include "library/projection/source_labels.h"
#include "library/source_name.h"

namespace zyv::library {

/// A new reference to the one process-wide "local" text; no allocation per call.
SourceName local_source();

}  // namespace zyv::library
