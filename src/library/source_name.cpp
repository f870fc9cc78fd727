/*
 * Keeps one "local" text in a function static, which C++ initialises once even across threads.
 */
#include "library/source_name.h"

namespace zyv::library {

SourceName source_name(std::string_view source) {
    static const SourceName local = std::make_shared<const std::string>("local");
    if (source == "local") return local;
    return std::make_shared<const std::string>(source);
}

}  // namespace zyv::library
