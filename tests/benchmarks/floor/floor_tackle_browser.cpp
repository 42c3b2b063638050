#include "tests/benchmarks/floor/floor_tackle_browser.h"

#include "content/content_layout.h"
#include "content/screen_fonts.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "tackle/tackle_browser.h"
#include "tackle/tackle_page_layout.h"
#include "tests/benchmarks/floor/floor_media.h"
#include "tests/benchmarks/floor/floor_tackle_boxes.h"

#include <QFrame>

FloorTackleBrowser::FloorTackleBrowser(PagePass pass)
    : PagingFloorScreen(pass, 1, TACKLE_TASK_COUNT, Ends::Stop) {}

void FloorTackleBrowser::ShowPage() {
    BeginPage();
    const int task = item();
    PageLabel(FloorPlaceOf(TACKLE_BROWSER_BOXES.taskLabel), FloorText(TackleTaskText(task)), Qt::AlignHCenter,
              Border::Sunken)
        .setFont(FloorFont(FONT_12));
    AddSlotRows(SlotColumn::Tackle, task);
    SinkPanel(PageWidget<QFrame>(FloorPlaceOf(TACKLE_BROWSER_BOXES.panel)));
    AddSlotRows(SlotColumn::Accessories, task);
    PageLabel(FloorPlaceOf(TACKLE_BROWSER_BOXES.orderNote), FloorText(ORDER_NOTE_TEXT), Qt::AlignLeft,
              Border::None);
    AddBottomRow(FloorText(PREVIOUS_TASK_BUTTON.text), FloorText(NEXT_TASK_BUTTON.text),
                 FloorText(LEAVE_TEXT));
}

void FloorTackleBrowser::AddSlotRows(SlotColumn column, int task) {
    const TackleBrowserColumnLook& look = TACKLE_BROWSER_COLUMN_LOOKS[static_cast<std::size_t>(column)];
    const Border border = (look.labelFlags & LABEL_SUNKEN) != 0 ? Border::Sunken : Border::None;
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        if (SLOT_PLACES[static_cast<std::size_t>(slot)].column == column) {
            PageLabel(QRect(look.x, SlotRowY(slot), look.width, TACKLE_BROWSER_ROW_HEIGHT),
                      FloorText(RightTackleRow(task, slot)), Qt::AlignLeft, border);
        }
    }
}
