#include "tests/benchmarks/page_turn/turn_record.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The nearest-rank percentile of sorted values.
double Percentile(const std::vector<double>& sorted, int percent) {
    if (sorted.empty()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const auto rank = static_cast<std::size_t>(
        std::ceil(static_cast<double>(percent) / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace

ArmFigures TurnRecord::Figures() const {
    std::vector<double> sorted = milliseconds_;
    std::sort(sorted.begin(), sorted.end());
    return {Percentile(sorted, 50), Percentile(sorted, 99), missed_};
}
