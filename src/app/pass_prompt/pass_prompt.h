#pragma once
// The pass prompt: the confirmation shown before a long library pass starts,
// with what it does, how many items it takes on, where its results land, the
// workers it uses and, once a pace is known, how long it will take. One
// record per host window; the host supplies the step run after a confirm, a
// cancel and an estimate.

#include <QPointer>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/result.h"
#include "services/passes/pass_status.h"
#include "services/passes/workloads.h"

namespace zyv::services {
class Library;
}

namespace zyv::pass_prompt {

using services::passes::PassKind;

struct PassPrompt {
    std::string model_name;
    /// Acoustic: the chosen model whose weights are not on this machine (its
    /// name), so the built-in sketch would stand in for it; none otherwise.
    std::optional<std::string> absent_model;
    std::optional<std::string> timing_error;
    QPointer<services::Library> catalogue;
    std::uint64_t workers = 1;
    std::uint64_t count = 0;
    std::uint64_t non_latin = 0, all_names = 0;  // sort names
    std::uint64_t kanji = 0;                     // romanisation
    float pace = 0;                              // seconds per item; 0 unknown
    std::uint32_t generation = 0;                // bumped by every workers change
    PassKind kind = PassKind::replaygain;
    bool option = false;  // tempo: retry; sort names: all names
    bool replaygain_tags = false, acoustic_tags = false;
    bool estimating = false;
    bool from_switch = false;  // the host opened it for an automatic setting
};

/// The machine's available parallelism, at least 1.
std::uint64_t available_workers();

/// A fresh prompt counted from the catalogue and the settings.
PassPrompt new_pass_prompt(PassKind kind, bool option, QPointer<services::Library> catalogue);

struct PassTexts {
    std::string title, body, confirm;
};
PassTexts pass_texts(const PassPrompt& prompt);
/// Romanisation without the dictionary: how many names will be skipped.
std::optional<std::string> kanji_skip_note(const PassPrompt& prompt);
/// The acoustic pass without the chosen model's weights: why it cannot run.
std::optional<std::string> absent_model_note(const PassPrompt& prompt);
/// Whether confirming may start the pass (not while the chosen acoustic
/// model's weights are missing).
bool can_confirm(const PassPrompt& prompt);

/// The estimate line under the body, and the Estimate button when offered.
struct EstimateLine {
    std::string text;
    bool amber = false;
    std::optional<std::string> button;  // its label
    bool button_enabled = true;
};
EstimateLine estimate_line(const PassPrompt& prompt);

/// The slider's value as a worker count between 1 and the parallelism.
std::uint64_t workers_from_slider(float value, std::uint64_t parallelism);
/// Saves the prompt's workers for the kinds that keep them.
void save_prompt_workers(const PassPrompt& prompt);
/// Flips the sort-name scope and follows it with the count.
void toggle_scope(PassPrompt& prompt);
/// Starts the prompt's pass with its catalogue. Confirming a prompt asks for
/// the analysis, so acoustic analysis or tempo analysis is switched on first
/// when it is off.
void start_prompt_pass(const PassPrompt& prompt);

/// What an estimate times, captured on the UI thread.
struct EstimateInputs {
    PassKind kind = PassKind::replaygain;
    bool option = false;
    std::filesystem::path library_db;
    std::string model;
    std::vector<services::passes::RomanizeCandidate> names;  // at most 100
};
EstimateInputs estimate_inputs(const PassPrompt& prompt);

/// The estimate's answer: seconds per item (and the model timed) or an error.
struct PaceProbe {
    PassKind kind = PassKind::replaygain;
    std::string model;
    base::Result<float> pace = 0.0f;
};
/// Times the sample of the kind; background thread.
PaceProbe time_pass_sample(const EstimateInputs& inputs);
/// Stores a measured pace in the session state, by its pass.
void save_probed_pace(const PaceProbe& probe);
/// An estimate's end on the UI thread: saved whether or not a prompt is open;
/// applied to `prompt` when one is open for the same pass.
void apply_pace_probe(std::optional<PassPrompt>& prompt, const PaceProbe& probe);

}  // namespace zyv::pass_prompt
