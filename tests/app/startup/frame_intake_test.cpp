// A receiver's posted events taken ahead of a window's frames: at once, then
// as each frame is prepared, until nothing more is awaited.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>

#include <vector>

#include "app/startup/frame_intake.h"

namespace zyv::startup {
namespace {

const QEvent::Type kResult = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kOther = static_cast<QEvent::Type>(QEvent::registerEventType());

// Logs the number carried by each event it is given.
class Receiver : public QObject {
public:
    struct Numbered : QEvent {
        Numbered(QEvent::Type type, int n) : QEvent(type), number(n) {}
        int number;
    };
    std::vector<int> got;
    void post(QEvent::Type type, int n) {
        QCoreApplication::postEvent(this, new Numbered(type, n));
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != kResult && e->type() != kOther) return QObject::event(e);
        got.push_back(static_cast<Numbered*>(e)->number);
        return true;
    }
};

// Runs the event loop until `done` holds; false if it never does.
template <class F>
bool wait_until(F done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(FrameIntake, WhatIsPostedAlreadyIsTakenAtOnceAndOnlyOfItsType) {
    QQuickWindow window;
    Receiver r;
    r.post(kResult, 1);
    r.post(kOther, 2);
    r.post(kResult, 3);
    int asked = 0;
    take_posted_before_frames(&window, &r, kResult, [&] {
        ++asked;
        return true;
    });
    // Before the event loop ran: the two results, in the order posted.
    EXPECT_EQ(r.got, (std::vector<int>{1, 3}));
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(wait_until([&] { return r.got.size() == 3; }));
    EXPECT_EQ(r.got.back(), 2);
}

TEST(FrameIntake, EachFrameTakesWhatWasPostedAsItWasPreparedUntilNothingIsAwaited) {
    QQuickWindow window;
    window.resize(64, 64);
    Receiver r;
    // Connected before the intake: posts a result as each frame is prepared.
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &r, [&] {
        ++frames;
        r.post(kResult, frames);
    });
    take_posted_before_frames(&window, &r, kResult, [&] { return r.got.size() >= 2; });
    // Connected after it: what the frame had taken by the time it went on.
    std::vector<std::size_t> taken_in_frame;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &r, [&] {
        taken_in_frame.push_back(r.got.size());
        if (frames < 4) window.update();
    });
    window.show();
    ASSERT_TRUE(wait_until([&] { return taken_in_frame.size() >= 4; }));
    // The first two frames take their own result; then the intake is done,
    // and a later frame's result comes through the event loop after it.
    EXPECT_EQ(taken_in_frame[0], 1u);
    EXPECT_EQ(taken_in_frame[1], 2u);
    EXPECT_EQ(r.got[0], 1);
    EXPECT_EQ(r.got[1], 2);
    for (std::size_t k = 2; k < taken_in_frame.size(); ++k)
        EXPECT_LT(taken_in_frame[k], k + 1) << k;
    ASSERT_TRUE(wait_until([&] { return r.got.size() == static_cast<std::size_t>(frames); }));
}

TEST(FrameIntake, AReceiverThatGoesEndsTheWatch) {
    QQuickWindow window;
    window.resize(64, 64);
    auto children = [&] { return window.findChildren<QObject*>().size(); };
    const auto before = children();
    auto* r = new Receiver;
    take_posted_before_frames(&window, r, kResult, [] { return false; });
    EXPECT_EQ(children(), before + 1);
    delete r;
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] { ++frames; });
    window.show();
    ASSERT_TRUE(wait_until([&] { return frames >= 1; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(children(), before);
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
