import QtQuick
import QtQuick.Layouts
import Zyv.Kit

// Every control of the kit in one window, for looking at and for the
// gallery test's screenshot.
Window {
    id: gallery
    width: 980
    height: 720
    visible: true
    color: Theme.bgRoot

    property bool follow: true
    property bool resume: false
    property bool smooth: true
    property int order: 0
    property int align: 1
    property real gain: 2.5
    property int letter: 2

    InlineEditor { id: edit }
    SettingsSearch { id: search }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 28

        ColumnLayout {
            objectName: "left-column"
            Layout.preferredWidth: 440
            Layout.alignment: Qt.AlignTop
            spacing: 20

            SettingsSection {
                id: tracking
                objectName: "section-tracking"
                title: I18n.t("tracking-title")
                icon: "icons/locate-fixed.svg"
                search: search
                TrackingRows {
                    section: tracking
                    follow: gallery.follow
                    resume: gallery.resume
                    smooth: gallery.smooth
                    onSetFollow: (v) => gallery.follow = v
                    onSetResume: (v) => gallery.resume = v
                    onSetSmooth: (v) => gallery.smooth = v
                }
                SettingRow {
                    section: tracking
                    messageId: "settings-language"
                    ToggleLook { on: true; dimmed: true }
                }
                AlignRow {
                    section: tracking
                    value: gallery.align
                    onChose: (v) => gallery.align = v
                }
                SettingRow {
                    section: tracking
                    label: "Pre-amplification"
                    ScaleSliderRow {
                        edit: edit
                        scale: SliderScale { unit: " dB"; decimals: 1; min: -15; max: 15 }
                        value: gallery.gain
                        onChose: (v) => gallery.gain = v
                    }
                }
            }

            ColumnLayout {
                spacing: 8
                Callout { objectName: "callout-info"; Layout.fillWidth: true; tone: 0; title: "Scanning paused"; lines: ["Resumes when playback stops"] }
                Callout { objectName: "callout-ok"; Layout.fillWidth: true; tone: 1; title: "Converter found"; lines: ["ffmpeg 5.1"] }
                Callout { objectName: "callout-warn"; Layout.fillWidth: true; tone: 2; title: "Exclusive mode busy"; lines: [] }
                Callout { objectName: "callout-error"; Layout.fillWidth: true; tone: 3; title: "Output failed"; lines: ["Device or resource busy"]; inline: true }
            }
        }

        ColumnLayout {
            objectName: "right-column"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 20

            OptionCards {
                objectName: "cards"
                Layout.fillWidth: true
                options: [
                    { title: "Random", description: "Any track may come next", value: 0 },
                    { title: "Similar", description: "Tracks that sound alike follow each other", value: 1 },
                    { title: "Weighted", description: "Loved and often played tracks come up more", value: 2 }
                ]
                selected: gallery.order
                isEnabled: function (v) { return v !== 1 }
                onChose: (v) => gallery.order = v
            }

            Row {
                spacing: 16
                SegmentedPicker {
                    objectName: "picker-labels"
                    options: [{ label: "Top", value: 0 }, { label: "Middle", value: 1 }, { label: "Bottom", value: 2 }]
                    current: 0
                }
                SegmentedPicker {
                    objectName: "picker-lone"
                    options: [{ label: "Only", value: 0 }]
                    current: 1
                }
                IconToggle {
                    objectName: "icon-toggle"
                    icons: ["icons/link.svg"]
                    flag: false
                }
            }

            PatternField {
                Layout.fillWidth: true
                fieldId: "guess-pattern"
                text: "%artist% - %title%"
                placeholders: ["%artist%", "%title%", "%album%"]
                help: ["Folders become fields"]
                note: ({ tone: 2, text: "2 files would be renamed" })
            }

            Rectangle {
                objectName: "tile-wall"
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                color: Theme.bgPanel
                radius: 6
                TypeAheadBadge { typed: "bea"; shown: true }
                LetterRail {
                    objectName: "rail"
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottomMargin: 6
                    entries: "ABCDEFGHIJKLMNOPQRSTUVWXYZ#".split("").map(function (c, i) { return { label: c, target: i } })
                    activeIndex: gallery.letter
                    onPicked: (t) => gallery.letter = t
                }
            }
        }
    }
}
