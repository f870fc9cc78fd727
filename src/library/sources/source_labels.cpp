#include "library/sources/source_labels.h"

namespace zyv::library {

std::string source_label(std::string_view source) { return intern_name(source); }

SourceName local_source() { return source_name("local"); }

}  // namespace zyv::library
