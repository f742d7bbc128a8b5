/*
 * Looks a window template up by number in a hand-kept list; the pointer returned refers to the
 * constant itself, so callers never free it.
 */
#include "dialog_template.h"

#include "template_registry.h"

namespace tarvel {

const DialogTemplate* FindDialogTemplate(int id)
{
    // A new template must be added here too, or its number yields nullptr.
    for (const DialogTemplate* dialog :
         {&kMainWindowTemplate, &kAboutBoxTemplate, &kCompareDialogTemplate, &kSweepBoxTemplate,
          &kGameStatsBoxTemplate, &kRerollPlanTemplate}) {
        if (dialog->id == id)
            return dialog;
    }
    return nullptr;
}

} // namespace tarvel
