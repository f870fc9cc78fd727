#pragma once
// The seek strip's time readouts: minutes padded to the width of the
// duration's whole minutes, so the labels keep their width while playing.

#include <cstdint>
#include <optional>
#include <string>

namespace zyv::panels::transport::seek {

/// Decimal digits of the duration's whole minutes; 1 while unknown.
std::uint16_t minutes_width(std::optional<double> duration);
/// Position minus the elapsed origin (not below 0) when there is one.
double elapsed_secs(double position, std::optional<double> origin);
std::string elapsed_text(double position, std::optional<double> origin,
                         std::optional<double> duration);
/// The full length with `show_total`, else "-" and the time left; "-:--"
/// without a duration.
std::string ending_text(double position, std::optional<double> origin,
                        std::optional<double> duration, bool show_total);
std::string duration_text(std::optional<double> duration);
/// "-" and the seconds behind the live edge, rounded down.
std::string behind_text(double behind, std::optional<double> duration);
/// The tape's hover label: "-m:ss", or LIVE at the edge.
std::string shift_hover_text(float fraction, double window, double filled);

}  // namespace zyv::panels::transport::seek
