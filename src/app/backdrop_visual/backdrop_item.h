#pragma once
// The MilkDrop backdrop's layer of one window (qml: MilkdropBackdrop), the
// bottom of its underlay. On every frame the window animates it runs the
// backdrop's paint step for its window and player; a new frame goes into a
// texture of its own, drawn covering the item (centred, the overflow
// cropped), mirrored as set, at the weight the step gives. UI thread; the
// node is made on the scene graph's thread while the UI thread waits.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <optional>

#include "app/backdrop_visual/backdrop_visual.h"

namespace zyv::services {
class Player;
}

namespace zyv::backdrop_visual {

class MilkdropBackdropItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(MilkdropBackdrop)
    // The workspace whose window and player the layer follows.
    Q_PROPERTY(QObject* workspace READ workspace WRITE set_workspace NOTIFY workspaceChanged)
    // A frame is drawn now.
    Q_PROPERTY(bool drawing READ drawing NOTIFY drawingChanged)

public:
    explicit MilkdropBackdropItem(QQuickItem* parent = nullptr);
    ~MilkdropBackdropItem() override;

    QObject* workspace() const { return workspace_; }
    void set_workspace(QObject* workspace);
    /// The window id and player the layer uses (the workspace's, or a test's).
    void set_source(panel_api::WindowId window, services::Player* player);
    bool drawing() const { return drawing_; }
    float weight() const { return weight_; }
    std::uint64_t frames_uploaded() const { return uploads_; }

Q_SIGNALS:
    void workspaceChanged();
    void drawingChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void on_frame();
    void follow_workspace();
    void follow_window(QQuickWindow* window);
    void follow_player();

    QPointer<QObject> workspace_;
    panel_api::WindowId window_id_ = panel_api::kNoWindow;
    QPointer<services::Player> player_;
    std::shared_ptr<const md::PcmSource> feed_;
    QMetaObject::Connection frame_connection_, player_connection_;
    // What the next node update draws.
    std::optional<md::RenderedFrame> pending_;
    bool drawing_ = false;
    float weight_ = 0;
    bool flip_h_ = false, flip_v_ = false;
    std::uint64_t uploads_ = 0;
};

}  // namespace zyv::backdrop_visual
