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
    QVector4D grade_vector(int i) const;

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
    std::array<float, 16> grade_slots_{};
    bool graded_ = false;
    panel_api::FrameGradePrograms grade_programs_;
};

}  // namespace zyv::backdrop_visual
