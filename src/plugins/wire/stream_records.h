#pragma once
// Answer records of the stream protocol: "source.open" and "source.read".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/codec.h"

namespace zyv::plugins {

ZYV_SAVED_ENUM(Buffer, whole, ahead)

struct Chapter {
    std::uint64_t start_ms = 0;
    std::string title;
    ZYV_RECORD(Chapter)
};

struct Open {
    std::string stream;
    std::string hint;
    std::optional<std::uint64_t> length;
    bool seekable = false;
    bool live = false;
    std::optional<Buffer> buffer;
    std::optional<std::uint64_t> duration_ms;
    std::vector<Chapter> chapters;
    ZYV_RECORD(Open)
};

struct Read {
    std::string data;  // standard Base64, padded; empty at the end of the stream
    ZYV_RECORD(Read)
};

/// The result of "source.open", converted and checked by validate_open.
base::Result<Open> decode_open(const core::Json& result);
/// The result of "source.read", converted ("malformed result: {}").
base::Result<Read> decode_read(const core::Json& result);
/// The bytes of a read: "read data is not base64: {}", or "a read answered
/// {} bytes for {} asked" when there are more than `asked`.
base::Result<std::vector<std::uint8_t>> decode_read_data(const Read& read, std::uint64_t asked);

}  // namespace zyv::plugins
