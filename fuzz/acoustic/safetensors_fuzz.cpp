// Weights files of any content (downloaded, or picked by the user) go
// through the safetensors reader and the network loader without crashing.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "acoustic/panns.h"
#include "acoustic/safetensors.h"
#include "base/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const int fd = [] {
        zyv::base::set_log_level(zyv::base::LogLevel::Error);
        zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
        return ::memfd_create("weights", 0);
    }();
    if (fd < 0 || ::ftruncate(fd, 0) != 0) return 0;
    if (size > 0 && ::pwrite(fd, data, size, 0) != ssize_t(size)) return 0;
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (auto file = zyv::acoustic::SafeTensors::open(path)) {
        const std::size_t shapes[][2] = {{513, 64}, {3, 0}, {1, 1}};
        for (const char* name : {"backbone.logmel_extractor.melW", "a", "backbone.bn0.weight"})
            for (const auto& shape : shapes) (void)file->read(name, shape);
    }
    (void)zyv::acoustic::load_panns(path);
    return 0;
}
