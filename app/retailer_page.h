#pragma once

// Presents the retailer with three banners that open its web pages. Leaves SCREEN_MAIN_MENU.
void ShowRetailerPage();
