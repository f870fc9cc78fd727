/*
 * Stores equaliser presets as text files and reads them back as ten bands. A name becomes a file
 * stem through one function, so saving, reading and deleting agree on the path, and the listing
 * returns the stems found in the folder. A completed save and a delete end in the shared
 * presets_changed signal, which tells open views to list the folder again.
 */
#include "app/eq_presets/eq_presets.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "base/atomic_file.h"
#include "base/log.h"
#include "core/json/json_in.h"
#include "core/settings/paths.h"
#include "services/player/eq_control.h"

namespace zyv::eq_presets {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTarget = "zyv::eq_presets";

fs::path preset_path(std::string_view name) {
    return core::eq_presets_dir() / (preset_stem(name) + ".txt");
}

void announce() {
    Q_EMIT services::EqSignals::instance().presets_changed();
}

}  // namespace

std::string preset_stem(std::string_view name) {
    return core::safe_file_stem(name, "preset");
}

std::vector<std::string> list_eq_presets() {
    std::vector<std::string> out;
    std::error_code ec;
    // Both the opening and each step report through ec, so a missing folder gives an empty list,
    // and an error midway ends the loop with the names found so far.
    for (fs::directory_iterator it(core::eq_presets_dir(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension().string() != ".txt") continue;
        std::string stem = p.stem().string();
        if (stem.empty() || !core::is_valid_utf8(stem)) continue;
        out.push_back(std::move(stem));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> save_eq_preset(std::string_view name, const std::vector<Band>& bands,
                                          std::optional<float> preamp) {
    const fs::path folder = core::eq_presets_dir();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        base::log_warn(kTarget, "eq presets: creating {}: {}", folder.string(), ec.message());
        return std::nullopt;
    }
    const std::string stem = preset_stem(name);
    const fs::path file = folder / (stem + ".txt");
    const std::string text =
        net::format_eq_preset_text(stem, bands, preamp.has_value(), preamp.value_or(0.0f));
    // The temporary file ends in .tmp, so one left behind is not taken for a preset by the
    // listing, which looks at the last extension only.
    auto written = base::write_file_atomic(file, folder / (stem + ".txt.tmp"), text);
    if (!written) {
        base::log_warn(kTarget, "eq presets: writing {}: {}", file.string(),
                       written.error().message);
        return std::nullopt;
    }
    announce();
    return stem;
}

std::optional<Bands> read_eq_preset(std::string_view name) {
    auto text = base::read_file(preset_path(name));
    if (!text || !core::is_valid_utf8(*text)) return std::nullopt;
    Bands out{};
    // Ten parametric filters are taken whole, with their own frequency and Q; with nine or eleven
    // the text is tried as a gain profile instead.
    if (auto filters = net::parse_parametric_filters(*text); filters && filters->size() == 10) {
        std::copy(filters->begin(), filters->end(), out.begin());
        return out;
    }
    auto profile = net::parse_autoeq_profile("preset", *text);
    if (!profile) return std::nullopt;
    for (std::size_t b = 0; b < out.size(); ++b)
        out[b] = Band{net::kAutoEqBands[b], profile->gains[b], net::kDefaultFilterQ};
    return out;
}

void delete_eq_preset(std::string_view name) {
    const fs::path file = preset_path(name);
    std::error_code ec;
    fs::remove(file, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        base::log_warn(kTarget, "eq presets: deleting {}: {}", file.string(), ec.message());
    // Announced even after a failed removal, so views reread what is really in the folder.
    announce();
}

bool same_bands(const Bands& a, const Bands& b) {
    // The test is a negated less-than, so a NaN counts as a difference; gains of 3.000 and 3.004
    // count as equal.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(std::abs(a[i].freq - b[i].freq) < 0.01f && std::abs(a[i].gain - b[i].gain) < 0.01f &&
              std::abs(a[i].q - b[i].q) < 0.01f))
            return false;
    return true;
}

}  // namespace zyv::eq_presets
