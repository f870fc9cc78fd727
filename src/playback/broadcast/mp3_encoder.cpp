/*
 * Turns interleaved 16-bit stereo into MP3 bytes through one LAME handle held for the object's
 * life. `create` hands out an encoder only once LAME has accepted its settings, and `encode` then
 * reuses the caller's buffer block after block. LAME's negative codes become text through two
 * tables, because the same number means different things during setup and encoding.
 */
#include "playback/broadcast/mp3_encoder.h"

#include <fmt/format.h>
#include <lame/lame.h>

#include <algorithm>

namespace zyv::playback::broadcast {

std::string setup_error_text(int code) {
    switch (code) {
        case -1: return "error";
        case -10: return "alloc failure";
        case -11: return "bad bitrate";
        case -12: return "bad sample frequency";
        case -13: return "internal error";
        default: return fmt::format("error code={}", code);
    }
}

std::string encode_error_text(int code) {
    switch (code) {
        case -1: return "output buffer is insufficient for encoder output";
        case -2: return "alloc failure";
        case -3: return "attempt to use uninitialized encoder";
        case -4: return "psycho acoustic problems";
        default: return fmt::format("error code={}", code);
    }
}

Mp3Encoder::~Mp3Encoder() {
    if (handle_) lame_close(static_cast<lame_global_flags*>(handle_));
}

base::Result<std::unique_ptr<Mp3Encoder>> Mp3Encoder::create(std::uint32_t rate, std::uint32_t kbps) {
    lame_global_flags* gf = lame_init();
    if (!gf) return base::fail("out of memory");
    // Takes ownership of the handle before any setting is made, so each early return below closes
    // it through the destructor.
    std::unique_ptr<Mp3Encoder> enc(new Mp3Encoder);
    enc->handle_ = gf;
    enc->rate_ = rate;
    if (int r = lame_set_num_channels(gf, 2); r < 0) return base::fail(setup_error_text(r));
    // The cap keeps the unsigned rate within a positive int.
    if (int r = lame_set_in_samplerate(gf, int(std::min<std::uint32_t>(rate, 2147483647u))); r < 0)
        return base::fail(setup_error_text(r));
    if (int r = lame_set_brate(gf, int(kbps)); r < 0) return base::fail(setup_error_text(r));
    if (int r = lame_set_quality(gf, 5); r < 0) return base::fail(setup_error_text(r));
    if (int r = lame_init_params(gf); r < 0) return base::fail(setup_error_text(r));
    return enc;
}

base::Result<> Mp3Encoder::encode(const std::vector<std::int16_t>& pcm, std::vector<std::uint8_t>& out) {
    const std::size_t frames = pcm.size() / 2;
    // LAME's documented worst case, 1.25 bytes a frame rounded up plus 7200: 1152 frames need 1152
    // + 288 + 7200 = 8640 bytes.
    const std::size_t need = frames + (frames + 3) / 4 + 7200;
    if (out.size() < need) out.resize(need);
    const int n = lame_encode_buffer_interleaved(static_cast<lame_global_flags*>(handle_),
                                                 const_cast<short*>(pcm.data()), int(frames), out.data(),
                                                 int(out.size()));
    if (n < 0) {
        out.clear();
        return base::fail(encode_error_text(n));
    }
    // LAME may hold audio back for a later frame, so n can be 0 on success.
    out.resize(std::size_t(n));
    return {};
}

}  // namespace zyv::playback::broadcast
