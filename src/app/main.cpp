// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/app_hooks.h"
#include "core/store/settings_store.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/startup/allocator.h"
#include "app/startup/design_state.h"
#include "app/startup/frame_hover.h"
#include "app/startup/glyph_masks.h"
#include "app/startup/gpu_restart.h"
#include "app/startup/later_services.h"
#include "app/startup/launch_args.h"
#include "app/startup/main_window.h"
#include "app/startup/quit_signals.h"
#include "app/startup/single_instance.h"
#include "app/startup/socket_path.h"
#include "app/startup/software_frames.h"
#include "app/startup/startup_routine.h"
#include "app/startup/texture_atlas.h"
#include "app/workspaces/package_store.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "library/scanner/mp4_fragments.h"
#include "playback/decode/track_decoder.h"
#include "services/catalogue/open_ahead.h"
#include "services/jobs/job_threads.h"

namespace startup = zyv::startup;

int main(int argc, char** argv) {
    startup::fail_writes_to_closed_pipes();
    startup::tune_allocator();
    startup::size_texture_atlas();
    startup::draw_text_from_glyph_masks();
    // Until the logger is installed on the UI thread nothing is recorded, so a
    // start that only hands off leaves no trace on standard error or in a log.
    zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
    const auto launched = std::chrono::steady_clock::now();
    const std::vector<std::string> args(argv + 1, argv + argc);
    startup::install_gpu_loss_handler(startup::GpuLossRestart(launched, args));
    zyv::core::register_workspace_writer(zyv::workspaces::write_migrated_workspace);
    // The engine reads fragmented MP4 lengths through the library's box walker.
    zyv::playback::set_mp4_duration_probe(zyv::library::mp4_fragment_duration);
    startup::later::install_app_callbacks();
    // The settings store's way up to the design state and the windows.
    zyv::core::set_app_hooks(startup::design_hooks());

    startup::Launch launch = startup::parse_launch_args(args);
    startup::set_fixed_window_size(startup::window_size_arg(args));
    startup::ListenerState listener;
    if (!startup::wants_new_instance(args)) {
        const auto socket = startup::instance_socket_path(zyv::core::data_dir());
        auto handed = startup::hand_off(socket, launch);
        if (handed.outcome == startup::HandOffOutcome::HandedOff) return 0;
        if (handed.outcome == startup::HandOffOutcome::Unencodable) {
            // The running instance would get nothing it could read; say which
            // file stopped the hand-off rather than exit as if it went through.
            std::fprintf(stderr, "zyv: cannot hand off %s: not valid UTF-8\n",
                         handed.offending_path.c_str());
            return 1;
        }
        listener = startup::become_instance(socket);
    }

    // The catalogue's file is opened, and a new one given its tables, while
    // the application object and the first turn of the loop are made: the
    // first scan starts as soon as the window asks for the catalogue.
    zyv::services::open_catalogue_ahead(zyv::core::data_dir());

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("zyv");
    // Before the first window, so that it is met before its first frame.
    startup::serialize_software_frames();
    startup::hover_only_when_items_move();
    QQmlApplicationEngine engine;
    startup::register_reopen_handler(engine);
    // A session's logout or a plain kill ends the event loop the normal way,
    // so the quit handlers run and the window state is saved.
    startup::quit_on_termination_signals();
    startup::StartupRoutine routine(engine, std::move(listener), std::move(launch));
    QTimer::singleShot(0, &app, [&routine] {
        if (!routine.run()) QCoreApplication::exit(1);
    });
    const int code = QGuiApplication::exec();
    // Passes and jobs were asked to stop when the loop ended; they end before
    // the services they report to go.
    zyv::services::stop_and_join_jobs();
    return code;
}
