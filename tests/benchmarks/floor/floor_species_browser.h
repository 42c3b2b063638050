#pragma once

#include "tests/benchmarks/floor/floor_screen.h"

// The species browser's floor: every pass decodes the species' JPEG picture with QImage, then
// shows the picture, the name, size and protection lines and the three buttons. Paging goes
// round.
class FloorSpeciesBrowser final : public PagingFloorScreen {
public:
    explicit FloorSpeciesBrowser(PagePass pass);
    void ShowPage() override;
};
