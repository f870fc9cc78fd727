/*
 * Keeps the fixed table of acoustic models and does the disk work for their weights files. Lookups
 * go through one function-local table, which the test hook edits in place. The size, digest and
 * delete functions start from the same derived path, and a model without weights yields no path,
 * which each of them handles before touching the disk. The quick size test and the full digest
 * test are separate steps.
 */
#include "acoustic/models.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "base/hash.h"
#include "core/settings/paths.h"

namespace zyv::acoustic {

namespace {

// Fixed once built; only tests give an entry another download address.
std::array<CatalogModel, 2>& catalog() {
    // Built on the first call and never resized, so spans and pointers into it stay valid until
    // the program ends.
    static std::array<CatalogModel, 2> models = {
        CatalogModel{
            std::string(kTimbreModelId),
            "Timbre sketch",
            "Built in, no download. A summary of each track's log-band energy, spectral shape, "
            "and onset rate. Coarse next to a trained network, but it needs nothing and it runs "
            "everywhere",
            "Part of zyv, under zyv's own licence",
            ZYV_PROJECT_URL,
            64,
            std::nullopt,
        },
        CatalogModel{
            std::string(kPannsModelId),
            "PANNs CNN10",
            "A convolutional network trained on AudioSet to recognize what a sound is. Its "
            "512-value description of a track is far richer than the built-in sketch, at the "
            "cost of a 24 MB download and a slower analysis pass",
            "Weights CC BY 4.0, code MIT; by Qiuqiang Kong, Yin Cao, Turab Iqbal, Yuxuan Wang, "
            "Wenwu Wang and Mark D. Plumbley",
            "https://github.com/qiuqiangkong/audioset_tagging_cnn",
            512,
            ModelWeights{ZYV_PANNS_URL, "panns-cnn10.safetensors", ZYV_PANNS_SHA256, 25232732},
        },
    };
    return models;
}

}  // namespace

std::span<const CatalogModel> model_catalog() {
    return catalog();
}

// The result points into the shared table, so the caller doesn't own it; an unknown id gives null.
const CatalogModel* find_model(std::string_view id) {
    for (const auto& model : catalog())
        if (model.id == id) return &model;
    return nullptr;
}

bool model_offered(const CatalogModel& model) {
    return model.weights && !model.weights->url.empty();
}

namespace testing {
// Changes the entry in place, so pointers handed out earlier see the new values. Nothing locks the
// table: call this before other threads read it.
void set_download(std::string_view id, std::string url, std::string sha256) {
    for (auto& model : catalog())
        if (model.id == id && model.weights) {
            model.weights->url = url;
            model.weights->sha256 = sha256;
        }
}
}  // namespace testing

std::filesystem::path models_dir() {
    return core::data_dir() / "models";
}

std::optional<std::filesystem::path> model_file_path(const CatalogModel& model) {
    if (!model.weights) return std::nullopt;
    return models_dir() / model.weights->file;
}

std::optional<std::uint64_t> model_file_size(const CatalogModel& model) {
    const auto path = model_file_path(model);
    if (!path) return std::nullopt;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec) return std::nullopt;
    return size;
}

// A download cut off at 25000000 bytes fails against the catalogue's 25232732. A file of the right
// length with other contents passes here and is caught by verify_model_file.
bool model_installed(const CatalogModel& model) {
    const auto path = model_file_path(model);
    if (!path) return true;
    std::error_code ec;
    const auto size = std::filesystem::file_size(*path, ec);
    return !ec && size == model.weights->size;
}

base::Error path_error(const std::filesystem::path& path, int errnum) {
    return base::Error(path.string() + ": " + std::generic_category().message(errnum));
}

base::Result<std::string> file_sha256(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return base::fail(path_error(path, errno));
    base::Sha256 hash;
    // Reading in 64 KiB pieces keeps memory use constant whatever the file's length.
    std::vector<std::uint8_t> piece(65536);
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0) {
            // A signal interrupted the read before any data arrived, so the same read is tried
            // again.
            if (errno == EINTR) continue;
            // Saved first because close may overwrite errno.
            const int err = errno;
            ::close(fd);
            return base::fail(std::generic_category().message(err));
        }
        if (n == 0) break;
        // A read may return fewer bytes than asked for, so only the first n are hashed.
        hash.update(std::span<const std::uint8_t>(piece.data(), std::size_t(n)));
    }
    ::close(fd);
    return base::to_hex(hash.finish());
}

base::Result<> verify_model_file(const CatalogModel& model) {
    const auto path = model_file_path(model);
    if (!path) return {};
    auto digest = file_sha256(*path);
    if (!digest) return base::fail(digest.error());
    if (*digest != model.weights->sha256)
        return base::fail(model.weights->file + " is not the file the catalog describes (sha256 " +
                          *digest + ")");
    return {};
}

base::Result<> delete_model_file(const CatalogModel& model) {
    const auto path = model_file_path(model);
    if (!path) return {};
    // ENOENT counts as success, so deleting twice is harmless.
    if (::unlink(path->c_str()) != 0 && errno != ENOENT)
        return base::fail(path_error(*path, errno));
    return {};
}

}  // namespace zyv::acoustic
