#pragma once
// Turns a window template into widgets, and finds a built control by its
// identifier.

#include "dialog_template.h"

#include <QFont>
#include <QString>
#include <string_view>

class QDialog;
class QWidget;

namespace tarvel {

// Name of the property that holds a control's identifier.
inline constexpr char kControlIdProperty[] = "controlId";

QString ResourceText(std::string_view utf8);
// The text's UTF-16 code units, for the Qt-free field conversions; valid as
// long as `text` is.
std::u16string_view Utf16View(const QString& text);

// The template's face first, then the Korean faces that stand in for it. The
// list is explicit so that the metrics do not follow the user's locale.
QFont DialogFont(const TemplateFont& templateFont);

// Caption, font, fixed size, window buttons and every control in template
// order (which is also the focus order), then the buttons of its strip under
// them. Lists stay empty.
void BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// Has `filter` see every event of the dialog and of each of its controls
// before they do.
void FilterDialogEvents(QDialog& dialog, QObject& filter);

// Adds the template's initial list entries in table order; false when a list
// is missing.
bool AddListEntries(QDialog& dialog, const DialogTemplate& dialogTemplate);

// The child control with this identifier, or nullptr.
QWidget* FindControl(const QWidget& dialog, int id);

template <class Control>
Control* FindControl(const QWidget& dialog, int id)
{
    return qobject_cast<Control*>(FindControl(dialog, id));
}

} // namespace tarvel
