// Reads arbitrary bytes as each state file, a workspace package, a dock dump
// and a panel configuration. Whatever reads must write, and what is written
// must read back and write the same text again.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/log.h"
#include "core/json/codec.h"
#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "core/panel/dock_state.h"
#include "core/settings/settings.h"

namespace {

using namespace zyv::core;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

template <class T>
void check_round_trip(const T& value) {
    auto text = to_compact(value);
    if (!text) return;  // a path that is not UTF-8 cannot be written; that is reported, not lost
    auto again = from_text<T>(*text);
    if (!again) fail("written text does not read back", again.error().message + " in " + *text);
    // Keys that are only read (older forms) are not written, so the written
    // text, not the record, must survive a second round.
    auto second = to_compact(*again);
    if (!second || *second != *text) fail("round trip changed the record", *text);
    auto pretty = to_pretty(value);
    if (!pretty || parse_json(*pretty).value() != parse_json(*text).value())
        fail("pretty and compact differ", *text);
}

template <class T>
void from_text_and_tree(std::string_view text, const zyv::base::Result<Json>& tree) {
    if (auto r = from_text<T>(text)) check_round_trip(*r);
    if (tree) {
        if (auto r = from_value<T>(*tree)) check_round_trip(*r);
    }
}

// The home made for the run; removed when the run ends (libFuzzer ends by
// exit), so repeated runs leave nothing under /tmp.
char home[] = "/tmp/zyv-fuzz-home-XXXXXX";

void remove_home() {
    const std::filesystem::path dir(home);
    std::error_code ec;
    if (dir.filename().string().starts_with("zyv-fuzz-home-")) std::filesystem::remove_all(dir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = mkdtemp(home)) {
        std::atexit(remove_home);
        setenv("HOME", dir, 1);
        setenv("XDG_DATA_HOME", (std::string(dir) + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (std::string(dir) + "/config").c_str(), 1);
    }
    zyv::base::set_log_level(zyv::base::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto tree = parse_json(text);

    if (tree) {
        if (auto s = from_value<Settings>(*tree)) check_round_trip(*s);
    }
    from_text_and_tree<WindowsState>(text, tree);
    from_text_and_tree<SessionState>(text, tree);
    from_text_and_tree<LookState>(text, tree);
    from_text_and_tree<PresetsState>(text, tree);
    from_text_and_tree<AccountsState>(text, tree);
    from_text_and_tree<WorkspaceBundle>(text, tree);

    if (tree) {
        if (auto area = dock::read_dock<dock::DockAreaState>(*tree)) {
            auto written = to_value(*area);
            if (!written) fail("dock dump does not write", written.error().message);
            auto again = dock::read_dock<dock::DockAreaState>(*written);
            if (!again || !(*again == *area)) fail("dock dump round trip", written->dump());
        }
        if (auto config = config_from_json<StationsConfig>(*tree)) {
            auto written = config_to_json(*config);
            if (written) {
                auto again = config_from_json<StationsConfig>(*written);
                if (!again || !(*again == *config))
                    fail("panel config round trip", written->dump());
            }
        }
    }
    return 0;
}
