#pragma once
#include <QObject>
#include <QString>

// Back end of the on-screen keyboards. For now it carries the key-press
// report that plays the key click; key events, Hangul and pinyin follow.
class VirtualKeyInput : public QObject
{
    Q_OBJECT
public:
    explicit VirtualKeyInput(QObject *parent = nullptr);
    ~VirtualKeyInput() override;

signals:
    // Every on-screen key press; screens also emit it for a plain tap.
    void aKeyWasPressed();
};
