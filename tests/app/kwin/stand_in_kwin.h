/*
 * Gives each test its own dbus-daemon, whose socket and output live in a scratch folder, and one
 * client connection to it. SetUp has to succeed before start_kwin, because the mock is launched
 * with the address read there and its readiness is polled over that connection. Questions and
 * orders to the mock both pass through control, which blocks for the reply. What the program
 * answered to the mock is fetched separately, by polling the mock's results for the tag given with
 * the order. TearDown ends both processes while the scratch folder still exists.
 */
#pragma once
// A private session bus with a stand-in KWin (python3-dbusmock with
// kwin_mock.py) for tests of the bridge and of the program. The stand-in
// records the scripting calls, and makes calls to the program from its own
// connection, so they come from KWin's bus name.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <signal.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/startup/test_support.h"

namespace zyv::integrations::kwin::test_support {

class StandInKwinTest : public testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        std::filesystem::create_directory(runtime(), ec);
        // A runtime directory must belong to its owner alone, and create_directory leaves the mode
        // to the umask, so it is set explicitly.
        std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all, ec);
        daemon_ = test::spawn_program({"dbus-daemon", "--session", "--nofork", "--print-address=1",
                                       "--address=unix:dir=" + scratch_.path().string()},
                                      scratch_.path(), "bus");
        ASSERT_GT(daemon_, 0);
        // The trailing newline shows that the whole address has been written; a non-empty file
        // could still hold half of it.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return test::slurp(scratch_.path() / "bus.out").find('\n') != std::string::npos;
            },
            10000));
        std::string out = test::slurp(scratch_.path() / "bus.out");
        address_ = QString::fromStdString(out.substr(0, out.find('\n')));
        // Qt hands back the existing connection when a name is reused, so each SetUp takes a new
        // number and cannot get an earlier test's bus.
        connection_name_ = QStringLiteral("kwin-test-%1").arg(++connections_);
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, connection_name_));
        ASSERT_TRUE(bus_->isConnected()) << bus_->lastError().message().toStdString();
    }

    void TearDown() override {
        // Our handle goes first, so that it does not keep the connection open after the name is
        // dropped.
        bus_.reset();
        QDBusConnection::disconnectFromBus(connection_name_);
        // The mock ends before the bus it is connected to. A pid still at -1 was never started and
        // must be skipped, since kill with -1 signals every process the user may signal.
        for (pid_t pid : {mock_, daemon_}) {
            if (pid <= 0) continue;
            ::kill(pid, SIGTERM);
            test::wait_program(pid, scratch_.path(), pid == mock_ ? "mock" : "bus", 5000);
        }
    }

    void start_kwin() {
        mock_ = test::spawn_program({"/usr/bin/python3", "-m", "dbusmock", "--session", "-t",
                                     std::string(ZYV_SOURCE_DIR) + "/tests/app/kwin/kwin_mock.py"},
                                    scratch_.path(), "mock",
                                    {"DBUS_SESSION_BUS_ADDRESS=" + address_.toStdString()});
        ASSERT_GT(mock_, 0);
        // A running Python process has not necessarily claimed its name yet, and calls made before
        // that would find no KWin.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return bus_->interface()
                    ->isServiceRegistered(QStringLiteral("org.kde.KWin"))
                    .value();
            },
            15000))
            << test::slurp(scratch_.path() / "mock.err");
    }

    QDBusMessage control(const QString& method, const QVariantList& args = {}) {
        QDBusMessage m = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
            QStringLiteral("org.kde.KWin.TestControl"), method);
        m.setArguments(args);
        return bus_->call(m);
    }
    std::vector<std::string> strings(const QString& method) {
        std::vector<std::string> out;
        for (const QString& s : control(method).arguments().value(0).toStringList())
            out.push_back(s.toStdString());
        return out;
    }
    std::vector<std::string> calls() { return strings(QStringLiteral("Calls")); }
    bool await_calls(std::size_t count, int ms = 15000) {
        return QTest::qWaitFor([&] { return calls().size() >= count; }, ms);
    }
    // The answer the stand-in got for its call `tag`, once there is one.
    std::optional<std::string> result(const std::string& tag) {
        // The space after the tag keeps "n1" from matching "n10 ok". The first match wins, so a
        // test must not reuse a tag.
        for (const std::string& r : strings(QStringLiteral("Results")))
            if (r.rfind(tag + " ", 0) == 0) return r.substr(tag.size() + 1);
        return std::nullopt;
    }
    std::string await_result(const std::string& tag) {
        std::optional<std::string> r;
        // A timeout fails the test without stopping it, and the caller then gets an empty string.
        EXPECT_TRUE(QTest::qWaitFor([&] { return (r = result(tag)).has_value(); }, 10000)) << tag;
        return r.value_or("");
    }
    // The stand-in calls the program's Next, or its Frame with `frame`.
    void call_next(const QString& tag) { control(QStringLiteral("CallNext"), {tag}); }
    void call_frame(const QString& tag, const QString& frame) {
        control(QStringLiteral("CallFrame"), {tag, frame});
    }
    // The program's unique name, read from the script the stand-in ran.
    QString script_service() {
        QString script = control(QStringLiteral("Script")).arguments().value(0).toString();
        // Takes the text between the first two double quotes: a script starting with call(":1.7",
        // "x") gives :1.7.
        return script.section(QLatin1Char('"'), 1, 1);
    }

    std::filesystem::path runtime() const { return scratch_.path() / "run"; }
    bool runtime_empty() const { return std::filesystem::is_empty(runtime()); }

    test::TempFolder scratch_;
    pid_t daemon_ = -1, mock_ = -1;
    QString address_;
    QString connection_name_;
    std::unique_ptr<QDBusConnection> bus_;
    static inline int connections_ = 0;
};

}  // namespace zyv::integrations::kwin::test_support
