#pragma once

#include <string>

// Modal message boxes over all of the program's windows, without an icon.
enum class MessageBoxButtons { Ok, YesNo };

constexpr int MESSAGE_BOX_OK = 1;
constexpr int MESSAGE_BOX_YES = 6;
constexpr int MESSAGE_BOX_NO = 7;

// Returns the button pressed. A Yes/No box has No as its default button, so Enter chooses No;
// Escape and the close box leave it open. On an OK box they answer OK.
int ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons);
int ShowMessageBoxOk(const std::string& caption, const std::string& text);
