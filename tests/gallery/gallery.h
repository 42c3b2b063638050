#pragma once

#include <QString>

// Saves a picture of the screen window as <name>.png in the gallery's output folder.
void Save(const QString& name);
// The same with a dropped-down list drawn over the window where it stands.
void SaveWithDroppedList(const QString& name, int list);
