#pragma once
// The messages between a renderer's owner and its host process, over one
// stream socket: a u32 length, a type byte and the payload, in the machine's
// own byte order (both ends are the same build). Frames travel through a
// shared memory ring whose descriptor rides along with a Ring message.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "milkdrop/renderer.h"

namespace zyv::milkdrop::wire {

enum class Type : std::uint8_t {
    // owner to host
    Config = 1,
    Command = 2,
    Pcm = 3,
    Release = 4,
    // host to owner
    Status = 10,
    Event = 11,
    Ring = 12,
    Frame = 13,
};

/// The start record as it crosses: everything of RendererConfig but the feed.
struct HostConfig {
    PresetLibrary library;
    std::optional<fs::path> initial_preset;
    std::uint32_t fps = 60, width = 640, height = 360;
};

struct RingInfo {
    std::uint32_t slots = 0;
    std::uint64_t slot_bytes = 0;
};

struct FrameNotice {
    std::uint32_t slot = 0;
    std::uint64_t seq = 0;
    std::uint32_t width = 0, height = 0;
};

class Writer {
public:
    explicit Writer(Type type);
    Writer& u8(std::uint8_t v);
    Writer& u32(std::uint32_t v);
    Writer& u64(std::uint64_t v);
    Writer& f64(double v);
    Writer& text(std::string_view s);
    Writer& path(const fs::path& p) { return text(p.native()); }
    Writer& paths(const std::vector<fs::path>& ps);
    Writer& floats(std::span<const float> values);
    /// The finished message with its length in front.
    std::vector<std::uint8_t> finish();

private:
    std::vector<std::uint8_t> bytes_;
};

/// Reads one payload; every read past the end sets failed() and yields zero.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> payload) : data_(payload) {}
    std::uint8_t u8();
    std::uint32_t u32();
    std::uint64_t u64();
    double f64();
    std::string text();
    fs::path path() { return fs::path(text()); }
    std::vector<fs::path> paths();
    std::vector<float> floats();
    bool failed() const { return failed_; }
    bool at_end() const { return pos_ == data_.size(); }

private:
    bool take(void* out, std::size_t n);
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

std::vector<std::uint8_t> encode_config(const HostConfig& c);
std::optional<HostConfig> decode_config(Reader& r);
std::vector<std::uint8_t> encode_command(const RenderCommand& c);
std::optional<RenderCommand> decode_command(Reader& r);
std::vector<std::uint8_t> encode_status(const RendererStatus& s);
std::optional<RendererStatus> decode_status(Reader& r);
std::vector<std::uint8_t> encode_event(const PresetEvent& e);
std::optional<PresetEvent> decode_event(Reader& r);
std::vector<std::uint8_t> encode_ring(const RingInfo& ring);
std::optional<RingInfo> decode_ring(Reader& r);
std::vector<std::uint8_t> encode_frame(const FrameNotice& f);
std::optional<FrameNotice> decode_frame(Reader& r);
std::vector<std::uint8_t> encode_pcm(std::span<const float> values);
std::vector<std::uint8_t> encode_release(std::uint32_t slot);

/// Splits complete messages off the front of a byte stream.
class Splitter {
public:
    /// Messages may be at most this long (a library of many presets fits).
    static constexpr std::uint32_t kMaxMessage = 64u << 20;
    void feed(std::span<const std::uint8_t> bytes);
    /// The next whole message (type, payload), or none yet. Sets broken() on a
    /// length past kMaxMessage.
    std::optional<std::pair<Type, std::vector<std::uint8_t>>> next();
    bool broken() const { return broken_; }

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t start_ = 0;
    bool broken_ = false;
};

}  // namespace zyv::milkdrop::wire
