#include "about_menu.h"

#include "dialog_builder.h"
#include "resource_ids.h"
#include "string_table.h"
#include "system_command.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tarvel {

void AppendAboutMenuEntry(QWidget& window, std::function<void(std::uint32_t)> onSysCommand)
{
    const QString text = ResourceText(LoadStringText(IDS_ABOUTBOX));
    if (text.isEmpty())
        return;
    auto* menu = new QMenu(&window);
    // Queued, so that the about box runs its modal loop after the menu's
    // mouse handling has finished.
    QObject::connect(
        menu->addAction(text), &QAction::triggered, &window, [onSysCommand] { onSysCommand(IDM_ABOUTBOX); },
        Qt::QueuedConnection);
    // Opened without waiting in it, so that the right click that asked for it
    // is over before an entry is chosen.
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&window, &QWidget::customContextMenuRequested, menu,
                     [&window, menu](QPoint position) { menu->popup(window.mapToGlobal(position)); });
}

} // namespace tarvel
