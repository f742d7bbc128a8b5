#pragma once

class QString;
class QWidget;

namespace tarvel {

// Warning with a single OK button, captioned with the application title,
// modal to the owner; returns when the user has closed it.
void ShowWarningMessage(QWidget& owner, const QString& text);

} // namespace tarvel
