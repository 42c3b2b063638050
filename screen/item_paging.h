#pragma once

// Paging through CurrentItem 1 to ItemCount. Some screens go round from one end to the other,
// others stop at the ends.
enum class PagingEnds { Wrap, Stop };

void StepToPreviousItem(PagingEnds ends);
void StepToNextItem(PagingEnds ends);
