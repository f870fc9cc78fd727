#pragma once
// Fitting a track line's cells into its width: fixed cells whose texts follow
// the locale grow to show their longest translation whole, and a line too
// narrow for all its cells leaves out trailing fixed ones so the names keep
// room. The lists' views ask while they lay a line out. UI thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::panel_api {

/// The width, before the text scale, that shows each of `texts` whole in the
/// interface font at 16 px; never below `base`. `base` alone without a
/// display to measure on.
float fitted_cell_width(float base, const std::vector<std::string>& texts);
/// fitted_cell_width of the texts `texts` makes, measured once per cell id,
/// locale and interface font.
float locale_cell_width(std::string_view id, float base,
                        const std::function<std::vector<std::string>()>& texts);
/// The plays cell's width in the active locale: 56 at least, more where the
/// locale's word for plays is longer.
float plays_cell_width();
/// The number cell's width, before the text scale, for numbers up to
/// `widest`: 22 at least, more when its digits need it.
float number_cell_width(std::uint32_t widest);

/// How many leading cells of a line `width` px wide to draw. `widths` holds
/// each cell's width, negative for a flexible one; cells are `gap` apart.
/// Fixed cells after the last flexible one are left out, last first, until
/// every flexible cell has `min_flexible`; all cells when the line has no
/// flexible one.
std::size_t cells_that_fit(const std::vector<float>& widths, float width, float gap,
                           float min_flexible);

/// The widths of a line's flexible cells sharing `width` px: equal shares,
/// except that the title (`title`, an index into `needs`; -1 for none) keeps
/// the width its text needs before the others do, each of them giving way
/// down to `least` (or to its own need when that is less), so a narrow line
/// still reads its title whole, or as much of it as tells it from another
/// with the same start, and the others show at least their start and "…".
/// Once the title is whole, the cell after it (before it when the title is
/// last) keeps up to `readable` of what is left, a start that reads
/// ("Ambe…", not "Am…").
/// `needs` holds each cell's text width. The widths add up to `width`.
std::vector<float> flexible_widths(const std::vector<float>& needs, int title, float width,
                                   float least, float readable = 0);

/// `width` px shared by the texts of one line by need: a text that needs
/// less than an even share keeps its need and what it leaves goes to the
/// others, shared evenly again, so no text is cut while another has room
/// to spare. Once every text has its need, the rest goes to the last.
/// `needs` holds each text's width; the widths add up to `width`.
std::vector<float> widths_by_need(const std::vector<float>& needs, float width);

}  // namespace zyv::panel_api
