/*
 * Turns a finished CliReport into one indented JSON object ending in a line feed. FormatJsonReport
 * first builds an ordered tree, with ComparisonJson and SweepJson supplying the larger branches,
 * and Write then walks that tree to produce the text. Numbers stay doubles in the tree and become
 * text only in Write, so infinities, NaN and -0 are handled in one place. Optional parts of the
 * report add their key only when they are present.
 */
#include "json_output.h"

#include "comparison_text.h"
#include "layout_notation.h"
#include "number_text.h"
#include "plan_json.h"
#include "reroll_item_key.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string_view>

namespace tarvel::cli {

namespace {

// Keys keep the order they are added in.
using Json = nlohmann::ordered_json;

// A double as JSON text. JSON numbers hold no infinity and no NaN, so those
// are written as the strings "Infinity", "-Infinity" and "NaN"; -0 becomes
// "-0.0", since readers take "-0" for the integer 0 and drop the sign.
std::string DoubleText(double value)
{
    // NaN and the infinities must leave first, because WriteShortest takes only finite values.
    if (std::isnan(value))
        return "\"NaN\"";
    if (std::isinf(value))
        return value > 0.0 ? "\"Infinity\"" : "\"-Infinity\"";
    // Both zeros compare equal to 0.0, so only signbit tells -0 from 0.
    if (value == 0.0 && std::signbit(value))
        return "-0.0";
    return WriteShortest(value);
}

// nlohmann::json::dump writes doubles with its own Grisu2 digits and keeps a
// ".0" on integral values ("10000000.0" where WriteShortest gives "1e+07"),
// and its float formatting cannot be swapped out. So nlohmann builds the
// document and writes keys, strings, integers and null, while this writer
// walks the tree itself and gives every double to WriteShortest, whose
// shortest form is guaranteed to read back to the same bits.
void Write(std::string& out, const Json& value, int depth)
{
    constexpr int kIndentWidth = 2;
    // Starts a new line indented for `level`: level 2 gives four spaces, level 0 none.
    const auto newline = [&out](int level) {
        out += '\n';
        out.append(static_cast<std::size_t>(level * kIndentWidth), ' ');
    };
    // Empty objects and arrays skip the first two branches and reach dump at the end, which writes
    // them as {} or [] on one line. {"points": []} therefore becomes a brace, an indented line
    // with the key and [], and a closing brace on its own line.
    if (value.is_object() && !value.empty()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first)
                out += ',';
            first = false;
            newline(depth + 1);
            // Going through Json gives the key its quotes and escapes.
            out += Json(key).dump();
            out += ": ";
            Write(out, member, depth + 1);
        }
        // The closing bracket goes back to the depth of the value itself, one level left of its
        // members.
        newline(depth);
        out += '}';
    } else if (value.is_array() && !value.empty()) {
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            if (!first)
                out += ',';
            first = false;
            newline(depth + 1);
            Write(out, element, depth + 1);
        }
        newline(depth);
        out += ']';
    } else if (value.is_number_float()) {
        // Only floating-point values come here; integers keep their type in the tree and are
        // written by dump.
        out += DoubleText(value.get<double>());
    } else {
        // Takes strings, integers, booleans, null and empty containers. dump throws on a string
        // that is not valid UTF-8.
        out += value.dump();
    }
}

Json ComparisonJson(const CurrentLinesComparison& c)
{
    // Created as an array explicitly: a default Json is null, and an empty list would then print
    // as null instead of [].
    Json rerolls = Json::array();
    for (const ItemRerolls& item : c.rerolls) {
        Json options = Json::array();
        for (const RerollOption& option : item.options) {
            // nlohmann makes an object of a brace list when each element is a pair led by a
            // string. An element of another shape would silently turn the whole entry into an
            // array.
            options.push_back({
                {"lines", RerolledLines(option.layout, item.item)},
                {"layout", FormatLayout(option.layout)},
                {"boss_damage", option.evaluation.nBossDamage},
                {"attack_percent", option.evaluation.nAttackPercent},
                {"ignore_defense", option.evaluation.dIgnoreDefense},
                {"score", option.evaluation.dScore},
                {"damage_gain", option.dDamageGain},
                {"gain_over_current", option.dGainOverCurrent},
            });
        }
        // The options are nested under their item, so this runs after the inner loop has collected
        // them.
        rerolls.push_back({{"item", RerollItemKey(item.item)}, {"rank", item.nCurrentRank}, {"options", options}});
    }
    return {
        {"layout", FormatLayout(c.current)},
        {"boss_damage", c.evaluation.nBossDamage},
        {"attack_percent", c.evaluation.nAttackPercent},
        {"ignore_defense", c.evaluation.dIgnoreDefense},
        {"score", c.evaluation.dScore},
        {"damage_gain", c.dDamageGain},
        {"best_over_current", c.dBestOverCurrent},
        {"rerolls", rerolls},
    };
}

Json SweepJson(const DefenseSweep& sweep)
{
    // Points and intervals are explicit arrays too, so a sweep without entries still gives [] for
    // both.
    Json points = Json::array();
    for (const DefenseSweepPoint& point : sweep.points) {
        points.push_back({
            {"monster_defense", point.nMonsterDefense},
            {"layout", FormatLayout(point.result.aBestLayout)},
            {"damage_gain", point.result.dDamageGain},
            {"boss_damage", point.result.nBestBossDamage},
            {"attack_percent", point.result.nBestAttackPercent},
            {"ignore_defense", point.result.dBestIgnoreDefense},
        });
    }
    Json intervals = Json::array();
    for (const DefenseInterval& interval : sweep.intervals)
        intervals.push_back({{"from", interval.nFrom}, {"to", interval.nTo}, {"layout", FormatLayout(interval.layout)}});
    return {{"points", points}, {"intervals", intervals}};
}

} // namespace

std::string FormatJsonReport(const CliReport& report)
{
    const CalculationResult& result = report.result;
    Json document = {
        {"layout", FormatLayout(result.aBestLayout)},
        {"damage_gain", result.dDamageGain},
        {"boss_damage", result.nBestBossDamage},
        {"attack_percent", result.nBestAttackPercent},
        {"ignore_defense", result.dBestIgnoreDefense},
        {"baseline_score", report.dBaselineScore},
        {"best_score", report.dBestScore},
    };
    // From here on a missing part leaves its key out rather than writing null. Keys appear in the
    // order of these blocks, so moving a block changes the output.
    if (report.base) {
        document["base"] = {
            {"boss_damage", report.base->nBossDamage},
            {"attack_percent", report.base->nAttackPercent},
            {"ignore_defense", report.base->dIgnoreDefense},
        };
    }
    // An empty list of ties counts as absent, so "ties" is never an empty array.
    if (!report.ties.empty()) {
        Json ties = Json::array();
        for (const PotentialLayout& layout : report.ties)
            ties.push_back(FormatLayout(layout));
        document["ties"] = ties;
    }
    if (report.evaluated) {
        const EvaluatedLayout& evaluated = *report.evaluated;
        document["evaluated"] = {
            {"layout", FormatLayout(evaluated.aLayout)},
            {"damage_gain", evaluated.dDamageGain},
            {"boss_damage", evaluated.evaluation.nBossDamage},
            {"attack_percent", evaluated.evaluation.nAttackPercent},
            {"ignore_defense", evaluated.evaluation.dIgnoreDefense},
            {"score", evaluated.evaluation.dScore},
        };
    }
    if (report.current) {
        // The comparison must be stored before the next call, which is handed the member inside
        // the document and not a separate value. Odds and plan therefore appear only when current
        // lines were given.
        document["current"] = ComparisonJson(*report.current);
        AddOddsAndPlan(document["current"], report);
    }
    if (report.sweep)
        document["sweep"] = SweepJson(*report.sweep);
    std::string out;
    Write(out, document, 0);
    out += '\n';
    return out;
}

} // namespace tarvel::cli
