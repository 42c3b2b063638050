#include "questions/exam_result.h"

#include "content/screen_fonts.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "platform/toolkit.h"
#include "questions/exam_paper.h"
#include "questions/question_page.h"
#include "questions/subject_areas.h"
#include "screen/bottom_row.h"
#include "screen/screen_codes.h"
#include "screen/screen_frame.h"
#include "screen/screen_state.h"

ExamResultRecord ExamResult;

namespace {

constexpr const char* RESULT_TITLE = "Theoretische Prüfung - Prüfungsergebnis";
constexpr const char* TOTAL_LINE = "Gesamtzahl der richtigen Antworten: ";
constexpr const char* FAILED_VERDICT = "Sie haben die theoretische Prüfung leider NICHT bestanden";
constexpr const char* PASSED_VERDICT = "Sie haben die theoretische Prüfung bestanden";
constexpr const char* FAILED = "ja";
constexpr const char* PASSED = "nein";
constexpr int CONTROL_VERDICT = 8;
constexpr int CONTROL_OPTIONS = 97;

} // namespace

void EvaluateExamPaper() {
    ExamResult.rightTotal = 0;
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        std::int8_t right = EXAM_QUESTIONS_PER_AREA;
        for (int row = EXAM_QUESTIONS_PER_AREA * (area - 1) + 1; row <= EXAM_QUESTIONS_PER_AREA * area;
             ++row) {
            const QuestionRow& item = ExamPaper[static_cast<std::size_t>(row)];
            if (item[FIELD_GIVEN_ANSWER] != item[FIELD_RIGHT_ANSWER]) {
                --right;
            }
        }
        ExamResult.rightPerArea[static_cast<std::size_t>(area)] = right;
        ExamResult.rightTotal = static_cast<std::int8_t>(ExamResult.rightTotal + right);
    }
    ExamResult.failed = PASSED;
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        if (ExamResult.rightPerArea[static_cast<std::size_t>(area)] < EXAM_MIN_RIGHT_PER_AREA) {
            ExamResult.failed = FAILED;
        }
    }
    if (ExamResult.rightTotal < EXAM_MIN_RIGHT_TOTAL) {
        ExamResult.failed = FAILED;
    }
}

std::array<std::string, 7> ExamScoreLines() {
    std::array<std::string, 7> lines;
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        lines[static_cast<std::size_t>(area - 1)] =
            SUBJECT_AREA_TEXTS[area].resultLine +
            std::to_string(ExamResult.rightPerArea[static_cast<std::size_t>(area)]);
    }
    lines[6] = TOTAL_LINE + std::to_string(ExamResult.rightTotal);
    return lines;
}

std::string ExamVerdictLine() {
    return ExamResult.failed == FAILED ? FAILED_VERDICT : PASSED_VERDICT;
}

void ShowExamResultScreen() {
    const std::array<std::string, 7> scores = ExamScoreLines();
    const std::string verdict = ExamVerdictLine();
    if (OpenScreenWindow(RESULT_TITLE)) {
        BeginPagePass();
        for (std::size_t line = 0; line < scores.size(); ++line) {
            const int control = static_cast<int>(line) + 1;
            CreateTextLabel(control, 40, 100 + 50 * static_cast<int>(line), 450, 40, scores[line]);
            ApplyControlFont(control, GetFontHandle(FONT_12_BOLD));
        }
        CreateTextLabel(CONTROL_VERDICT, 40, 450, 550, 40, verdict);
        ApplyControlFont(CONTROL_VERDICT, GetFontHandle(FONT_14_BOLD));
        CreatePushButton(CONTROL_OPTIONS, 300, 520, 200, 40, "Optionen");
        CreateLeaveButton(LEAVE_TEXT);
        do {
            AwaitScreenEvent();
            if (LastEvent == EVENT_CONTROL && ScreenCode == CONTROL_OPTIONS) {
                ShowMessageBoxOk("Information", "Funktion wird nicht unterstützt");
            }
        } while (LastEvent != EVENT_CLOSE && !(LastEvent == EVENT_CONTROL && ScreenCode == CONTROL_LEAVE));
    }
    ScreenCode = SCREEN_MAIN_MENU;
    CloseTopLevelWindow(SCREEN_WINDOW);
}
