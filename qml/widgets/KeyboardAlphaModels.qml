import QtQuick 2.15

// The letter layouts of the alphabetic keyboard, rows left to right. A key
// with empty label and code is blank: it only clicks.
QtObject {
    readonly property ListModel usaQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
    }
    readonly property ListModel usaQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
    }
    readonly property ListModel usaQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
    }
    readonly property ListModel spaQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
    }
    readonly property ListModel spaQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
    }
    readonly property ListModel spaQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: "ñ"; upper: "Ñ"; lowerCode: "ñ"; upperCode: "Ñ"; h: 1; w: 1 }
        ListElement { lower: "ç"; upper: "Ç"; lowerCode: "ç"; upperCode: "Ç"; h: 1; w: 1 }
    }
    readonly property ListModel fraQwertyAlpha_r1: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
    }
    readonly property ListModel fraQwertyAlpha_r2: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
    }
    readonly property ListModel fraQwertyAlpha_r3: ListModel {
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: "ù"; upper: "ù"; lowerCode: "ù"; upperCode: "ù"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
    }
    readonly property ListModel deuQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
        ListElement { lower: "ü"; upper: "Ü"; lowerCode: "ü"; upperCode: "Ü"; h: 1; w: 1 }
    }
    readonly property ListModel deuQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
        ListElement { lower: "ö"; upper: "Ö"; lowerCode: "ö"; upperCode: "Ö"; h: 1; w: 1 }
    }
    readonly property ListModel deuQwertyAlpha_r3: ListModel {
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: "ä"; upper: "Ä"; lowerCode: "ä"; upperCode: "Ä"; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "ß"; upper: ">"; lowerCode: "ß"; upperCode: ">"; h: 1; w: 1 }
    }
    readonly property ListModel itaQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
        ListElement { lower: "è"; upper: "é"; lowerCode: "è"; upperCode: "é"; h: 1; w: 1 }
    }
    readonly property ListModel itaQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
        ListElement { lower: "ò"; upper: "ç"; lowerCode: "ò"; upperCode: "ç"; h: 1; w: 1 }
    }
    readonly property ListModel itaQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: "à"; upper: "à"; lowerCode: "à"; upperCode: "à"; h: 1; w: 1 }
        ListElement { lower: "ù"; upper: "ù"; lowerCode: "ù"; upperCode: "ù"; h: 1; w: 1 }
    }
    readonly property ListModel porQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
    }
    readonly property ListModel porQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
    }
    readonly property ListModel porQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: "ç"; upper: "Ç"; lowerCode: "ç"; upperCode: "Ç"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
    }
    readonly property ListModel rusQwertyAlpha_r1: ListModel {
        ListElement { lower: "й"; upper: "Й"; lowerCode: "й"; upperCode: "Й"; h: 1; w: 1 }
        ListElement { lower: "ц"; upper: "Ц"; lowerCode: "ц"; upperCode: "Ц"; h: 1; w: 1 }
        ListElement { lower: "у"; upper: "У"; lowerCode: "у"; upperCode: "У"; h: 1; w: 1 }
        ListElement { lower: "к"; upper: "К"; lowerCode: "к"; upperCode: "К"; h: 1; w: 1 }
        ListElement { lower: "е"; upper: "Е"; lowerCode: "е"; upperCode: "Е"; h: 1; w: 1 }
        ListElement { lower: "н"; upper: "Н"; lowerCode: "н"; upperCode: "Н"; h: 1; w: 1 }
        ListElement { lower: "г"; upper: "Г"; lowerCode: "г"; upperCode: "Г"; h: 1; w: 1 }
        ListElement { lower: "ш"; upper: "Ш"; lowerCode: "ш"; upperCode: "Ш"; h: 1; w: 1 }
        ListElement { lower: "щ"; upper: "Щ"; lowerCode: "щ"; upperCode: "Щ"; h: 1; w: 1 }
        ListElement { lower: "з"; upper: "З"; lowerCode: "з"; upperCode: "З"; h: 1; w: 1 }
        ListElement { lower: "х"; upper: "Х"; lowerCode: "х"; upperCode: "Х"; h: 1; w: 1 }
        ListElement { lower: "ъ"; upper: "Ъ"; lowerCode: "ъ"; upperCode: "Ъ"; h: 1; w: 1 }
    }
    readonly property ListModel rusQwertyAlpha_r2: ListModel {
        ListElement { lower: "ф"; upper: "Ф"; lowerCode: "ф"; upperCode: "Ф"; h: 1; w: 1 }
        ListElement { lower: "ы"; upper: "Ы"; lowerCode: "ы"; upperCode: "Ы"; h: 1; w: 1 }
        ListElement { lower: "в"; upper: "В"; lowerCode: "в"; upperCode: "В"; h: 1; w: 1 }
        ListElement { lower: "а"; upper: "А"; lowerCode: "а"; upperCode: "А"; h: 1; w: 1 }
        ListElement { lower: "п"; upper: "П"; lowerCode: "п"; upperCode: "П"; h: 1; w: 1 }
        ListElement { lower: "р"; upper: "Р"; lowerCode: "р"; upperCode: "Р"; h: 1; w: 1 }
        ListElement { lower: "о"; upper: "О"; lowerCode: "о"; upperCode: "О"; h: 1; w: 1 }
        ListElement { lower: "л"; upper: "Л"; lowerCode: "л"; upperCode: "Л"; h: 1; w: 1 }
        ListElement { lower: "д"; upper: "Д"; lowerCode: "д"; upperCode: "Д"; h: 1; w: 1 }
        ListElement { lower: "ж"; upper: "Ж"; lowerCode: "ж"; upperCode: "Ж"; h: 1; w: 1 }
        ListElement { lower: "э"; upper: "Э"; lowerCode: "э"; upperCode: "Э"; h: 1; w: 1 }
    }
    readonly property ListModel rusQwertyAlpha_r3: ListModel {
        ListElement { lower: "я"; upper: "Я"; lowerCode: "я"; upperCode: "Я"; h: 1; w: 1 }
        ListElement { lower: "ч"; upper: "Ч"; lowerCode: "ч"; upperCode: "Ч"; h: 1; w: 1 }
        ListElement { lower: "с"; upper: "С"; lowerCode: "с"; upperCode: "С"; h: 1; w: 1 }
        ListElement { lower: "м"; upper: "М"; lowerCode: "м"; upperCode: "М"; h: 1; w: 1 }
        ListElement { lower: "и"; upper: "И"; lowerCode: "и"; upperCode: "И"; h: 1; w: 1 }
        ListElement { lower: "т"; upper: "Т"; lowerCode: "т"; upperCode: "Т"; h: 1; w: 1 }
        ListElement { lower: "ь"; upper: "Ь"; lowerCode: "ь"; upperCode: "Ь"; h: 1; w: 1 }
        ListElement { lower: "б"; upper: "Б"; lowerCode: "б"; upperCode: "Б"; h: 1; w: 1 }
        ListElement { lower: "ю"; upper: "Ю"; lowerCode: "ю"; upperCode: "Ю"; h: 1; w: 1 }
        ListElement { lower: "ё"; upper: "Ё"; lowerCode: "ё"; upperCode: "Ё"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ","; lowerCode: "."; upperCode: ","; h: 1; w: 1 }
    }
    readonly property ListModel rusEngQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel rusEngQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel rusEngQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel arabicQwertyAlpha_r1: ListModel {
        ListElement { lower: "ض"; upper: "\u064E\u25CC"; lowerCode: "ض"; upperCode: "\u064E"; h: 1; w: 1 }
        ListElement { lower: "ص"; upper: "\u064B\u25CC"; lowerCode: "ص"; upperCode: "\u064B"; h: 1; w: 1 }
        ListElement { lower: "ث"; upper: "\u064F\u25CC"; lowerCode: "ث"; upperCode: "\u064F"; h: 1; w: 1 }
        ListElement { lower: "ق"; upper: "\u064C\u25CC"; lowerCode: "ق"; upperCode: "\u064C"; h: 1; w: 1 }
        ListElement { lower: "ف"; upper: ""; lowerCode: "ف"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "غ"; upper: "إ"; lowerCode: "غ"; upperCode: "إ"; h: 1; w: 1 }
        ListElement { lower: "ع"; upper: ""; lowerCode: "ع"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ه"; upper: ""; lowerCode: "ه"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "خ"; upper: ""; lowerCode: "خ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ح"; upper: ""; lowerCode: "ح"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ج"; upper: ""; lowerCode: "ج"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "د"; upper: ""; lowerCode: "د"; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel arabicQwertyAlpha_r2: ListModel {
        ListElement { lower: "ش"; upper: "\u0650\u25CC"; lowerCode: "ش"; upperCode: "\u0650"; h: 1; w: 1 }
        ListElement { lower: "س"; upper: "\u064D\u25CC"; lowerCode: "س"; upperCode: "\u064D"; h: 1; w: 1 }
        ListElement { lower: "ي"; upper: ""; lowerCode: "ي"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ب"; upper: ""; lowerCode: "ب"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ل"; upper: "لأ"; lowerCode: "ل"; upperCode: "لأ"; h: 1; w: 1 }
        ListElement { lower: "ا"; upper: "أ"; lowerCode: "ا"; upperCode: "أ"; h: 1; w: 1 }
        ListElement { lower: "ت"; upper: ""; lowerCode: "ت"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ن"; upper: "،"; lowerCode: "ن"; upperCode: "،"; h: 1; w: 1 }
        ListElement { lower: "م"; upper: ""; lowerCode: "م"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ك"; upper: ""; lowerCode: "ك"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ط"; upper: ""; lowerCode: "ط"; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel arabicQwertyAlpha_r3: ListModel {
        ListElement { lower: "ئ"; upper: ""; lowerCode: "ئ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ء"; upper: "\u0652\u25CC"; lowerCode: "ء"; upperCode: "\u0652"; h: 1; w: 1 }
        ListElement { lower: "ؤ"; upper: ""; lowerCode: "ؤ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ر"; upper: ""; lowerCode: "ر"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "لا"; upper: "لآ"; lowerCode: "لا"; upperCode: "لآ"; h: 1; w: 1 }
        ListElement { lower: "ى"; upper: "آ"; lowerCode: "ى"; upperCode: "آ"; h: 1; w: 1 }
        ListElement { lower: "ة"; upper: ""; lowerCode: "ة"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "و"; upper: ""; lowerCode: "و"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ز"; upper: ""; lowerCode: "ز"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ظ"; upper: ""; lowerCode: "ظ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ذ"; upper: "\u0651\u25CC"; lowerCode: "ذ"; upperCode: "\u0651"; h: 1; w: 1 }
    }
    readonly property ListModel arabicEngQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel arabicEngQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel arabicEngQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel korQwertyAlpha_r1: ListModel {
        ListElement { lower: "ㅂ"; upper: "ㅃ"; lowerCode: "ㅂ"; upperCode: "ㅃ"; h: 1; w: 1 }
        ListElement { lower: "ㅈ"; upper: "ㅉ"; lowerCode: "ㅈ"; upperCode: "ㅉ"; h: 1; w: 1 }
        ListElement { lower: "ㄷ"; upper: "ㄸ"; lowerCode: "ㄷ"; upperCode: "ㄸ"; h: 1; w: 1 }
        ListElement { lower: "ㄱ"; upper: "ㄲ"; lowerCode: "ㄱ"; upperCode: "ㄲ"; h: 1; w: 1 }
        ListElement { lower: "ㅅ"; upper: "ㅆ"; lowerCode: "ㅅ"; upperCode: "ㅆ"; h: 1; w: 1 }
        ListElement { lower: "ㅛ"; upper: ""; lowerCode: "ㅛ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅕ"; upper: ""; lowerCode: "ㅕ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅑ"; upper: ""; lowerCode: "ㅑ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅐ"; upper: "ㅒ"; lowerCode: "ㅐ"; upperCode: "ㅒ"; h: 1; w: 1 }
        ListElement { lower: "ㅔ"; upper: "ㅖ"; lowerCode: "ㅔ"; upperCode: "ㅖ"; h: 1; w: 1 }
    }
    readonly property ListModel korQwertyAlpha_r2: ListModel {
        ListElement { lower: "ㅁ"; upper: ""; lowerCode: "ㅁ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㄴ"; upper: ""; lowerCode: "ㄴ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅇ"; upper: ""; lowerCode: "ㅇ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㄹ"; upper: ""; lowerCode: "ㄹ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅎ"; upper: ""; lowerCode: "ㅎ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅗ"; upper: ""; lowerCode: "ㅗ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅓ"; upper: ""; lowerCode: "ㅓ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅏ"; upper: ""; lowerCode: "ㅏ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅣ"; upper: ""; lowerCode: "ㅣ"; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel korQwertyAlpha_r3: ListModel {
        ListElement { lower: "ㅋ"; upper: ""; lowerCode: "ㅋ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅌ"; upper: ""; lowerCode: "ㅌ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅊ"; upper: ""; lowerCode: "ㅊ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅍ"; upper: ""; lowerCode: "ㅍ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅠ"; upper: ""; lowerCode: "ㅠ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅜ"; upper: ""; lowerCode: "ㅜ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ㅡ"; upper: ""; lowerCode: "ㅡ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
    }
    readonly property ListModel korEngQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
    }
    readonly property ListModel korEngQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
    }
    readonly property ListModel korEngQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
    }
    readonly property ListModel zh_cnQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
    }
    readonly property ListModel zh_cnQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
    }
    readonly property ListModel zh_cnQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
    }
    readonly property ListModel jpnQwertyAlpha_r0: ListModel {
        ListElement { lower: "ろ"; upper: ""; lowerCode: "ろ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ぬ"; upper: ""; lowerCode: "ぬ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ふ"; upper: ""; lowerCode: "ふ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "あ"; upper: "ぁ"; lowerCode: "あ"; upperCode: "ぁ"; h: 1; w: 1 }
        ListElement { lower: "う"; upper: "ぅ"; lowerCode: "う"; upperCode: "ぅ"; h: 1; w: 1 }
        ListElement { lower: "え"; upper: "ぇ"; lowerCode: "え"; upperCode: "ぇ"; h: 1; w: 1 }
        ListElement { lower: "お"; upper: "ぉ"; lowerCode: "お"; upperCode: "ぉ"; h: 1; w: 1 }
        ListElement { lower: "や"; upper: "ゃ"; lowerCode: "や"; upperCode: "ゃ"; h: 1; w: 1 }
        ListElement { lower: "ゆ"; upper: "ゅ"; lowerCode: "ゆ"; upperCode: "ゅ"; h: 1; w: 1 }
        ListElement { lower: "よ"; upper: "ょ"; lowerCode: "よ"; upperCode: "ょ"; h: 1; w: 1 }
        ListElement { lower: "わ"; upper: "を"; lowerCode: "わ"; upperCode: "を"; h: 1; w: 1 }
        ListElement { lower: "ほ"; upper: "ー"; lowerCode: "ほ"; upperCode: "ー"; h: 1; w: 1 }
    }
    readonly property ListModel jpnQwertyAlpha_r1: ListModel {
        ListElement { lower: "た"; upper: ""; lowerCode: "た"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "て"; upper: ""; lowerCode: "て"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "い"; upper: "ぃ"; lowerCode: "い"; upperCode: "ぃ"; h: 1; w: 1 }
        ListElement { lower: "す"; upper: ""; lowerCode: "す"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "か"; upper: ""; lowerCode: "か"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ん"; upper: ""; lowerCode: "ん"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "な"; upper: ""; lowerCode: "な"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "に"; upper: ""; lowerCode: "に"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ら"; upper: ""; lowerCode: "ら"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "せ"; upper: ""; lowerCode: "せ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "む"; upper: ""; lowerCode: "む"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "へ"; upper: ""; lowerCode: "へ"; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel jpnQwertyAlpha_r2: ListModel {
        ListElement { lower: "ち"; upper: ""; lowerCode: "ち"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "と"; upper: ""; lowerCode: "と"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "し"; upper: ""; lowerCode: "し"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "は"; upper: ""; lowerCode: "は"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "き"; upper: ""; lowerCode: "き"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "く"; upper: ""; lowerCode: "く"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ま"; upper: ""; lowerCode: "ま"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "の"; upper: ""; lowerCode: "の"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "り"; upper: ""; lowerCode: "り"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "れ"; upper: ""; lowerCode: "れ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "け"; upper: ""; lowerCode: "け"; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel jpnQwertyAlpha_r3: ListModel {
        ListElement { lower: "む"; upper: ""; lowerCode: "む"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "つ"; upper: "っ"; lowerCode: "つ"; upperCode: "っ"; h: 1; w: 1 }
        ListElement { lower: "さ"; upper: ""; lowerCode: "さ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "そ"; upper: ""; lowerCode: "そ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "ひ"; upper: ""; lowerCode: "ひ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "こ"; upper: ""; lowerCode: "こ"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "み"; upper: ""; lowerCode: "み"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "も"; upper: "゛"; lowerCode: "も"; upperCode: "゛"; h: 1; w: 1 }
        ListElement { lower: "ね"; upper: "゜"; lowerCode: "ね"; upperCode: "゜"; h: 1; w: 1 }
        ListElement { lower: "る"; upper: "「"; lowerCode: "る"; upperCode: "「"; h: 1; w: 1 }
        ListElement { lower: "め"; upper: "」"; lowerCode: "め"; upperCode: "」"; h: 1; w: 1 }
    }
    readonly property ListModel jpnEngQwertyAlpha_r1: ListModel {
        ListElement { lower: "q"; upper: "Q"; lowerCode: "q"; upperCode: "Q"; h: 1; w: 1 }
        ListElement { lower: "w"; upper: "W"; lowerCode: "w"; upperCode: "W"; h: 1; w: 1 }
        ListElement { lower: "e"; upper: "E"; lowerCode: "e"; upperCode: "E"; h: 1; w: 1 }
        ListElement { lower: "r"; upper: "R"; lowerCode: "r"; upperCode: "R"; h: 1; w: 1 }
        ListElement { lower: "t"; upper: "T"; lowerCode: "t"; upperCode: "T"; h: 1; w: 1 }
        ListElement { lower: "y"; upper: "Y"; lowerCode: "y"; upperCode: "Y"; h: 1; w: 1 }
        ListElement { lower: "u"; upper: "U"; lowerCode: "u"; upperCode: "U"; h: 1; w: 1 }
        ListElement { lower: "i"; upper: "I"; lowerCode: "i"; upperCode: "I"; h: 1; w: 1 }
        ListElement { lower: "o"; upper: "O"; lowerCode: "o"; upperCode: "O"; h: 1; w: 1 }
        ListElement { lower: "p"; upper: "P"; lowerCode: "p"; upperCode: "P"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel jpnEngQwertyAlpha_r2: ListModel {
        ListElement { lower: "a"; upper: "A"; lowerCode: "a"; upperCode: "A"; h: 1; w: 1 }
        ListElement { lower: "s"; upper: "S"; lowerCode: "s"; upperCode: "S"; h: 1; w: 1 }
        ListElement { lower: "d"; upper: "D"; lowerCode: "d"; upperCode: "D"; h: 1; w: 1 }
        ListElement { lower: "f"; upper: "F"; lowerCode: "f"; upperCode: "F"; h: 1; w: 1 }
        ListElement { lower: "g"; upper: "G"; lowerCode: "g"; upperCode: "G"; h: 1; w: 1 }
        ListElement { lower: "h"; upper: "H"; lowerCode: "h"; upperCode: "H"; h: 1; w: 1 }
        ListElement { lower: "j"; upper: "J"; lowerCode: "j"; upperCode: "J"; h: 1; w: 1 }
        ListElement { lower: "k"; upper: "K"; lowerCode: "k"; upperCode: "K"; h: 1; w: 1 }
        ListElement { lower: "l"; upper: "L"; lowerCode: "l"; upperCode: "L"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
    readonly property ListModel jpnEngQwertyAlpha_r3: ListModel {
        ListElement { lower: "z"; upper: "Z"; lowerCode: "z"; upperCode: "Z"; h: 1; w: 1 }
        ListElement { lower: "x"; upper: "X"; lowerCode: "x"; upperCode: "X"; h: 1; w: 1 }
        ListElement { lower: "c"; upper: "C"; lowerCode: "c"; upperCode: "C"; h: 1; w: 1 }
        ListElement { lower: "v"; upper: "V"; lowerCode: "v"; upperCode: "V"; h: 1; w: 1 }
        ListElement { lower: "b"; upper: "B"; lowerCode: "b"; upperCode: "B"; h: 1; w: 1 }
        ListElement { lower: "n"; upper: "N"; lowerCode: "n"; upperCode: "N"; h: 1; w: 1 }
        ListElement { lower: "m"; upper: "M"; lowerCode: "m"; upperCode: "M"; h: 1; w: 1 }
        ListElement { lower: ","; upper: "<"; lowerCode: ","; upperCode: "<"; h: 1; w: 1 }
        ListElement { lower: "."; upper: ">"; lowerCode: "."; upperCode: ">"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
    }
}
