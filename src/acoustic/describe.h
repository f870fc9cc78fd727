#pragma once
// A track's acoustic description: the model a pass works with, the describer
// it loads into, and the one call that describes a track. Runs on the
// workers of a pass; nothing here touches the UI.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "acoustic/models.h"
#include "acoustic/panns.h"
#include "base/result.h"
#include "core/settings/services.h"

namespace zyv::acoustic {

/// A catalogue entry (fixed for the program's life) or a weights file the
/// user chose (shared, not copied).
class AcousticModel {
public:
    AcousticModel(const CatalogModel& entry) : value_(&entry) {}
    AcousticModel(std::shared_ptr<const core::LocalModel> local) : value_(std::move(local)) {}

    const CatalogModel* catalog() const noexcept {
        const auto* entry = std::get_if<const CatalogModel*>(&value_);
        return entry ? *entry : nullptr;
    }
    const std::shared_ptr<const core::LocalModel>* local() const noexcept {
        return std::get_if<std::shared_ptr<const core::LocalModel>>(&value_);
    }
    /// The id vectors are stored under: the catalogue id or the local model's id.
    const std::string& id() const noexcept;

private:
    std::variant<const CatalogModel*, std::shared_ptr<const core::LocalModel>> value_;
};

/// A loaded network, or none for the timbre sketch. Shared read-only by all
/// workers of a pass.
using Describer = std::shared_ptr<const PannsCnn10>;

/// "no extractor is built for {id}" for an unknown catalogue id; a network's
/// load errors unchanged.
base::Result<Describer> load_model(const AcousticModel& model);

/// 512 with a network, else 64.
std::size_t describer_dim(const Describer& describer) noexcept;

/// The description of a local file (its library path and duration), never
/// holding a NaN or an infinity. Any thread, concurrently with one describer.
base::Result<std::vector<float>> describe_track(const Describer& describer,
                                                const std::filesystem::path& path,
                                                std::uint32_t duration_ms);

/// Refuses a NaN or an infinity anywhere ("the description came out with a
/// NaN or an infinity in it").
base::Result<std::vector<float>> finite_description(std::vector<float> values);

/// A catalogue name, or a local file's stem ("Custom model" without one).
std::string model_display_name(const AcousticModel& model);
/// A local file that is a regular file; a catalogue model by model_installed.
bool model_available(const AcousticModel& model);
/// "local-" and the first 16 characters of the digest.
std::string local_model_id(std::string_view digest);

}  // namespace zyv::acoustic
