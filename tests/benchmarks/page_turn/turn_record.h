#pragma once

#include <vector>

// The turns of one arm: how long each took until the page was drawn, and how many turned no page.
struct ArmFigures {
    double p50Ms;
    double p99Ms;
    int missed;
};

class TurnRecord {
public:
    void Turned(double milliseconds) { milliseconds_.push_back(milliseconds); }
    // Nothing drawn, or only the control that was used: the page did not turn.
    void Missed() { ++missed_; }
    ArmFigures Figures() const;

private:
    std::vector<double> milliseconds_;
    int missed_ = 0;
};
