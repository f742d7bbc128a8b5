#pragma once
// The templates the registry hands out by identifier (private to resources/).

#include "dialog_template.h"

namespace tarvel {

extern const DialogTemplate kMainWindowTemplate;
extern const DialogTemplate kAboutBoxTemplate;
extern const DialogTemplate kCompareDialogTemplate;
extern const DialogTemplate kSweepBoxTemplate;
extern const DialogTemplate kGameStatsBoxTemplate;
extern const DialogTemplate kRerollPlanTemplate;

} // namespace tarvel
