#pragma once

#include <QString>
#include <string>

// The program's texts are UTF-8 with a lone "\r" as line break; Qt wants "\n".
QString ToUiText(const std::string& text);
