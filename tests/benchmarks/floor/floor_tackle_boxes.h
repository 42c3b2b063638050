#pragma once

#include "tackle/tackle_page_layout.h"

#include <QRect>

// A box of the tackle pages as the floors place their widgets.
constexpr QRect FloorPlaceOf(const ControlBox& box) {
    return {box.x, box.y, box.width, box.height};
}
