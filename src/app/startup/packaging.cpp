/*
 * Reads the executable link and the packaging decision once each into function-local statics that
 * later calls share. The kind and the AppImage path come from one reading of the inputs, so the
 * two getters agree for the life of the process.
 */
#include "app/startup/packaging.h"

namespace zyv::startup {

namespace {

struct Cached {
    PackagingKind kind = PackagingKind::Plain;
    std::optional<std::filesystem::path> appimage;
};

const Cached& cached() {
    static const Cached value = [] {
        Cached c;
        auto inputs = packaging_inputs_from_process();
        c.kind = packaging_kind_from(inputs);
        // The path is kept only for the AppImage kind; under another kind appimage_path() is empty
        // even if the inputs carry one.
        if (c.kind == PackagingKind::AppImage && inputs.appimage) c.appimage = *inputs.appimage;
        return c;
    }();
    return value;
}

}  // namespace

base::Result<std::filesystem::path> launched_executable() {
    static const base::Result<std::filesystem::path> exe =
        []() -> base::Result<std::filesystem::path> {
        std::error_code ec;
        auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
        // A failure is cached too: later calls return the same error text without a retry.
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
    return core::packaging_inputs_of(running_executable());
}

PackagingKind packaging_kind() {
    return cached().kind;
}

std::optional<std::filesystem::path> appimage_path() {
    return cached().appimage;
}

}  // namespace zyv::startup
