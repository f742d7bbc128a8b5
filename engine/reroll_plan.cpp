#include "reroll_plan.h"

#include "reroll_tries.h"
#include "score_rank.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace tarvel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

ItemLines LinesOf(const PotentialLayout& layout, RerollItem item)
{
    const int base = LayoutIndex(ShownItem(item), 0);
    return {layout[base], layout[base + 1], layout[base + 2]};
}

// ---------------------------------------------------------------------------
// Per item: the chance of beating the current lines and of reaching the best.

struct TriesFigures {
    std::optional<double> expected;
    std::optional<std::uint64_t> for50;
    std::optional<std::uint64_t> for90;
};

TriesFigures TriesFor(double p)
{
    if (!(p > 0.0))
        return {};
    return {1.0 / p, TriesToReach(p, 0.5), TriesToReach(p, 0.9)};
}

} // namespace

std::vector<ItemOdds> FindItemOdds(const CalculationInputs& inputs, const LineValues& values,
                                   const PotentialLayout& current, const RerollOdds& odds)
{
    const double currentScore = EvaluateLayout(inputs, values, current).dScore;
    std::vector<ItemOdds> result;
    for (const RerollItem item : RerollItemsFor(inputs.nJob)) {
        const std::vector<LineSetChance> sets = LineSetChances(odds, item);
        std::vector<double> scores;
        double best = -kInfinity;
        for (const LineSetChance& set : sets) {
            PotentialLayout layout = current;
            PutRerolledLines(layout, item, set.lines);
            scores.push_back(EvaluateLayout(inputs, values, layout).dScore);
            best = std::max(best, scores.back());
        }
        ItemOdds o;
        o.item = item;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            if (Outranks(scores[i], currentScore))
                o.dBetter += sets[i].dChance;
            if (ScoresTie(scores[i], best))
                o.dBest += sets[i].dChance;
        }
        const TriesFigures better = TriesFor(o.dBetter);
        o.expectedRerolls = better.expected;
        o.rerollsFor50 = better.for50;
        o.rerollsFor90 = better.for90;
        const TriesFigures toBest = TriesFor(o.dBest);
        o.expectedRerollsBest = toBest.expected;
        o.rerollsBestFor50 = toBest.for50;
        o.rerollsBestFor90 = toBest.for90;
        result.push_back(o);
    }
    return result;
}

PlanRule CheckPlanSettings(const PlanSettings& settings, JobKind job)
{
    if (!(std::isfinite(settings.dTargetPercent) && settings.dTargetPercent >= 50.0 &&
          settings.dTargetPercent <= 100.0))
        return PlanRule::TargetOutOfRange;
    for (std::size_t i = 0; i < RerollItemsFor(job).size(); ++i) {
        const double cost = settings.aCosts[i];
        if (!(std::isfinite(cost) && cost > 0.0))
            return PlanRule::CostNotPositive;
    }
    return PlanRule::Valid;
}

namespace {

// ---------------------------------------------------------------------------
// The plan's states. Two trailing lines of the same kinds score alike in
// either order (a layout's score depends on its line counts by kind and
// position, not on which trailing line holds which), so an item's line sets
// fall into classes of a first line and an unordered pair of trailing lines,
// and a state is one class per item: about a quarter of the line sets.

struct ItemClasses {
    RerollItem item = RerollItem::Weapon;
    double dCost = 0.0;
    std::vector<ItemLines> lines;        // each class's first line set in visiting order
    std::vector<double> chances;         // the summed chance of its line sets
    std::vector<LineSetChance> sets;     // every line set, in visiting order
    std::vector<std::size_t> classOfSet; // the class of each of sets
    std::size_t stride = 1;              // of this item's class in a state's index
};

ItemLines ClassKey(const ItemLines& lines)
{
    return {lines[0], std::min(lines[1], lines[2]), std::max(lines[1], lines[2])};
}

ItemClasses ClassesOf(const RerollOdds& odds, RerollItem item, double cost)
{
    ItemClasses c;
    c.item = item;
    c.dCost = cost;
    c.sets = LineSetChances(odds, item);
    std::vector<ItemLines> keys;
    for (const LineSetChance& set : c.sets) {
        const ItemLines key = ClassKey(set.lines);
        const auto found = std::find(keys.begin(), keys.end(), key);
        const auto index = static_cast<std::size_t>(found - keys.begin());
        if (found == keys.end()) {
            keys.push_back(key);
            c.lines.push_back(set.lines);
            c.chances.push_back(0.0);
        }
        c.chances[index] += set.dChance;
        c.classOfSet.push_back(index);
    }
    return c;
}

struct PlanSpace {
    std::vector<ItemClasses> items;
    std::size_t stateCount = 1;

    std::size_t ClassAt(std::size_t state, std::size_t k) const
    {
        return state / items[k].stride % items[k].lines.size();
    }
    // The state with item k's class replaced.
    std::size_t With(std::size_t state, std::size_t k, std::size_t cls) const
    {
        return state - ClassAt(state, k) * items[k].stride + cls * items[k].stride;
    }
};

PlanSpace SpaceFor(const RerollOdds& odds, JobKind job, const PlanSettings& settings)
{
    PlanSpace space;
    const std::vector<RerollItem> items = RerollItemsFor(job);
    for (std::size_t k = 0; k < items.size(); ++k)
        space.items.push_back(ClassesOf(odds, items[k], settings.aCosts[k]));
    for (std::size_t k = space.items.size(); k-- > 0;) {
        space.items[k].stride = space.stateCount;
        space.stateCount *= space.items[k].lines.size();
    }
    return space;
}

// What a state's lines score, the items not re-rolled (none, today) taken
// from `current`.
std::vector<double> StateScores(const PlanSpace& space, const CalculationInputs& inputs,
                                const LineValues& values, const PotentialLayout& current)
{
    std::vector<double> scores(space.stateCount);
    for (std::size_t state = 0; state < space.stateCount; ++state) {
        PotentialLayout layout = current;
        for (std::size_t k = 0; k < space.items.size(); ++k)
            PutRerolledLines(layout, space.items[k].item, space.items[k].lines[space.ClassAt(state, k)]);
        scores[state] = EvaluateLayout(inputs, values, layout).dScore;
    }
    return scores;
}

// The least expected cost V of every state, and the item to re-roll there.
//
// With the better of old and new lines kept, a state's value depends only on
// states of lower value: re-rolling item k from s costs c_k each time until a
// result lands in the set B of states better than s, so
//     V_k(s) = (c_k + Σ_{t in B} p(t) V(t)) / Σ_{t in B} p(t),
// and adding a state t with V(t) below the ratio lowers the ratio but keeps
// it above V(t). So states can be settled in increasing value, as Dijkstra
// settles distances: when a state is settled, every neighbour not yet
// settled takes it into its sums for that item. Ties in the queue go to the
// lower index, so the order, and with it every sum's bits, is the same on
// every platform.
struct PlanValues {
    std::vector<double> value;
    std::vector<std::uint8_t> choice; // the item k re-rolled in each state
    std::vector<std::size_t> settled; // states in the order they were settled
};

constexpr double kTieTolerance = 1e-9;

bool WithinTie(double candidate, double best)
{
    return candidate <= best + best * kTieTolerance;
}

// Lower by more than a tie: states whose values are equal but for the
// rounding of different sums are not worth keeping over each other.
bool ClearlyLower(double after, double now)
{
    return after < now && !WithinTie(now, after);
}

PlanValues SolveValues(const PlanSpace& space, const std::vector<double>& scores, double threshold)
{
    const std::size_t itemCount = space.items.size();
    PlanValues v;
    v.value.assign(space.stateCount, kInfinity);
    v.choice.assign(space.stateCount, 0);
    std::vector<double> chanceIn(space.stateCount * itemCount, 0.0);
    std::vector<double> weightedIn(space.stateCount * itemCount, 0.0);
    std::vector<std::uint8_t> done(space.stateCount, 0);
    const auto ratio = [&](std::size_t state, std::size_t k) {
        const std::size_t at = state * itemCount + k;
        return chanceIn[at] > 0.0 ? (space.items[k].dCost + weightedIn[at]) / chanceIn[at] : kInfinity;
    };

    using Entry = std::pair<double, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (std::size_t state = 0; state < space.stateCount; ++state) {
        if (scores[state] >= threshold) {
            v.value[state] = 0.0;
            queue.emplace(0.0, state);
        }
    }
    while (!queue.empty()) {
        const auto [value, state] = queue.top();
        queue.pop();
        if (done[state])
            continue;
        done[state] = 1;
        v.settled.push_back(state);
        if (value > 0.0) {
            // The first item whose ratio is within a tie of the least.
            for (std::size_t k = 0; k < itemCount; ++k) {
                if (WithinTie(ratio(state, k), value)) {
                    v.choice[state] = static_cast<std::uint8_t>(k);
                    break;
                }
            }
        }
        for (std::size_t k = 0; k < itemCount; ++k) {
            const ItemClasses& item = space.items[k];
            const std::size_t own = space.ClassAt(state, k);
            const double chance = item.chances[own];
            if (!(chance > 0.0))
                continue;
            for (std::size_t cls = 0; cls < item.lines.size(); ++cls) {
                const std::size_t from = space.With(state, k, cls);
                if (done[from])
                    continue;
                const std::size_t at = from * itemCount + k;
                chanceIn[at] += chance;
                weightedIn[at] += chance * value;
                const double candidate = ratio(from, k);
                if (candidate < v.value[from]) {
                    v.value[from] = candidate;
                    queue.emplace(candidate, from);
                }
            }
        }
    }
    return v;
}

// The results worth keeping when item k is re-rolled in a state: the classes
// after which the expected cost is clearly lower than in the state itself.
struct KeptResults {
    std::vector<std::size_t> states;
    std::vector<double> chances;
    double dChance = 0.0;
};

KeptResults KeptFrom(const PlanSpace& space, const PlanValues& v, std::size_t state, std::size_t k)
{
    KeptResults kept;
    const ItemClasses& item = space.items[k];
    for (std::size_t cls = 0; cls < item.lines.size(); ++cls) {
        const std::size_t to = space.With(state, k, cls);
        if (ClearlyLower(v.value[to], v.value[state]) && item.chances[cls] > 0.0) {
            kept.states.push_back(to);
            kept.chances.push_back(item.chances[cls]);
            kept.dChance += item.chances[cls];
        }
    }
    return kept;
}

// The expected number of re-rolls under the plan, settled in the same order
// as the values: N(s) = (1 + Σ_B p N) / Σ_B p.
std::vector<double> ExpectedRerolls(const PlanSpace& space, const PlanValues& v)
{
    std::vector<double> rerolls(space.stateCount, kInfinity);
    for (const std::size_t state : v.settled) {
        if (v.value[state] == 0.0) {
            rerolls[state] = 0.0;
            continue;
        }
        const KeptResults kept = KeptFrom(space, v, state, v.choice[state]);
        double weighted = 0.0;
        for (std::size_t i = 0; i < kept.states.size(); ++i)
            weighted += kept.chances[i] * rerolls[kept.states[i]];
        rerolls[state] = (1.0 + weighted) / kept.dChance;
    }
    return rerolls;
}

// Runs of the plan from `start`: in each state the re-rolls until the next
// kept result are one geometric draw, so a run takes as many steps as it
// changes state. Returns each run's total cost, sorted.
std::vector<double> SimulateCosts(const PlanSpace& space, const PlanValues& v, std::size_t start, int runs,
                                  std::uint64_t seed)
{
    PlanRandom random(seed);
    std::vector<KeptResults> keptAt(space.stateCount);
    std::vector<std::uint8_t> known(space.stateCount, 0);
    std::vector<double> costs;
    costs.reserve(static_cast<std::size_t>(runs));
    for (int run = 0; run < runs; ++run) {
        double cost = 0.0;
        for (std::size_t state = start; v.value[state] > 0.0;) {
            const std::size_t k = v.choice[state];
            if (!known[state]) {
                keptAt[state] = KeptFrom(space, v, state, k);
                known[state] = 1;
            }
            const KeptResults& kept = keptAt[state];
            const std::optional<std::uint64_t> tries = TriesToReach(kept.dChance, random.NextUnit());
            if (!tries) {
                cost = kInfinity;
                break;
            }
            cost = cost + static_cast<double>(*tries) * space.items[k].dCost;
            // Which kept result it was, in proportion to the chances.
            const double pick = random.NextUnit() * kept.dChance;
            std::size_t i = 0;
            for (double sum = kept.chances[0]; sum <= pick && i + 1 < kept.states.size(); sum += kept.chances[i])
                ++i;
            state = kept.states[i];
        }
        costs.push_back(cost);
    }
    std::sort(costs.begin(), costs.end());
    return costs;
}

// The nearest-rank percentile: the smallest cost that at least `percent` %
// of the runs do not exceed.
double Percentile(const std::vector<double>& sorted, std::size_t percent)
{
    const std::size_t rank = (sorted.size() * percent + 99) / 100;
    return sorted[rank == 0 ? 0 : rank - 1];
}

} // namespace

RerollPlan PlanRerolls(const CalculationInputs& inputs, const LineValues& values,
                       const PotentialLayout& current, const RerollOdds& odds, const PlanSettings& settings)
{
    const PlanSpace space = SpaceFor(odds, inputs.nJob, settings);
    const std::vector<double> scores = StateScores(space, inputs, values, current);
    const double best = EvaluateLayout(inputs, values, FindBestLayout(inputs, values).aBestLayout).dScore;
    const double threshold = (best * settings.dTargetPercent) / 100.0;
    const PlanValues v = SolveValues(space, scores, threshold);

    std::size_t start = 0;
    for (std::size_t k = 0; k < space.items.size(); ++k) {
        const ItemClasses& item = space.items[k];
        const ItemLines lines = LinesOf(current, item.item);
        for (std::size_t i = 0; i < item.sets.size(); ++i) {
            if (item.sets[i].lines == lines)
                start += item.classOfSet[i] * item.stride;
        }
    }

    RerollPlan plan;
    plan.firstItem = space.items[0].item;
    if (v.value[start] == 0.0) {
        plan.bTargetMet = true;
        return plan;
    }
    const double now = v.value[start];
    plan.bReachable = now < kInfinity;
    plan.dExpectedCost = now;
    plan.dExpectedRerolls = ExpectedRerolls(space, v)[start];

    double bestStart = kInfinity;
    for (std::size_t k = 0; k < space.items.size(); ++k) {
        const ItemClasses& item = space.items[k];
        double cost = item.dCost;
        for (std::size_t cls = 0; cls < item.lines.size(); ++cls) {
            if (item.chances[cls] > 0.0)
                cost += item.chances[cls] * std::min(now, v.value[space.With(start, k, cls)]);
        }
        plan.startWith.push_back({item.item, cost});
        bestStart = std::min(bestStart, cost);
    }
    if (!plan.bReachable) {
        plan.dMedianCost = plan.dP90Cost = kInfinity;
        return plan;
    }
    std::size_t first = space.items.size();
    for (std::size_t k = 0; k < space.items.size(); ++k) {
        if (WithinTie(plan.startWith[k].dExpectedCost, bestStart)) {
            // An item that starts as well as the best, but for the rounding
            // of a different sum, starts at the plan's own cost.
            plan.startWith[k].dExpectedCost = now;
            plan.startWith[k].bStartsBest = true;
            if (first == space.items.size())
                first = k;
            else
                plan.bFirstItemTied = true;
        }
    }
    plan.firstItem = space.items[first].item;

    // The first item's line sets worth keeping, lowest remaining cost first;
    // stable, so equal ones stay in visiting order.
    const ItemClasses& item = space.items[first];
    std::vector<std::pair<double, ItemLines>> keep;
    for (std::size_t i = 0; i < item.sets.size(); ++i) {
        const double after = v.value[space.With(start, first, item.classOfSet[i])];
        if (ClearlyLower(after, now) && item.sets[i].dChance > 0.0)
            keep.emplace_back(after, item.sets[i].lines);
    }
    std::stable_sort(keep.begin(), keep.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [after, lines] : keep)
        plan.keep.push_back(lines);

    const std::vector<double> costs = SimulateCosts(space, v, start, settings.nRuns, settings.nSeed);
    plan.dMedianCost = Percentile(costs, 50);
    plan.dP90Cost = Percentile(costs, 90);
    return plan;
}

} // namespace tarvel
