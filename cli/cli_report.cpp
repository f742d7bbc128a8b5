#include "cli_report.h"

#include "damage_model.h"

namespace tarvel::cli {

namespace {

std::vector<PotentialLayout> TiedLayouts(const CliOptions& options, double dBestScore)
{
    std::vector<PotentialLayout> ties;
    ForEachLegalLayout(options.inputs.nJob, [&](const PotentialLayout& layout) {
        if (EvaluateLayout(options.inputs, options.values, layout).dScore == dBestScore)
            ties.push_back(layout);
    });
    return ties;
}

} // namespace

CliReport BuildReport(const CliOptions& options)
{
    CliReport report;
    report.result = FindBestLayout(options.inputs, options.values);
    report.dBaselineScore = ComputeBaselineScore(options.inputs);
    report.dBestScore = EvaluateLayout(options.inputs, options.values, report.result.aBestLayout).dScore;
    if (options.bTies)
        report.ties = TiedLayouts(options, report.dBestScore);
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
