import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// The tracking toggles list and grid panels share: follow what plays,
// resume when idle, and, while either is on, smooth scrolling. A press
// asks for the opposite of the value the toggle showed.
ColumnLayout {
    id: rows
    property var section: null
    property bool follow: false
    property bool resume: false
    property bool smooth: false
    property var followDescription
    property var resumeDescription
    property var smoothDescription
    signal setFollow(bool value)
    signal setResume(bool value)
    signal setSmooth(bool value)

    readonly property int rowCount: followRow.rowCount + resumeRow.rowCount
                                    + (smoothRow.visible ? smoothRow.rowCount : 0)
    spacing: 12
    Layout.fillWidth: true
    visible: rowCount > 0

    SettingRow {
        id: followRow
        section: rows.section
        label: I18n.t("tracking-follow")
        description: rows.followDescription
        Toggle { on: rows.follow; onActivated: rows.setFollow(!on) }
    }
    SettingRow {
        id: resumeRow
        section: rows.section
        label: I18n.t("tracking-resume")
        description: rows.resumeDescription
        Toggle { on: rows.resume; onActivated: rows.setResume(!on) }
    }
    SettingRow {
        id: smoothRow
        section: rows.section
        visible: admitted && (rows.follow || rows.resume)
        label: I18n.t("tracking-smooth")
        description: rows.smoothDescription
        Toggle { on: rows.smooth; onActivated: rows.setSmooth(!on) }
    }
}
