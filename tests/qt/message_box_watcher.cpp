/*
 * Polls every 5 ms for an active modal message box, records what it shows and clicks its first
 * button, until the watcher is destroyed.
 */
#include "message_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>

MessageBoxWatcher::MessageBoxWatcher()
{
    m_timer.setInterval(5);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

MessageBoxWatcher::~MessageBoxWatcher() { m_timer.stop(); }

void MessageBoxWatcher::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenMessageBox seen;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.windowModal = box->windowModality() == Qt::WindowModal;
    seen.parent = box->parentWidget();
    const auto buttons = box->buttons();
    for (QAbstractButton* button : buttons)
        seen.buttons << button->text();
    // Recorded before the click, which may close the box and let the code waiting on it run on.
    m_seen << seen;
    if (!buttons.isEmpty())
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
}
