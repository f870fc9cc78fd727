#pragma once
// `MenubarTitles` in QML: the menubar's row of menu titles as one drawn item.
// Every main window opens with the six titles showing; built of QML items (a
// ground, a styled text and a mouse area each) they cost a window's opening
// more than painting them does, and painted they go into the window's shared
// texture atlas with the tab bars. Each title keeps a named place
// ("menu-title-N", from its row) where it is drawn, so lookups by name,
// clicks on them and the drop-downs placed under them keep working. UI
// thread.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include <vector>

namespace zyv::workspace {

class MenubarTitles : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The controller's rows: "text", "objectName", "active" and, while the
    /// keys walk the bar, the underlined letter's "mnemonicStart" and
    /// "mnemonicLength" (in the text's UTF-16 units).
    Q_PROPERTY(QVariantList titles READ titles WRITE set_titles NOTIFY titlesChanged FINAL)
    /// The title under the pointer, -1 for none.
    Q_PROPERTY(int hovered READ hovered NOTIFY hoveredChanged FINAL)

public:
    explicit MenubarTitles(QQuickItem* parent = nullptr);

    QVariantList titles() const { return titles_; }
    void set_titles(const QVariantList& titles);
    int hovered() const { return hovered_; }
    /// A title's named place, null past the end.
    Q_INVOKABLE QQuickItem* itemAt(int index) const;
    /// The title under a point of the item, -1 for none.
    int title_at(QPointF at) const;

Q_SIGNALS:
    void titlesChanged();
    void hoveredChanged();
    /// A left press on a title.
    void pressed(int index);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Title {
        QString text;
        bool active = false;
        int mnemonic_start = -1, mnemonic_length = 0;
        qreal x = 0, width = 0, text_width = 0;
    };
    void read_theme();
    void relayout();
    void set_hovered(int index);
    void paint(QPainter* painter) const;
    QFont font() const;

    QVariantList titles_;
    std::vector<Title> rows_;
    std::vector<QQuickItem*> places_;
    QPointer<QObject> theme_;
    QColor text_, hover_, active_;
    qreal font_px_ = 13;
    int hovered_ = -1;
};

}  // namespace zyv::workspace
