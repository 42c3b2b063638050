#include "content/media_catalogue.h"

std::int8_t BackgroundVolume = 0;
std::int8_t SpeechVolume = 0;
