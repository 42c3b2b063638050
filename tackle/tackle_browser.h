#pragma once

#include "platform/toolkit.h"
#include "tackle/tackle_page_layout.h"

#include <array>
#include <string>

// Pages through the ten tackle tasks, each with the option of every slot that the tackle trainer
// and the tackle examination judge right, from task 1 on. Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowTackleBrowser();

constexpr TacklePageBoxes TACKLE_BROWSER_BOXES{{40, 40, 720, 70}, {500, 130, 260, 300}, {510, 410, 260, 30}};
constexpr int TACKLE_BROWSER_ROW_HEIGHT = 30;

// Where a column's rows stand across the window, and how they are drawn: the tackle sunken, the
// accessories plain inside their panel.
struct TackleBrowserColumnLook {
    int x;
    int width;
    int labelFlags;
};
// By SlotColumn.
constexpr std::array<TackleBrowserColumnLook, SLOT_COLUMN_COUNT> TACKLE_BROWSER_COLUMN_LOOKS{
    {{40, 300, LABEL_SUNKEN}, {510, 260, 0}}};

// The row that the browser shows for a slot of task 1 to 10: the slot's name and the option that
// the trainer and the examination judge right.
std::string RightTackleRow(int task, int slot);
