#pragma once
// What a tile wall's QML reads: the tile count, the look of the wall, the
// rail's stops, and each tile by index; presses and activations go back to
// the panel. The panel announces `changed` after each rebuild or redraw and
// the view reads the tiles it shows again. UI thread.

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>

namespace zyv::panels::grid {

class WallHooks {
public:
    virtual ~WallHooks() = default;
    virtual std::size_t wall_count() const = 0;
    /// {name, lines, picked, playing, and the genre wall's face}
    virtual QVariantMap wall_tile(std::size_t index) = 0;
    /// The tile's cover; null while it has none or it is not loaded.
    virtual QImage wall_cover(std::size_t index) = 0;
    virtual void wall_press(std::size_t index, bool shift, bool ctrl) = 0;
    /// A double click: plays the tile's tracks.
    virtual void wall_activate(std::size_t index) = 0;
    /// The first tile in view, kept for the saved layout.
    virtual void wall_first_visible(std::size_t index) = 0;
};

class WallModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QVariantMap look READ look NOTIFY changed)
    Q_PROPERTY(QVariantList letters READ letters NOTIFY changed)
    Q_PROPERTY(int playing READ playing NOTIFY changed)
    /// The tile to bring to the top once laid out; -1 for none.
    Q_PROPERTY(int restore READ restore NOTIFY changed)
    Q_PROPERTY(QString emptyText READ empty_text NOTIFY changed)
public:
    WallModel(WallHooks& hooks, QObject* parent) : QObject(parent), hooks_(hooks) {}

    int count() const { return int(hooks_.wall_count()); }
    int revision() const { return revision_; }
    QVariantMap look() const { return look_; }
    QVariantList letters() const { return letters_; }
    int playing() const { return playing_; }
    int restore() const { return restore_; }
    QString empty_text() const { return empty_text_; }

    void set_look(QVariantMap look) { look_ = std::move(look); }
    void set_letters(QVariantList letters) { letters_ = std::move(letters); }
    void set_playing(int tile) { playing_ = tile; }
    void set_restore(int tile) { restore_ = tile; }
    void set_empty_text(QString text) { empty_text_ = std::move(text); }
    /// Tells the view to read everything again.
    void announce() {
        ++revision_;
        Q_EMIT changed();
    }

    /// Past the end: a blank tile, so the last line's spare cells bind
    /// to values of the right types.
    Q_INVOKABLE QVariantMap tile(int index) {
        if (index < 0 || std::size_t(index) >= hooks_.wall_count())
            return {{"name", QString()},
                    {"lines", QStringList()},
                    {"face", -1},
                    {"picked", false},
                    {"playing", false}};
        return hooks_.wall_tile(std::size_t(index));
    }
    Q_INVOKABLE QImage cover(int index) {
        if (index < 0 || std::size_t(index) >= hooks_.wall_count()) return {};
        return hooks_.wall_cover(std::size_t(index));
    }
    Q_INVOKABLE void press(int index, bool shift, bool ctrl) {
        if (index >= 0 && std::size_t(index) < hooks_.wall_count())
            hooks_.wall_press(std::size_t(index), shift, ctrl);
    }
    Q_INVOKABLE void activate(int index) {
        if (index >= 0 && std::size_t(index) < hooks_.wall_count())
            hooks_.wall_activate(std::size_t(index));
    }
    Q_INVOKABLE void firstVisible(int index) {
        if (index >= 0) hooks_.wall_first_visible(std::size_t(index));
    }
    Q_INVOKABLE void restored() { restore_ = -1; }

Q_SIGNALS:
    void changed();

private:
    WallHooks& hooks_;
    int revision_ = 0;
    QVariantMap look_;
    QVariantList letters_;
    int playing_ = -1;
    int restore_ = -1;
    QString empty_text_;
};

}  // namespace zyv::panels::grid
