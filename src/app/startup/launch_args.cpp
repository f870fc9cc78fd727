#include "app/startup/launch_args.h"

#include <algorithm>

#include "library/scanner/launch_paths.h"

namespace zyv::startup {

Launch parse_launch_args(const std::vector<std::string>& args) {
    auto expanded = library::parse_launch_args(args);
    return Launch{expanded.enqueue, std::move(expanded.files)};
}

bool wants_new_instance(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--new-instance") != args.end();
}

}  // namespace zyv::startup
