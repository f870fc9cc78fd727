#pragma once
// Frequency texts of the spectrum and spectrogram panels and the equaliser:
// short axis and band labels ("62", "1k", "16k") and the values of their
// settings pages ("63 Hz", "1.5 kHz"). The same in every locale (a point,
// no grouping). Any thread.

#include <string>

namespace zyv::panel_kit {

/// From 1000 Hz the kilohertz with no decimals and "k", below it the hertz
/// with no decimals; exact halves round to even (1500 gives 2k, 62.5 gives
/// 62).
std::string format_frequency_short(float hz);

/// From 1000 Hz the kilohertz with one decimal and " kHz"; below it the
/// hertz rounded half away from zero and " Hz" (62.5 gives 63 Hz).
std::string format_frequency_label(float hz);

}  // namespace zyv::panel_kit
