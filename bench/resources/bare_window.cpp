/*
 * Builds a window from QML text held in the binary and animates it from a C++ timer. The model is
 * handed over once and stays constant; each tick writes only the window's `phase`, to which the
 * bar heights are bound, and that change makes the scene redraw. The model, engine and timer live
 * on the stack of the main function, so they last as long as its event loop.
 */
#include "resources/bare_window.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <memory>

namespace zyv::bench {

namespace {

// Three texts a row, held as strings the way a list of tracks holds them.
class Rows final : public QAbstractListModel {
public:
    // Eighty rows share an artist and ten an album: row 165 reads "Song 165 of the night", "Artist
    // 2", "Album 16". The rows never change afterwards, so the model sends no change signals.
    explicit Rows(int count) {
        rows_.reserve(count);
        for (int i = 0; i < count; ++i)
            rows_.push_back({QStringLiteral("Song %1 of the night").arg(i),
                             QStringLiteral("Artist %1").arg(i / 80),
                             QStringLiteral("Album %1").arg(i / 10)});
    }
    // A valid parent is itself a row, and rows in a flat list have no children.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(rows_.size())) return {};
        const Row& r = rows_[std::size_t(index.row())];
        switch (role) {
            case Qt::UserRole: return r.title;
            case Qt::UserRole + 1: return r.artist;
            case Qt::UserRole + 2: return r.album;
            default: return {};
        }
    }
    // The delegate's required properties are filled by these names, so a rename here has to be
    // made in the QML too.
    QHash<int, QByteArray> roleNames() const override {
        return {{Qt::UserRole, "title"}, {Qt::UserRole + 1, "artist"}, {Qt::UserRole + 2, "album"}};
    }

private:
    struct Row {
        QString title, artist, album;
    };
    std::vector<Row> rows_;
};

// ListView creates delegates only around the visible part, so the row count doesn't decide how
// many items exist. The 64 bars share the width left by 63 gaps: at 1278 pixels, (1278 - 126) / 64
// gives 18 each. Their heights swing between 8 and 96, within the row's 100.
constexpr char kQml[] = R"(
import QtQuick
import QtQuick.Window

Window {
    id: window
    required property var rows
    property real phase: 0
    color: "#f3f1ee"
    visible: true

    ListView {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bars.top
        clip: true
        model: window.rows
        delegate: Item {
            required property int index
            required property string title
            required property string artist
            required property string album
            width: ListView.view.width
            height: 20
            Rectangle {
                anchors.fill: parent
                color: index % 2 ? "#ebe8e3" : "transparent"
            }
            Text { x: 8; width: 400; text: title; elide: Text.ElideRight; font.pixelSize: 13 }
            Text { x: 420; width: 300; text: artist; elide: Text.ElideRight; font.pixelSize: 13 }
            Text { x: 740; width: 300; text: album; elide: Text.ElideRight; font.pixelSize: 13 }
        }
    }

    Row {
        id: bars
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 100
        spacing: 2
        Repeater {
            model: 64
            Rectangle {
                required property int index
                anchors.bottom: parent.bottom
                width: (bars.width - 63 * bars.spacing) / 64
                height: 8 + 88 * Math.abs(Math.sin(window.phase * 3 + index * 0.37))
                color: "#b8860b"
            }
        }
    }
}
)";

}  // namespace

int bare_window_main(int argc, char** argv, int width, int height, double fps) {
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kQml, QUrl(QStringLiteral("qrc:/bare-window.qml")));
    // Declared before `root` so that it is destroyed after the window that uses it; the QML side
    // receives only a pointer.
    Rows rows(kBareRows);
    // `rows` is a required property, so it must be supplied at creation.
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{"rows", QVariant::fromValue(&rows)}}));
    // Null both when the QML failed to load and when its root is no window.
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        qWarning("%s", qPrintable(component.errorString()));
        return 1;
    }
    window->resize(width, height);
    // The bars move `fps` times a second, each tick on its own deadline so
    // the rate holds on average whatever the timer's rounding.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // `fps` must be above zero, being a divisor here and in the tick handler.
    const auto period = std::chrono::duration<double>(1.0 / fps);
    std::uint64_t tick = 0;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto arm = [&] {
        // Counted from `start`, not from the last tick: at 40 fps tick 3 is due at 75 ms, even if
        // tick 2 came late. A deadline already past gives a wait of 0, so missed ticks are caught
        // up one after another.
        const auto due = start + std::chrono::duration_cast<Clock::duration>(period * double(tick));
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now());
        timer.start(int(std::max<std::int64_t>(0, wait.count())));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++tick;
        // Animation time in seconds, taken from the tick count: tick 120 at 60 fps gives 2.0.
        window->setProperty("phase", double(tick) / fps);
        arm();
    });
    // Tick 0 is due at `start` itself, so the first timeout comes as soon as the event loop runs.
    arm();
    return QGuiApplication::exec();
}

}  // namespace zyv::bench
