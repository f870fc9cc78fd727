/*
 * Gathers one chip entry for each job found running and hands the list to compose_chip, which
 * turns it into a single entry for the menubar. Nothing is cached: each call polls the pass slots,
 * the imports, the conversion, the bake and the plugin actions afresh. The order of the pushes is
 * the order compose_chip receives.
 */
#include "app/tools/tasks/tasks_chip.h"

#include "app/lastfm/import_state.h"
#include "services/passes/bake/bake_pass.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/pass_status.h"
#include "services/plugins/action_jobs.h"

namespace zyv::tools::tasks {

std::vector<ChipEntry> running_chip_entries() {
    namespace passes = services::passes;
    std::vector<ChipEntry> out;
    const auto& slots = passes::pass_status_slots();
    // An idle slot reads as empty and adds nothing. PassKind value 0 becomes JobKind value 1, the
    // same offset of one that tasks_window.cpp takes off again.
    for (passes::PassKind kind : passes::kPassKinds)
        if (auto r = slots.read(kind))
            out.push_back(
                chip_entry(static_cast<JobKind>(std::size_t(kind) + 1), r->done, r->total));
    const auto& imports = lastfm::import_state();
    if (const auto& loved = imports.loved_running)
        out.push_back(chip_entry(JobKind::loved_import, loved->done, loved->total));
    if (const auto& plays = imports.plays_running)
        out.push_back(chip_entry(JobKind::plays_import, plays->done, plays->total));
    if (auto convert = passes::running_conversion())
        out.push_back(chip_entry(JobKind::convert, convert->done, convert->total));
    if (auto bake = passes::running_bake())
        out.push_back(chip_entry(JobKind::bake, bake->done, bake->total));
    for (const auto& job : services::plugins::action_jobs())
        if (job)
            out.push_back(chip_entry(JobKind::plugin, services::plugins::job_done(*job),
                                     services::plugins::job_total(*job), job->action_label));
    return out;
}

ChipEntry render_tasks_chip() {
    return compose_chip(running_chip_entries());
}

}  // namespace zyv::tools::tasks
