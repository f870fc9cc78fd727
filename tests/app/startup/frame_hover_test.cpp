// The frame's own hover on the offscreen platform: a resting pointer over
// items that only repaint is sent nothing, and an item that moves under it
// is still told at the next frame.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "app/startup/frame_hover.h"

namespace {

// Counts the hover events it is sent; draws nothing.
class HoverCount : public QQuickItem {
public:
    explicit HoverCount(QQuickItem* parent) : QQuickItem(parent) {
        setAcceptHoverEvents(true);
        setFlag(ItemHasContents, true);
    }
    int entered = 0, moved = 0;

protected:
    void hoverEnterEvent(QHoverEvent*) override { ++entered; }
    void hoverMoveEvent(QHoverEvent*) override { ++moved; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override { return old; }
};

// Asks `window` for a frame and waits until it is drawn.
bool next_frame(QQuickWindow& window) {
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    window.update();
    return swapped.wait(5000);
}

TEST(FrameHover, RepaintsAloneSendNoHoverAndAnItemMovedUnderThePointerIsTold) {
    zyv::startup::hover_only_when_items_move();
    QQuickWindow window;
    window.resize(200, 200);
    auto* under = new HoverCount(window.contentItem());
    under->setSize(QSizeF(100, 100));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(next_frame(window));
    QTest::mouseMove(&window, QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return under->entered == 1; }, 5000));
    ASSERT_TRUE(next_frame(window));

    // Ten frames of new contents under the resting pointer: nothing moved.
    const int moves = under->moved;
    for (int i = 0; i < 10; ++i) {
        under->update();
        ASSERT_TRUE(next_frame(window));
    }
    EXPECT_EQ(under->moved, moves);

    // An item slid in under the pointer learns it at the frame that shows it.
    auto* slid = new HoverCount(window.contentItem());
    slid->setSize(QSizeF(40, 40));
    slid->setPosition(QPointF(150, 150));
    ASSERT_TRUE(next_frame(window));
    EXPECT_EQ(slid->entered, 0);
    slid->setPosition(QPointF(30, 30));
    ASSERT_TRUE(next_frame(window));
    EXPECT_EQ(slid->entered, 1);
}

}  // namespace
