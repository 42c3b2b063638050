/*
 * Exposes the shared toolkit state to tests. It installs the idle handler that WaitForUserInput
 * runs instead of blocking, and reads the window table, the control table and the queue directly.
 */
#include "platform/toolkit_testing.h"

#include "platform/toolkit_state.h"
#include "platform/toolkit_widgets.h"

void SetIdleHandlerForTesting(std::function<void()> handler) {
    Toolkit().idleHandler = std::move(handler);
}

QWidget* FindControlWidget(int number) {
    const auto found = Toolkit().controls.find(number);
    return found == Toolkit().controls.end() ? nullptr : found->second.widget.data();
}

int CountCreations(int number) {
    const auto found = Toolkit().controls.find(number);
    // 0 for a number that has no entry.
    return found == Toolkit().controls.end() ? 0 : found->second.generation;
}

QWidget* FindWindowWidget(int number) {
    const auto found = Toolkit().windows.find(number);
    return found == Toolkit().windows.end() ? nullptr : found->second.data();
}

int CountControls() {
    int count = 0;
    for (const auto& [number, control] : Toolkit().controls) {
        // Entries whose widget has been deleted are not counted.
        count += control.widget.isNull() ? 0 : 1;
    }
    return count;
}

int CountQueuedEvents() {
    return static_cast<int>(Toolkit().queue.size());
}
