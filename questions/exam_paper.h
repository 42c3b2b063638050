#pragma once

#include "content/content_tables.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr int EXAM_QUESTIONS_PER_AREA = 10;
constexpr int EXAM_QUESTION_COUNT = EXAM_QUESTIONS_PER_AREA * SUBJECT_AREA_COUNT;

// An exam item has the fields of a question row, with the answer given in field 0: "0" while
// unanswered, else "1", "2" or "3".
constexpr int FIELD_GIVEN_ANSWER = 0;
constexpr const char* GIVEN_NO_ANSWER = "0";

// Rows 1 to 60 of the running theory examination: rows 10 (a - 1) + 1 to 10 a hold the questions
// of subject area a, ascending by their number in the area. The texts are the paper's own copies.
extern std::vector<QuestionRow> ExamPaper;
// The question numbers drawn for the area being filled, at positions 1 to 10.
extern std::array<std::int32_t, EXAM_QUESTIONS_PER_AREA + 1> ExamAreaDraw;

// Makes the empty paper, once at start-up.
void MakeExamPaper();
// Draws a fresh paper: ten different questions of every area, every set of ten equally likely,
// each unanswered. Replaces everything an earlier examination left on the paper.
void BuildExamPaper();
