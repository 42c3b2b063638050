#include "screen/item_paging.h"

#include "screen/screen_state.h"

void StepToPreviousItem(PagingEnds ends) {
    if (CurrentItem > 1) {
        --CurrentItem;
    } else if (ends == PagingEnds::Wrap) {
        CurrentItem = ItemCount;
    }
}

void StepToNextItem(PagingEnds ends) {
    if (CurrentItem < ItemCount) {
        ++CurrentItem;
    } else if (ends == PagingEnds::Wrap) {
        CurrentItem = 1;
    }
}

bool StepByPagingButtons(int previousButton, int nextButton, PagingEnds ends) {
    if (ScreenCode == previousButton) {
        StepToPreviousItem(ends);
        return true;
    }
    if (ScreenCode == nextButton) {
        StepToNextItem(ends);
        return true;
    }
    return false;
}
