// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide setup shared by the program and its tests.
#pragma once

#include <QApplication>
#include <QWidget>
#include <thread>

namespace quotello::ui {

// The style, Qt's own German texts, the accessibility of the controls and
// the default font. Call once, after the QApplication exists and before the
// window is built. `stageDone`, if given, is told the end of each step by
// name.
void SetUpApplication(QApplication& app, void (*stageDone)(const char* stage) = nullptr);

// Gives the program's icon to the application, and so to `window` and every
// window after it, once `window` has painted its first frame. Drawn in five
// sizes and sent to the X server, the icon is the slowest part of making the
// window, and the window's first frame does not show it; the window manager
// takes it up as soon as it comes.
void GiveIconAfterFirstPaint(QWidget& window);

// The face the window is laid out for, Liberation Sans, ready for the
// window's first paint. That paint would first have fontconfig read its
// configuration and its list of every face the system has, several
// milliseconds of work that needs no display; made at the start, before the
// QApplication, a WindowFace has that done on a thread of its own while the
// display is opened and the window built. A build that carries the face
// asks fontconfig there whether the system has one; where it has none, the
// one carried is registered.
class WindowFace {
public:
    WindowFace();
    ~WindowFace();
    WindowFace(const WindowFace&) = delete;
    WindowFace& operator=(const WindowFace&) = delete;

    // Waits for the reading, and registers the face carried where the system
    // lacks it. Call before the window is shown.
    void Ready();

private:
    bool systemHasFace_ = true;
    std::thread reader_;  // last: it starts once the rest is made
};

}  // namespace quotello::ui
