/*
 * Turns a chosen model into a describer and uses it to give a track its vector of floats.
 * load_model yields either an empty pointer, which stands for the timbre sketch, or a shared
 * network, and describe_track and describer_dim branch on that pointer alone. Both routes end in
 * finite_description, so a bad vector becomes an error. The remaining functions answer questions
 * about a model without loading it.
 */
#include "acoustic/describe.h"

#include <cstring>

#include "acoustic/sketch.h"
#include "base/log.h"
#include "base/utf8.h"

namespace zyv::acoustic {

namespace {
constexpr std::string_view kTarget = "zyv_acoustic";

// Exponent bits all ones: a NaN of any kind or an infinity.
bool finite_bits(float v) {
    // Looks at the bits because a compiler told to assume finite floats may drop an ordinary NaN
    // test. For 1.0f the bits are 0x3f800000, whose exponent field isn't all ones, so it passes.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return (bits & 0x7f800000u) != 0x7f800000u;
}
}  // namespace

const std::string& AcousticModel::id() const noexcept {
    if (const auto* entry = catalog()) return entry->id;
    // The variant holds one of two alternatives, so a null catalog() means local() is set. The
    // shared pointer inside must not be null, as it is dereferenced unchecked.
    return (*local())->id;
}

base::Result<Describer> load_model(const AcousticModel& model) {
    const CatalogModel* entry = model.catalog();
    // An empty Describer is a success here, not a failed load.
    if (entry && entry->id == kTimbreModelId) return Describer{};
    if (entry && entry->id != kPannsModelId)
        return base::fail("no extractor is built for " + entry->id);
    auto network = entry ? load_catalog_model(*entry) : load_panns((*model.local())->path);
    if (!network) return base::fail(network.error());
    auto describer = std::make_shared<const PannsCnn10>(std::move(*network));
    base::log_info(kTarget, "acoustic: {} loaded, running on {}", model.id(),
                   describer->on_gpu ? "the GPU" : "the CPU");
    return Describer(std::move(describer));
}

std::size_t describer_dim(const Describer& describer) noexcept {
    return describer ? kPannsDim : kSketchDim;
}

base::Result<std::vector<float>> finite_description(std::vector<float> values) {
    for (float v : values)
        if (!finite_bits(v))
            return base::fail("the description came out with a NaN or an infinity in it");
    return values;
}

base::Result<std::vector<float>> describe_track(const Describer& describer,
                                                const std::filesystem::path& path,
                                                std::uint32_t duration_ms) {
    if (describer) {
        auto v = describe_track_panns(*describer, path, duration_ms);
        if (!v) return base::fail(v.error());
        return finite_description(std::move(*v));
    }
    auto sketch = timbre_sketch(path, duration_ms);
    if (!sketch) return base::fail(sketch.error());
    return finite_description(std::vector<float>(sketch->begin(), sketch->end()));
}

std::string model_display_name(const AcousticModel& model) {
    if (const auto* entry = model.catalog()) return entry->name;
    const auto stem = (*model.local())->path.stem();
    if (stem.empty()) return "Custom model";
    // Invalid UTF-8 shows as U+FFFD rather than as raw bytes.
    return base::utf8::lossy(stem.native());
}

bool model_available(const AcousticModel& model) {
    if (const auto* entry = model.catalog()) return model_installed(*entry);
    // With an error_code, a missing or unreadable path gives false and no exception.
    std::error_code ec;
    return std::filesystem::is_regular_file((*model.local())->path, ec);
}

std::string local_model_id(std::string_view digest) {
    // substr clamps, so a digest shorter than 16 characters is used whole.
    return "local-" + std::string(digest.substr(0, 16));
}

}  // namespace zyv::acoustic
