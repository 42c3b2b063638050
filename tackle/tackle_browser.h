#pragma once

// Pages through the ten tackle tasks, each with the option of every slot that the tackle trainer
// and the tackle examination judge right, from task 1 on. Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowTackleBrowser();
