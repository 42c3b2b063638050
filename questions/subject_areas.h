#pragma once

#include "content/content_layout.h"

#include <array>

// The texts each subject area's screens show. The browser titles are texts of their own, not
// built from the area's name (two of them are spelt differently from it).
struct SubjectAreaTexts {
    const char* browserTitle;
    const char* trainerTitle; // the area's name, as the main menu shows it
    const char* resultLine;   // followed by the number of right answers
};

constexpr std::array<SubjectAreaTexts, SUBJECT_AREA_COUNT + 1> SUBJECT_AREA_TEXTS{{
    {"", "", ""},
    {"Allgemeine Fischkunde - Fragen und Antworten anschauen", "Allgemeine Fischkunde",
     "Richtige Antworten Allgemeine Fischkunde: "},
    {"Spezielle Fischkunde - Fragen und Antworten anschauen", "Spezielle Fischkunde",
     "Richtige Antworten Spezielle Fischkunde: "},
    {"Gewässerkunde und Fischhege - Fragen und Antworten anschauen", "Gewässerkunde und Fischhege",
     "Richtige Antworten Gewässerkunde und Fischhege: "},
    {"Natur und Tierschutz - Fragen und Antworten anschauen", "Natur- und Tierschutz",
     "Richtige Antworten Natur- und Tierschutz: "},
    {"Gerätekunde - Fragen und Antworten anschauen", "Gerätekunde", "Richtige Antworten Gerätekunde: "},
    {"Gesetzteskunde - Fragen und Antworten anschauen", "Gesetzeskunde",
     "Richtige Antworten Gesetzteskunde: "},
}};

constexpr bool IsSubjectArea(int area) {
    return area >= 1 && area <= SUBJECT_AREA_COUNT;
}
