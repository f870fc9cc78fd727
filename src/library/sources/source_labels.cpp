/*
 * Gives the local source's name by asking source_name for "local".
 */
#include "library/sources/source_labels.h"

namespace zyv::library {

SourceName local_source() {
    return source_name("local");
}

}  // namespace zyv::library
