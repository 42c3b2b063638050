#include "tackle/tackle_page_layout.h"

#include "content/content_tables.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/toolkit.h"

namespace {

constexpr const char* TASK_PREFIX = "Aufgabe: ";
// A sunken frame never shows its text.
constexpr const char* ACCESSORY_PANEL_TEXT = "Notwendiges Zubehör";

// By SlotColumn: the accessories start a row lower, below the panel's top edge.
constexpr std::array<int, SLOT_COLUMN_COUNT> COLUMN_TOP_Y{130, 170};
constexpr int ROW_PITCH = 40;

void CreateSlotRowsOf(SlotColumn column, const std::function<void(int slot)>& createSlotRow) {
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        if (SLOT_PLACES[static_cast<std::size_t>(slot)].column == column) {
            createSlotRow(slot);
        }
    }
}

} // namespace

int SlotRowY(int slot) {
    return COLUMN_TOP_Y[ColumnIndexOf(slot)] + ROW_PITCH * SLOT_PLACES[static_cast<std::size_t>(slot)].row;
}

std::string TackleTaskText(int task) {
    return TASK_PREFIX + TackleTaskList[static_cast<std::size_t>(task)];
}

void CreateTackleTaskLabel(int task, const ControlBox& box, int flags) {
    CreateStyledTextLabel(CONTROL_TACKLE_TASK_LABEL, box.x, box.y, box.width, box.height,
                          TackleTaskText(task), flags);
    ApplyControlFont(CONTROL_TACKLE_TASK_LABEL, GetFontHandle(FONT_12));
}

void CreateSlotColumns(const std::function<void(int slot)>& createSlotRow, const ControlBox& panel,
                       const ControlBox& orderNote) {
    CreateSlotRowsOf(SlotColumn::Tackle, createSlotRow);
    CreateSunkenFrame(CONTROL_ACCESSORY_PANEL, panel.x, panel.y, panel.width, panel.height,
                      ACCESSORY_PANEL_TEXT, FRAME_SUNKEN);
    CreateSlotRowsOf(SlotColumn::Accessories, createSlotRow);
    CreateTextLabel(CONTROL_ORDER_NOTE, orderNote.x, orderNote.y, orderNote.width, orderNote.height,
                    ORDER_NOTE_TEXT);
}
