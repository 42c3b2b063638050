#pragma once

#include <optional>
#include <string>

// What a host tells the driver on its standard output once its screen waits for input: its
// window, and where in it (in the window's own pixels) the page is turned forward and back.

struct WindowBox {
    int x;
    int y;
    int width;
    int height;
};

struct ReadyLine {
    unsigned long window; // the X window's id
    WindowBox forward;
    WindowBox back;
};

std::string FormatReadyLine(const ReadyLine& ready);
std::optional<ReadyLine> ParseReadyLine(const std::string& line);
