#pragma once
// What the desktop peer tests share: a private session bus for the test
// binary (set before anything connects, as the bus library reads the address
// once), a player on a memory output drained at real speed, outside programs
// run while the event loop keeps serving, and a watcher of bus traffic.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "app/integrations/private_bus.h"
#include "core/temp_home.h"
#include "playback/audio_fixtures.h"
#include "playback/output/memory_output.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"

namespace zyv::integrations::testing {

using namespace std::chrono_literals;
using services::testing::wait_until;

using services::testing::real_time_output;

/// Titles of the tracks by file name, as the catalogue would give them.
class NamedTracks final : public services::PlayerCatalog {
public:
    std::map<std::string, services::PlayerTrack> tracks;
    base::Result<std::vector<services::ItemKey>> resolve_queue_items(
        const std::vector<services::TrackId>&) override {
        return std::vector<services::ItemKey>{};
    }
    std::vector<services::TrackId> projection_tracks() override { return {}; }
    std::optional<services::PlayerTrack> catalog_read_track(
        const services::ItemKey& item) override {
        auto it = tracks.find(std::filesystem::path(item.path).filename().string());
        if (it == tracks.end()) return std::nullopt;
        return it->second;
    }
};

/// "sender='name'" for each name.
inline std::vector<std::string> from_senders(std::initializer_list<std::string> names) {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back("sender='" + n + "'");
    return out;
}

/// Runs `program` with `args` to its end while the event loop keeps going;
/// its standard output, trimmed.
inline std::string run_peer(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!wait_until([&] { return process.state() == QProcess::NotRunning; }, 15000ms)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end";
    }
    return process.readAllStandardOutput().trimmed().toStdString();
}

/// `dbus-monitor` recording every message that matches one of `rules`.
class BusMonitor {
public:
    explicit BusMonitor(const std::vector<std::string>& rules) {
        QStringList args{QStringLiteral("--session")};
        for (const auto& r : rules) args << QString::fromStdString(r);
        process_.start(QStringLiteral("dbus-monitor"), args);
        process_.waitForStarted();
        // The bus takes the monitor's name away once it monitors: anything
        // sent before that would be missed, however long a loaded machine
        // takes to get there.
        std::string start;
        const bool monitoring = wait_until(
            [&] {
                start += process_.readAllStandardOutput().toStdString();
                return start.find("member=NameLost") != std::string::npos;
            },
            15000ms);
        if (!monitoring) ADD_FAILURE() << "dbus-monitor did not start monitoring: " << start;
    }
    ~BusMonitor() {
        process_.terminate();
        process_.waitForFinished(2000);
    }
    /// Everything recorded so far.
    const std::string& read() {
        seen_ += process_.readAllStandardOutput().toStdString();
        return seen_;
    }
    /// Message headers recorded so far, optionally those naming `member`.
    int count(const std::string& member = {}) {
        std::istringstream lines(read());
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            const bool header = line.starts_with("signal ") || line.starts_with("method call ") ||
                                line.starts_with("method return ") || line.starts_with("error ");
            if (header && (member.empty() || line.find("member=" + member) != std::string::npos))
                ++n;
        }
        return n;
    }

    /// The launcher `Update`s recorded so far: (progress, visible) each.
    // Only updates whose progress and visibility have both been printed: the
    // monitor may be read while it is still writing a signal's body.
    std::vector<std::pair<double, bool>> launcher_updates() {
        struct Seen {
            double progress = -1.0;
            bool visible = false;
            bool has_progress = false, has_visible = false;
        };
        std::vector<Seen> seen;
        std::istringstream lines(read());
        std::string key;
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("signal ") && line.find("member=Update") != std::string::npos)
                seen.emplace_back();
            if (seen.empty()) continue;
            if (line.find("string \"progress\"") != std::string::npos) {
                key = "progress";
            } else if (line.find("string \"progress-visible\"") != std::string::npos) {
                key = "visible";
            } else if (auto at = line.find("double "); at != std::string::npos && key == "progress") {
                seen.back().progress = std::stod(line.substr(at + 7));
                seen.back().has_progress = true;
            } else if (line.find("boolean ") != std::string::npos && key == "visible") {
                seen.back().visible = line.find("boolean true") != std::string::npos;
                seen.back().has_visible = true;
            }
        }
        std::vector<std::pair<double, bool>> out;
        for (const auto& u : seen) {
            if (!u.has_progress || !u.has_visible) break;
            out.emplace_back(u.progress, u.visible);
        }
        return out;
    }

private:
    QProcess process_;
    std::string seen_;
};

}  // namespace zyv::integrations::testing
