#pragma once
// Reads and closes the message boxes that an action opens, the way a user
// would: it waits until one is the active modal window, records what it
// shows, and presses its button with the mouse.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

struct SeenMessageBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool windowModal = false;
    QWidget* parent = nullptr;
};

class MessageBoxWatcher {
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher();

    const QList<SeenMessageBox>& Seen() const { return m_seen; }

private:
    void Poll();

    QTimer m_timer;
    QList<SeenMessageBox> m_seen;
};
