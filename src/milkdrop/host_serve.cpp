// The host program's side: reads the start record, runs the render loop on
// the main thread and relays through an I/O thread.

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "milkdrop/host.h"
#include "milkdrop/memory_feed.h"
#include "milkdrop/render_thread.h"
#include "milkdrop/wire.h"

namespace zyv::milkdrop {

namespace {

constexpr std::uint32_t kSlots = 3;

bool send_all(int fd, const std::vector<std::uint8_t>& bytes, int pass_fd = -1) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        iovec iov{const_cast<std::uint8_t*>(bytes.data() + at), bytes.size() - at};
        msghdr msg{};
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
        if (pass_fd >= 0 && at == 0) {
            msg.msg_control = control;
            msg.msg_controllen = sizeof(control);
            cmsghdr* c = CMSG_FIRSTHDR(&msg);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(c), &pass_fd, sizeof(int));
        }
        ssize_t n = ::sendmsg(fd, &msg, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += std::size_t(n);
    }
    return true;
}

class HostRelay {
public:
    HostRelay(int fd, int wake, std::shared_ptr<RendererShared> shared, std::shared_ptr<MemoryFeed> feed,
              base::Sender<RenderCommand> commands)
        : fd_(fd), wake_(wake), shared_(std::move(shared)), feed_(std::move(feed)), commands_(std::move(commands)) {}
    ~HostRelay() {
        if (ring_) ::munmap(ring_, ring_bytes_);
    }

    void feed_bytes(std::span<const std::uint8_t> bytes) { splitter_.feed(bytes); }
    void run(const std::atomic<bool>& done);

private:
    void read_socket();
    void process_messages();
    /// Sends what changed; `last` sends everything, waiting on nothing.
    void sync(bool last = false);
    /// False when the newest frame has to wait for a slot the owner holds.
    bool send_frame();
    bool make_ring(std::uint64_t slot_bytes);

    int fd_, wake_;
    std::shared_ptr<RendererShared> shared_;
    std::shared_ptr<MemoryFeed> feed_;
    std::optional<base::Sender<RenderCommand>> commands_;
    wire::Splitter splitter_;
    std::optional<RendererStatus> sent_status_;
    std::vector<PresetEvent> events_;  // taken, not yet sent
    std::uint64_t sent_seq_ = 0;
    std::uint8_t* ring_ = nullptr;
    std::size_t ring_bytes_ = 0;
    std::uint64_t slot_bytes_ = 0;
    bool busy_[kSlots] = {false, false, false};
    bool input_closed_ = false;
    bool owner_gone_ = false;  // a send failed: nothing more goes out
};

void HostRelay::run(const std::atomic<bool>& done) {
    process_messages();
    for (;;) {
        bool finishing = done.load();
        sync(finishing);
        if (finishing) return;
        pollfd fds[2] = {{wake_, POLLIN, 0}, {fd_, POLLIN, 0}};
        nfds_t count = input_closed_ ? 1 : 2;
        if (::poll(fds, count, -1) < 0 && errno != EINTR) return;
        if (fds[0].revents & POLLIN) {
            std::uint64_t n;
            [[maybe_unused]] auto r = ::read(wake_, &n, sizeof(n));
        }
        if (count == 2 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) read_socket();
    }
}

void HostRelay::read_socket() {
    std::uint8_t buf[65536];
    ssize_t n = ::recv(fd_, buf, sizeof(buf), MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (n <= 0) {
        // The owner hung up its sending side: the render loop drains its
        // queue and ends, and what it reports on the way still goes out.
        input_closed_ = true;
        commands_.reset();
        return;
    }
    splitter_.feed({buf, std::size_t(n)});
    process_messages();
}

void HostRelay::process_messages() {
    while (auto message = splitter_.next()) {
        wire::Reader r(message->second);
        switch (message->first) {
            case wire::Type::Command:
                if (auto c = wire::decode_command(r); c && commands_) commands_->send(std::move(*c));
                break;
            case wire::Type::Pcm: feed_->push(r.floats()); break;
            case wire::Type::Release: {
                std::uint32_t slot = r.u32();
                if (slot < kSlots) busy_[slot] = false;
                break;
            }
            default: break;
        }
    }
    if (splitter_.broken()) {
        input_closed_ = true;
        commands_.reset();
    }
}

bool HostRelay::make_ring(std::uint64_t slot_bytes) {
    if (ring_) ::munmap(ring_, ring_bytes_);
    ring_ = nullptr;
    int mfd = ::memfd_create("zyv-milkdrop-frames", MFD_CLOEXEC);
    if (mfd < 0) return false;
    ring_bytes_ = std::size_t(slot_bytes * kSlots);
    if (::ftruncate(mfd, off_t(ring_bytes_)) != 0) {
        ::close(mfd);
        return false;
    }
    void* p = ::mmap(nullptr, ring_bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, mfd, 0);
    if (p == MAP_FAILED) {
        ::close(mfd);
        return false;
    }
    ring_ = static_cast<std::uint8_t*>(p);
    slot_bytes_ = slot_bytes;
    for (bool& b : busy_) b = false;
    bool ok = send_all(fd_, wire::encode_ring({kSlots, slot_bytes}), mfd);
    ::close(mfd);
    return ok;
}

bool HostRelay::send_frame() {
    if (shared_->published.load() <= sent_seq_) return true;
    std::optional<RenderedFrame> frame;
    {
        std::lock_guard lock(shared_->frame_lock);
        frame = shared_->frame;
    }
    if (!frame || frame->seq <= sent_seq_) return true;
    std::uint64_t bytes = frame->pixels->size();
    if (!ring_ || bytes != slot_bytes_) {
        if (!make_ring(bytes)) return true;
    }
    std::uint32_t slot = kSlots;
    for (std::uint32_t i = 0; i < kSlots; ++i)
        if (!busy_[i]) {
            slot = i;
            break;
        }
    // Every slot still with the owner: the newest frame then goes once one
    // comes back (the frames between are skipped).
    if (slot == kSlots) return false;
    std::memcpy(ring_ + slot * slot_bytes_, frame->pixels->data(), bytes);
    busy_[slot] = true;
    sent_seq_ = frame->seq;
    if (!send_all(fd_, wire::encode_frame({slot, frame->seq, frame->width, frame->height}))) owner_gone_ = true;
    return true;
}

void HostRelay::sync(bool last) {
    if (owner_gone_) return;
    RendererStatus status;
    {
        std::lock_guard lock(shared_->status_lock);
        status = shared_->status;
    }
    {
        std::lock_guard lock(shared_->event_lock);
        for (auto& e : std::exchange(shared_->events, {})) events_.push_back(std::move(e));
    }
    // The frame first, read after the events were taken: every frame made
    // before an event is with the owner when the event arrives, as with a
    // renderer in the owner's own process (after a Pause's marker no older
    // frame turns up). While it waits for a slot, so do the events.
    if (!input_closed_ && !send_frame() && !last) return;
    // Events before the status: a Loaded event goes out before the status
    // naming it.
    for (const auto& e : std::exchange(events_, {}))
        if (!send_all(fd_, wire::encode_event(e))) owner_gone_ = true;
    if (!sent_status_ || !(*sent_status_ == status)) {
        if (!send_all(fd_, wire::encode_status(status))) owner_gone_ = true;
        sent_status_ = status;
    }
}

}  // namespace

int serve_host(int fd) {
    ::prctl(PR_SET_NAME, "zyv-milkdrop");
    wire::Splitter first;
    std::optional<wire::HostConfig> config;
    std::vector<std::uint8_t> rest;
    while (!config) {
        std::uint8_t buf[65536];
        ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 1;
        first.feed({buf, std::size_t(n)});
        while (auto message = first.next()) {
            wire::Reader r(message->second);
            if (message->first == wire::Type::Config) config = wire::decode_config(r);
            if (!config) return 2;
            break;
        }
        if (first.broken()) return 2;
    }
    int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake < 0) return 3;

    auto shared = std::make_shared<RendererShared>();
    shared->notify = [wake] {
        std::uint64_t one = 1;
        [[maybe_unused]] auto r = ::write(wake, &one, sizeof(one));
    };
    auto feed = std::make_shared<MemoryFeed>();
    auto [tx, rx] = base::make_channel<RenderCommand>();
    auto [end_tx, end_rx] = base::make_channel<int>();

    RendererConfig rc;
    rc.library = std::move(config->library);
    rc.initial_preset = std::move(config->initial_preset);
    rc.feed = feed;
    rc.fps = config->fps;
    rc.width = config->width;
    rc.height = config->height;

    std::atomic<bool> done{false};
    HostRelay relay(fd, wake, shared, feed, std::move(tx));
    // Whatever came after the start record in the same read.
    while (auto message = first.next()) {
        std::vector<std::uint8_t> again(4 + 1 + message->second.size());
        std::uint32_t n = std::uint32_t(1 + message->second.size());
        std::memcpy(again.data(), &n, 4);
        again[4] = std::uint8_t(message->first);
        std::memcpy(again.data() + 5, message->second.data(), message->second.size());
        relay.feed_bytes(again);
    }
    std::thread io([&] { relay.run(done); });
    auto send_the_rest = [&] {
        done.store(true);
        shared->notify();
        io.join();
    };
    run_render_thread(std::move(rx), std::move(rc), shared, std::move(end_tx), [&] {
        // The owner hung up and everything it sent was handled: once the last
        // events and status are out, the process ends here. Tearing down the
        // engine and its context first would only hold up the owner's stop.
        send_the_rest();
        std::fflush(nullptr);
        ::_exit(0);
    });
    send_the_rest();
    ::close(wake);
    return 0;
}

}  // namespace zyv::milkdrop
