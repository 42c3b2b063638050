#include "species/species_exam.h"

#include "content/content_layout.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/random_draws.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "species/species_choice_list.h"
#include "species/species_exam_result.h"
#include "species/species_page.h"

#include <span>

std::array<std::int32_t, SPECIES_EXAM_SIZE + 1> SpeciesExamSet{};
std::int8_t SpeciesExamRightCount = 0;

namespace {

bool IsControlEvent(int control) {
    return LastEvent == EVENT_CONTROL && ScreenCode == control;
}

// A page ends only with its two buttons or the close box; the list and the picture change
// nothing on screen while it lasts.
void AwaitQuestionPageEnd() {
    do {
        AwaitScreenEvent();
    } while (LastEvent != EVENT_CLOSE && !IsControlEvent(CONTROL_NEXT_FISH) &&
             !IsControlEvent(CONTROL_LEAVE));
    if (IsControlEvent(CONTROL_LEAVE)) {
        LeaveRequested = true;
    }
}

// Page CurrentItem, judged however it ends.
void AskSpeciesPage() {
    BeginPagePass();
    const int species = SpeciesExamSet[static_cast<std::size_t>(CurrentItem)];
    LoadPictureOfSpecies(species);
    CreateAskedSpeciesPicture();
    CreateAskedSizeLine(species);
    ApplyControlFont(CONTROL_SIZE_LINE, GetFontHandle(FONT_10_BOLD));
    CreateNextButton({CONTROL_NEXT_FISH, NEXT_FISH_TEXT});
    CreateLeaveButton(LEAVE_TEXT);
    AwaitQuestionPageEnd();
    if (IsSpeciesChosen(species)) {
        ++SpeciesExamRightCount;
    }
}

} // namespace

void DrawSpeciesExamSet() {
    DrawDistinctItems(std::span<std::int32_t>(SpeciesExamSet).subspan(1), SPECIES_COUNT);
}

void RunSpeciesExam() {
    LeaveRequested = false;
    DrawSpeciesExamSet();
    CurrentItem = 1;
    SpeciesExamRightCount = 0;
    const bool opened = OpenScreenWindow(SPECIES_EXAM_TITLE);
    if (opened) {
        CreateSpeciesChoiceList();
        AskSpeciesPage();
        while (!LeaveRequested && CurrentItem < SPECIES_EXAM_SIZE) {
            ++CurrentItem;
            ResetSpeciesChoice();
            AskSpeciesPage();
        }
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
    // Without its pages nothing was asked, so there is no result to show.
    if (opened) {
        ShowSpeciesExamResult();
    }
}
