#pragma once
// The acoustic models this build knows: the built-in timbre sketch and one
// network whose weights are downloaded on request, with the tests on a
// weights file in the data folder's `models` folder. Plain functions with no
// state; any thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/result.h"

namespace zyv::acoustic {

/// The downloadable file of a model.
struct ModelWeights {
    std::string url;         // fetched with one GET
    std::string file;        // name inside the models folder
    std::string sha256;      // digest of the whole file, 64 lower-case hex digits
    std::uint64_t size = 0;  // exact length in bytes
};

/// One catalogue entry. `id` is what the settings and every stored vector
/// name the model by.
struct CatalogModel {
    std::string id;
    std::string name;
    std::string summary;  // shown verbatim, not a message id
    std::string licence;
    std::string homepage;
    std::size_t dim = 0;
    std::optional<ModelWeights> weights;  // none: built in
};

inline constexpr std::string_view kTimbreModelId = "dsp-timbre-1";
inline constexpr std::string_view kPannsModelId = "panns-cnn10";

/// The two entries, sketch first; fixed for the life of the program.
std::span<const CatalogModel> model_catalog();

/// The entry whose id equals `id` byte for byte.
const CatalogModel* find_model(std::string_view id);

/// Whether this build can fetch the model's weights: it has a file and an
/// address to fetch it from (a build may be made without one).
bool model_offered(const CatalogModel& model);

/// <data folder>/models (created by nothing here).
std::filesystem::path models_dir();
/// <data folder>/models/<file>; none for a model without weights.
std::optional<std::filesystem::path> model_file_path(const CatalogModel& model);
/// Bytes of the weights file on disk; none without weights, without the file or
/// when its metadata cannot be read (an empty file is 0 bytes on disk).
std::optional<std::uint64_t> model_file_size(const CatalogModel& model);
/// Built in, or a weights file of exactly the catalogue size (the digest is
/// tested when the network loads).
bool model_installed(const CatalogModel& model);
/// Hashes the whole file: "{file} is not the file the catalog describes
/// (sha256 {digest})" on a difference, a path error when it cannot be opened.
base::Result<> verify_model_file(const CatalogModel& model);
/// A missing file counts as removed.
base::Result<> delete_model_file(const CatalogModel& model);

/// 64 lower-case hex digits of the file's SHA-256.
base::Result<std::string> file_sha256(const std::filesystem::path& path);

/// "{path}: {system's description}".
base::Error path_error(const std::filesystem::path& path, int errnum);

namespace testing {
/// Gives the catalogue entry `id` the download address `url` (empty: none)
/// and the digest `sha256`, so that tests see a build made with an address
/// and one made without.
void set_download(std::string_view id, std::string url, std::string sha256);
}  // namespace testing

}  // namespace zyv::acoustic
