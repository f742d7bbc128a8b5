#include "icon_resource.h"

#include "resource_ids.h"

#include <QDir>
#include <QString>

namespace tarvel {

QIcon LoadIconResource(int id)
{
    QIcon icon;
    if (id != IDR_MAINFRAME)
        return icon;
    // Every frame the build compiled in as :/icons/tarvel-<size>.png.
    const QDir frames(QStringLiteral(":/icons"), QStringLiteral("tarvel-*.png"));
    for (const QString& name : frames.entryList(QDir::Files))
        icon.addFile(frames.filePath(name));
    return icon;
}

} // namespace tarvel
