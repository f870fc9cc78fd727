// The handler every QML test binary installs: a warning of the engine fails
// the running test, a message of the program's own does not.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"

namespace zyv::test {
namespace {

// EXPECT_NONFATAL_FAILURE takes no locals: the engine and object live here.
std::unique_ptr<QQmlEngine> engine;
// Declared after `engine` so that at exit, where statics go in reverse order, the object is
// destroyed before the engine that made it.
std::unique_ptr<QObject> made;

// The binding reads `width` of a null property, so the component loads and only the evaluation
// throws. Assigning `engine` drops an earlier one while `made` may still hold its object, which is
// why each test resets `made` first and `engine` second when it is done.
void make_broken_binding() {
    engine = make_kit_engine();
    made = create_qml(*engine,
                      "import QtQuick\nItem { property var gone: null\n"
                      "    width: gone.width }\n");
}

TEST(QmlWarnings, ATypeErrorInABindingFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(make_broken_binding(), "TypeError: Cannot read property 'width'");
    EXPECT_TRUE(made) << "the object is made; only its binding fails";
    made.reset();
    engine.reset();
}

TEST(QmlWarnings, AnExpectedWarningPassesAndOneThatNeverCameFails) {
    {
        // The inner scope ends this object's life after the warning came: its destructor then
        // finds `seen` above zero and adds no failure.
        ExpectQmlWarning expected(QStringLiteral("Cannot read property 'width'"));
        make_broken_binding();
    }
    made.reset();
    engine.reset();
    // The braces make the destructor run inside the macro's statement. It finds `seen` at 0, and
    // its failure is raised where the macro can catch it.
    EXPECT_NONFATAL_FAILURE({ ExpectQmlWarning never(QStringLiteral("TypeError")); },
                            "no QML warning with TypeError");
}

TEST(QmlWarnings, OnlyMessagesOfQmlFilesAtWarningLevelCount) {
    struct Case {
        QtMsgType type;
        const char* file;
        const char* message;
        bool counts;
    };
    const Case cases[] = {
        {QtWarningMsg, "qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml", "143: TypeError: Type error",
         true},
        {QtCriticalMsg, "file:///tmp/View.qml", "ReferenceError: x is not defined", true},
        {QtWarningMsg, nullptr,
         "qrc:/qt/qml/Zyv/Dock/qml/GroupBarExtras.qml:13: TypeError: Cannot read property", true},
        {QtWarningMsg, nullptr, "QQmlComponent: Component is not ready: View.qml:3:1", true},
        {QtDebugMsg, "qrc:/qt/qml/Zyv/Kit/qml/Icon.qml", "console.log from a view", false},
        {QtWarningMsg, "src/dock/view/dock_view.cpp", "a warning of the program's own", false},
        {QtWarningMsg, nullptr, "QFont::setPointSizeF: Point size <= 0", false},
    };
    for (const Case& c : cases) {
        // A null file is read as an empty name, so those rows are decided by the message text
        // alone: `View.qml:3:1` counts through `.qml:`, the QFont line holds neither pattern.
        const QMessageLogContext context(c.file, 1, nullptr, "default");
        EXPECT_EQ(is_qml_warning(c.type, context, QString::fromUtf8(c.message)), c.counts)
            << c.message;
    }
}

}  // namespace
}  // namespace zyv::test
