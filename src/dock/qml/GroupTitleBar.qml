import QtQuick
import Zyv.Kit
import Zyv.Dock

// The title bar of a group showing one panel with dock toggles: the panel's
// title between the toggles. Made only while the group shows it.
Rectangle {
    id: titleBar
    required property GroupView group
    objectName: "title-bar"
    color: group.tabs.length > 0 && group.tabs[0].background !== undefined
           ? group.tabs[0].background : Theme.bgHeader

    Row {
        id: titleRow
        anchors.fill: parent
        anchors.leftMargin: titleBar.group.prefixToggles.length > 0 ? 0.5 * DockStyle.rem
                                                                     : 0.75 * DockStyle.rem
        anchors.rightMargin: 0.5 * DockStyle.rem
        spacing: 4
        Row {
            id: titlePrefix
            height: parent.height
            Repeater {
                model: titleBar.group.prefixToggles
                DockToggle { group: titleBar.group }
            }
        }
        Text {
            objectName: "tab"
            textFormat: Text.PlainText
            width: Math.max(4 * DockStyle.rem,
                            titleRow.width - titlePrefix.width - titleSuffix.width - 8)
            anchors.verticalCenter: parent.verticalCenter
            text: titleBar.group.title
            elide: Text.ElideRight
            font.pixelSize: Theme.fontPx
            color: titleBar.group.tabs.length > 0 && titleBar.group.tabs[0].text !== undefined
                   ? titleBar.group.tabs[0].text : Theme.textBright
        }
        Row {
            id: titleSuffix
            height: parent.height
            Repeater {
                model: titleBar.group.suffixToggles
                DockToggle { group: titleBar.group }
            }
        }
    }

    // -2 over a toggle button, 0 elsewhere (the title takes the rest).
    function hitTab(x, y) {
        for (const row of [titlePrefix, titleSuffix]) {
            const p = row.mapFromItem(titleBar, x, y)
            if (p.x >= 0 && p.x <= row.width && p.y >= 0 && p.y <= row.height && row.width > 0)
                return -2
        }
        return 0
    }
}
