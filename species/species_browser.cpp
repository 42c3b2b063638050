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
constexpr const char* PROTECTION_LINE_PREFIX = "Schutzbestimmungen: ";
constexpr int CONTROL_NAME_LINE = 12;
constexpr int CONTROL_BROWSER_SIZE_LINE = 13;
constexpr int CONTROL_PROTECTION_LINE = 14;
constexpr int CONTROL_PREVIOUS_PICTURE = 15;
constexpr int CONTROL_NEXT_PICTURE = 16;
constexpr int PAGE_X = 30;
constexpr int PICTURE_Y = 30;
// The picture control takes its picture's size; this is only what is asked for.
constexpr int PICTURE_WIDTH = 600;
constexpr int PICTURE_HEIGHT = 300;
constexpr int NAME_LINE_Y = 335;
constexpr int SIZE_LINE_Y = 365;
constexpr int PROTECTION_LINE_Y = 395;

void CreateBrowserLine(int control, int y, const std::string& text) {
    CreateStyledTextLabel(control, PAGE_X, y, SPECIES_LINE_WIDTH, SPECIES_LINE_HEIGHT, text, LABEL_CENTRED);
}

} // namespace

void CreateSpeciesBrowserPage() {
    BeginPagePass();
    LoadPictureOfSpecies(CurrentItem);
    const SpeciesRow& species = SpeciesTable[static_cast<std::size_t>(CurrentItem)];
    CreatePictureControl(CONTROL_SPECIES_PICTURE, PAGE_X, PICTURE_Y, PICTURE_WIDTH, PICTURE_HEIGHT,
                         GetPictureHandle(PICTURE_CURRENT_SPECIES));
    CreateBrowserLine(CONTROL_NAME_LINE, NAME_LINE_Y, species[FIELD_SPECIES_NAME]);
    CreateBrowserLine(CONTROL_BROWSER_SIZE_LINE, SIZE_LINE_Y, SizeLineOf(CurrentItem));
    CreateBrowserLine(CONTROL_PROTECTION_LINE, PROTECTION_LINE_Y,
                      PROTECTION_LINE_PREFIX + species[FIELD_PROTECTION_TEXT]);
    CreateBottomRow({CONTROL_PREVIOUS_PICTURE, "<== Vorheriges Bild"},
                    {CONTROL_NEXT_PICTURE, "Nächstes Bild ==>"}, LEAVE_TEXT);
}

void ShowSpeciesBrowser() {
    ItemCount = SPECIES_COUNT;
    if (OpenScreenWindow(BROWSER_TITLE)) {
        CurrentItem = 1;
        do {
            CreateSpeciesBrowserPage();
            AwaitCloseOrControl();
            StepByPagingButtons(CONTROL_PREVIOUS_PICTURE, CONTROL_NEXT_PICTURE, PagingEnds::Wrap);
        } while (LastEvent != EVENT_CLOSE && ScreenCode != CONTROL_LEAVE);
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
