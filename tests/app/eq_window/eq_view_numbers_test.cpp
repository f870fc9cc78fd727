// The equaliser window's readouts offscreen: the numbers beside its strips
// are written in the language's number form, and written again when the
// language changes while the window is open.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <string>

#include "app/eq_window/eq_window.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "panel_kit/i18n/i18n.h"
#include "services/player/eq_control.h"

namespace zyv {
namespace {

QString readout(QQuickWindow* window, const char* strip) {
    auto* item = test::find_named<QQuickItem>(window, QString(strip) + "-readout");
    return item ? item->property("text").toString() : QStringLiteral("(no %1)").arg(strip);
}

void switch_language(const char* code) {
    i18n::select_locale(std::string(code));
    panel_kit::I18n::follow_language();
}

TEST(EqReadouts, GainWidthAndMixReadInTheLanguageAndFollowIt) {
    switch_language("de");
    services::flatten_eq();
    services::reset_eq_shape();
    auto engine = test::make_kit_engine();
    eq_window::EqWindow eq({});
    eq.setGain(3.5);
    eq.setQ(2.5);
    QString errors;
    auto window = test::show_app_view(*engine, "EqWindowView", "eq", &eq, 720, 900, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    EXPECT_EQ(readout(window.get(), "eq-gain"), "3,5 dB");
    EXPECT_EQ(readout(window.get(), "eq-width"), "2,50 Q");
    // The wet share of the spatial stage, a percentage as German writes it:
    // a space between the number and the sign.
    const QString wet = readout(window.get(), "eq-mix-0");
    ASSERT_GT(wet.size(), 2) << wet.toStdString();
    EXPECT_TRUE(wet.endsWith('%') && wet.at(wet.size() - 2).isSpace()) << wet.toStdString();

    switch_language("en-CA");
    EXPECT_EQ(readout(window.get(), "eq-gain"), "3.5 dB");
    EXPECT_EQ(readout(window.get(), "eq-width"), "2.50 Q");
    const QString english = readout(window.get(), "eq-mix-0");
    ASSERT_GT(english.size(), 2) << english.toStdString();
    EXPECT_TRUE(english.endsWith('%') && english.at(english.size() - 2).isDigit())
        << english.toStdString();
    services::flatten_eq();
    services::reset_eq_shape();
}

}  // namespace
}  // namespace zyv
