#pragma once

#include "platform/random_numbers.h"
#include "platform/toolkit.h"
#include "tackle/tackle_answer_key.h"
#include "tackle/tackle_assembly_screen.h"
#include "tests/support/screen_fixture.h"

#include <QApplication>
#include <QMessageBox>
#include <deque>
#include <initializer_list>

// The tackle screens on real widgets, with the task they draw chosen by the test.
class TackleScreenTest : public ScreenTest {
protected:
    void TearDown() override { ReplaceRandomSourceForTesting({}); }

    // The next draws of the random source, in order; the draws after them give task 1.
    static void DrawNext(std::deque<int> values) {
        ReplaceRandomSourceForTesting([values](int) mutable {
            if (values.empty()) {
                return 1;
            }
            const int value = values.front();
            values.pop_front();
            return value;
        });
    }

    static QMessageBox* OpenBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    static int MarkersShown() {
        int shown = 0;
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            shown += FindControlWidget(SlotMarkerControl(slot)) != nullptr ? 1 : 0;
        }
        return shown;
    }

    // Every marker shows the right mark exactly in the slots given.
    static void ExpectMarkers(const SlotResults& right) {
        ASSERT_EQ(MarkersShown(), TACKLE_SLOT_COUNT);
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            const int mark =
                right[static_cast<std::size_t>(slot)] ? PICTURE_RIGHT_SLOT_MARK : PICTURE_WRONG_SLOT_MARK;
            EXPECT_TRUE(ShowsPicture(SlotMarkerControl(slot), mark)) << "marker of slot " << slot;
        }
    }

    static SlotResults RightIn(std::initializer_list<int> rightSlots) {
        SlotResults results{};
        for (int slot : rightSlots) {
            results[static_cast<std::size_t>(slot)] = true;
        }
        return results;
    }

    static void ExpectEveryListEmpty() {
        for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
            EXPECT_EQ(GetSelectedListEntry(SlotListControl(slot)), OPTION_NONE) << "list of slot " << slot;
        }
    }

    static std::string TaskLabelText() { return ControlText(CONTROL_TACKLE_TASK_LABEL).toStdString(); }
};
