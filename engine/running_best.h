#pragma once
// Internal to the pattern searches: the best of candidates scored one by one
// in an order that is not the walk's. Scores rank as FindBestLayout ranks
// them, and equal scores go to the candidate whose last matching layout comes
// later in the walk. Candidates that tie the best are only noted: most ties
// are with a best that a later candidate outranks (a score of 0, where the
// monster's defense is not yet overcome), and the layouts are looked up only
// for the ties that remain at the end.

#include "damage_model.h"
#include "score_rank.h"

#include <cmath>
#include <cstddef>

namespace tarvel::detail {

// Candidates are numbers below `Capacity`, each offered at most once.
template <std::size_t Capacity>
class RunningBest {
public:
    RunningBest(int first, double score) : best_(first), score_(score), below_(PlainlyBelow(score)) {}

    // A raw score below this neither outranks nor ties the best, and the
    // caller need not offer it: below a best of 0 (or -0) a raw score is
    // raised to a tie, and nothing is below a NaN.
    double Below() const { return below_; }

    // A candidate's raw score. As in FindBestLayout, raw scores below 0
    // rank as the 0 they are raised to.
    void Offer(int candidate, double raw)
    {
        const double score = ScoreFromRaw(raw);
        if (Outranks(raw, score_)) {
            best_ = candidate;
            score_ = score;
            below_ = PlainlyBelow(score);
            tieCount_ = 0;
        } else if (ScoresTie(score, score_)) {
            ties_[tieCount_++] = {candidate, score};
        }
    }

    // Settles the ties and returns lastMatching(Best()). `lastMatching` maps
    // a candidate to its last matching layout, or anything that orders as
    // the walk visits layouts. Of the candidates that tie the best score the
    // one that comes last wins, with its own score (equal scores may be 0 and
    // -0, or two NaNs).
    template <class LastMatching>
    auto Finish(LastMatching&& lastMatching)
    {
        auto order = lastMatching(best_);
        for (std::size_t k = 0; k < tieCount_; ++k) {
            const auto tied = lastMatching(ties_[k].candidate);
            if (order < tied) {
                order = tied;
                best_ = ties_[k].candidate;
                score_ = ties_[k].score;
            }
        }
        tieCount_ = 0;
        return order;
    }

    int Best() const { return best_; }
    double Score() const { return score_; }

private:
    static double PlainlyBelow(double best) { return best != 0.0 ? best : -HUGE_VAL; }

    struct Tie {
        int candidate;
        double score;
    };

    int best_;
    double score_;
    double below_;
    Tie ties_[Capacity]; // written before read: no clearing on every search
    std::size_t tieCount_ = 0;
};

} // namespace tarvel::detail
