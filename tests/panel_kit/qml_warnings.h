#pragma once
// Every test binary that runs QML installs this before its tests run: a
// warning of the QML engine (a message located in a .qml file, or naming
// one, such as a TypeError in a binding or a component that did not load)
// fails the test that was running, so the next broken binding shows as a
// failure rather than as a line in a log nobody reads.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace zyv::test {

/// Whether a message of the engine is one of its QML warnings: at warning
/// level or above, and located in or naming a .qml file.
inline bool is_qml_warning(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return false;
    const QByteArray file(context.file ? context.file : "");
    if (file.startsWith("qrc:") || file.endsWith(".qml")) return true;
    return message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml:"));
}

namespace detail {
inline QtMessageHandler& previous_handler() {
    static QtMessageHandler previous = nullptr;
    return previous;
}
struct Expected {
    QString text;
    int seen = 0;
};
inline std::vector<Expected*>& expected_warnings() {
    static std::vector<Expected*> expected;
    return expected;
}
inline void fail_on_qml_warning(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
    if (is_qml_warning(type, context, message)) {
        Expected* match = nullptr;
        for (Expected* e : expected_warnings())
            if (message.contains(e->text)) match = e;
        if (match)
            ++match->seen;
        else
            ADD_FAILURE() << "QML warning: " << message.toStdString();
    }
    if (QtMessageHandler previous = previous_handler()) previous(type, context, message);
}
}  // namespace detail

/// For a test of an error path that the engine reports itself (an image
/// that does not load): while it lives, QML warnings containing `text` are
/// expected rather than failures, and it fails the test when none came.
/// UI thread.
class ExpectQmlWarning {
public:
    explicit ExpectQmlWarning(QString text) : expected_{std::move(text)} {
        detail::expected_warnings().push_back(&expected_);
    }
    ~ExpectQmlWarning() {
        std::erase(detail::expected_warnings(), &expected_);
        EXPECT_GT(expected_.seen, 0) << "no QML warning with " << expected_.text.toStdString();
    }
    /// How many came so far, for a test that waits on the engine's report.
    int seen() const { return expected_.seen; }
    ExpectQmlWarning(const ExpectQmlWarning&) = delete;
    ExpectQmlWarning& operator=(const ExpectQmlWarning&) = delete;

private:
    detail::Expected expected_;
};

/// Installs the handler (once; a second call does nothing). Messages still
/// reach the handler that was installed before, so they are printed.
inline void fail_on_qml_warnings() {
    static const bool installed = [] {
        detail::previous_handler() = qInstallMessageHandler(detail::fail_on_qml_warning);
        return true;
    }();
    (void)installed;
}

}  // namespace zyv::test
