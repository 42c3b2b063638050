#pragma once

#include <QPoint>

struct _XDisplay;

// The mouse of an X server, driven through the XTest extension as a hand drives it, to whatever
// lies under the pointer there: the program's windows or the window manager's frames.
class XServerMouse {
public:
    XServerMouse();
    ~XServerMouse();
    XServerMouse(const XServerMouse&) = delete;
    XServerMouse& operator=(const XServerMouse&) = delete;

    bool isConnected() const { return display_ != nullptr; }
    // Returns at once; the X server plays the clicks out in their own time.
    void doubleClick(QPoint global);

private:
    _XDisplay* display_;
};
