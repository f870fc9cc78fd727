#pragma once
// A file-system name a record keeps as its bytes in a text field.

#include <string>

#include "core/json/codec.h"

namespace zyv::core {

/// Reads any JSON string, as a text field does (its errors expect "a
/// string"); writes the name only when it is UTF-8. A name that is not fails
/// the write with "path contains invalid UTF-8 characters": written as text
/// it would come back as another name, one that no longer exists.
struct PathTextCodec {
    static base::Result<std::string> read(JsonIn in) { return Codec<std::string>::read(in); }
    static base::Result<Json> write(const std::string& v, Sink sink) {
        if (!is_valid_utf8(v)) return base::fail(std::string(kBadPathText));
        return Codec<std::string>::write(v, sink);
    }
    static Json schema(SchemaGen& gen) { return Codec<std::string>::schema(gen); }
};

using PathTextList = ListCodec<PathTextCodec, std::string>;
using OptionalPathText = OptionalCodec<PathTextCodec, std::string>;

}  // namespace zyv::core
