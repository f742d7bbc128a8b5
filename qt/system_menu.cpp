#include "system_menu.h"

#include "dialog_builder.h"
#include "string_table.h"
#include "system_command.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tarvel {

void AppendSystemMenuEntries(QWidget& window, std::function<void(std::uint32_t)> onSysCommand)
{
    auto* menu = new QMenu(&window);
    for (const SystemMenuEntry& entry : kSystemMenuEntries) {
        const QString text = ResourceText(LoadStringText(entry.textId));
        if (text.isEmpty())
            continue;
        // Queued, so that the window it opens runs its modal loop after the
        // menu's mouse handling has finished.
        QObject::connect(
            menu->addAction(text), &QAction::triggered, &window,
            [onSysCommand, command = entry.command] { onSysCommand(command); }, Qt::QueuedConnection);
    }
    if (menu->isEmpty())
        return;
    // Opened without waiting in it, so that the right click that asked for it
    // is over before an entry is chosen.
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&window, &QWidget::customContextMenuRequested, menu,
                     [&window, menu](QPoint position) { menu->popup(window.mapToGlobal(position)); });
}

} // namespace tarvel
