#pragma once

#include "platform/handles.h"

#include <cstddef>

// Numbered picture slots filled from JPEG images in memory.
// A picture that cannot be decoded leaves its slot as it was.
bool DecodePictureFromMemory(int slot, const unsigned char* data, std::size_t size);
// Resizes the slot's picture in place with smooth stretching; the aspect ratio is not kept.
void ScalePicture(int slot, int width, int height);
// The picture in a slot, or null for an empty slot.
PictureHandle GetPictureHandle(int slot);
int GetPictureWidth(PictureHandle picture);
int GetPictureHeight(PictureHandle picture);
void ReleasePictures();
