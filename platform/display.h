#pragma once

// Width and height in pixels of a display; display 0 is the primary one.
int GetDisplayWidth(int display);
int GetDisplayHeight(int display);
