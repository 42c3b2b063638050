#pragma once

#include <QString>

// Saves a picture of the screen window, with a list dropped down over it if one is, as <name>.png in
// the gallery's output folder.
void Save(const QString& name);
