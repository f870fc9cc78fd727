#pragma once
// `GridNavigator` in QML: a tile wall's keyboard navigation for its view.
// The view gives the tiles' names and its layout, puts a `NavArea` with this
// as handler over the wall, and follows the cursor, selection, phrase and
// key context; plays, scrolls and published selections come out as signals.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <memory>

#include "panels/grid/grid_nav.h"

namespace zyv::panels::grid {

class GridNavigator : public QObject, public GridHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY tilesChanged)
    Q_PROPERTY(qreal extent MEMBER extent_ NOTIFY layoutChanged)
    Q_PROPERTY(qreal tile MEMBER tile_ NOTIFY layoutChanged)
    Q_PROPERTY(qreal gap MEMBER gap_ NOTIFY layoutChanged)
    Q_PROPERTY(bool rowsFlow MEMBER rows_flow_ NOTIFY layoutChanged)
    Q_PROPERTY(bool titles MEMBER titles_ NOTIFY layoutChanged)
    Q_PROPERTY(bool selectAll MEMBER select_all_ NOTIFY layoutChanged)
    /// Tiles per line, as the wall lays them out.
    Q_PROPERTY(int perLine READ perLine NOTIFY layoutChanged)
    Q_PROPERTY(int cursor READ cursor NOTIFY changed)
    Q_PROPERTY(QVariantList selection READ selection NOTIFY changed)
    Q_PROPERTY(QString typed READ typed NOTIFY changed)
    Q_PROPERTY(bool badgeShown READ badgeShown NOTIFY changed)
    Q_PROPERTY(QString keyContext READ keyContext NOTIFY changed)

public:
    explicit GridNavigator(QObject* parent = nullptr);

    QStringList names() const { return names_; }
    void setNames(const QStringList& names);
    int perLine() const { return int(grid_per_line(layout())); }
    int cursor() const;
    QVariantList selection() const;
    QString typed() const;
    bool badgeShown() const;
    QString keyContext() const;

    /// A keystroke from the wall's `NavArea`; whether it was taken.
    Q_INVOKABLE bool keyDown(const QString& name, const QString& text, int modifiers);
    /// The wall's `NavArea` lost the keyboard focus: the phrase is emptied.
    Q_INVOKABLE void focusLost() { panel_kit::nav_focus_lost(*nav_); }
    /// `zyv::TypeAheadNext` (false) or `zyv::TypeAheadPrev` (true).
    Q_INVOKABLE bool cycle(bool backward);
    Q_INVOKABLE void select(int position, bool extend);

Q_SIGNALS:
    void tilesChanged();
    void layoutChanged();
    void changed();
    void playTiles(const QVariantList& positions);
    void scrollToLine(int line);
    void selectionPublished(const QVariantList& ids);

private:
    GridLayout layout() const override;
    std::size_t tile_count() const override { return std::size_t(names_.size()); }
    std::string tile_name(std::size_t position) const override {
        return names_.value(qsizetype(position)).toStdString();
    }
    /// A tile's position stands for its one track.
    std::vector<zyv::library::TrackId> tile_tracks(std::size_t position) const override {
        return {zyv::library::TrackId(position)};
    }
    void scroll_to_line(std::size_t line) override;
    void play_tiles(const std::vector<std::size_t>& positions) override;
    void publish_selection(const std::vector<zyv::library::TrackId>& ids) override;
    void drive_query(const std::vector<std::size_t>&) override {}
    void refresh() override;
    void start_lapse_refresh() override;

    QStringList names_;
    qreal extent_ = 0, tile_ = 180, gap_ = 20;
    bool rows_flow_ = true, titles_ = false, select_all_ = false;
    std::unique_ptr<GridNav> nav_;
};

}  // namespace zyv::panels::grid
