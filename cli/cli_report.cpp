#include "cli_report.h"

#include "damage_model.h"

namespace tarvel::cli {

CliReport BuildReport(const CliOptions& options)
{
    CliReport report;
    report.result = FindBestLayout(options.inputs, options.values);
    report.dBaselineScore = ComputeBaselineScore(options.inputs);
    report.dBestScore = EvaluateLayout(options.inputs, options.values, report.result.aBestLayout).dScore;
    if (options.bTies)
        report.ties = FindLayoutsScoring(options.inputs, options.values, report.dBestScore);
    if (options.evaluatedLayout) {
        EvaluatedLayout evaluated;
        evaluated.aLayout = *options.evaluatedLayout;
        evaluated.evaluation = EvaluateLayout(options.inputs, options.values, evaluated.aLayout);
        evaluated.dDamageGain = ComputeDamageGain(evaluated.evaluation.dScore, report.dBaselineScore);
        report.evaluated = evaluated;
    }
    return report;
}

} // namespace tarvel::cli
