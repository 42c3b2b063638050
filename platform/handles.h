#pragma once

// Opaque handles of what the platform hands out; a null handle means "none" or "failed".
class PlatformWindow;
class PlatformPicture;
class PlatformFont;

using WindowHandle = PlatformWindow*;
using PictureHandle = const PlatformPicture*;
using FontHandle = const PlatformFont*;
