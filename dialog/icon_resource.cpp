/*
 * Builds the main frame's icon from those PNG frames that exist in the Qt resources, one per
 * listed size; any other id gives a null icon.
 */
#include "icon_resource.h"

#include "resource_ids.h"

#include <QFile>
#include <QString>

namespace tarvel {

namespace {

// Frames compiled in from resources/icons as :/icons/tarvel-<size>.png.
constexpr int kMainFrameSizes[] = {16, 24, 32, 48, 256};

} // namespace

QIcon LoadIconResource(int id)
{
    QIcon icon;
    if (id != IDR_MAINFRAME)
        return icon;
    for (const int size : kMainFrameSizes) {
        const QString path = QStringLiteral(":/icons/tarvel-%1.png").arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

} // namespace tarvel
