import QtQuick 2.15

PushButton {
    id: ib
    property string image_source: ""
    property int image_width: 32
    property int image_height: 32
    Image { anchors.centerIn: parent; source: ib.image_source; width: ib.image_width; height: ib.image_height
            sourceSize.width: ib.image_width; sourceSize.height: ib.image_height }
}
