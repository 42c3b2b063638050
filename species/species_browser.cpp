#include "species/species_browser.h"

#include "content/content_layout.h"
#include "content/content_tables.h"
#include "content/media_catalogue.h"
#include "platform/pictures.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/item_paging.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "species/species_page.h"

namespace {

constexpr const char* BROWSER_TITLE = "Artenkenntnis";
constexpr int CONTROL_NAME_LINE = 12;
constexpr int CONTROL_BROWSER_SIZE_LINE = 13;
constexpr int CONTROL_PROTECTION_LINE = 14;
// The picture control takes its picture's size; this is only what is asked for.
constexpr int PICTURE_WIDTH = 600;
constexpr int PICTURE_HEIGHT = 300;

void CreateBrowserLine(int control, int y, const std::string& text) {
    CreateStyledTextLabel(control, SPECIES_BROWSER_X, y, SPECIES_LINE_WIDTH, SPECIES_LINE_HEIGHT, text,
                          LABEL_CENTRED);
}

} // namespace

void CreateSpeciesBrowserPage() {
    BeginPagePass();
    LoadPictureOfSpecies(CurrentItem);
    const SpeciesRow& species = SpeciesTable[static_cast<std::size_t>(CurrentItem)];
    CreatePictureControl(CONTROL_SPECIES_PICTURE, SPECIES_BROWSER_X, SPECIES_BROWSER_PICTURE_Y, PICTURE_WIDTH,
                         PICTURE_HEIGHT, GetPictureHandle(PICTURE_CURRENT_SPECIES));
    CreateBrowserLine(CONTROL_NAME_LINE, SPECIES_NAME_LINE_Y, species[FIELD_SPECIES_NAME]);
    CreateBrowserLine(CONTROL_BROWSER_SIZE_LINE, SPECIES_SIZE_LINE_Y, SizeLineOf(CurrentItem));
    CreateBrowserLine(CONTROL_PROTECTION_LINE, SPECIES_PROTECTION_LINE_Y,
                      PROTECTION_LINE_PREFIX + species[FIELD_PROTECTION_TEXT]);
    CreateBottomRow(PREVIOUS_PICTURE_BUTTON, NEXT_PICTURE_BUTTON, LEAVE_TEXT);
}

void ShowSpeciesBrowser() {
    ItemCount = SPECIES_COUNT;
    if (OpenScreenWindow(BROWSER_TITLE)) {
        CurrentItem = 1;
        do {
            CreateSpeciesBrowserPage();
            AwaitCloseOrControl();
            StepByPagingButtons(PREVIOUS_PICTURE_BUTTON.control, NEXT_PICTURE_BUTTON.control,
                                PagingEnds::Wrap);
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
