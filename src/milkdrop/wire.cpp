/*
 * Turns configs, commands, statuses, events, ring and frame notices, sound blocks and slot
 * releases into framed byte messages, and turns payloads back into values. An encode function
 * starts a Writer with its type byte, appends the fields and calls finish, which fills in the
 * length. On the receiving side Splitter collects stream bytes and hands out a type with its
 * payload; a Reader over that payload then goes to the matching decode function. Each encode and
 * decode pair must agree on field order and widths, since nothing in the bytes names a field.
 */
#include "milkdrop/wire.h"

#include <cstring>

namespace zyv::milkdrop::wire {

// Reserves four bytes for the length, which is unknown until finish, so the type byte sits at
// offset 4 and the fields follow it.
Writer::Writer(Type type) {
    bytes_.resize(4);
    bytes_.push_back(std::uint8_t(type));
}

Writer& Writer::u8(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
}

// Appends the object's bytes as they lie in memory, so T has to be trivially copyable and its size
// is its width on the wire.
template <class T>
static void put(std::vector<std::uint8_t>& b, T v) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.insert(b.end(), raw, raw + sizeof(T));
}

Writer& Writer::u32(std::uint32_t v) {
    put(bytes_, v);
    return *this;
}
Writer& Writer::u64(std::uint64_t v) {
    put(bytes_, v);
    return *this;
}
Writer& Writer::f64(double v) {
    put(bytes_, v);
    return *this;
}
// A u32 byte count comes first and no terminator follows, so text may hold zero bytes and an empty
// string costs four bytes.
Writer& Writer::text(std::string_view s) {
    u32(std::uint32_t(s.size()));
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
}
Writer& Writer::paths(const std::vector<fs::path>& ps) {
    u32(std::uint32_t(ps.size()));
    for (const auto& p : ps) path(p);
    return *this;
}
Writer& Writer::floats(std::span<const float> values) {
    u32(std::uint32_t(values.size()));
    const auto* raw = reinterpret_cast<const std::uint8_t*>(values.data());
    bytes_.insert(bytes_.end(), raw, raw + values.size_bytes());
    return *this;
}
// The length counts the type byte and the payload but not itself: a Release message has 4 + 1 + 4
// = 9 bytes and stores 5. The buffer is moved out, so a Writer makes one message and must not be
// used afterwards.
std::vector<std::uint8_t> Writer::finish() {
    std::uint32_t n = std::uint32_t(bytes_.size() - 4);
    std::memcpy(bytes_.data(), &n, 4);
    return std::move(bytes_);
}

// Every read ends up here or repeats the same test. pos_ never passes the end, so the subtraction
// cannot wrap. The first failure sticks: later reads yield zeros even if enough bytes remain,
// which lets decoders read all their fields and ask failed() once at the end.
bool Reader::take(void* out, std::size_t n) {
    if (failed_ || data_.size() - pos_ < n) {
        failed_ = true;
        // The fixed-width readers pass uninitialised variables, so this is what gives them a
        // defined value on failure.
        std::memset(out, 0, n);
        return false;
    }
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
    return true;
}
std::uint8_t Reader::u8() {
    std::uint8_t v;
    take(&v, 1);
    return v;
}
std::uint32_t Reader::u32() {
    std::uint32_t v;
    take(&v, 4);
    return v;
}
std::uint64_t Reader::u64() {
    std::uint64_t v;
    take(&v, 8);
    return v;
}
double Reader::f64() {
    double v;
    take(&v, 8);
    return v;
}
std::string Reader::text() {
    std::uint32_t n = u32();
    // The announced length is compared with the bytes left before the string is built, so a
    // corrupt count cannot cause a huge allocation or a read past the end.
    if (failed_ || data_.size() - pos_ < n) {
        failed_ = true;
        return {};
    }
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return s;
}
std::vector<fs::path> Reader::paths() {
    std::uint32_t n = u32();
    std::vector<fs::path> out;
    // The count is not used to reserve memory, and the loop stops at the first failed read. A
    // false count of four billion therefore ends as soon as the payload runs out, since each path
    // takes at least four bytes. The list may then end in an empty path, which decoders discard by
    // testing failed().
    for (std::uint32_t i = 0; i < n && !failed_; ++i) out.push_back(path());
    return out;
}
std::vector<float> Reader::floats() {
    std::uint32_t n = u32();
    // Dividing the remaining bytes avoids multiplying an unverified count, which could overflow
    // where size_t is 32 bits. With 10 bytes left, 10 / 4 allows at most 2 floats.
    if (failed_ || (data_.size() - pos_) / sizeof(float) < n) {
        failed_ = true;
        return {};
    }
    std::vector<float> out(n);
    std::memcpy(out.data(), data_.data() + pos_, n * sizeof(float));
    pos_ += n * sizeof(float);
    return out;
}

namespace {

void write_library(Writer& w, const PresetLibrary& l) { w.paths(l.roots).paths(l.presets).paths(l.textures); }
PresetLibrary read_library(Reader& r) {
    PresetLibrary l;
    l.roots = r.paths();
    l.presets = r.paths();
    l.textures = r.paths();
    return l;
}

// The tag is the variant's index, so the order of alternatives in RotationFilter is part of the
// format and must match the cases in read_filter. A filter that is neither a folder nor favourites
// is the tag alone.
void write_filter(Writer& w, const RotationFilter& f) {
    w.u8(std::uint8_t(f.index()));
    if (auto* folder = std::get_if<RotateFolder>(&f)) w.path(folder->folder);
    if (auto* fav = std::get_if<RotateFavourites>(&f)) w.paths(fav->presets);
}
// An unknown tag gives nullopt. A read past the end yields tag 0 and so RotateAll, which is why
// callers still have to test failed() afterwards.
std::optional<RotationFilter> read_filter(Reader& r) {
    switch (r.u8()) {
        case 0: return RotateAll{};
        case 1: return RotateFolder{r.path()};
        case 2: return RotateFavourites{r.paths()};
        default: return std::nullopt;
    }
}

// The last step of most decoders: the value counts only if no read failed and the payload was used
// up exactly. Leftover bytes mean that the two sides disagree on the layout, so they are refused
// too.
template <class T>
std::optional<T> checked(Reader& r, T value) {
    if (r.failed() || !r.at_end()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::uint8_t> encode_config(const HostConfig& c) {
    Writer w(Type::Config);
    write_library(w, c.library);
    // A presence byte precedes the optional path, so having no preset stays distinct from having
    // an empty path.
    w.u8(c.initial_preset ? 1 : 0);
    if (c.initial_preset) w.path(*c.initial_preset);
    w.u32(c.fps).u32(c.width).u32(c.height);
    return w.finish();
}
std::optional<HostConfig> decode_config(Reader& r) {
    HostConfig c;
    c.library = read_library(r);
    if (r.u8()) c.initial_preset = r.path();
    c.fps = r.u32();
    c.width = r.u32();
    c.height = r.u32();
    return checked(r, std::move(c));
}

// The variant index is the tag, so reordering or inserting alternatives in RenderCommand changes
// the format and needs the same change in decode_command. Commands without a branch below, such as
// Pause and Resume, are sent as the tag alone.
std::vector<std::uint8_t> encode_command(const RenderCommand& c) {
    Writer w(Type::Command);
    w.u8(std::uint8_t(c.index()));
    std::visit(
        [&](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, cmd::Resize>) w.u32(m.width).u32(m.height);
            else if constexpr (std::is_same_v<T, cmd::LoadPreset>) w.path(m.path).u8(m.smooth);
            else if constexpr (std::is_same_v<T, cmd::Next> || std::is_same_v<T, cmd::Previous>) w.u8(m.smooth);
            else if constexpr (std::is_same_v<T, cmd::SetRotation>) write_filter(w, m.filter);
            else if constexpr (std::is_same_v<T, cmd::SetLibrary>) {
                write_filter(w, m.filter);
                write_library(w, m.library);
            } else if constexpr (std::is_same_v<T, cmd::SetLocked>) w.u8(m.locked);
            else if constexpr (std::is_same_v<T, cmd::SetPresetDuration>) w.f64(m.seconds);
            else if constexpr (std::is_same_v<T, cmd::SetBeatSensitivity>) w.f64(m.value);
            else if constexpr (std::is_same_v<T, cmd::SetHardCuts>) w.u8(m.on);
            else if constexpr (std::is_same_v<T, cmd::SetFps>) w.u32(m.fps);
        },
        c);
    return w.finish();
}

// An empty payload reads as tag 0 and builds a Resize of 0 by 0, but the test at the end turns it
// into nullopt. Where two reads share one braced initialiser, the language evaluates them left to
// right, so they follow the wire order; a call with parentheses would not promise that.
std::optional<RenderCommand> decode_command(Reader& r) {
    std::optional<RenderCommand> c;
    switch (r.u8()) {
        case 0: {
            std::uint32_t w = r.u32();
            c = cmd::Resize{w, r.u32()};
            break;
        }
        case 1: {
            fs::path p = r.path();
            c = cmd::LoadPreset{std::move(p), r.u8() != 0};
            break;
        }
        case 2: c = cmd::Next{r.u8() != 0}; break;
        case 3: c = cmd::Previous{r.u8() != 0}; break;
        case 4: {
            auto f = read_filter(r);
            if (!f) return std::nullopt;
            c = cmd::SetRotation{std::move(*f)};
            break;
        }
        case 5: {
            // The filter comes before the library, as encode_command writes it.
            auto f = read_filter(r);
            if (!f) return std::nullopt;
            c = cmd::SetLibrary{std::move(*f), read_library(r)};
            break;
        }
        case 6: c = cmd::SetLocked{r.u8() != 0}; break;
        case 7: c = cmd::SetPresetDuration{r.f64()}; break;
        case 8: c = cmd::SetBeatSensitivity{float(r.f64())}; break;
        case 9: c = cmd::SetHardCuts{r.u8() != 0}; break;
        case 10: c = cmd::SetFps{r.u32()}; break;
        case 11: c = cmd::Pause{}; break;
        case 12: c = cmd::Resume{}; break;
        default: return std::nullopt;
    }
    if (r.failed() || !r.at_end()) return std::nullopt;
    return c;
}

// Tagged by variant index like commands; the cases in decode_status must follow the order of
// RendererStatus.
std::vector<std::uint8_t> encode_status(const RendererStatus& s) {
    Writer w(Type::Status);
    w.u8(std::uint8_t(s.index()));
    if (auto* run = std::get_if<StatusRunning>(&s)) {
        w.text(run->engine_version).text(run->renderer).text(run->gl_version).u8(run->preset ? 1 : 0);
        if (run->preset) w.path(*run->preset);
    }
    if (auto* f = std::get_if<StatusFailed>(&s)) w.text(f->message);
    return w.finish();
}
std::optional<RendererStatus> decode_status(Reader& r) {
    switch (r.u8()) {
        case 0: return checked<RendererStatus>(r, StatusStarting{});
        case 1: {
            StatusRunning run;
            run.engine_version = r.text();
            run.renderer = r.text();
            run.gl_version = r.text();
            if (r.u8()) run.preset = r.path();
            return checked<RendererStatus>(r, std::move(run));
        }
        case 2: return checked<RendererStatus>(r, StatusFailed{r.text()});
        default: return std::nullopt;
    }
}

// Here the tags are written out, 0 for loaded and 1 for failed, so they do not depend on the order
// of the variant. A failed preset's path is carried as text, not as a filesystem path.
std::vector<std::uint8_t> encode_event(const PresetEvent& e) {
    Writer w(Type::Event);
    if (auto* l = std::get_if<PresetLoaded>(&e)) w.u8(0).path(l->path);
    if (auto* f = std::get_if<PresetFailed>(&e)) w.u8(1).text(f->path).text(f->message);
    return w.finish();
}
std::optional<PresetEvent> decode_event(Reader& r) {
    switch (r.u8()) {
        case 0: return checked<PresetEvent>(r, PresetLoaded{r.path()});
        case 1: {
            std::string path = r.text();
            return checked<PresetEvent>(r, PresetFailed{std::move(path), r.text()});
        }
        default: return std::nullopt;
    }
}

std::vector<std::uint8_t> encode_ring(const RingInfo& ring) {
    return Writer(Type::Ring).u32(ring.slots).u64(ring.slot_bytes).finish();
}
std::optional<RingInfo> decode_ring(Reader& r) {
    RingInfo ring;
    ring.slots = r.u32();
    ring.slot_bytes = r.u64();
    return checked(r, ring);
}

// The fields take 4 + 8 + 4 + 4 = 20 bytes, so the stored length is 21 with the type byte. The
// pixels are not part of the message.
std::vector<std::uint8_t> encode_frame(const FrameNotice& f) {
    return Writer(Type::Frame).u32(f.slot).u64(f.seq).u32(f.width).u32(f.height).finish();
}
std::optional<FrameNotice> decode_frame(Reader& r) {
    FrameNotice f;
    f.slot = r.u32();
    f.seq = r.u64();
    f.width = r.u32();
    f.height = r.u32();
    return checked(r, f);
}

std::vector<std::uint8_t> encode_pcm(std::span<const float> values) {
    return Writer(Type::Pcm).floats(values).finish();
}
std::vector<std::uint8_t> encode_release(std::uint32_t slot) { return Writer(Type::Release).u32(slot).finish(); }

void Splitter::feed(std::span<const std::uint8_t> bytes) {
    // When everything has been handed out, the buffer is emptied and its capacity reused, so a
    // reader that keeps up never has to shift bytes.
    if (start_ > 0 && start_ == buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

// Call it repeatedly after each feed until it returns nullopt, since one feed may complete several
// messages. start_ marks the first byte not yet handed out.
std::optional<std::pair<Type, std::vector<std::uint8_t>>> Splitter::next() {
    if (broken_ || buffer_.size() - start_ < 4) return std::nullopt;
    std::uint32_t n;
    std::memcpy(&n, buffer_.data() + start_, 4);
    // A length of zero is refused as well, because the type byte is counted and the payload range
    // below would otherwise end before it starts. There is no way to find the next message after a
    // bad length, so broken_ is never reset.
    if (n == 0 || n > kMaxMessage) {
        broken_ = true;
        return std::nullopt;
    }
    // start_ has not moved yet, so the same length is read again once more bytes have arrived.
    if (buffer_.size() - start_ - 4 < n) return std::nullopt;
    Type type = Type(buffer_[start_ + 4]);
    // With a stored length of 5, the payload runs from start_ + 5 to start_ + 9, four bytes, and
    // start_ then advances by 9.
    std::vector<std::uint8_t> payload(buffer_.begin() + std::ptrdiff_t(start_ + 5),
                                      buffer_.begin() + std::ptrdiff_t(start_ + 4 + n));
    start_ += 4 + n;
    // Consumed bytes are dropped once they exceed 1 MiB and make up more than half of the buffer.
    // Fewer bytes are then moved than dropped, which keeps the cost low over a long stream. The
    // payload is already a copy, so erasing does not touch it.
    if (start_ > (1u << 20) && start_ * 2 > buffer_.size()) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(start_));
        start_ = 0;
    }
    return std::pair{type, std::move(payload)};
}

}  // namespace zyv::milkdrop::wire
