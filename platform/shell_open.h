#pragma once

#include <string>

// Shows a web address (http or https) in the user's default browser. Nothing else is opened and
// no command line is built from the address. Returns whether the browser was asked.
bool OpenWithShell(const std::string& webAddress);
