/*
 * Describes an output device's state as a chip with a label, a note and one kind of warning. The
 * state is settled first and the note, tone and icon follow from it, so a new state needs a branch
 * in each of these steps.
 */
#include "panels/transport/track_info/output_chip.h"

#include "i18n/messages.h"
#include "i18n/reason_text.h"
#include "panel_api/strip/strip_marks.h"

namespace zyv::panels::transport::track_info {

std::optional<OutputChip> output_chip(const std::optional<services::OutputStatus>& status,
                                      std::size_t index, bool stream, bool tint) {
    if (!status) return std::nullopt;
    OutputChip chip;
    // The index keeps ids apart when an arrangement holds several output pieces.
    chip.id = "output-chip" + std::to_string(index);
    const std::string device = panel_api::format_khz(status->rate);
    // Tested before the rates, so a fallback that also resamples is reported as a fallback.
    if (status->fallback_reason) {
        chip.state = ChipState::fallback;
        chip.note = i18n::tr("track-info-output-fallback",
                             {{"reason", i18n::reason_text(*status->fallback_reason)}});
    } else if (status->source_rate && *status->source_rate != status->rate) {
        chip.state = ChipState::resampling;
        const char* id = status->exclusive ? (stream ? "track-info-output-resample-exclusive-stream"
                                                     : "track-info-output-resample-exclusive")
                                           : (stream ? "track-info-output-resample-mixer-stream"
                                                     : "track-info-output-resample-mixer");
        chip.note = i18n::tr(
            id, {{"source", panel_api::format_khz(*status->source_rate)}, {"device", device}});
    }
    if (tint) {
        chip.tone = chip.state == ChipState::fallback     ? ChipTone::fixed_red
                    : chip.state == ChipState::resampling ? ChipTone::fixed_amber
                                                          : ChipTone::text_muted;
    }
    // With tinting the tone carries the warning; without it the tone stays muted and the icon
    // does, so the two are not shown together.
    chip.warning_icon = !tint && !chip.note.empty();
    // The mode word is fixed English, as the chip's other technical words.
    if (status->exclusive) chip.label = "Exclusive ";
    chip.label += device + " kHz " + status->format;
    return chip;
}

}  // namespace zyv::panels::transport::track_info
