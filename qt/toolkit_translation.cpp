/*
 * Loads and installs Qt's embedded Korean texts.
 */
#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tarvel {

bool InstallToolkitTranslation(QCoreApplication& application)
{
    // Parented to the application, because installTranslator takes no ownership and the translator
    // must outlive this call.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/qtbase_ko.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace tarvel
