#pragma once
// Internal to the pattern searches: the best of candidates scored one by one
// in an order that is not the walk's. Scores rank as FindBestLayout ranks
// them, and equal scores go to the candidate whose last matching layout comes
// later in the walk, which is looked up only for a tie.

#include "damage_model.h"
#include "score_rank.h"

#include <cmath>

namespace tarvel::detail {

// `Order` is a candidate's last matching layout, or anything that orders
// those layouts as the walk visits them.
template <class Candidate, class Order>
class RunningBest {
public:
    RunningBest(Candidate first, double score) : best_(first), score_(score), below_(PlainlyBelow(score)) {}

    // A raw score below this neither outranks nor ties the best, and the
    // caller need not offer it: below a best of 0 (or -0) a raw score is
    // raised to a tie, and nothing is below a NaN.
    double Below() const { return below_; }

    // A candidate's raw score; lastMatching(candidate) gives its Order. Kept
    // out of the callers' loops, which it would crowd for the few candidates
    // that reach it.
    template <class LastMatching>
    [[gnu::noinline]] void Offer(Candidate candidate, double raw, LastMatching&& lastMatching)
    {
        // As in FindBestLayout, raw scores below 0 rank as the 0 they are
        // raised to.
        if (Outranks(raw, score_)) {
            Take(candidate, ScoreFromRaw(raw));
            orderKnown_ = false;
            return;
        }
        if (!ScoresTie(ScoreFromRaw(raw), score_))
            return;
        if (!orderKnown_) {
            order_ = lastMatching(best_);
            orderKnown_ = true;
        }
        const Order order = lastMatching(candidate);
        if (order_ < order) {
            Take(candidate, ScoreFromRaw(raw)); // its own bits: equal scores may be 0 and -0, or two NaNs
            order_ = order;
        }
    }

    Candidate Best() const { return best_; }
    double Score() const { return score_; }
    // The best's Order, looked up unless a tie already did.
    template <class LastMatching>
    Order BestOrder(LastMatching&& lastMatching) const
    {
        return orderKnown_ ? order_ : lastMatching(best_);
    }

private:
    static double PlainlyBelow(double best) { return best != 0.0 ? best : -HUGE_VAL; }

    void Take(Candidate candidate, double score)
    {
        best_ = candidate;
        score_ = score;
        below_ = PlainlyBelow(score);
    }

    Candidate best_;
    double score_;
    double below_;
    Order order_{};
    bool orderKnown_ = false;
};

} // namespace tarvel::detail
