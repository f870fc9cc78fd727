// Command handling of the decode loop: batching, jumps, seeks, skipping
// unopenable entries, stop-after, queue edits and the thread's end.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "audio_fixtures.h"
#include "base/log_capture.h"
#include "engine_rig.h"

namespace zyv::playback {
namespace {

using testing::EngineRig;
using testing::TempDir;

// Files and output both run at this low rate, so frame numbers in the file and in the output agree
// and one second is 8000 frames, or 16000 samples.
constexpr std::uint32_t kRate = 8000;

// Holds the files an engine plays. Tests create it before the rig, so it is destroyed after it and
// the directory outlives the engine's use of it.
struct Library {
    TempDir dir;
    std::vector<std::filesystem::path> files;
    explicit Library(std::size_t n, std::size_t frames = 16000) {
        for (std::size_t i = 0; i < n; ++i) {
            files.push_back(dir / ("t" + std::to_string(i) + ".wav"));
            // The second argument differs from file to file. File 0 is test_signal(frames, 0),
            // which a later test uses to recognise it in the output.
            testing::write_wav16(files.back(), testing::test_signal(frames, i * 100000), kRate, 2);
        }
    }
    // Entries are queued in file order, and the tests count on ids being given in that order from
    // 0, so that id and position agree until the queue is edited.
    EngineInit init(std::size_t start = 0) const {
        EngineInit in;
        for (auto& f : files) in.entries.push_back(LocalEntry{f});
        in.start_position = start;
        return in;
    }
};

// The last segment is the one the engine wrote most recently. An empty timeline means that no
// entry has been started yet.
std::optional<TimelineSegment> newest(EngineRig& rig) {
    auto t = rig.shared->timeline();
    if (t.empty()) return std::nullopt;
    return t.back();
}

// Each case queues its commands before the engine starts, so they arrive as
// one batch, with playback paused at the start position.
TEST(EngineCommands, BatchesCollapseIntoOneAction) {
    struct Case {
        const char* name;
        std::vector<EngineCommand> commands;
        std::uint64_t entry;
        std::uint64_t offset;
    };
    std::vector<Case> cases;
    cases.push_back({"three nexts", {cmd::Next{}, cmd::Next{}, cmd::Next{}}, 3, 0});
    // The seek belongs to the entry being heard, not to the one the Next was about to reach, so it
    // cancels the skip. In the opposite order, below, the skip wins and the offset is 0.
    cases.push_back({"next then seek seeks the audible entry", {cmd::Next{}, cmd::SeekTo{1.0}}, 0, kRate});
    cases.push_back({"seek then next skips", {cmd::SeekTo{1.0}, cmd::Next{}}, 1, 0});
    cases.push_back({"previous at 0 restarts it", {cmd::Previous{}}, 0, 0});
    // With the queue looping, going back from the first position wraps to the last, entry 4 of
    // five.
    cases.push_back({"loop queue: previous at 0 goes last", {cmd::SetLoopMode{1}, cmd::Previous{}}, 4, 0});
    cases.push_back({"jump to an id", {cmd::JumpTo{2}}, 2, 0});
    cases.push_back({"jump to an unknown id", {cmd::JumpTo{99}}, 0, 0});
    for (auto& c : cases) {
        Library lib(5);
        EngineRig rig(kRate, 5);
        // Paused before the start, the engine cannot play on from the position under test.
        rig.shared->playing.store(false);
        for (auto& command : c.commands) rig.send(std::move(command));
        rig.start(lib.init());
        // The result is not looked at here. If the wait runs out, the checks below fail and say
        // which entry and offset were reached instead.
        rig.settle_until([&] {
            auto s = newest(rig);
            return s && s->entry == c.entry && s->offset == c.offset && rig.commands_drained();
        });
        // Settles once more after the match, so that a further, unwanted action would show before
        // the checks.
        rig.settle();
        auto seg = newest(rig);
        ASSERT_TRUE(seg) << c.name;
        EXPECT_EQ(seg->entry, c.entry) << c.name;
        EXPECT_EQ(seg->offset, c.offset) << c.name;
        // Only the entries that were opened have facts.
        for (std::uint64_t e = 1; e < 5; ++e)
            if (e != c.entry) {
                EXPECT_FALSE(rig.shared->entry_facts(e)) << c.name << " entry " << e;
            }
    }
}

TEST(EngineCommands, NextOnTheLastPosition) {
    for (std::uint8_t loop : {0, 1}) {
        Library lib(3);
        EngineRig rig(kRate, 3);
        rig.shared->playing.store(false);
        if (loop) rig.send(cmd::SetLoopMode{loop});
        // The Next comes after the seek in the same batch and replaces it. With the loop off there
        // is nowhere to go, so entry 2 stays at 0 and not at frame 4000; with the loop on, the
        // engine wraps to entry 0.
        rig.send(cmd::SeekTo{0.5});
        rig.send(cmd::Next{});
        rig.start(lib.init(2));
        rig.settle_until([&] { return rig.commands_drained(); });
        rig.settle();
        auto seg = newest(rig);
        ASSERT_TRUE(seg);
        // Loop off: playback left alone and the batch's seek dropped.
        EXPECT_EQ(seg->entry, loop ? 0u : 2u);
        EXPECT_EQ(seg->offset, 0u);
    }
}

TEST(EngineCommands, JumpsOnAnEmptyQueueChangeNothing) {
    EngineRig rig(kRate);
    // With the queue looping, Next and Previous wrap round the queue's length, so a length of zero
    // is the case to watch.
    rig.send(cmd::SetLoopMode{1});
    rig.send(cmd::Previous{});
    rig.send(cmd::Next{});
    rig.send(cmd::JumpTo{0});
    rig.start();
    rig.settle();
    EXPECT_TRUE(rig.shared->timeline().empty());
    EXPECT_TRUE(rig.shared->queue_snapshot().first.empty());
    EXPECT_FALSE(rig.has_ended());
}

TEST(EngineCommands, ShutdownEndsTheThreadAtOnce) {
    Library lib(1);
    EngineRig rig(kRate, 1);
    rig.send(cmd::Shutdown{});
    rig.send(cmd::SetVolume{0.25f});
    rig.start(lib.init());
    ASSERT_TRUE(rig.pump_until([&] { return rig.has_ended(); }));
    // The volume change stood behind the Shutdown in the same batch and must not be carried out:
    // the volume is still at its initial 1.
    EXPECT_EQ(rig.shared->volume.load(), 1.0f);
}

// With every sender gone the engine plays its queue to the end and then
// idles on its waits; only a Shutdown, which nobody can send any more, would
// end it. So the case runs in a process of its own, whose end ends the thread.
TEST(EngineCommands, ClosedChannelPlaysTheQueueToItsEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr std::size_t kFrames = 4000;
    // Two files of 4000 frames with two channels make 16000 samples. The text is matched against
    // what the child prints to stderr, so its wording and the print below have to be changed
    // together.
    const std::string expected =
        "played " + std::to_string(2 * kFrames * 2) + " samples, running 1, idled 1";
    EXPECT_EXIT(
        {
            auto lib = std::make_unique<Library>(2, kFrames);
            auto* rig = new EngineRig(kRate, 2);  // its thread outlives the test body
            rig->start(lib->init());
            rig->tx = {};
            rig->pump_until([&] {
                return rig->has_ended() ||
                       (rig->shared->queue_ended.load() && rig->memory.ring_readable() == 0);
            });
            const std::size_t played = rig->audio().size();
            // Idling, the loop still waits through its clock: a second passes on it.
            const auto since = rig->clock->now();
            const bool idled = rig->pump_until([&] {
                return rig->has_ended() || rig->clock->now() - since >= std::chrono::seconds(1);
            });
            const bool running = !rig->has_ended();
            lib.reset();
            std::fprintf(stderr, "played %zu samples, running %d, idled %d\n", played, running,
                         idled && running);
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), expected);
}

TEST(EngineCommands, VolumeAndPreviewRules) {
    Library lib(1);
    EngineRig rig(kRate, 1);
    rig.shared->playing.store(false);
    // Volume is held to at most 2.
    rig.send(cmd::SetVolume{3.0f});
    rig.send(cmd::PreviewSnippet{0.5});
    rig.start(lib.init());
    // Half a second is 4000 frames, which is 8000 samples and so the same number as the rate.
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= kRate; }));
    rig.settle();
    EXPECT_EQ(rig.shared->volume.load(), 2.0f);
    // Paused, the output plays exactly the preview allowance.
    EXPECT_EQ(rig.audio().size(), std::size_t(kRate / 2) * 2);
    // The allowance counts down as the output plays it, and the output stops at zero although the
    // entry goes on.
    EXPECT_EQ(rig.shared->preview_frames.load(), 0u);
    // Starting to play right after asking for a preview drops the allowance. Left standing, it
    // would let sound through at the next pause.
    rig.send(cmd::PreviewSnippet{0.5});
    rig.send(cmd::TogglePause{});
    rig.settle_until([&] { return rig.shared->playing.load() && rig.commands_drained(); });
    rig.settle();
    EXPECT_TRUE(rig.shared->playing.load());
    EXPECT_EQ(rig.shared->preview_frames.load(), 0u);
    rig.send(cmd::PreviewSnippet{0.5});  // ignored while playing
    rig.settle();
    EXPECT_EQ(rig.shared->preview_frames.load(), 0u);
}

TEST(EngineCommands, UnopenableEntriesAreSkipped) {
    Library lib(1);
    TempDir dir;
    EngineInit init;
    // The missing files come first, so the engine has to pass three failures before it finds
    // something to play.
    for (int i = 0; i < 3; ++i) init.entries.push_back(LocalEntry{dir / ("gone" + std::to_string(i) + ".wav")});
    init.entries.push_back(LocalEntry{lib.files[0]});
    EngineRig rig(kRate, 4);
    rig.start(init);
    ASSERT_TRUE(rig.pump_to_end());
    EXPECT_EQ(rig.audio().size(), 16000u * 2);
    // Something playable was found behind the failures, so no notice is left over.
    EXPECT_FALSE(rig.shared->take_skip_notice());

    EngineInit tail;
    tail.entries.push_back(LocalEntry{lib.files[0]});
    // Now the failures come last and nothing playable follows them. The notice names the last of
    // the three, and taking it clears it, so the second call finds nothing.
    for (int i = 0; i < 3; ++i) tail.entries.push_back(LocalEntry{dir / ("gone" + std::to_string(i) + ".wav")});
    EngineRig rig2(kRate, 4);
    rig2.start(tail);
    ASSERT_TRUE(rig2.pump_to_end());
    auto notice = rig2.shared->take_skip_notice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(*notice, "gone2.wav: No such file or directory");
    EXPECT_FALSE(rig2.shared->take_skip_notice());
}

TEST(EngineCommands, StopAfterLeavesTheNextEntryReadyButPaused) {
    Library lib(2, 4000);
    EngineRig rig(kRate, 2);
    rig.send(cmd::SetStopAfter{true});
    rig.start(lib.init());
    // Nobody sends a pause here: the flag turns false because the engine stops itself at the end
    // of the first entry.
    ASSERT_TRUE(rig.pump_until([&] { return !rig.shared->playing.load(); }));
    rig.settle();
    EXPECT_EQ(rig.audio().size(), 4000u * 2);
    auto seg = newest(rig);
    ASSERT_TRUE(seg);
    // The second entry already has its segment in the timeline, though none of its samples were
    // played. Since it is still waiting, the queue does not count as ended.
    EXPECT_EQ(seg->entry, 1u);
    EXPECT_FALSE(rig.shared->queue_ended.load());
}

TEST(EngineCommands, AddingToAnIdleEngine) {
    // Twenty-second files keep the engine within the entry it is on, so the newest segment stays
    // that of the entry under test.
    Library lib(3, kRate * 20);
    EngineRig rig(kRate);
    rig.shared->playing.store(false);
    rig.start();
    cmd::AddEntries add;
    for (auto& f : lib.files) add.entries.push_back(LocalEntry{f});
    rig.send(add);
    rig.settle_until([&] { return newest(rig).has_value(); });
    auto seg = newest(rig);
    ASSERT_TRUE(seg);
    EXPECT_EQ(seg->entry, 0u);
    // Adding without play opens the first entry but does not start it.
    EXPECT_FALSE(rig.shared->playing.load());
    EXPECT_EQ(rig.shared->queue_snapshot().first.size(), 3u);

    // With play and a start time, the new entries play from that time.
    cmd::AddEntries more = add;
    more.play = true;
    more.start_at = 1.5;
    rig.send(more);
    rig.settle_until([&] {
        auto s = newest(rig);
        return s && s->entry == 3;
    });
    seg = newest(rig);
    ASSERT_TRUE(seg);
    EXPECT_EQ(seg->entry, 3u);
    // 1.5 seconds at 8000 Hz is frame 12000.
    EXPECT_EQ(seg->offset, std::uint64_t(1.5 * kRate));
    EXPECT_TRUE(rig.shared->playing.load());
}

// Lists the ids in queue order from one snapshot, so that an edited queue can be compared as a
// whole.
std::vector<std::uint64_t> ids_of(EngineRig& rig) {
    std::vector<std::uint64_t> ids;
    for (auto& item : rig.shared->queue_snapshot().first) ids.push_back(item.id);
    return ids;
}

TEST(EngineCommands, QueueEdits) {
    struct Case {
        const char* name;
        std::vector<EngineCommand> commands;
        std::vector<std::uint64_t> ids;
    };
    // A placeholder is enough, since only the order is looked at and the entry is not opened. It
    // gets id 5, the first one free after 0 to 4.
    auto add_after = [](std::uint64_t id, bool insert_after) {
        cmd::AddEntries a;
        a.insert_after = insert_after;
        a.after_id = id;
        a.entries.push_back(PlaceholderEntry{});
        return a;
    };
    std::vector<Case> cases;
    cases.push_back({"remove the audible item does nothing", {cmd::RemoveEntry{0}}, {0, 1, 2, 3, 4}});
    // The list names the audible entry 0 as well. It is left in place while 2 and 4 go, so one
    // refused id does not void the rest.
    cases.push_back({"remove others", {cmd::RemoveEntries{{0, 2, 4}}}, {0, 1, 3}});
    // No id to follow means the front of the queue. An id that is not in the queue, two cases
    // down, means the end.
    cases.push_back({"move to the front", {cmd::MoveEntry{3, std::nullopt}}, {3, 0, 1, 2, 4}});
    cases.push_back({"move after an id", {cmd::MoveEntry{1, 3}}, {0, 2, 3, 1, 4}});
    cases.push_back({"move after an unknown id", {cmd::MoveEntry{1, 77}}, {0, 2, 3, 4, 1}});
    cases.push_back({"add after an id", {add_after(2, true)}, {0, 1, 2, 5, 3, 4}});
    cases.push_back({"add after an unknown id appends", {add_after(42, true)}, {0, 1, 2, 3, 4, 5}});
    // The ids listed come right after the audible entry in the order given, and the unlisted ones
    // follow in the order they had: 4, 2, then 1, 3.
    cases.push_back({"reorder upcoming", {cmd::ReorderUpcoming{{4, 2}}}, {0, 4, 2, 1, 3}});
    // Switching shuffle off brings back the order in which the entries were added, even if the
    // order was changed by a reorder command.
    cases.push_back({"shuffle off restores order", {cmd::ReorderUpcoming{{4, 3, 2, 1}}, cmd::SetShuffle{false}},
                     {0, 1, 2, 3, 4}});
    for (auto& c : cases) {
        Library lib(5);
        EngineRig rig(kRate, 5);
        rig.shared->playing.store(false);
        for (auto& command : c.commands) rig.send(std::move(command));
        rig.start(lib.init());
        rig.settle_until([&] { return ids_of(rig) == c.ids; });
        EXPECT_EQ(ids_of(rig), c.ids) << c.name;
    }
}

TEST(EngineCommands, ShuffleKeepsTheAudibleItemAndPermutesTheRest) {
    Library lib(8, 2000);
    std::set<std::vector<std::uint64_t>> seen;
    for (int round = 0; round < 4; ++round) {
        EngineRig rig(kRate, 8);
        rig.shared->playing.store(false);
        rig.send(cmd::SetShuffle{true});
        rig.start(lib.init(2));
        // The queue has eight entries from the start, so its size alone would not show that the
        // shuffle was handled; the commands must be drained too.
        rig.settle_until([&] { return ids_of(rig).size() == 8 && rig.commands_drained(); });
        rig.settle();
        auto ids = ids_of(rig);
        ASSERT_EQ(ids.size(), 8u);
        // Playback stands at position 2, so the entries up to and including it keep their places
        // and the five behind it are shuffled.
        EXPECT_EQ(std::vector<std::uint64_t>(ids.begin(), ids.begin() + 3), (std::vector<std::uint64_t>{0, 1, 2}));
        auto sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
        seen.insert(ids);
    }
    // Five entries have 120 orders. If each is equally likely, four rounds giving the same one is
    // a chance of about one in 1.7 million.
    EXPECT_GT(seen.size(), 1u);
}

TEST(EngineCommands, AbLoopRepeatsTheSectionSeamlessly) {
    TempDir dir;
    auto sig = testing::test_signal(kRate * 3);
    testing::write_wav16(dir / "ab.wav", sig, kRate, 2);
    EngineRig rig(kRate, 1);
    // Paused, so the loop is in place before any sound is played. The comparison below expects the
    // very first sample to be the one at 0.5 s, not the start of the file.
    rig.shared->playing.store(false);
    rig.send(cmd::SetAbLoop{true, 0.5, 1.0});
    EngineInit init;
    init.entries.push_back(LocalEntry{dir / "ab.wav"});
    rig.start(init);
    // The bounds stand once the entry is open, which a loaded machine takes a while to reach.
    rig.settle_until([&] { return rig.shared->ab_loop_bounds().has_value(); });
    rig.settle();
    auto bounds = rig.shared->ab_loop_bounds();
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds->first, 0.5);
    EXPECT_DOUBLE_EQ(bounds->second, 1.0);
    rig.send(cmd::TogglePause{});
    // Half a second, 4000 frames. The loop starts one section into the file, so in samples it
    // covers 8000 to 16000, and each round adds another 8000 to the output.
    const std::size_t section = kRate / 2;
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= section * 2 * 3; }));
    auto got = rig.audio();
    auto all = testing::to_float(sig);
    for (int round = 0; round < 3; ++round)
        EXPECT_TRUE(std::equal(all.begin() + std::ptrdiff_t(section * 2), all.begin() + std::ptrdiff_t(section * 4),
                               got.begin() + std::ptrdiff_t(round * section * 2)))
            << "round " << round;
    // A request shorter than a quarter second clears the loop.
    rig.send(cmd::SetAbLoop{true, 1.0, 1.2});
    ASSERT_TRUE(rig.pump_until([&] { return !rig.shared->ab_loop_bounds(); }));
}

TEST(ReplayGain, FactorRules) {
    struct Case {
        std::uint8_t mode;
        float preamp, fallback;
        ReplayGainInfo info;
        float factor;
    };
    // Mode 0 applies nothing. Mode 1 takes the first gain of the info and mode 2 the third value,
    // or the first if that is missing. The preamp is added in decibels, so -2 with 2 gives a
    // factor of 1. The second value is a peak: 6 dB would be about 2, but a peak of 0.8 allows 1 /
    // 0.8 = 1.25. 40 dB is a factor of 100.
    const Case cases[] = {
        {0, 0, 0, {-6.0f, 1.0f, {}, {}}, 1.0f},
        {1, 0, 0, {-6.0f, {}, -3.0f, {}}, float(std::pow(10.0, -6.0 / 20))},
        {2, 0, 0, {-6.0f, {}, -3.0f, {}}, float(std::pow(10.0, -3.0 / 20))},
        {2, 0, 0, {-6.0f, {}, {}, {}}, float(std::pow(10.0, -6.0 / 20))},
        {1, 2, 0, {-2.0f, {}, {}, {}}, 1.0f},
        {1, 0, -5, {}, float(std::pow(10.0, -5.0 / 20))},
        {1, 10, 0, {}, 1.0f},  // no preamp on the fallback
        {1, 0, 0, {6.0f, 0.8f, {}, {}}, 1.25f},  // never past full scale
        {1, 0, 0, {90.0f, {}, {}, {}}, 100.0f},  // clamped to +40 dB
    };
    for (const Case& c : cases)
        EXPECT_NEAR(replaygain_factor(c.mode, c.preamp, c.fallback, c.info), c.factor, 1e-5)
            << int(c.mode) << " " << c.preamp << " " << c.fallback;
}

}  // namespace
}  // namespace zyv::playback

namespace zyv::playback {
namespace {

TEST(EngineOutput, ReplacedOutputResumesWhereTheOldOneStopped) {
    TempDir dir;
    auto sig = testing::test_signal(kRate * 4);
    testing::write_wav16(dir / "r.wav", sig, kRate, 2);
    EngineRig rig(kRate, 1);
    EngineInit init;
    init.entries.push_back(LocalEntry{dir / "r.wav"});
    rig.start(init);
    // One second has been played of four, so the old output stops in the middle of the file with
    // more already waiting in its ring.
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= kRate * 2; }));
    auto before = rig.audio();
    // The device is gone: a new output takes over under the running session.
    MemoryOutput second(rig.shared, kRate);
    second.keep_only_audio(true);
    rig.send(cmd::ReplaceOutput{std::make_shared<AudioOutput>(second.take_output())});
    // The second output is pumped by hand, outside the rig, so the loop needs its own time limit
    // to end if the engine does not take the new output up.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The engine reports the end of the queue once it has written everything, which may be before
    // the output has played it, so the ring must be empty as well.
    while (!(rig.shared->queue_ended.load() && second.ring_readable() == 0) && std::chrono::steady_clock::now() < until)
        if (second.pump(256) == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    auto after = second.take_rendered();
    auto all = testing::to_float(sig);
    // What lay unplayed in the old ring has to be written again for the new output. Equal lengths,
    // with both parts matching the file, rule out a gap and a repeat.
    ASSERT_EQ(before.size() + after.size(), all.size());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), all.begin()));
    EXPECT_TRUE(std::equal(after.begin(), after.end(), all.begin() + std::ptrdiff_t(before.size())));
}

TEST(EngineCommands, PlayAfterTheQueueEndedStartsItAgain) {
    Library lib(1, 3000);
    EngineRig rig(kRate, 1);
    rig.start(lib.init());
    ASSERT_TRUE(rig.pump_to_end());
    auto first = rig.audio();
    EXPECT_EQ(first.size(), 6000u);
    // At the end of the queue, this command starts the queue over from its first entry.
    rig.send(cmd::TogglePause{});
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= 6000u; }));
    // The earlier call took the first run out of the capture, so this holds the second run alone
    // and must equal it sample for sample.
    EXPECT_EQ(rig.audio(), first);
}

TEST(EngineCommands, SeekRightAfterAJumpSeeksTheNewEntry) {
    Library lib(3, kRate * 10);
    EngineRig rig(kRate, 3);
    rig.shared->playing.store(false);
    rig.start(lib.init());
    rig.settle();
    rig.send(cmd::JumpTo{2});
    // The seek is sent once the jump has reached the timeline. Sent in one batch with it, it could
    // be taken for the entry heard before, as the batching cases show for Next.
    rig.settle_until([&] {
        auto s = newest(rig);
        return s && s->entry == 2;
    });
    rig.send(cmd::SeekTo{3.0});
    rig.settle_until([&] {
        auto s = newest(rig);
        return s && s->offset > 0;
    });
    auto seg = newest(rig);
    ASSERT_TRUE(seg);
    EXPECT_EQ(seg->entry, 2u);
    // Three seconds into entry 2, counted from the start of that entry: frame 24000.
    EXPECT_EQ(seg->offset, 3u * kRate);
}

}  // namespace
}  // namespace zyv::playback

namespace zyv::playback {
namespace {

// A station whose stream is a WAV file; counts how often it is connected.
struct FakeStation {
    std::filesystem::path file;
    // Shared with the opener, so the test can read the count while the engine holds a copy of the
    // function.
    std::shared_ptr<int> connects = std::make_shared<int>(0);
    StationOpener opener() {
        // Captures copies of the path and the counter rather than the station itself, so the
        // function does not depend on the station staying alive.
        return [f = file, c = connects](const RemoteEntry&, const EntryHooks&, std::shared_ptr<std::atomic<bool>>,
                                        std::uint32_t) -> base::Result<StationStream> {
            // Counted before the file is opened, so a failed attempt counts as well.
            ++*c;
            auto src = ffmpeg::open_file_source(f);
            if (!src) return base::fail(src.error());
            StationStream s;
            s.source = std::move(*src);
            s.content_type = "audio/wav";
            s.header_tags.name = "Test FM";
            return s;
        };
    }
};

TEST(EngineLive, StartsPausedWithoutConnectingAndIgnoresSeeks) {
    TempDir dir;
    auto sig = testing::test_signal(kRate * 2);
    testing::write_wav16(dir / "live.wav", sig, kRate, 2);
    FakeStation station{dir / "live.wav"};
    EngineInit init;
    // The last field marks the entry as live. The opener below supplies the stream from a file, so
    // nothing has to listen at this address.
    init.entries.push_back(RemoteEntry{"http://127.0.0.1:9/stream", {}, "", true});
    init.opener = std::make_shared<OpenerContext>();
    init.opener->station_opener = station.opener();
    EngineRig rig(kRate, 1);
    rig.shared->playing.store(false);
    rig.start(init);
    rig.settle();
    // Paused, the engine leaves a station alone: no connection is made and its state stays unknown
    // until Play is sent.
    EXPECT_EQ(*station.connects, 0);
    EXPECT_EQ(rig.shared->entry_state(0), kStateUnknown);
    rig.send(cmd::TogglePause{});
    ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= kRate; }));
    EXPECT_EQ(*station.connects, 1);
    EXPECT_TRUE(rig.shared->playing.load());
    EXPECT_EQ(rig.shared->entry_state(0), kStateRunning);
    EXPECT_EQ(rig.shared->entry_tags(0)->name, "Test FM");
    // A seek that was carried out would begin a new segment, so an unchanged start shows it was
    // ignored. The count of connections, checked last, shows that the stream was not reopened
    // either.
    const auto segment_start_before = rig.shared->timeline().back().start;
    rig.send(cmd::SeekTo{1.0});
    rig.settle();
    EXPECT_EQ(rig.shared->timeline().back().start, segment_start_before);
    EXPECT_EQ(*station.connects, 1);
}

// Entries added by a command carry the sender's flag (the player marks queued
// entries with it); whether a seek is taken depends on the entry alone.
TEST(EngineLive, AddedEntriesSeekByTheirKindNotTheirFlag) {
    struct Case {
        const char* name;
        bool live;
        bool flag;
    };
    // The four rows pair both kinds of entry with both values of the flag, so a seek that followed
    // the flag would fail in two of them.
    const Case cases[] = {
        {"queued local file seeks", false, true},
        {"plain local file seeks", false, false},
        {"queued station refuses", true, true},
        {"plain station refuses", true, false},
    };
    for (const auto& c : cases) {
        Library lib(1, kRate * 10);
        // The station serves the same file that the local cases play, so the kind of entry is the
        // one difference between them.
        FakeStation station{lib.files[0]};
        EngineInit init;
        init.opener = std::make_shared<OpenerContext>();
        init.opener->station_opener = station.opener();
        EngineRig rig(kRate);
        rig.shared->playing.store(false);
        rig.start(init);
        cmd::AddEntries add;
        if (c.live)
            add.entries.push_back(RemoteEntry{"http://127.0.0.1:9/stream", {}, "", true});
        else
            add.entries.push_back(LocalEntry{lib.files[0]});
        add.flag = c.flag;
        add.play = true;
        rig.send(add);
        ASSERT_TRUE(rig.pump_until([&] { return rig.memory.rendered().size() >= kRate; })) << c.name;
        // The snapshot's live field shows the flag the sender gave, not the kind of the entry: a
        // local file added with the flag reads as live here and still takes the seek.
        ASSERT_EQ(rig.shared->queue_snapshot().first.at(0).live, c.flag) << c.name;
        const auto before = rig.shared->timeline();
        ASSERT_FALSE(before.empty()) << c.name;
        rig.send(cmd::SeekTo{3.0});
        if (c.live) {
            // For a refused seek there is no change to wait for, so the command is seen to be
            // drained and the engine given time to settle before the timeline is compared.
            rig.settle_until([&] { return rig.commands_drained(); });
            rig.settle();
            EXPECT_EQ(rig.shared->timeline().size(), before.size()) << c.name;
            EXPECT_EQ(rig.shared->timeline().back().start, before.back().start) << c.name;
            EXPECT_EQ(*station.connects, 1) << c.name;
        } else {
            // An accepted seek shows itself as a segment with an offset, so here the wait can be
            // for the result.
            EXPECT_TRUE(rig.settle_until([&] {
                auto s = newest(rig);
                return s && s->offset > 0;
            })) << c.name;
            auto seg = newest(rig);
            ASSERT_TRUE(seg) << c.name;
            EXPECT_EQ(seg->entry, 0u) << c.name;
            EXPECT_EQ(seg->offset, 3u * kRate) << c.name;
        }
    }
}

// Makes an opener whose stations fail at once with a fixed text. The counter is optional and
// shared, so a caller can see how often the engine tried.
std::shared_ptr<OpenerContext> refusing_stations(std::shared_ptr<int> tries = nullptr) {
    auto opener = std::make_shared<OpenerContext>();
    opener->station_opener = [tries](const RemoteEntry&, const EntryHooks&,
                                     std::shared_ptr<std::atomic<bool>>,
                                     std::uint32_t) -> base::Result<StationStream> {
        if (tries) ++*tries;
        return base::fail("connection refused");
    };
    return opener;
}

// The station asked for does not answer: it is marked gone and says why,
// the engine stops on it, and nothing queued behind it plays in its place,
// neither then nor when entries are added while it stands stopped. Play
// tries the station again.
TEST(EngineLive, AStationThatCannotConnectStopsTheEngineOnIt) {
    Library lib(2, 2000);
    EngineInit init;
    init.entries.push_back(RemoteEntry{"http://127.0.0.1:9/down", {}, "", true});
    init.entries.push_back(LocalEntry{lib.files[0]});
    auto tries = std::make_shared<int>(0);
    init.opener = refusing_stations(tries);
    EngineRig rig(kRate, 2);
    rig.start(init);
    // Stopping on the station counts as the end for this wait, although a playable file stands
    // behind it in the queue.
    ASSERT_TRUE(rig.pump_to_end());
    EXPECT_EQ(rig.shared->entry_state(0), kStateGone);
    const auto notice = rig.shared->take_notice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, "connection refused");
    EXPECT_EQ(notice->stream_entry, std::optional<std::uint64_t>(0));
    EXPECT_FALSE(rig.shared->playing.load());
    // Adding to an idle engine opens the first new entry, but here the engine stands on a station
    // it was asked for, so the new file has to wait.
    cmd::AddEntries later;
    later.entries.push_back(LocalEntry{lib.files[1]});
    rig.send(later);
    rig.settle_until([&] { return rig.commands_drained(); });
    rig.settle();
    EXPECT_TRUE(rig.audio().empty()) << "nothing behind the station started";
    EXPECT_EQ(rig.shared->queue_snapshot().first.size(), 3u);
    // Adding an entry did not make the engine try the station again.
    EXPECT_EQ(*tries, 1);
    rig.send(cmd::TogglePause{});
    // Taking a notice removes it, so the order of the two conditions matters: the notice is taken
    // once the second attempt has been counted. The first was taken above, so this one belongs to
    // the retry.
    ASSERT_TRUE(rig.settle_until([&] { return *tries == 2 && rig.shared->take_notice(); }));
    rig.settle();
    EXPECT_TRUE(rig.audio().empty());
}

// Only a live entry asked for stops the engine when it cannot open: a song
// of a source or a plugin's track asked for first is skipped like a missing
// file, and the file queued behind it plays. Each says which it was in the
// log, and a refused stream is marked gone and told either way.
TEST(EngineLive, OnlyALiveEntryAskedForStopsTheEngineWhenRefused) {
    struct Case {
        const char* name;
        QueueEntry first;
        bool stops;
        std::string logged;
    };
    // The log line tells the two outcomes apart: "cannot open" where the engine stops, "skipping"
    // where it goes on. The first plugin entry is live through its last field, 1, which the second
    // leaves at its default.
    const std::vector<Case> cases{
        {"station", RemoteEntry{"http://127.0.0.1:9/down", {}, "", true}, true,
         "cannot open http://127.0.0.1:9/down: connection refused"},
        {"live plugin stream", PluginEntry{"noplugin", "radio-1", 0, 0, 1}, true,
         "cannot open radio-1: noplugin: no plugin opener"},
        {"remote song", RemoteEntry{"http://127.0.0.1:9/song.mp3", {}, "mp3", false}, false,
         "skipping http://127.0.0.1:9/song.mp3: connection refused"},
        {"plugin track", PluginEntry{"noplugin", "item-1"}, false, "skipping item-1: noplugin: no plugin opener"},
    };
    for (const auto& c : cases) {
        Library lib(1, 2000);
        // Created before the engine starts, so that the warning from the very first entry is
        // caught.
        test::LogCapture log;
        EngineInit init;
        init.entries.push_back(c.first);
        init.entries.push_back(LocalEntry{lib.files[0]});
        init.opener = refusing_stations();
        EngineRig rig(kRate, 2);
        rig.start(init);
        ASSERT_TRUE(rig.pump_to_end()) << c.name;
        EXPECT_EQ(rig.shared->entry_state(0), kStateGone) << c.name;
        const auto notice = rig.shared->take_notice();
        ASSERT_TRUE(notice) << c.name;
        EXPECT_EQ(notice->stream_entry, std::optional<std::uint64_t>(0)) << c.name;
        std::vector<std::string> warned;
        for (const auto& line : log.warnings()) warned.push_back(line.text);
        // Comparing the whole list also shows that the failure is logged once and that no other
        // warning was given.
        EXPECT_EQ(warned, std::vector<std::string>{c.logged}) << c.name;
        // Where the entry was skipped, the file behind it played to the end and the engine still
        // stands on play. Stopping on the entry turns play off.
        EXPECT_EQ(rig.shared->playing.load(), !c.stops) << c.name;
        if (c.stops)
            EXPECT_TRUE(rig.audio().empty()) << c.name << ": nothing behind it started";
        else
            EXPECT_EQ(rig.audio(), testing::to_float(testing::test_signal(2000, 0))) << c.name << ": the file behind it";
    }
}

// A jump to a station that does not answer stops there too; a failing
// station the queue reaches on its own is skipped, as a missing file is, and
// its notice still names it.
TEST(EngineLive, AJumpStopsOnAStationTheQueueSkipsOnItsOwn) {
    Library lib(2, 2000);
    EngineInit init;
    init.entries.push_back(LocalEntry{lib.files[0]});
    init.entries.push_back(RemoteEntry{"http://127.0.0.1:9/down", {}, "", true});
    init.entries.push_back(LocalEntry{lib.files[1]});
    init.opener = refusing_stations();
    EngineRig rig(kRate, 3);
    rig.start(init);
    ASSERT_TRUE(rig.pump_to_end());
    // Each file has 2000 frames, so 4000 samples. Both are heard in full, with the station between
    // them passed over.
    EXPECT_EQ(rig.audio().size(), 2u * 4000u) << "the first file, then the last";
    const auto skipped = rig.shared->take_notice();
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->stream_entry, std::optional<std::uint64_t>(1));

    // Jumped to while the first file plays.
    Library long_files(2, kRate * 10);
    EngineInit playing = init;
    playing.entries[0] = LocalEntry{long_files.files[0]};
    playing.entries[2] = LocalEntry{long_files.files[1]};
    EngineRig jumped(kRate, 3);
    jumped.start(playing);
    ASSERT_TRUE(jumped.pump_until([&] { return jumped.memory.rendered().size() >= 2000u; }));
    jumped.send(cmd::JumpTo{1});
    // The queue counts as ended as soon as the engine stops on the station, although an entry
    // follows it.
    ASSERT_TRUE(jumped.pump_until([&] { return jumped.shared->queue_ended.load(); }));
    jumped.settle();
    EXPECT_EQ(jumped.shared->entry_state(1), kStateGone);
    EXPECT_FALSE(jumped.shared->playing.load());
    for (const auto& segment : jumped.shared->timeline())
        EXPECT_NE(segment.entry, 2u) << "the last file did not start unasked";
}

}  // namespace
}  // namespace zyv::playback

namespace zyv::playback {
namespace {

// The entry after a finished one is already being written behind the ring
// when it is removed: what is buffered of it still sounds, then the entry
// after it follows.
TEST(EngineCommands, RemovingTheEntryWrittenAheadReopensTheNext) {
    TempDir dir;
    std::vector<std::vector<std::int16_t>> sig;
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 3; ++i) {
        // The first entry is just 1000 frames long, so the ring has room for all of it and part of
        // the second, which is the state this test needs.
        sig.push_back(testing::test_signal(i == 0 ? 1000 : 8000, std::size_t(i) * 50000, kRate));
        files.push_back(dir / ("w" + std::to_string(i) + ".wav"));
        testing::write_wav16(files.back(), sig.back(), kRate, 2);
    }
    EngineInit init;
    for (auto& f : files) init.entries.push_back(LocalEntry{f});
    EngineRig rig(kRate, 3);
    rig.start(init);
    // Nothing is pumped: the ring (4000 frames) takes all of the first entry
    // and the start of the second.
    ASSERT_TRUE(rig.settle_until([&] { return rig.memory.ring_readable() >= 2 * 4000 - 2 * 1024; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    rig.send(cmd::RemoveEntries{{1}});
    // Gives the engine time to carry out the removal while the first entry is still the audible
    // one. Once the second is being heard, a request to remove it would be refused.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(rig.pump_to_end());
    auto got = rig.audio();
    auto a = testing::to_float(sig[0]), b = testing::to_float(sig[1]), c = testing::to_float(sig[2]);
    ASSERT_GT(got.size(), a.size() + c.size());
    // How much of the removed entry was buffered depends on timing, so its share is worked out as
    // what remains when the two whole entries are taken off. The check above makes sure that it is
    // more than nothing.
    const std::size_t b_part = got.size() - a.size() - c.size();
    EXPECT_TRUE(std::equal(a.begin(), a.end(), got.begin()));
    // The buffered part must be the beginning of the second entry, without a gap, and the third
    // must then start from its own first sample.
    EXPECT_TRUE(std::equal(b.begin(), b.begin() + std::ptrdiff_t(b_part), got.begin() + std::ptrdiff_t(a.size())));
    EXPECT_TRUE(std::equal(c.begin(), c.end(), got.begin() + std::ptrdiff_t(a.size() + b_part)));
    std::vector<std::uint64_t> ids;
    for (auto& item : rig.shared->queue_snapshot().first) ids.push_back(item.id);
    // The removed entry is gone from the queue even though part of it was still played.
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{0, 2}));
}

}  // namespace
}  // namespace zyv::playback
