// A stand-in for the program on the relaunch path, run by the updater test
// from a copy of itself: it starts as the program does, installs the
// release its arguments describe over its own file, then restarts into it
// through the About window's path.
//
// usage: relaunch_probe BASE_URL ASSET_BYTES
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <string>

#include "app/startup/updater.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    namespace updater = zyv::startup::updater;
    updater::updater_startup_pass();
    const std::string base = argv[1];
    const std::string name = "zyv-v9.1.0-linux-x86_64.tar.gz";
    updater::LatestRelease release{"9.1.0", "page", {}};
    release.assets.push_back({name, std::stoull(argv[2]), base + "/files/" + name});
    release.assets.push_back({"SHA256SUMS.txt", 100, base + "/files/SHA256SUMS.txt"});
    updater::DownloadProgress progress;
    auto installed = updater::install_update(release, progress);
    if (!installed) {
        std::fprintf(stderr, "%s\n", installed.error().message.c_str());
        return 3;
    }
    QTimer::singleShot(0, &app, [] { updater::restart_into_update(); });
    return app.exec();
}
