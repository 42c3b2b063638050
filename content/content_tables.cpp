#include "content/content_tables.h"

std::array<AreaQuestionTable, SUBJECT_AREA_COUNT + 1> QuestionBank;
std::vector<SpeciesRow> SpeciesTable;
std::vector<std::string> TackleTaskList;
std::array<std::vector<std::string>, TACKLE_SLOT_COUNT + 1> TackleOptionList;

void MakeContentTables() {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        QuestionBank[area].assign(static_cast<std::size_t>(AREA_QUESTION_COUNT[area]) + 1, QuestionRow{});
    }
    SpeciesTable.assign(static_cast<std::size_t>(SPECIES_COUNT) + 1, SpeciesRow{});
    TackleTaskList.assign(TACKLE_TASK_COUNT + 1, std::string());
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        TackleOptionList[slot].assign(static_cast<std::size_t>(SLOT_OPTION_COUNT[slot]) + 2, std::string());
    }
}

void LoadContentTexts() {
    LoadContentTextsFrom(ContentTexts);
}

// Every section is read from its own start; all fields of a record before the next record.
void LoadContentTextsFrom(const ContentBlock& block) {
    for (int area = 1; area <= SUBJECT_AREA_COUNT; ++area) {
        SeekContentSection(block, area);
        for (int question = 1; question <= AREA_QUESTION_COUNT[area]; ++question) {
            for (int field = FIELD_QUESTION_TEXT; field <= FIELD_RIGHT_ANSWER; ++field) {
                FetchNextContentText(block, QuestionBank[area][question][field]);
            }
        }
    }
    SeekContentSection(block, SPECIES_SECTION);
    for (int species = 1; species <= SPECIES_COUNT; ++species) {
        for (int field = FIELD_PICTURE_FILE; field <= FIELD_PROTECTION_TEXT; ++field) {
            FetchNextContentText(block, SpeciesTable[species][field]);
        }
    }
    SeekContentSection(block, TACKLE_TASK_SECTION);
    for (int task = 1; task <= TACKLE_TASK_COUNT; ++task) {
        FetchNextContentText(block, TackleTaskList[task]);
    }
    for (int slot = 1; slot <= TACKLE_SLOT_COUNT; ++slot) {
        SeekContentSection(block, FIRST_OPTION_SECTION + slot - 1);
        for (int element = 1; element <= SLOT_OPTION_COUNT[slot] + 1; ++element) {
            FetchNextContentText(block, TackleOptionList[slot][element]);
        }
    }
}
