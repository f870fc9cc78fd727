// What a 1280 × 720 frame costs on its way from the read-back to the
// picture the MilkDrop panel draws, against one memcpy of its bytes:
//
//   milkdrop/handover-1280x720: the host's copy of the read-back into a
//       slot of the shared memory ring (a memfd mapped as the host and the
//       owner map it), the owner's take of the slot into a published frame
//       (take_ring_frame, reusing the buffer it displaced), the panel's take
//       of the newest frame (as latest_frame reads the shared slot) and its
//       own image of the frame (image_of_frame); the median over 400 frames
//       after 40 warm ones. The colour grade is not in it: it runs on the
//       GPU over the canvas's layer.
//
// Each frame's read-back differs from the last, so no copy is of a page
// the caches already hold in the same state.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "milkdrop/host.h"
#include "milkdrop/renderer.h"
#include "panels/milkdrop/milkdrop_panel.h"

using namespace zyv::milkdrop;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::uint32_t kWidth = 1280, kHeight = 720;
constexpr std::size_t kBytes = std::size_t(kWidth) * kHeight * 4;
constexpr int kSlots = 3, kWarm = 40, kFrames = 400;

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    const int fd = ::memfd_create("zyv-handover-bench", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, off_t(kBytes * kSlots)) != 0) return 1;
    auto* host = static_cast<std::uint8_t*>(::mmap(nullptr, kBytes * kSlots, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    auto* owner = static_cast<const std::uint8_t*>(::mmap(nullptr, kBytes * kSlots, PROT_READ, MAP_SHARED, fd, 0));
    ::close(fd);
    if (host == MAP_FAILED || owner == MAP_FAILED) return 1;

    std::vector<std::uint8_t> read_back(kBytes), plain(kBytes);
    RendererShared shared;
    RingBuffers buffers;
    std::uint64_t seen = 0;
    std::vector<double> handover, copy;
    std::size_t checksum = 0;
    // The panel holds the picture it draws until the next frame replaces it.
    QImage image;
    for (int i = 0; i < kWarm + kFrames; ++i) {
        const std::uint64_t seq = std::uint64_t(i) + 1;
        // A new picture from the renderer: only some bytes change, as a frame's would.
        for (std::size_t at = std::size_t(i) * 64 % 4096; at < kBytes; at += 4096) read_back[at] = std::uint8_t(seq);
        const std::uint32_t slot = std::uint32_t(i % kSlots);

        auto t0 = Clock::now();
        std::memcpy(host + slot * kBytes, read_back.data(), kBytes);
        take_ring_frame(owner + slot * kBytes, kWidth, kHeight, seq, buffers, shared);
        // The panel's latest_frame: the newest frame when its seq moved.
        std::optional<RenderedFrame> frame;
        if (shared.published.load() > seen) {
            std::lock_guard lock(shared.frame_lock);
            frame = shared.frame;
        }
        if (frame) {
            seen = frame->seq;
            image = zyv::panels::milkdrop::image_of_frame(*frame);
        }
        frame.reset();
        auto t1 = Clock::now();
        if (image.isNull() || seen != seq) return 1;
        auto t2 = Clock::now();
        std::memcpy(plain.data(), read_back.data(), kBytes);
        auto t3 = Clock::now();
        checksum += image.constBits()[std::size_t(i) * 4] + plain[std::size_t(i)];
        if (i < kWarm) continue;
        handover.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        copy.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count());
    }
    ::munmap(host, kBytes * kSlots);
    ::munmap(const_cast<std::uint8_t*>(owner), kBytes * kSlots);
    const double h = median(handover), c = median(copy);
    std::printf("milkdrop/handover-1280x720: %.0f us ratio %.2f vs memcpy\n", h, h / c);
    std::fprintf(stderr, "memcpy %.0f us, checksum %zu\n", c, checksum);
    return 0;
}
