#pragma once

#include "content/content_layout.h"
#include "content/content_texts.h"

#include <array>
#include <string>
#include <vector>

// The tables filled from the built-in texts at start-up and only read afterwards. Rows, fields and
// elements are numbered as the screens use them: row 0 and field 0 stay empty.

// A question: field 1 its text, fields 2 to 4 answers 1 to 3 (each with its "a) ", "b) ", "c) "),
// field 5 the number of the right answer as the text "1", "2" or "3".
constexpr int FIELD_QUESTION_TEXT = 1;
constexpr int FIELD_FIRST_ANSWER = 2;
constexpr int FIELD_RIGHT_ANSWER = 5;
using QuestionRow = std::array<std::string, FIELD_RIGHT_ANSWER + 1>;
using AreaQuestionTable = std::vector<QuestionRow>;
// Indexed by subject area 1 to 6, then by question number from 1.
extern std::array<AreaQuestionTable, SUBJECT_AREA_COUNT + 1> QuestionBank;

constexpr int FIELD_PICTURE_FILE = 1;
constexpr int FIELD_SPECIES_NAME = 2;
constexpr int FIELD_SIZE_TEXT = 3;
constexpr int FIELD_PROTECTION_TEXT = 4;
using SpeciesRow = std::array<std::string, FIELD_PROTECTION_TEXT + 1>;
// Indexed by species number 1 to 44.
extern std::vector<SpeciesRow> SpeciesTable;

// Indexed by task number 1 to 10.
extern std::vector<std::string> TackleTaskList;

// Indexed by tackle slot 1 to 15, then by element: element 1 is the empty entry for "nothing
// chosen" (option number 0), element k + 1 is option k.
extern std::array<std::vector<std::string>, TACKLE_SLOT_COUNT + 1> TackleOptionList;

// Makes every table in its shape, all fields empty.
void MakeContentTables();
// Fills the tables from the built-in block.
void LoadContentTexts();
// The same from any block, read without trusting it.
void LoadContentTextsFrom(const ContentBlock& block);
