#pragma once

// Sleeps; no event is handled meanwhile.
void PauseMilliseconds(int milliseconds);

// Tests only: lets a test replace the sleep (nullptr restores it).
void ReplacePauseForTesting(void (*pause)(int milliseconds));
