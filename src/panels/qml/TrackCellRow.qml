import QtQuick
import QtQuick.Layouts
import Zyv.Kit
import Zyv.PanelApi

// The cells of one track line, left to right as the panel lists them: the
// flexible ones share the free width, the others keep theirs.
RowLayout {
    id: row
    property var cells: []
    spacing: 8

    function tint(name) {
        if (!name) return Theme.text
        const key = name.replace(/_(\w)/g, (m, c) => c.toUpperCase())
        return Theme[key] !== undefined ? Theme[key] : Theme.text
    }

    Repeater {
        model: row.cells
        Item {
            objectName: "cell-" + modelData.id
            readonly property bool flexible: modelData.kind === 0
            Layout.fillWidth: flexible
            Layout.preferredWidth: flexible ? 40 : (modelData.scaled ? modelData.width * Theme.textScale : modelData.width)
            Layout.fillHeight: true
            Icon {
                visible: modelData.id === "source-icon"
                anchors.centerIn: parent
                path: visible ? modelData.text : ""
                size: 12
                color: modelData.color === "accent" ? Theme.accent : Theme.textMuted
            }
            Text {
                visible: modelData.id !== "source-icon"
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: modelData.kind === 1 || modelData.kind === 2 ? Text.AlignRight : Text.AlignLeft
                elide: Text.ElideRight
                text: modelData.text
                color: row.tint(modelData.color)
                font.pixelSize: Theme.fontPx
            }
        }
    }
}
