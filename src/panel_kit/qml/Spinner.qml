import QtQuick
import Zyv.Kit

// The loading spinner: the loader ring, one turn every 800 ms for as long
// as it lives. Its user makes it only while it shows (a Loader): an
// animation stopped mid-turn would leave its angle behind.
Icon {
    path: "icons/loader-circle.svg"
    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 800
        loops: Animation.Infinite
    }
}
