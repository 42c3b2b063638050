#include "species/species_exam_result.h"

#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/toolkit.h"
#include "screen/bottom_row.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"
#include "species/species_exam.h"

namespace {

constexpr const char* PASSED_VERDICT = "Sie haben den Prüfungsteil Artenkenntnis bestanden";
constexpr const char* FAILED_VERDICT = "Sie haben den Prüfungsteil Artenkenntnis leider NICHT bestanden";
constexpr int CONTROL_COUNT_LINE = 11;
constexpr int CONTROL_VERDICT_LINE = 12;
constexpr int LINE_X = 40;
constexpr int COUNT_LINE_Y = 100;
constexpr int VERDICT_LINE_Y = 300;
constexpr int LINE_WIDTH = 500;
constexpr int LINE_HEIGHT = 100;

void CreateResultLine(int control, int y, const std::string& text) {
    CreateTextLabel(control, LINE_X, y, LINE_WIDTH, LINE_HEIGHT, text);
    ApplyControlFont(control, GetFontHandle(FONT_12));
}

bool LeavesResultPage() {
    return LeaveRequested || LastEvent == EVENT_CLOSE ||
           (LastEvent == EVENT_CONTROL && ScreenCode == CONTROL_LEAVE);
}

} // namespace

std::string SpeciesExamCountLine() {
    return "Sie haben " + std::to_string(SpeciesExamRightCount) + " richtige Antworten abgegeben";
}

std::string SpeciesExamVerdictLine() {
    return SpeciesExamRightCount < SPECIES_EXAM_PASS_MARK ? FAILED_VERDICT : PASSED_VERDICT;
}

void ShowSpeciesExamResult() {
    if (OpenScreenWindow(SPECIES_EXAM_TITLE)) {
        BeginPagePass();
        const std::string verdict = SpeciesExamVerdictLine();
        CreateResultLine(CONTROL_COUNT_LINE, COUNT_LINE_Y, SpeciesExamCountLine());
        CreateResultLine(CONTROL_VERDICT_LINE, VERDICT_LINE_Y, verdict);
        CreateLeaveButton(LEAVE_TEXT);
        do {
            AwaitScreenEvent();
        } while (!LeavesResultPage());
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
