// The messages between owner and host: every command, status and event
// survives the trip, and damaged input is refused rather than misread.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "milkdrop/host.h"
#include "milkdrop/wire.h"

namespace zyv::milkdrop::wire {
namespace {

std::pair<Type, std::vector<std::uint8_t>> split_one(const std::vector<std::uint8_t>& bytes) {
    Splitter s;
    // Byte by byte, so a message cut anywhere is reassembled.
    for (std::uint8_t b : bytes) s.feed({&b, 1});
    auto m = s.next();
    EXPECT_TRUE(m);
    EXPECT_FALSE(s.next());
    return *m;
}

PresetLibrary sample_library() {
    PresetLibrary l;
    l.roots = {"/r one", "/r2"};
    l.presets = {"/r one/a.milk", std::string("/r2/\xff\xfe.milk")};
    l.textures = {"/r one/textures"};
    return l;
}

TEST(Wire, EveryCommandRoundTrips) {
    std::vector<RenderCommand> commands = {
        cmd::Resize{1280, 720},
        cmd::LoadPreset{"/p/x.milk", true},
        cmd::Next{false},
        cmd::Previous{true},
        cmd::SetRotation{RotateAll{}},
        cmd::SetRotation{RotateFolder{"/p/sub"}},
        cmd::SetRotation{RotateFavourites{{"/a.milk", "/b.milk"}}},
        cmd::SetLibrary{RotateFavourites{{}}, sample_library()},
        cmd::SetLocked{true},
        cmd::SetPresetDuration{12.5},
        cmd::SetBeatSensitivity{1.75f},
        cmd::SetHardCuts{false},
        cmd::SetFps{0},
        cmd::Pause{},
        cmd::Resume{},
    };
    for (const auto& c : commands) {
        auto [type, payload] = split_one(encode_command(c));
        ASSERT_EQ(type, Type::Command);
        Reader r(payload);
        auto back = decode_command(r);
        ASSERT_TRUE(back) << c.index();
        EXPECT_EQ(back->index(), c.index());
        EXPECT_EQ(encode_command(*back), encode_command(c)) << c.index();
    }
}

TEST(Wire, StatusEventsConfigAndFramesRoundTrip) {
    std::vector<RendererStatus> statuses = {StatusStarting{}, StatusRunning{"3.1.12", "llvmpipe", "4.5", "/p/a.milk"},
                                            StatusRunning{"v", "r", "g", std::nullopt}, StatusFailed{"broke"}};
    for (const auto& s : statuses) {
        auto [type, payload] = split_one(encode_status(s));
        Reader r(payload);
        EXPECT_EQ(decode_status(r), s);
    }
    std::vector<PresetEvent> events = {PresetLoaded{"/p/a.milk"}, PresetFailed{"/p/b.milk", "no good"}};
    for (const auto& e : events) {
        auto [type, payload] = split_one(encode_event(e));
        Reader r(payload);
        EXPECT_EQ(decode_event(r), e);
    }
    HostConfig c{sample_library(), "/p/first.milk", 0, 256, 144};
    auto [type, payload] = split_one(encode_config(c));
    Reader r(payload);
    auto back = decode_config(r);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->library, c.library);
    EXPECT_EQ(back->initial_preset, c.initial_preset);
    EXPECT_EQ(std::tie(back->fps, back->width, back->height), std::tie(c.fps, c.width, c.height));

    auto [ftype, fpayload] = split_one(encode_frame({2, 99, 640, 360}));
    Reader fr(fpayload);
    auto f = decode_frame(fr);
    ASSERT_TRUE(f);
    EXPECT_EQ(std::tie(f->slot, f->seq, f->width, f->height), std::make_tuple(2u, 99ull, 640u, 360u));
}

TEST(Wire, DamagedInputIsRefused) {
    auto bytes = encode_command(cmd::LoadPreset{"/p/x.milk", true});
    auto [type, payload] = split_one(bytes);
    for (std::size_t cut = 0; cut < payload.size(); ++cut) {
        std::vector<std::uint8_t> part(payload.begin(), payload.begin() + std::ptrdiff_t(cut));
        Reader r(part);
        EXPECT_FALSE(decode_command(r)) << "cut at " << cut;
    }
    payload.push_back(0);
    Reader longer(payload);
    EXPECT_FALSE(decode_command(longer)) << "trailing bytes";
    std::vector<std::uint8_t> unknown = {200};
    Reader u(unknown);
    EXPECT_FALSE(decode_command(u));

    Splitter s;
    std::vector<std::uint8_t> huge = {0xff, 0xff, 0xff, 0xff, 1};
    s.feed(huge);
    EXPECT_FALSE(s.next());
    EXPECT_TRUE(s.broken());
}

// The owner's take from the ring while a reader holds the newest frame until
// the next one, as a panel holds its picture: a held buffer is never written,
// and once let go its storage carries a later frame (no new buffer a frame).
TEST(RingTake, AHeldFrameIsNeverWrittenAndItsBufferComesBackOnceLetGo) {
    constexpr std::uint32_t kW = 4, kH = 4;
    std::array<std::uint8_t, kW * kH * 4> slot{};
    RendererShared shared;
    RingBuffers buffers;
    std::optional<RenderedFrame> held;
    std::vector<const std::uint8_t*> storage;
    for (std::uint64_t seq = 1; seq <= 8; ++seq) {
        slot.fill(std::uint8_t(seq));
        take_ring_frame(slot.data(), kW, kH, seq, buffers, shared);
        if (held) {
            EXPECT_TRUE(std::all_of(held->pixels->begin(), held->pixels->end(),
                                    [&](std::uint8_t b) { return b == std::uint8_t(seq - 1); }))
                << "frame " << seq - 1 << " was written while held";
            EXPECT_EQ(buffers.parked, held->pixels) << "the displaced frame waits for its reader";
        }
        {
            std::lock_guard lock(shared.frame_lock);
            held = shared.frame;  // the reader lets go of the last one
        }
        ASSERT_TRUE(held && held->seq == seq);
        ASSERT_EQ(held->pixels->size(), slot.size());
        EXPECT_EQ((*held->pixels)[0], std::uint8_t(seq));
        storage.push_back(held->pixels->data());
    }
    // From the third frame on, each reuses the storage of the one two before,
    // which was parked while held and is free again.
    for (std::size_t i = 2; i < storage.size(); ++i) EXPECT_EQ(storage[i], storage[i - 2]) << "frame " << i + 1;
    EXPECT_NE(storage[0], storage[1]);
}

}  // namespace
}  // namespace zyv::milkdrop::wire
