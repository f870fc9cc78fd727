#pragma once
// The ordered start-up of an instance, run once on the UI thread when the event
// loop starts, ending with the main window in front.

#include <memory>

#include <QQmlApplicationEngine>

#include "app/startup/launch.h"
#include "app/startup/single_instance.h"

namespace zyv::startup {

/// Owns what start-up leaves running: the instance listener and the inbox that
/// carries its records to the UI thread. Lives on the UI thread for the whole
/// event loop; its destructor stops the listener.
class StartupRoutine {
public:
    StartupRoutine(QQmlApplicationEngine& engine, ListenerState listener, Launch launch);
    ~StartupRoutine();
    StartupRoutine(const StartupRoutine&) = delete;
    StartupRoutine& operator=(const StartupRoutine&) = delete;

    /// Runs every step in order. False when the main window could not be opened
    /// (already reported as "failed to open the main window").
    bool run();

private:
    void start_instance_listener();

    QQmlApplicationEngine& engine_;
    ListenerState listener_state_;
    Launch launch_;
    InstanceListener listener_;
    struct Inbox;
    std::shared_ptr<Inbox> inbox_;
};

}  // namespace zyv::startup
