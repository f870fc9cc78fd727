/*
 * Holds the virtualizer's controls, rebuilds its convolution in the background and runs it in the
 * audio stage. A new response or mode bumps or changes what the stage compares against and
 * requests a build; the worker builds from a snapshot and puts the result in a one-entry slot, and
 * the stage picks it up at the start of a later process call. Until then the stage goes on with
 * its old state. A rate change is different: set_rate builds in the calling thread, so the state
 * is ready when it returns.
 */
#include "playback/dsp/convolver.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/thread.h"

namespace zyv::playback {

namespace {
// std::clamp would pass NaN through, and from there it would reach the samples; here NaN becomes
// the lower limit, such as -12 for the gain.
float clamp_or(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }
}  // namespace

ConvolverShared::ConvolverShared() : fft_(std::make_shared<fftw::RealFft>()) {
    for (auto& t : trims_db_) t.store(0);
}

// Fills the fields directly and requests no build: the rate is still 0, so the first state comes
// from the stage's set_rate. Trims missing from a short span become 0 dB.
std::shared_ptr<ConvolverShared> new_convolver_shared(bool enabled, ConvolverMode mode,
                                                      std::span<const float> trims_db,
                                                      std::optional<ImpulseResponse> ir, float wet, float gain_db,
                                                      float width, float crossfeed) {
    auto s = std::make_shared<ConvolverShared>();
    s->enabled_.store(enabled);
    s->mode_.store(std::uint8_t(mode));
    s->wet_.store(clamp_or(wet, 0, 1));
    s->gain_db_.store(clamp_or(gain_db, -12, 12));
    s->width_.store(clamp_or(width, 0, 2));
    s->crossfeed_.store(clamp_or(crossfeed, 0, 1));
    for (std::size_t i = 0; i < 7; ++i) s->trims_db_[i].store(i < trims_db.size() ? clamp_or(trims_db[i], -24, 12) : 0);
    if (ir) s->profile_ = std::make_shared<const ImpulseResponse>(std::move(*ir));
    return s;
}

void ConvolverShared::set_virtualizer_mode(ConvolverMode mode) {
    // Stored before the request, so the build that answers it sees the new mode.
    mode_.store(std::uint8_t(mode));
    request_virtualizer_build();
}
void ConvolverShared::set_virtualizer_mix(float v) { wet_.store(clamp_or(v, 0, 1)); }
void ConvolverShared::set_virtualizer_gain_db(float v) { gain_db_.store(clamp_or(v, -12, 12)); }
void ConvolverShared::set_virtualizer_width(float v) { width_.store(clamp_or(v, 0, 2)); }
void ConvolverShared::set_virtualizer_crossfeed(float v) { crossfeed_.store(clamp_or(v, 0, 1)); }
void ConvolverShared::set_speaker_trim(std::size_t i, float db) {
    if (i < 7) trims_db_[i].store(clamp_or(db, -24, 12));
}

std::shared_ptr<const ImpulseResponse> ConvolverShared::active_virtualizer() const {
    std::shared_lock lock(profile_mutex_);
    return profile_;
}

void ConvolverShared::install_virtualizer(std::optional<ImpulseResponse> ir) {
    std::shared_ptr<const ImpulseResponse> fresh;
    if (ir) fresh = std::make_shared<const ImpulseResponse>(std::move(*ir));
    {
        // Only the pointer swap is under the lock; the old response is released by this function's
        // local pointer after unlocking, unless someone still holds it.
        std::unique_lock lock(profile_mutex_);
        profile_.swap(fresh);
    }
    // Raised after the swap. The worker reads the generation before the profile, so it can never
    // label an old response with the new number.
    generation_.fetch_add(1);
    request_virtualizer_build();
}

void ConvolverShared::request_virtualizer_build() {
    // Without a rate there is nothing to build for; set_rate will build from the current profile
    // itself.
    if (rate_.load() == 0) return;
    // The flag has to be set before building_ is tested, so that a worker already running finds
    // the request and no second thread is started.
    rebuild_requested_.store(true);
    if (building_.exchange(true)) return;
    try {
        // The thread is detached, so it holds a shared pointer that keeps this object alive until
        // the worker returns.
        auto self = shared_from_this();
        std::jthread t = base::spawn_named("zyv-convolver-build", [self] { self->worker(); });
        t.detach();
    } catch (const std::exception& e) {
        base::log_error("zyv_playback::convolver", "convolver build thread could not start: {}", e.what());
        building_.store(false);
    }
}

void ConvolverShared::worker() {
    while (true) {
        if (rebuild_requested_.exchange(false)) {
            const std::uint32_t rate = rate_.load();
            if (rate == 0) continue;
            const std::uint64_t gen = generation_.load();
            const bool surround = virtualizer_surround();
            auto profile = active_virtualizer();
            std::optional<ConvolutionState> state;
            if (profile) state = prepare_convolution_state(*profile, surround, rate, fft_);
            std::lock_guard lock(slot_mutex_);
            // Settings may have changed during the long build. A stale result is dropped, because
            // the change brought its own request or, for the rate, a build in set_rate.
            if (generation_.load() == gen && virtualizer_surround() == surround && rate_.load() == rate)
                slot_ = Built{std::move(state), gen, rate, surround};
            continue;
        }
        building_.store(false);
        // A request can arrive after the last check but before building_ was cleared, and would
        // then have started no thread. Looking again catches it, and the exchange lets just one
        // thread carry on.
        if (!rebuild_requested_.load()) return;
        if (building_.exchange(true)) return;
    }
}

ConvolverStage::ConvolverStage(std::shared_ptr<ConvolverShared> shared) : shared_(std::move(shared)) {}

std::unique_ptr<ConvolverStage> new_convolver_stage(std::shared_ptr<ConvolverShared> shared) {
    return std::make_unique<ConvolverStage>(std::move(shared));
}

void ConvolverStage::set_rate(std::uint32_t rate) {
    rate_ = rate;
    // Published first, so a background build still running for the old rate fails its check.
    shared_->rate_.exchange(rate);
    crossfeed_set_rate(crossfeed_, rate);
    generation_ = shared_->generation_.load();
    surround_ = shared_->virtualizer_surround();
    auto profile = shared_->active_virtualizer();
    if (rate != 0 && profile) state_ = prepare_convolution_state(*profile, surround_, rate, shared_->fft_);
    else state_.reset();
    std::lock_guard lock(shared_->slot_mutex_);
    // A waiting result for the same response and mode is superseded by the state just built.
    if (shared_->slot_ && shared_->slot_->generation == *generation_ && shared_->slot_->surround == surround_)
        shared_->slot_.reset();
}

void ConvolverStage::process(float* samples, std::size_t count) {
    if (rate_ == 0 || !shared_->virtualizer_enabled()) {
        // Clears the history so that old audio does not sound when the effect is switched on
        // again; the samples pass unchanged.
        if (state_) reset_convolution_state(*state_);
        return;
    }
    const std::uint64_t gen = shared_->generation_.load();
    const bool surround = shared_->virtualizer_surround();
    if (!generation_ || gen != *generation_ || surround != surround_) {
        // If the worker holds the lock or the slot does not match yet, generation_ stays behind
        // and the next call tries again.
        std::unique_lock lock(shared_->slot_mutex_, std::try_to_lock);
        if (lock.owns_lock() && shared_->slot_ && shared_->slot_->generation == gen &&
            shared_->slot_->surround == surround && shared_->slot_->rate == rate_) {
            // The replaced state is freed here, outside the render loop.
            state_ = std::move(shared_->slot_->state);
            shared_->slot_.reset();
            generation_ = gen;
            surround_ = surround;
        }
    }
    VirtualizerParams p;
    // Controls are read once per call and stay fixed for the whole buffer. Relaxed loads suffice,
    // as each value stands alone and publishes no other data.
    p.wet = shared_->wet_.load(std::memory_order_relaxed);
    p.gain = db_factor(shared_->gain_db_.load(std::memory_order_relaxed));
    p.width = shared_->width_.load(std::memory_order_relaxed);
    p.crossfeed = shared_->crossfeed_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < 7; ++i) p.trims[i] = db_factor(shared_->trims_db_[i].load(std::memory_order_relaxed));
    render_block(state_ ? &*state_ : nullptr, crossfeed_, p, std::span<float>(samples, count));
}

}  // namespace zyv::playback
