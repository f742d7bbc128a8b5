/*
 * Reads the texts of labels and edit fields in a fixed order, so that a test can compare a whole
 * window with one list.
 */
#include "window_probe.h"

#include "dialog_builder.h"

#include <QLabel>
#include <QLineEdit>

namespace window_probe {

QStringList LabelTexts(const QWidget& dialog)
{
    QStringList texts;
    // The label identifiers must be consecutive, since every value in the range is dereferenced as
    // a label.
    for (int id = tarvel::IDC_RESULT_GAIN; id <= tarvel::IDC_EMBLEM_LINE_3; ++id)
        texts << tarvel::FindControl<QLabel>(dialog, id)->text();
    return texts;
}

QStringList FieldTexts(const QWidget& dialog)
{
    QStringList texts;
    for (int id : kEditIds)
        texts << tarvel::FindControl<QLineEdit>(dialog, id)->text();
    return texts;
}

} // namespace window_probe
