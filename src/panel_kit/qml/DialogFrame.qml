import QtQuick
import QtQuick.Controls
import Zyv.Kit

// The box of an in-window prompt: a body that scrolls when it is taller
// than the room given, above a fixed footer strip with a rule on top. The
// frame is the theme's own menu background (no panel override, no
// translucency) with a light border, radius 6 and a medium shadow; it is
// never larger than its container. The body is named `bodyId`. Without a
// footer there is no strip.
Item {
    id: frame
    property string bodyId: "dialog-body"
    default property alias body: bodyColumn.data
    property alias footer: footerHolder.data
    readonly property alias bodyFlickable: flick
    property real maximumWidth: parent ? parent.width : Infinity
    property real maximumHeight: parent ? parent.height : Infinity

    objectName: "dialog-frame"
    implicitWidth: Math.min(maximumWidth,
                            Math.max(bodyColumn.implicitWidth, footerHolder.implicitWidth) + 26)
    implicitHeight: Math.min(maximumHeight, bodyColumn.implicitHeight + 26 + footerBox.height)

    KitShadow {
        radius: 6
    }

    Rectangle {
        objectName: "dialog-background"
        anchors.fill: parent
        radius: 6
        color: Theme.bgMenuRaw
        border.width: 1
        border.color: Theme.borderLight
    }

    Flickable {
        id: flick
        objectName: frame.bodyId
        x: 1
        y: 1
        width: parent.width - 2
        height: Math.max(0, parent.height - footerBox.height - 1)
        clip: true
        contentWidth: width
        contentHeight: bodyColumn.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: bodyColumn
            x: 12
            y: 12
            width: flick.width - 24
        }

        ScrollBar.vertical: ScrollBar {
            objectName: "dialog-scrollbar"
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }

    Item {
        id: footerBox
        objectName: "dialog-footer"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        x: 1
        width: parent.width - 2
        // A prompt whose buttons stand elsewhere (in its header) gives no
        // footer: no empty strip under a rule then, the body takes it all.
        visible: footerHolder.children.length > 0
        height: visible ? footerHolder.implicitHeight + 17 : 0

        Rectangle {
            objectName: "dialog-footer-rule"
            width: parent.width
            height: 1
            color: Theme.border
        }
        Item {
            id: footerHolder
            x: 12
            y: 9
            width: parent.width - 24
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
    }
}
