#pragma once

// Pages through the 44 species from species 1, each with its picture, name, size and protection
// rules; previous and next go round at both ends. Leaves SCREEN_MAIN_MENU in ScreenCode.
void ShowSpeciesBrowser();

// One page pass of the browser: the picture of species CurrentItem decoded again and the page's
// controls made again.
void CreateSpeciesBrowserPage();
