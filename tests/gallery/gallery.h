#pragma once

#include <QString>

// Saves a picture of the screen window as <name>.png in the gallery's output folder.
void Save(const QString& name);
