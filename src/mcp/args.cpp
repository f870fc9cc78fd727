/*
 * Reads the options into McpArgs and derives from them the socket paths to try, where an explicit
 * socket overrides anything worked out from the data folder.
 */
#include "mcp/args.h"

namespace zyv::mcp {

ParsedArgs parse_args(const std::vector<std::string>& argv) {
    ParsedArgs out;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a == "--dev") {
            out.args.dev = true;
        } else if (a == "--socket" || a == "--data-dir") {
            auto& slot = a == "--socket" ? out.args.socket : out.args.data_folder;
            if (i + 1 < argv.size()) {
                // The next argument is taken whatever it looks like: "--socket --dev" sets the
                // socket to "--dev" and leaves dev off. A repeated option replaces the earlier
                // value.
                slot = argv[++i];
            } else {
                slot.reset();
            }
        } else {
            // Parsing stops at the first unknown argument; the options before it stay set.
            // "--socket=/x" is unknown too, since names must match whole.
            out.unknown = a;
            return out;
        }
    }
    return out;
}

std::string unknown_argument_message(const std::string& argument) {
    return "zyv-mcp: unknown argument " + argument + "; takes --socket, --data-dir, or --dev";
}

std::string resolve_socket_path(const McpArgs& args, const FolderEnv& env) {
    if (args.socket) return *args.socket;
    std::string data = args.data_folder ? *args.data_folder : default_data_dir(env);
    return ipc_socket_path(data, env);
}

std::vector<std::string> socket_candidates(const McpArgs& args, const FolderEnv& env) {
    if (args.socket) return {*args.socket};
    const std::string data = args.data_folder ? *args.data_folder : default_data_dir(env);
    std::vector<std::string> out;
    for (const auto& path : ipc::control_socket_candidates(
             data, {env.runtime_dir, env.cache_home, env.home}, env.user_runtime_dir))
        out.push_back(path.native());
    return out;
}

}  // namespace zyv::mcp
