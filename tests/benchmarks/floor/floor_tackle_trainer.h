#pragma once

#include "content/content_layout.h"
#include "tests/benchmarks/floor/floor_screen.h"

#include <QComboBox>
#include <QPixmap>
#include <array>

// The tackle trainer's floor for one task: the 15 lists, their labels, the accessory panel and
// the order note made once; every pass reads the lists, judges them and shows the 15 markers,
// the task label and the three buttons. A choice in a list makes one pass.
class FloorTackleTrainer final : public FloorScreen {
public:
    FloorTackleTrainer(PagePass pass, int task);
    void ShowPage() override;
    QComboBox& list(int slot) { return *lists_[static_cast<std::size_t>(slot)]; }

private:
    int task_;
    std::array<QComboBox*, TACKLE_SLOT_COUNT + 1> lists_{};
    QPixmap rightMark_;
    QPixmap wrongMark_;
};
