#include "app/startup/packaging.h"

#include "core/settings/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace zyv::startup {

namespace {

std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

struct Cached {
    PackagingKind kind = PackagingKind::Plain;
    std::optional<std::filesystem::path> appimage;
};

const Cached& cached() {
    static const Cached value = [] {
        Cached c;
        auto inputs = packaging_inputs_from_process();
        c.kind = packaging_kind_from(inputs);
        if (c.kind == PackagingKind::AppImage && inputs.appimage) c.appimage = *inputs.appimage;
        return c;
    }();
    return value;
}

}  // namespace

PackagingKind packaging_kind_from(const PackagingInputs& in) {
    if (in.flatpak_info || in.flatpak_id) return PackagingKind::Flatpak;
    if (in.appimage && in.appdir && core::path_starts_with(in.executable, *in.appdir))
        return PackagingKind::AppImage;
    return PackagingKind::Plain;
}

base::Result<std::filesystem::path> launched_executable() {
    static const base::Result<std::filesystem::path> exe =
        []() -> base::Result<std::filesystem::path> {
        std::error_code ec;
        auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return base::fail(ec.message());
        return path;
    }();
    return exe;
}

std::filesystem::path running_executable() {
    const auto& exe = launched_executable();
    return exe ? *exe : std::filesystem::path();
}

PackagingInputs packaging_inputs_from_process() {
    PackagingInputs in;
    in.executable = running_executable();
    struct stat st;
    in.flatpak_info = ::stat("/.flatpak-info", &st) == 0;
    in.flatpak_id = env("FLATPAK_ID");
    in.appimage = env("APPIMAGE");
    in.appdir = env("APPDIR");
    return in;
}

PackagingKind packaging_kind() {
    return cached().kind;
}

std::optional<std::filesystem::path> appimage_path() {
    return cached().appimage;
}

}  // namespace zyv::startup
