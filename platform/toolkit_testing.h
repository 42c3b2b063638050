#pragma once

// Tests only: what a test needs to drive and inspect the toolkit from outside.
#include <QWidget>
#include <functional>

// Called whenever the program is about to block waiting for user input (an event wait with no
// event queued, or a message box waiting for its answer), instead of blocking.
void SetIdleHandlerForTesting(std::function<void()> handler);

QWidget* FindControlWidget(int number);
// How often a control has been created under that number since its window opened: a page drawn
// again shows here, also where its controls were brought up to date in place.
int CountCreations(int number);
QWidget* FindWindowWidget(int number);
int CountControls();
// Events queued and not yet returned by WaitForEvent.
int CountQueuedEvents();
