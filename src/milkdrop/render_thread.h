#pragma once
// The body of a render thread: sets up its context, render target and engine,
// then handles commands, feeds audio, renders and reads back one frame a tick
// until its command channel closes. Also the process-wide count of live
// render threads and the exit guard that parks them at normal exit.

#include <functional>
#include <memory>

#include "base/channel.h"

#include "milkdrop/renderer.h"

namespace zyv::milkdrop {

/// Runs on the render thread; `end` is dropped when the body returns, which
/// is what wait_renderer_stopped observes.
void run_render_thread(base::Receiver<RenderCommand> commands, RendererConfig config,
                       std::shared_ptr<RendererShared> shared, base::Sender<int> end);
/// The same, calling `drained` once the owner hung up and every queued
/// command was handled, before the engine is torn down (a host ends its
/// process there rather than wait on the teardown).
void run_render_thread(base::Receiver<RenderCommand> commands, RendererConfig config,
                       std::shared_ptr<RendererShared> shared, base::Sender<int> end,
                       const std::function<void()>& drained);

/// Render threads alive (started and neither ended nor parked for exit).
int live_render_threads();

/// A renderer with its render thread in this process (the host program's
/// own; tests and benchmarks compare it with a host). libprojectM keeps
/// process-wide state, so one engine runs per process: a second renderer in
/// the same process stays Starting until the first ends.
MilkdropRenderer start_renderer_in_process(RendererConfig config);

}  // namespace zyv::milkdrop
