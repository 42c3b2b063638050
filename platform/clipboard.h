#pragma once

#include "platform/handles.h"

#include <string>

// Each empties the clipboard first, so that it holds only what was put on it last.
void PutTextOnClipboard(const std::string& text);
void PutPictureOnClipboard(PictureHandle picture);
