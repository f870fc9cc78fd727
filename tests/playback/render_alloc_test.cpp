// The render step must not allocate: count every allocation made while it runs.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "playback/dsp/convolver.h"
#include "playback/dsp/eq.h"
#include "playback/output/audio_output.h"
#include "playback/output/render.h"
#include "support/counting_new.h"

namespace {
// Both names are references, so setting the flag or resetting the count here reaches the shared
// variables themselves.
auto& counting = zyv::test::count_allocations;
auto& allocations = zyv::test::allocations_counted;
}  // namespace

namespace zyv::playback {
namespace {

TEST(RenderAllocations, RenderStepAllocatesNothing) {
    auto shared = engine_shared_new(0);
    auto rings = make_output_rings(48000);
    std::vector<float> block(4096, 0.25f);
    std::vector<float> out_f(2048);
    std::vector<std::int16_t> out_s16(2048);
    std::vector<std::int32_t> out_s32(3072);
    // Counting starts only once the shared state, the rings and the buffers exist, since building
    // those allocates.
    counting = true;
    for (int i = 0; i < 50; ++i) {
        rings.producer.push(block.data(), block.size());
        render_output<float>(out_f.data(), out_f.size(), 2, *shared, rings.consumer, rings.tap_producer);
        // Each pass pushes 2048 stereo frames but asks for 1024, 2048 and 1024, so while playing
        // the ring runs dry and the underrun path is counted too.
        render_output<std::int16_t>(out_s16.data(), out_s16.size(), 1, *shared, rings.consumer, rings.tap_producer);
        shared->volume.store(0.5f);
        render_output<std::int32_t>(out_s32.data(), out_s32.size(), 3, *shared, rings.consumer, rings.tap_producer);
        if (i == 10) shared->flush_request.fetch_add(1);
        // From pass 21 on the stream is paused with a 700-frame preview. The pushes continue, so
        // the ring of 48000 samples fills up after about twelve more passes.
        if (i == 20) shared->playing.store(false), shared->preview_frames.store(700);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // Guards the zero above: a render step that played nothing could pass without touching the
    // copying code.
    EXPECT_GT(shared->frames_played.load(), 0u);
}

// The convolver's block (the largest profile, seven speakers) and the
// equaliser run on the decode thread for every block: neither may allocate.
TEST(RenderAllocations, ConvolverAndEqualiserBlocksAllocateNothing) {
    auto shared = new_convolver_shared(true, ConvolverMode::Surround71, {}, builtin_profile_ir(BuiltinHesuviProfile::DolbyHeadphone),
                                       0.8f, -3, 1.4f, 0.5f);
    ConvolverStage stage(shared);
    stage.set_rate(48000);
    // Without this check the count could be zero merely because the stage had no convolution state
    // to run.
    ASSERT_TRUE(stage.has_state());
    auto eq = std::make_shared<EqShared>();
    eq->set_enabled(true);
    EqStage eq_stage(eq);
    eq_stage.set_rate(48000);
    std::vector<float> block(2 * 1000, 0.1f);
    // The count is shared by the whole process, so what earlier code left in it is cleared before
    // counting.
    allocations = 0;
    counting = true;
    for (int i = 0; i < 40; ++i) {
        // A gain changes before every block, so taking up new settings is counted as well. Pass
        // 13, for example, sets band 3 to 6.
        eq->set_gain(std::size_t(i % 10), float(i % 7));
        eq_stage.process(block.data(), block.size());
        stage.process(block.data(), block.size());
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace zyv::playback
