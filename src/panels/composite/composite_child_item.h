#pragma once
// `CompositeChild`: the place in a container's view where one child is
// drawn. It takes the child's item from the container (made once) and moves
// it in, filling itself; it asks the container to register and hand over
// its children first. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>

namespace zyv::panels::composite {

class CompositeChildItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CompositeChild)
    Q_PROPERTY(QObject* container READ container WRITE set_container NOTIFY containerChanged)
    Q_PROPERTY(int slot READ slot WRITE set_slot NOTIFY slotChanged)
    /// Whether a child is drawn here now.
    Q_PROPERTY(bool filled READ filled NOTIFY filledChanged)
public:
    explicit CompositeChildItem(QQuickItem* parent = nullptr);

    QObject* container() const { return container_; }
    void set_container(QObject* container);
    int slot() const { return slot_; }
    void set_slot(int slot);
    bool filled() const { return current_ && current_->parentItem() == this; }
    QQuickItem* child_item() const { return current_; }

Q_SIGNALS:
    void containerChanged();
    void slotChanged();
    void filledChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void place();

    QPointer<QObject> container_;
    QMetaObject::Connection link_;
    int slot_ = -1;
    QPointer<QQuickItem> current_;
    bool was_filled_ = false;
};

}  // namespace zyv::panels::composite
