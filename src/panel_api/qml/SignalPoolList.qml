import QtQuick
import Zyv.Kit
import Zyv.PanelApi

// The workspace's signal pool as the signals window lists it: a row per
// signal with its label, live meter, rename and remove buttons, and its form
// under it while open; the header's button adds a signal. The title and
// the button read the same in every language.
SectionFrame {
    id: list
    required property SignalsHost host

    title: "Signals"
    trailing: SmallButton {
        label: "Add Signal"
        icon: "icons/plus.svg"
        onActivated: if (list.host) list.host.addSignal()
    }

    FillColumn {
        objectName: "signal-pool-rows"
        spacing: 12
        Text {
            objectName: "signals-empty"
            textFormat: Text.PlainText
            visible: !list.host || list.host.signalIds.length === 0
            text: I18n.t("signals-empty")
            color: Theme.textMuted
            font.pixelSize: Theme.fontPx * 0.75
            wrapMode: Text.Wrap
        }
        Repeater {
            model: list.host ? list.host.signalIds : []
            delegate: SignalPoolRow {
                required property string modelData
                host: list.host
                signalId: modelData
            }
        }
    }
}
