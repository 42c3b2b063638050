// The tackle screens: the widest options dropped down, the markers after a judging and the
// examination's result line at its lowest and highest score.
#include "content/content_tables.h"
#include "platform/message_boxes.h"
#include "platform/random_numbers.h"
#include "tackle/tackle_answer_key.h"
#include "tackle/tackle_assembly_screen.h"
#include "tackle/tackle_exam.h"
#include "tackle/tackle_trainer.h"
#include "tests/gallery/gallery.h"
#include "tests/support/scripted_user.h"

#include <gtest/gtest.h>

namespace {

// The task whose text takes the most room.
int LongestTask() {
    int longest = 1;
    for (int task = 2; task <= TACKLE_TASK_COUNT; ++task) {
        if (TackleTaskList[static_cast<std::size_t>(task)].size() >
            TackleTaskList[static_cast<std::size_t>(longest)].size()) {
            longest = task;
        }
    }
    return longest;
}

void DrawTask(int task) {
    ReplaceRandomSourceForTesting([task](int) { return task; });
}

TEST(ScreenGallery, TackleTrainerWithListsDroppedAndMarkers) {
    const int shownTask = LongestTask();
    DrawTask(shownTask);
    ScriptedUser user;
    user.AnswerMessageBox(MESSAGE_BOX_OK);
    for (int slot : {static_cast<int>(TackleSlot::Weights), static_cast<int>(TackleSlot::HookRemoval)}) {
        user.OpenList(SlotListControl(slot))
            .Then([slot] { Save(QStringLiteral("tackle-trainer-list%1-dropped").arg(slot)); })
            .CloseListUnchanged();
    }
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; slot += 2) {
        user.PickListEntry(SlotListControl(slot), RightTackleOption(shownTask, slot));
    }
    user.Then([] { Save("tackle-trainer-markers"); }).Click(99);
    ShowTackleTrainer();
    ReplaceRandomSourceForTesting({});
}

TEST(ScreenGallery, TackleExamResultLines) {
    const int shownTask = LongestTask();
    DrawTask(shownTask);
    {
        ScriptedUser user;
        user.Then([] { Save("tackle-exam-choosing"); })
            .Click(99)
            .AnswerMessageBox(MESSAGE_BOX_OK)
            .Then([] { Save("tackle-exam-result-2-points"); })
            .Click(99)
            .AnswerMessageBox(MESSAGE_BOX_OK);
        RunTackleExam();
    }
    {
        ScriptedUser user;
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            user.PickListEntry(SlotListControl(slot), RightTackleOption(shownTask, slot));
        }
        user.Click(99)
            .AnswerMessageBox(MESSAGE_BOX_OK)
            .Then([] { Save("tackle-exam-result-28-points"); })
            .Click(99)
            .AnswerMessageBox(MESSAGE_BOX_OK);
        RunTackleExam();
    }
    ReplaceRandomSourceForTesting({});
}

} // namespace
