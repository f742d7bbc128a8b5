/*
 * Computes the report's parts in order of dependence: the best layout under the kept pattern comes
 * first, since the ties and the comparison with the current lines build on it. Parts that were not
 * asked for stay empty. The inputs are used as they stand, so any removal of the current lines
 * must have happened before.
 */
#include "cli_report.h"

#include "damage_model.h"
#include "pattern_search.h"

namespace tarvel::cli {

CliReport BuildReport(const CliOptions& options)
{
    CliReport report;
    if (options.bStatsIncludeCurrent)
        report.base = StatTotals{options.inputs.nBossDamage, options.inputs.nAttackPercent,
                                 options.inputs.dIgnoreDefense};
    // Without --keep the same search runs with a pattern that admits any layout.
    const LayoutPattern pattern = options.keptPattern.value_or(kAnyLayout);
    // The options' checks let only patterns through that a legal layout matches.
    report.result = *FindBestMatchingLayout(options.inputs, options.values, pattern);
    report.dBaselineScore = ComputeBaselineScore(options.inputs);
    report.dBestScore = EvaluateLayout(options.inputs, options.values, report.result.aBestLayout).dScore;
    if (options.bTies) {
        // The tie search is not given the pattern, so equal scores outside it have to be dropped
        // here.
        for (const PotentialLayout& layout : FindLayoutsScoring(options.inputs, options.values, report.dBestScore)) {
            if (Matches(pattern, layout))
                report.ties.push_back(layout);
        }
    }
    // With --keep, the lines are compared with the best layout that matches, not with the best of
    // all.
    if (options.currentLayout)
        report.current =
            CompareCurrentLines(options.inputs, options.values, *options.currentLayout, report.result.aBestLayout);
    if (options.currentLayout && options.odds)
        report.itemOdds = FindItemOdds(options.inputs, options.values, *options.currentLayout, *options.odds);
    if (options.bPlan) {
        // Options left out keep the defaults of PlanSettings. The result is written into the
        // report itself, so that it shows the settings the plan was really made with.
        report.planSettings.dTargetPercent = options.targetPercent.value_or(report.planSettings.dTargetPercent);
        report.planSettings.aCosts = options.costs.value_or(report.planSettings.aCosts);
        // The options' checks let --plan through only with the current lines and the odds.
        report.plan = PlanRerolls(options.inputs, options.values, *options.currentLayout, *options.odds,
                                  report.planSettings);
    }
    if (options.sweepDefense)
        report.sweep = SweepMonsterDefense(options.inputs, options.values, pattern, options.sweepDefense->nFrom,
                                           options.sweepDefense->nTo, options.sweepDefense->nStep);
    if (options.evaluatedLayout) {
        EvaluatedLayout evaluated;
        evaluated.aLayout = *options.evaluatedLayout;
        evaluated.evaluation = EvaluateLayout(options.inputs, options.values, evaluated.aLayout);
        // The gain is measured from the baseline score, not from the best layout's.
        evaluated.dDamageGain = ComputeDamageGain(evaluated.evaluation.dScore, report.dBaselineScore);
        report.evaluated = evaluated;
    }
    return report;
}

} // namespace tarvel::cli
