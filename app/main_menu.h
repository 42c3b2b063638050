#pragma once

// The screen from which everything is reached. Leaves in ScreenCode the number of the button
// clicked, which is the code of the screen it stands for, or SCREEN_EXIT after its close box.
void ShowMainMenu();
