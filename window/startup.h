// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start-up, in the order it runs: the face read on a thread of
// its own, the display opened, and the icon given after the first frame.
//
// Opening the display: Qt ends a program that cannot open one with an abort
// and advice to reinstall it; Quotello says what is wrong and ends with
// status 1 instead.
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <thread>

namespace quotello::app {

// Qt's -platform and -display options as the quotello command passed them
// on, which has read and checked every argument: the value after each, with
// one dash or two; empty where none is given.
//   {"quotello", "-platform", "xcb"} -> platform "xcb"
//   {"quotello", "--display", ":1"}  -> display ":1"
struct DisplayOptions {
    QString platform;
    QString display;
};
DisplayOptions ReadDisplayOptions(int argc, char* argv[]);

// The platform the user chose: the -platform option's value, else
// QT_QPA_PLATFORM; empty where the program is to choose.
QString ChosenPlatform(const QString& platformOption);

// To be called before the QApplication is made. A platform the user chose is
// left as it is. Otherwise, without any display to use, it says so and returns 1; with
// one, it chooses the platform: X where there is an X display (DISPLAY's, or
// the one -display names, `displayOption`), so that the window can be placed;
// Wayland where there is only a Wayland one.
std::optional<int> PrepareDisplay(const QString& chosenPlatform, const QString& displayOption);

// Makes the QApplication, which opens the display. If Qt cannot open it, the
// program says why, with Qt's own messages beneath, and ends with status 1.
// What Qt says on a good start takes its usual course.
// A display that cannot be reached is named as the user gave it: -display's
// value, else DISPLAY's.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[], const QString& chosenPlatform,
                                              const QString& displayOption);

// Gives the window's native X window its background colour, so that from
// its map to its first paint the window shows its own colour, not black. Qt
// leaves X windows without a background, to avoid flicker on resizes, which
// a fixed-size window does not have. Does nothing off X.
void GiveNativeBackground(QWidget& window);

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
    Q_DISABLE_COPY_MOVE(WindowFace)

    // Waits for the reading, and registers the face carried where the system
    // lacks it. Call before the window is shown.
    void Ready();

private:
    bool systemHasFace_ = true;
    std::thread reader_;  // last: it starts once the rest is made
};

}  // namespace quotello::app
