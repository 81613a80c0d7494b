#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class PinyinTable;
class QPluginLoader;

// Back end of the on-screen keyboards: turns key names into key presses for
// the focused item of the main window (its parent), carries the key-click
// request, composes Hangul syllables and answers pinyin candidates.
class VirtualKeyInput : public QObject
{
    Q_OBJECT
public:
    explicit VirtualKeyInput(QObject *parent = nullptr);
    ~VirtualKeyInput() override;

public slots:
    // Posts a key press (whole name as text) to the parent and clicks.
    void generateKeyInput(QString name, int unused);
    // Sends a key press (first character only) at once; no click.
    void generateKeyInput(QString name);
    QString getPinyinChar(QString chars);
    QString getHangulChar(QString chars);
    // Feeds the Linux input devices' keys into the application (on request).
    void loadKeyboardPlugin();
    void unloadKbPlugin();

signals:
    // Every on-screen key press; screens also emit it for a plain tap.
    void aKeyWasPressed();

private:
    QPointer<QObject> m_receiver;
    PinyinTable *m_pinyin;
    QPointer<QPluginLoader> m_loader;
    QPointer<QObject> m_kbPlugin;
};
