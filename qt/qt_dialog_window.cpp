/*
 * Carries out the window logic's requests on a Qt dialog. Each call looks its control up afresh by
 * identifier and picks the operation by the widget's actual class, so no control pointers are
 * kept. A control of a class that a method does not handle gives an empty string or false, or is
 * left untouched. Text crosses the boundary as UTF-16 in both directions.
 */
#include "qt_dialog_window.h"

#include "dialog_builder.h"
#include "message_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace tarvel;

namespace {

QString ToQString(std::u16string_view text)
{
    // The size is passed along because a string view need not end in a null character.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string ToUtf16(const QString& text) { return std::u16string(Utf16View(text)); }

} // namespace

std::u16string QtDialogWindow::GetItemText(int id) const
{
    QWidget* control = FindControl(m_dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return ToUtf16(edit->text());
    if (auto* label = qobject_cast<QLabel*>(control))
        return ToUtf16(label->text());
    // Button captions can be read here, but SetItemText changes only edit fields and labels.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return ToUtf16(button->text());
    return {};
}

void QtDialogWindow::SetItemText(int id, std::u16string_view text)
{
    QWidget* control = FindControl(m_dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(ToQString(text));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(ToQString(text));
}

bool QtDialogWindow::AddListEntry(int id, std::u16string_view text)
{
    QWidget* control = FindControl(m_dialog, id);
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->addItem(ToQString(text));
    else if (auto* box = qobject_cast<QListWidget*>(control))
        box->addItem(ToQString(text));
    else
        return false;
    // Reached only when a combo box or list box took the entry.
    return true;
}

// A list reports user picks only (QComboBox::activated), and nothing listens
// to a list box, so this notifies nobody.
void QtDialogWindow::SelectListEntry(int id, int index)
{
    QWidget* control = FindControl(m_dialog, id);
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(index);
    else if (auto* box = qobject_cast<QListWidget*>(control))
        box->setCurrentRow(index);
}

std::u16string QtDialogWindow::SelectedListText(int id) const
{
    QWidget* control = FindControl(m_dialog, id);
    if (auto* list = qobject_cast<QComboBox*>(control))
        return ToUtf16(list->currentText());
    // A list box may have no current item; the check keeps the next line from dereferencing null
    // and lets the result be empty.
    if (auto* box = qobject_cast<QListWidget*>(control); box && box->currentItem())
        return ToUtf16(box->currentItem()->text());
    return {};
}

void QtDialogWindow::CheckRadio(int id)
{
    // setChecked does not emit clicked, so handlers connected to that signal, as in CTarvelDlg, do
    // not run.
    if (auto* button = FindControl<QAbstractButton>(m_dialog, id))
        button->setChecked(true);
}

void QtDialogWindow::EnableItem(int id, bool enabled)
{
    if (QWidget* control = FindControl(m_dialog, id))
        control->setEnabled(enabled);
}

// The qualification is needed: unqualified, the name would find this member and hide the free
// function.
void QtDialogWindow::ShowWarningMessage(std::u16string_view text) { tarvel::ShowWarningMessage(m_dialog, ToQString(text)); }

void QtDialogWindow::FocusAndSelectAll(int id)
{
    auto* edit = FindControl<QLineEdit>(m_dialog, id);
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    // With the whole text selected, the user's next typing replaces it.
    edit->selectAll();
}
