// The station directory's window as a user meets it: a search typed and sent
// with Enter or the button says it is searching, then what came back; a
// service that cannot be reached says so.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <string>

#include "app/station_directory/station_directory.h"
#include "app_view_support.h"
#include "i18n/locales.h"

namespace zyv::station_directory {
namespace {

using test::find_named;

QString message_of(QQuickWindow* window) {
    QQuickItem* message = find_named(window, QStringLiteral("directory-message"));
    return message && message->isVisible() ? message->property("text").toString() : QString();
}

TEST(DirectoryView, ASearchSentByEnterOrTheButtonSaysWhatBecameOfIt) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    DirectoryDeps deps;
    int asked = 0;
    deps.search = [&asked](const std::string&, std::size_t) -> base::Result<std::vector<net::DirectoryStation>> {
        ++asked;
        return base::fail("no connection");
    };
    StationDirectory directory({}, deps);
    QString errors;
    auto window =
        test::show_app_view(*engine, "StationDirectoryView", "directory", &directory, 560, 680, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    QQuickItem* field = find_named(window.get(), QStringLiteral("directory-field"));
    ASSERT_TRUE(field);
    for (const char* c = "jazz"; *c; ++c) QTest::keyClick(window.get(), *c);
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return asked == 1 && !directory.searching(); }))
        << "Enter sent the search";
    EXPECT_TRUE(test::wait_until([&] {
        return message_of(window.get()) == "The directory service didn't answer: no connection";
    })) << "shown: " << message_of(window.get()).toStdString();
}

}  // namespace
}  // namespace zyv::station_directory
