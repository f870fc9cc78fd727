#pragma once
// `EditorBounds` in QML: placed over a row's open value field, it records
// the field's rectangle in window coordinates in the host's `InlineEditor`
// (and reports it through `placed`, for fields kept elsewhere) whenever the
// field or any item above it moves or resizes, so a press after the page
// scrolled is judged against where the field is now. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

// The private listener header uses Qt's namespace without including it.
#include <QtQuick/private/qquickitemchangelistener_p.h>

#include <vector>

#include "panel_kit/qml_types/inline_editor_object.h"

namespace zyv::panel_kit {

class EditorBounds : public QQuickItem, public QQuickItemChangeListener {
    Q_OBJECT
    QML_ELEMENT
    /// The host's editor; its bounds are written only while `active`.
    Q_PROPERTY(zyv::panel_kit::InlineEditorObject* edit READ edit WRITE setEdit NOTIFY editChanged)
    /// True while this item's row is the one being edited.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)

public:
    explicit EditorBounds(QQuickItem* parent = nullptr);
    ~EditorBounds() override;

    InlineEditorObject* edit() const { return edit_; }
    void setEdit(InlineEditorObject* edit);
    bool active() const { return active_; }
    void setActive(bool active);

    void itemGeometryChanged(QQuickItem*, QQuickGeometryChange, const QRectF&) override;
    void itemParentChanged(QQuickItem*, QQuickItem*) override;
    void itemDestroyed(QQuickItem* item) override;

Q_SIGNALS:
    void editChanged();
    void activeChanged();
    /// The rectangle in window coordinates, at each recording while active.
    void placed(qreal x, qreal y, qreal width, qreal height);

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// Follows this item's chain of parents again (only while active).
    void rewatch();
    void unwatch();
    void record();

    QPointer<InlineEditorObject> edit_;
    bool active_ = false;
    std::vector<QQuickItem*> watched_;
};

}  // namespace zyv::panel_kit
