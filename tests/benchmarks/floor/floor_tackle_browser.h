#pragma once

#include "tackle/tackle_page_layout.h"
#include "tests/benchmarks/floor/floor_screen.h"

// The tackle browser's floor: every pass shows the task label, the nine tackle rows, the
// accessory panel with its six rows and the order note, and the three buttons. Paging stops at
// the first and the last task.
class FloorTackleBrowser final : public PagingFloorScreen {
public:
    explicit FloorTackleBrowser(PagePass pass);
    void ShowPage() override;

private:
    // The rows of the column's slots, each with the right option of the task.
    void AddSlotRows(SlotColumn column, int task);
};
