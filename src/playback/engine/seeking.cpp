// Seeking inside an entry, the A-B loop, resuming a live entry and taking over
// a new output.

#include <cmath>

#include "base/log.h"
#include "playback/engine/engine_state.h"

namespace zyv::playback {

namespace {
constexpr const char* kTarget = "zyv_playback::engine";
}

void EngineState::seek_position(double s) {
    std::optional<std::size_t> p;
    if (just_started) p = position_of_entry(*just_started);
    if (!p) p = audible_position();
    if (!p || *p >= order.size()) return;
    std::optional<Opened> fresh;
    std::optional<double> landed;
    if (*p != current_position || !current_) {
        current_.reset();
        fresh = open_at(*p);
        if (fresh) landed = seek_track(fresh->decoder, s);
    } else {
        landed = seek_track(*current_, s);
    }
    flush_output();
    if (fresh) {
        install(fresh->position, fresh->facts, 0, 0);
        current_ = std::move(fresh->decoder);
        shared->queue_ended.store(false);
    }
    if (!landed) return;
    push_segment(0, *landed);
    bool keep = ab_loop && ab_loop->entry == current_entry && double(ab_loop->a) / output_rate <= *landed &&
                *landed <= double(ab_loop->b) / output_rate;
    if (!keep) {
        ab_loop.reset();
        shared->set_ab_bounds(std::nullopt);
    }
}

void EngineState::set_ab_loop(bool on, double a, double b) {
    ab_loop.reset();
    if (on && b - a >= 0.25) {
        seek_position(std::max(a, 0.0));
        ab_loop.reset();
        if (current_) {
            std::uint64_t pa = current_->frames_out;
            std::uint64_t pb = round_frames(std::floor(b * output_rate));
            if (pb >= pa + std::uint64_t(std::floor(output_rate * 0.25))) ab_loop = AbLoop{current_entry, pa, pb};
        }
    }
    if (ab_loop)
        shared->set_ab_bounds(std::pair{double(ab_loop->a) / output_rate, double(ab_loop->b) / output_rate});
    else
        shared->set_ab_bounds(std::nullopt);
}

void EngineState::apply_ab_loop(bool& goes_on) {
    if (!ab_loop || ab_loop->entry != current_entry || !current_) return;
    const std::uint64_t pos = current_->frames_out;
    if (goes_on && pos < ab_loop->b) return;
    std::uint64_t beyond = pos > ab_loop->b ? 2 * (pos - ab_loop->b) : 0;
    pending.resize(beyond >= pending.size() ? 0 : pending.size() - std::size_t(beyond));
    auto landed = seek_track(*current_, double(ab_loop->a) / output_rate);
    if (!landed) return;
    push_segment(pending.size() / 2, *landed);
    goes_on = true;
}

void EngineState::resume_live() {
    const std::uint64_t pending_pos = *resume_pending;
    resume_pending.reset();
    shared->playing.store(true);
    shared->queue_ended.store(false);
    auto audible = audible_position();
    if (!audible || *audible >= order.size()) return;
    if (auto o = open_at(*audible)) {
        install(o->position, o->facts, o->position == *audible ? pending_pos : 0, 0);
        current_ = std::move(o->decoder);
    }
}

void EngineState::replace_output(std::shared_ptr<AudioOutput> fresh) {
    base::log_info(kTarget, "output stream replaced under the running session");
    output = std::move(fresh);
    auto at = shared->audible_at_clock(output_rate);
    if (current_ && at && std::isfinite(at->second)) {
        auto a = audible_position();
        if (a && *a < order.size() && entry_is_live(entries[order[*a].entry])) flush_output();
        else seek_position(at->second);
        return;
    }
    flush_output();
}

}  // namespace zyv::playback
