#pragma once

// Makes what start-up makes before the first screen: the content tables and the exam paper,
// the pictures, the fonts, and the sound output with its sounds.
void PrepareScreens();
