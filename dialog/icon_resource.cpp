#include "icon_resource.h"

#include <QFile>
#include <QString>

namespace tarvel {

QIcon LoadIconResource(int id)
{
    const QString path = QStringLiteral(":/icons/%1").arg(id);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace tarvel
