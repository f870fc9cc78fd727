/*
 * Joins an owner's handle to the thread that renders for it. start_with builds the shared state
 * and two channels, then spawns a thread that runs the given body. Commands travel through the
 * sender in Impl; frames, events and status come back through RendererShared, each kind under its
 * own lock. The second channel is watched for its closing, not for values. Dropping the command
 * sender asks the thread to end, so it has to come before a wait on that channel, or the wait runs
 * out its time.
 */
#include "milkdrop/renderer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/channel.h"
#include "base/log.h"
#include "base/thread.h"
#include "milkdrop/host.h"
#include "milkdrop/renderer_testing.h"

namespace zyv::milkdrop {

namespace {
constexpr std::string_view kLog = "zyv_milkdrop";
constexpr auto kStandDown = std::chrono::milliseconds(400);
std::atomic<bool> g_fail_next_spawn{false};
}  // namespace

namespace testing {
void fail_next_spawn() { g_fail_next_spawn.store(true); }
}  // namespace testing

void RendererShared::push_event(PresetEvent e) {
    {
        std::lock_guard lock(event_lock);
        // When the list is full the new event is dropped; the 64 already waiting stay in order.
        if (events.size() >= kMaxEvents) return;
        events.push_back(std::move(e));
    }
    // Called after the lock is released, so the callback may itself call take_preset_events
    // without deadlocking on event_lock.
    if (notify) notify();
}

void RendererShared::push_events(std::vector<PresetEvent> batch) {
    {
        std::lock_guard lock(event_lock);
        for (auto& e : batch) {
            if (events.size() >= kMaxEvents) break;
            events.push_back(std::move(e));
        }
    }
    if (notify) notify();
}

void RendererShared::set_status(RendererStatus s) {
    {
        std::lock_guard lock(status_lock);
        status = std::move(s);
    }
    if (notify) notify();
}

std::optional<RenderedFrame> RendererShared::publish(RenderedFrame f) {
    std::uint64_t seq = f.seq;
    std::optional<RenderedFrame> displaced;
    {
        std::lock_guard lock(frame_lock);
        displaced = std::exchange(frame, std::move(f));
    }
    // Stored after the frame is in its slot; the release pairs with the acquire in latest_frame,
    // so a reader who sees this number finds that frame or a newer one.
    published.store(seq, std::memory_order_release);
    if (notify) notify();
    return displaced;
}

// The thread holds its own reference to shared but none to Impl, so a detached thread can still
// write its state after the last handle has gone.
struct MilkdropRenderer::Impl {
    std::shared_ptr<RendererShared> shared = std::make_shared<RendererShared>();
    base::Receiver<int> end;
    std::mutex sender_lock;
    std::optional<base::Sender<RenderCommand>> sender;
    std::mutex join_lock;
    std::optional<std::thread> thread;

    // An owner already waited its time out (at quit): the release does not
    // wait a second time, so a stuck host costs the quit 400 ms once.
    std::atomic<bool> waited_out{false};

    bool wait_end(std::chrono::steady_clock::duration within = kStandDown) {
        // A deadline that has passed gives a negative time, which becomes a single poll.
        if (within < std::chrono::steady_clock::duration::zero()) within = {};
        auto [status, item] = end.recv_for(within);
        return status == base::RecvStatus::Closed;
    }
    bool owner_wait(std::chrono::steady_clock::duration within) {
        const bool ended = wait_end(within);
        if (!ended) waited_out.store(true);
        return ended;
    }

    ~Impl() {
        {
            std::lock_guard lock(sender_lock);
            sender.reset();
        }
        std::lock_guard lock(join_lock);
        if (!thread) return;
        // A joinable std::thread must be joined or detached before it is destroyed, or the program
        // terminates. The join has no time limit, so it is used only once the end channel has
        // closed.
        if (wait_end(waited_out.load() ? std::chrono::steady_clock::duration::zero() : kStandDown)) {
            thread->join();
        } else {
            base::log_warn(kLog, "milkdrop engine did not stand down in {} ms; leaving its thread to the exit guard",
                           kStandDown.count());
            thread->detach();
        }
    }
};

namespace {
using Body = void (*)(base::Receiver<RenderCommand>, RendererConfig, std::shared_ptr<RendererShared>,
                      base::Sender<int>);
}

MilkdropRenderer start_renderer(RendererConfig config) { return start_with(&run_host_client, std::move(config)); }

std::uint32_t clamp_render_size(std::uint32_t v) { return std::clamp<std::uint32_t>(v, 128, 4096); }

MilkdropRenderer start_with(void (*body)(base::Receiver<RenderCommand>, RendererConfig,
                                         std::shared_ptr<RendererShared>, base::Sender<int>),
                            RendererConfig config) {
    MilkdropRenderer r;
    r.impl_ = std::make_shared<MilkdropRenderer::Impl>();
    auto& impl = *r.impl_;
    // Set before the thread starts: the thread reads it without a lock.
    impl.shared->notify = std::move(config.notify);
    auto [tx, rx] = base::make_channel<RenderCommand>();
    auto [end_tx, end_rx] = base::make_channel<int>();
    impl.end = std::move(end_rx);
    try {
        // Throws the type std::thread throws when it can't start, so the same catch runs; the
        // exchange makes it fire once.
        if (g_fail_next_spawn.exchange(false)) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        impl.thread.emplace([body, rx = std::move(rx), config = std::move(config), shared = impl.shared,
                             end_tx = std::move(end_tx)]() mutable {
            base::set_current_thread_name("zyv-milkdrop");
            // The end sender moves into the body's own parameter, so it is dropped as the body
            // returns.
            body(std::move(rx), std::move(config), std::move(shared), std::move(end_tx));
        });
        base::set_thread_name(impl.thread->native_handle(), "zyv-milkdrop");
        // Filled last: after a failed spawn it stays empty and send_render_command drops what it
        // is given.
        impl.sender.emplace(std::move(tx));
    } catch (const std::system_error&) {
        impl.thread.reset();
        // Here notify runs on the caller's thread, before the handle is returned.
        impl.shared->set_status(StatusFailed{kSpawnFailedText});
    }
    return r;
}

void send_render_command(const MilkdropRenderer& r, RenderCommand command) {
    if (!r.impl_) return;
    std::lock_guard lock(r.impl_->sender_lock);
    if (r.impl_->sender) r.impl_->sender->send(std::move(command));
}

std::optional<RenderedFrame> latest_frame(const MilkdropRenderer& r, std::uint64_t after_seq) {
    if (!r.impl_) return std::nullopt;
    auto& shared = *r.impl_->shared;
    // Polling with no new frame ends here without taking a lock.
    if (shared.published.load(std::memory_order_acquire) <= after_seq) return std::nullopt;
    std::lock_guard lock(shared.frame_lock);
    if (shared.frame && shared.frame->seq > after_seq) return shared.frame;
    return std::nullopt;
}

std::vector<PresetEvent> take_preset_events(const MilkdropRenderer& r) {
    if (!r.impl_) return {};
    std::lock_guard lock(r.impl_->shared->event_lock);
    return std::exchange(r.impl_->shared->events, {});
}

RendererStatus renderer_status(const MilkdropRenderer& r) {
    if (!r.impl_) return StatusFailed{kSpawnFailedText};
    std::lock_guard lock(r.impl_->shared->status_lock);
    return r.impl_->shared->status;
}

void stop_renderer(const MilkdropRenderer& r) {
    if (!r.impl_) return;
    std::lock_guard lock(r.impl_->sender_lock);
    r.impl_->sender.reset();
}

bool stop_renderers_together(const std::vector<MilkdropRenderer>& renderers) {
    // Every thread is told to end before the first wait, so they wind down side by side. The
    // deadline is shared: if the first takes 300 ms, the second has 100 ms left.
    for (const auto& r : renderers) stop_renderer(r);
    auto deadline = std::chrono::steady_clock::now() + kStandDown;
    bool all = true;
    for (const auto& r : renderers)
        if (r.impl_ && !r.impl_->owner_wait(deadline - std::chrono::steady_clock::now())) all = false;
    return all;
}

bool wait_renderer_stopped(const MilkdropRenderer& r) {
    if (!r.impl_) return true;
    return r.impl_->owner_wait(kStandDown);
}

bool wait_renderer_stopped_until(const MilkdropRenderer& r, std::chrono::steady_clock::time_point deadline) {
    if (!r.impl_) return true;
    return r.impl_->owner_wait(deadline - std::chrono::steady_clock::now());
}

}  // namespace zyv::milkdrop
