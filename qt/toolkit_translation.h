#pragma once
// The toolkit's own texts (the edit fields' context menu and the like) in
// Korean, whatever the user's locale.

class QCoreApplication;

namespace tarvel {

// Installs the translation compiled into the program; false when it is
// missing from the build.
bool InstallToolkitTranslation(QCoreApplication& application);

} // namespace tarvel
