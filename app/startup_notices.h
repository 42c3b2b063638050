#pragma once

#include <string>

// The publisher's lines, the terms of use and the link disclaimer, made at start-up for the notices.
extern std::string PublisherNotice;
extern std::string TermsOfUse;
extern std::string LinkDisclaimer;

// The freeware lines followed by an empty line.
std::string JoinFreewareNotice();
void MakePublisherNotice();
// Makes TermsOfUse and LinkDisclaimer.
void BuildLegalTexts();
// The three notice boxes in their order. False when the terms of use are declined; the link
// disclaimer is then not shown.
bool ShowLegalNotice(const std::string& freewareNotice);
