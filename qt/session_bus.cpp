#include "session_bus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace tarvel {

namespace {

// libdbus knows no transport of this name, so connecting fails at once,
// without starting anything.
constexpr char kNoBus[] = "disabled:";

bool HasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

void KeepSessionBusFromAutolaunching()
{
    if (!HasSessionBus())
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(kNoBus));
}

} // namespace tarvel
