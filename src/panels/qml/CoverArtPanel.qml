import QtQuick
import Zyv.Kit
import Zyv.Panels

// The cover panel: the art fading out under the art fading in, each a
// layer the panel describes; frames run only while the panel says a fade
// runs or the disc turns, and the view shows.
Rectangle {
    id: view
    property var panel
    objectName: "cover-panel"
    color: Theme.ground(Theme.bgMenu)
    clip: true

    FrameAnimation {
        running: !!view.panel && view.panel.animating && view.visible
        onTriggered: view.panel.frame()
    }

    CoverArtLayer {
        objectName: "cover-previous"
        anchors.fill: parent
        visible: opacity > 0
        opacity: view.panel ? view.panel.previousOpacity : 0
        kind: view.panel ? view.panel.previousKind : "nothing"
        pictureUrl: view.panel ? view.panel.previousPictureUrl : ""
        discUrl: view.panel ? view.panel.previousDiscUrl : ""
        disc: !!view.panel && view.panel.previousDisc
        aspect: view.panel ? view.panel.previousAspect : 1
        stretch: !!view.panel && view.panel.stretch
        align: view.panel ? view.panel.alignment : 0
        angle: view.panel ? view.panel.angle : 0
        rounding: view.panel ? view.panel.rounding : 0
    }
    CoverArtLayer {
        objectName: "cover-current"
        anchors.fill: parent
        opacity: view.panel ? view.panel.currentOpacity : 0
        kind: view.panel ? view.panel.currentKind : "nothing"
        pictureUrl: view.panel ? view.panel.currentPictureUrl : ""
        discUrl: view.panel ? view.panel.currentDiscUrl : ""
        disc: !!view.panel && view.panel.currentDisc
        aspect: view.panel ? view.panel.currentAspect : 1
        stretch: !!view.panel && view.panel.stretch
        align: view.panel ? view.panel.alignment : 0
        angle: view.panel ? view.panel.angle : 0
        rounding: view.panel ? view.panel.rounding : 0
    }
}
