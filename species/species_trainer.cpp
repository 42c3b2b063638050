#include "species/species_trainer.h"

#include "content/content_layout.h"
#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/random_draws.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "species/species_choice_list.h"
#include "species/species_page.h"

namespace {

constexpr const char* TRAINER_TITLE = "Artenkenntnis lernen";
constexpr int CONTROL_PREVIOUS_FISH = 30;
constexpr const char* RIGHT_SPECIES_VERDICT = "Richtige Lösung";
constexpr const char* WRONG_SPECIES_VERDICT = "Falsche Lösung";
constexpr int CONTROL_VERDICT_LINE = 13;
constexpr int VERDICT_LINE_X = 44;
constexpr int VERDICT_LINE_Y = 400;

} // namespace

void CreateSpeciesTrainerPage() {
    BeginPagePass();
    LoadPictureOfSpecies(CurrentItem);
    CreateAskedSpeciesPicture();
    CreateAskedSizeLine(CurrentItem);
    CreateBottomRow({CONTROL_PREVIOUS_FISH, "<== Vorheriger Fisch"}, {CONTROL_NEXT_FISH, NEXT_FISH_TEXT},
                    LEAVE_TEXT);
    const char* verdict = IsSpeciesChosen(CurrentItem) ? RIGHT_SPECIES_VERDICT : WRONG_SPECIES_VERDICT;
    CreateStyledTextLabel(CONTROL_VERDICT_LINE, VERDICT_LINE_X, VERDICT_LINE_Y, SPECIES_LINE_WIDTH,
                          SPECIES_LINE_HEIGHT, verdict, LABEL_CENTRED);
    ApplyControlFont(CONTROL_VERDICT_LINE, GetFontHandle(FONT_12_BOLD));
}

void ShowSpeciesTrainer() {
    ItemCount = SPECIES_COUNT;
    CurrentItem = DrawStartItem(ItemCount);
    FirstPassDone = false;
    // AwaitPassEvent would end at once on one left set by an earlier screen.
    LeaveRequested = false;
    if (OpenScreenWindow(TRAINER_TITLE)) {
        CreateSpeciesChoiceList();
        do {
            CreateSpeciesTrainerPage();
            AwaitPassEvent();
            FirstPassDone = true;
            if (StepByPagingButtons(CONTROL_PREVIOUS_FISH, CONTROL_NEXT_FISH, PagingEnds::Wrap)) {
                ResetSpeciesChoice();
            }
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
