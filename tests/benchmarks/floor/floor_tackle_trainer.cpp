#include "tests/benchmarks/floor/floor_tackle_trainer.h"

#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "content/screen_fonts.h"
#include "screen/bottom_row.h"
#include "tackle/tackle_assembly_screen.h"
#include "tackle/tackle_page_layout.h"
#include "tests/benchmarks/floor/floor_media.h"
#include "tests/benchmarks/floor/floor_tackle_boxes.h"

#include <QFrame>
#include <QLabel>

FloorTackleTrainer::FloorTackleTrainer(PagePass pass, int task)
    : FloorScreen(pass), task_(task), rightMark_(FloorPicture(PICTURE_RIGHT_SLOT_MARK)),
      wrongMark_(FloorPicture(PICTURE_WRONG_SLOT_MARK)) {
    // Made first, so that it stands under the lists inside it and leaves their input to them.
    SinkPanel(AddLasting<QFrame>(FloorPlaceOf(ASSEMBLY_BOXES.panel)));
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        const AssemblyColumnLook& look = AssemblyLookOf(slot);
        auto& list = AddLasting<QComboBox>(QRect(look.listX, SlotRowY(slot), look.listWidth, 0));
        const auto& options = TackleOptionList[static_cast<std::size_t>(slot)];
        // Element 1 of an option list is the empty entry, so entry k is option k.
        for (int entry = 0; entry < SlotListEntryCount(slot); ++entry) {
            list.addItem(FloorText(options[static_cast<std::size_t>(entry + 1)]));
        }
        list.resize(look.listWidth, list.sizeHint().height());
        QObject::connect(
            &list, &QComboBox::currentIndexChanged, &list, [this] { ShowPage(); }, Qt::QueuedConnection);
        lists_[static_cast<std::size_t>(slot)] = &list;
        AddLastingLabel(
            QRect(look.labelX, SlotRowY(slot) + SLOT_LABEL_DROP, look.labelWidth, SLOT_LABEL_HEIGHT),
            FloorText(DottedSlotLabel(slot)));
    }
    AddLastingLabel(FloorPlaceOf(ASSEMBLY_BOXES.orderNote), FloorText(ORDER_NOTE_TEXT));
}

void FloorTackleTrainer::ShowPage() {
    BeginPage();
    SlotChoices choices{};
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        choices[static_cast<std::size_t>(slot)] = list(slot).currentIndex();
    }
    const SlotResults results = JudgeSlotChoices(task_, choices);
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        PagePicture(QPoint(AssemblyLookOf(slot).markerX, SlotRowY(slot)),
                    results[static_cast<std::size_t>(slot)] ? rightMark_ : wrongMark_);
    }
    PageLabel(FloorPlaceOf(ASSEMBLY_BOXES.taskLabel), FloorText(TackleTaskText(task_)), Qt::AlignHCenter,
              Border::Sunken)
        .setFont(FloorFont(FONT_12));
    AddBottomRow(FloorText(PREVIOUS_TASK_BUTTON.text), FloorText(NEXT_TASK_BUTTON.text),
                 FloorText(LEAVE_TEXT));
}
