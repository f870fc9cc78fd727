// Two figures of the settings window.
//
// search-all: one keystroke while the search covers every page: the window
// builds all sixteen pages again with only the rows the text keeps (the
// labels, descriptions and keywords looked up anew, the shown items
// replaced). The reference is the least such a search can do: the match of
// the same text over every row's texts, collected once beforehand. Within
// three times that and within one 16 ms frame.
//
// storage-measure: the Storage page's measurement over a data folder of
// 100,000 files in nested folders, against `du --apparent-size` summing the
// same tree (a process started per run, as the page would be measuring
// from cold each time it opens). Within one and a half times that.

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings_window/page_table.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/storage_measure.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "panel_kit/rows/settings_search.h"
#include "services/player/player.h"

namespace {

namespace fs = std::filesystem;
using namespace zyv;
using Clock = std::chrono::steady_clock;

template <class F>
double best_ms(F&& f, int calls, int rounds = 7) {
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i) f(i);
        best = std::min(
            best, std::chrono::duration<double, std::milli>(Clock::now() - start).count() / calls);
    }
    return best;
}

// What a user types while looking for a row: each prefix is one keystroke.
std::vector<std::string> keystrokes() {
    std::vector<std::string> out;
    for (std::string_view word : {"frameless", "vacuum", "tray", "shuffle", "socket"})
        for (std::size_t n = 1; n <= word.size(); ++n) out.emplace_back(word.substr(0, n));
    return out;
}

bool search_all(int argc, char** argv, const fs::path& home) {
    QGuiApplication app(argc, argv);
    core::update_settings([](core::Settings& s) { s.ai_enabled = true; });
    services::PlayerEnv env;
    env.library_db = home / "library.db";
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    context.player = &player;
    settings_window::WindowSeams seams;
    seams.list_devices = [](bool) {
        return std::vector<settings_window::OutputDeviceOption>{{"hw:0,0", "Card 0"}};
    };
    settings_window::SettingsWindow window(context, seams);

    // Every listed page's rows with their texts, read once.
    std::vector<std::vector<std::string>> rows;
    std::size_t pages = 0;
    for (auto page : settings_window::listed_pages(true)) {
        window.selectPage(int(page));
        ++pages;
        for (const auto& it : window.shown().items()) {
            std::vector<std::string> texts{it.section ? it.head.title : it.row.label};
            if (!it.section) {
                if (it.row.description) texts.push_back(*it.row.description);
                for (const auto& k : it.row.keywords) texts.push_back(k);
            }
            rows.push_back(std::move(texts));
        }
    }
    window.selectPage(int(settings_window::SettingsPage::Appearance));
    const auto typed = keystrokes();

    std::size_t shown = 0;
    const double window_ms = best_ms(
        [&](int i) {
            window.set_search_text(typed[std::size_t(i) % typed.size()]);
            shown += window.shown().rowCount();
        },
        int(typed.size()) * 2, 5);

    std::size_t kept = 0;
    std::vector<std::string_view> views;
    const double scan_ms = best_ms(
        [&](int i) {
            const auto search = panel_kit::settings_search(typed[std::size_t(i) % typed.size()]);
            for (const auto& texts : rows) {
                views.assign(texts.begin(), texts.end());
                kept += panel_kit::search_matches(search, views);
            }
        },
        int(typed.size()) * 20, 5);
    benchmark::DoNotOptimize(shown);
    benchmark::DoNotOptimize(kept);

    const double ratio = window_ms / scan_ms;
    std::printf(
        "settings_window/search-all: %.3f ms ratio %.2f vs text-scan (%zu pages, %zu rows)\n",
        window_ms, ratio, pages, rows.size());
    return ratio <= 3.0 && window_ms <= 16.0;
}

// A data folder as the caches grow it: peaks and artist images in folders
// of a few hundred, lyrics beside them; 100,000 files in all.
void fill(const fs::path& data) {
    constexpr int kFiles = 100000;
    const std::string body(300, 'x');
    for (int i = 0; i < kFiles; ++i) {
        const char* store = i % 5 == 0 ? "artists" : i % 5 == 1 ? "lyrics" : "waveforms";
        const fs::path folder = data / store / std::to_string(i % 331);
        if (i < 331 * 3) fs::create_directories(folder);
        std::ofstream(folder / (std::to_string(i) + ".bin"), std::ios::binary)
            .write(body.data(), std::streamsize(i % 7 * 40 + 1));
    }
}

std::uint64_t du_apparent(const fs::path& data) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_fds[1], 1);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        execlp("du", "du", "--apparent-size", "--block-size=1", "-s", data.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipe_fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(pipe_fds[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    close(pipe_fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return std::strtoull(out.c_str(), nullptr, 10);
}

bool storage_measure(const fs::path& home) {
    const fs::path data = home / "measured";
    fill(data);
    settings_window::StoragePaths paths;
    paths.library_db = data / "library.db";  // none: only the folders are walked
    paths.thumbs_db = data / "thumbs.db";
    paths.waveforms = data / "waveforms";
    paths.lyrics = data / "lyrics";
    paths.artists = data / "artists";
    paths.models = data / "models";
    paths.workspace_file = data / "workspace.json";
    paths.workspaces = data / "workspaces";
    paths.shaders = data / "shaders";
    paths.logs = data / "logs";

    std::uint64_t ours = 0, theirs = 0;
    const double measure_ms = best_ms(
        [&](int) {
            const auto s = settings_window::measure_storage(paths);
            ours = s.waveform_bytes + s.lyrics_bytes + s.artist_bytes;
        },
        1);
    const double du_ms = best_ms([&](int) { theirs = du_apparent(data); }, 1);
    const double ratio = measure_ms / du_ms;
    std::printf("settings_window/storage-measure: %.1f ms ratio %.2f vs du-apparent\n", measure_ms,
                ratio);
    // du also counts the folders' own sizes; the files alone must not pass it.
    if (ours == 0 || ours > theirs) {
        std::fprintf(stderr, "storage-measure: %llu bytes measured, du %llu\n",
                     static_cast<unsigned long long>(ours),
                     static_cast<unsigned long long>(theirs));
        return false;
    }
    return ratio <= 1.5;
}

}  // namespace

int main(int argc, char** argv) {
    char home[] = "/tmp/zyv-bench-settings-window-XXXXXX";
    if (!mkdtemp(home)) return 2;
    const fs::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    i18n::select_locale(std::string("en-CA"));
    // A figure's name alone runs only that one (for profiling).
    const std::string only = argc > 1 ? argv[1] : "";
    const bool search_ok = only == "storage-measure" || search_all(argc, argv, dir);
    const bool storage_ok = only == "search-all" || storage_measure(dir);
    std::error_code ec;
    if (dir.filename().string().rfind("zyv-bench-settings-window-", 0) == 0)
        fs::remove_all(dir, ec);
    return search_ok && storage_ok ? 0 : 1;
}
