#pragma once

// Paging through CurrentItem 1 to ItemCount. Some screens go round from one end to the other,
// others stop at the ends.
enum class PagingEnds { Wrap, Stop };

void StepToPreviousItem(PagingEnds ends);
void StepToNextItem(PagingEnds ends);

// Steps back when ScreenCode is the previous button and on when it is the next one. True when it
// was either, so that a screen can clear what it kept for the item it left.
bool StepByPagingButtons(int previousButton, int nextButton, PagingEnds ends);
