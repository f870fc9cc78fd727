#pragma once
// Shared steps of the kit's QML control tests: a window built from QML text,
// items by name, their colours, and where to press them.

#include <gtest/gtest.h>

#include <QTest>

#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"

namespace zyv::panel_kit::test_qml {

inline QColor hex(unsigned v) {
    return to_qcolor(design::rgb_hex(v));
}
inline QColor color_of(QObject* o, const char* property = "color") {
    return o ? o->property(property).value<QColor>() : QColor();
}
inline QColor border_of(QObject* o) {
    return o->property("border").value<QObject*>()->property("color").value<QColor>();
}
inline QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
inline QPoint at(QQuickItem* item, qreal x, qreal y) {
    return item->mapToScene(QPointF(x, y)).toPoint();
}

/// A window from QML text (imports QtQuick, QtQuick.Layouts, Zyv.Kit added),
/// shown and drawn once.
class KitWindow : public ::testing::Test {
protected:
    void load(const QByteArray& body) {
        engine_ = test::make_kit_engine();
        QString errors;
        root_ = test::create_qml(*engine_,
                                 "import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls\n"
                                 "import Zyv.Kit\n" +
                                     body,
                                 &errors);
        ASSERT_TRUE(root_) << errors.toStdString();
        window_ = qobject_cast<QQuickWindow*>(root_.get());
        ASSERT_TRUE(window_);
        test::grab_window(window_);
        // The pointer starts outside, away from anything that hovers.
        QTest::mouseMove(window_, QPoint(-10, -10));
    }
    QQuickItem* item(const char* name) const {
        auto* found = test::find_named(root_.get(), QString::fromUtf8(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QQuickItem* inside(QQuickItem* parent, const char* name) const {
        auto* found = test::find_named(parent, QString::fromUtf8(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QVariant prop(const char* name) const { return root_->property(name); }
    void settle() {
        QCoreApplication::processEvents();
        window_->grabWindow();  // lays out and polishes
    }

    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace zyv::panel_kit::test_qml
