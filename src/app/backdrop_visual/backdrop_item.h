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
#include <QQuickWindow>
#include <QSize>
#include <QTimer>
#include <QVariantMap>
#include <QVector4D>

#include <array>
#include <memory>
#include <optional>

#include "app/backdrop_visual/backdrop_visual.h"
#include "panel_api/shaders/frame_grade.h"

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
    // The colour treatment of the look: whether it changes anything, and the
    // frame shader's slots four to a vector (qml: FrameGrade).
    Q_PROPERTY(bool graded READ graded NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals0 READ grade_signals0 NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals1 READ grade_signals1 NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals2 READ grade_signals2 NOTIFY gradeChanged)
    Q_PROPERTY(QVector4D gradeSignals3 READ grade_signals3 NOTIFY gradeChanged)
    // The pixels of the frame that cover the item (the overflow cropped):
    // the size a layer over the item takes to hold the frame at its own
    // resolution, so a colour treatment runs once per frame of the
    // renderer, at its size, not once per frame of the window over all of it.
    Q_PROPERTY(QSize frameSize READ frame_size NOTIFY frameSizeChanged)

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
    bool graded() const { return graded_; }
    QSize frame_size() const { return frame_size_; }
    const std::array<float, 16>& grade_slots() const { return grade_slots_; }
    QVector4D grade_signals0() const { return grade_vector(0); }
    QVector4D grade_signals1() const { return grade_vector(1); }
    QVector4D grade_signals2() const { return grade_vector(2); }
    QVector4D grade_signals3() const { return grade_vector(3); }
    /// The frame shader for the layer's window (FrameGradePrograms).
    Q_INVOKABLE QVariantMap grade_program(QQuickWindow* window) { return grade_programs_.program_for(window); }

Q_SIGNALS:
    void workspaceChanged();
    void drawingChanged();
    void gradeChanged();
    void frameSizeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void on_frame();
    void follow_workspace();
    void follow_window(QQuickWindow* window);
    void follow_player();
    /// The look's colour treatment from the palette and the playing cover.
    void update_grade();
    /// frameSize from the last frame's size and the item's.
    void update_frame_size();
    QVector4D grade_vector(int i) const;

    QPointer<QObject> workspace_;
    panel_api::WindowId window_id_ = panel_api::kNoWindow;
    QPointer<services::Player> player_;
    std::shared_ptr<const md::PcmSource> feed_;
    QMetaObject::Connection frame_connection_, player_connection_;
    // What the next node update draws.
    std::optional<md::RenderedFrame> pending_;
    // The last paint step waits for the renderer's next frame.
    bool awaiting_ = false;
    // A renderer that publishes nothing for a while (still starting, or
    // stalled) must not leave the layer unpainted: a window that paints
    // nothing for a second counts as no longer showing it, which pauses
    // the renderer, and a paused renderer publishes nothing to wait for.
    QTimer stall_;
    bool drawing_ = false;
    float weight_ = 0;
    bool flip_h_ = false, flip_v_ = false;
    std::uint64_t uploads_ = 0;
    std::array<float, 16> grade_slots_{};
    bool graded_ = false;
    std::uint32_t frame_width_ = 0, frame_height_ = 0;
    QSize frame_size_;
    panel_api::FrameGradePrograms grade_programs_;
};

}  // namespace zyv::backdrop_visual
