// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: the top row of buttons, the home screen of red
// percent signs, the two calculator panels and the instructions overlay.
//
// The panels and the overlay are built the first time they open, which
// lets the window show sooner and take less memory.
#pragma once

#include <QAction>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QWidget>
#include <memory>

#include "announcer.h"
#include "calculatorpanel.h"
#include "controls.h"
#include "instructionsoverlay.h"
#include "netpricepanel.h"
#include "overlays.h"
#include "salarypanel.h"
#include "stripnote.h"

namespace quotello::ui {

// A part of the window that is built the first time it is needed, and owned
// by the window from then on: used as its pointer, null until then.
template <typename T>
class Part {
public:
    operator T*() const { return part_.get(); }  // NOLINT(*-explicit-*): used as the pointer it is
    T* operator->() const { return part_.get(); }

private:
    friend class Form1;
    std::unique_ptr<T> part_;
};

class Form1 : public QWidget {
    Q_OBJECT

    // Set before anything is made that sends the window events: event()
    // reads it.
    bool centreWithFrame_ = false;  // centred before the frame was known
    // Before the parts: the parts refer to them, and so are destroyed
    // before them.
    NumberFormat format_;
    Announcer* announcer_;  // made with the window, for the overlays and panels
    Overlays overlays_;

public:
    explicit Form1(NumberFormat format, QWidget* parent = nullptr);

    // The author line of the "Autor" box: name, street, postcode and town.
    static QString AuthorLine();

    // Moves the window, with its frame, to the middle of its screen; on a
    // screen too small for it, to the top left. Done again once the window
    // manager has framed it.
    void CenterOnScreen();

    QList<QLabel*> Label1;  // the home screen: 66 percent signs and the title

    CaptionButton* Command2;   // "Gehaltsabzüge"
    CaptionButton* Command1;   // "Nettopreis"
    CaptionButton* Command12;  // "Anleitung"
    CaptionButton* Command10;  // "Autor"
    CaptionButton* Command4;   // "Ende"

    // The window's commands on the open calculator, each with its keys,
    // wherever the focus is in the window; the panels' menus offer the
    // first two.
    QAction* const CalculateAction;  // "Berechnen"
    QAction* const CopyAction;       // the whole calculation to the clipboard
    QAction* const UndoAction;       // what "Neu" cleared, brought back
    QAction* const StatutoryAction;  // the salary calculator's statutory deductions

    // Null until first opened.
    Part<SalaryPanel> Frame3;
    Part<NetPricePanel> Frame2;
    Part<InstructionsOverlay> Frame5;

    // The calculator open in front, if any: none on the home screen and
    // while the instructions cover the window.
    [[nodiscard]] CalculatorPanel* OpenCalculator() const;

    void Command1_Click();
    void Command2_Click();
    void Command12_Click();
    void Command10_Click();
    void Command4_Click();

protected:
    bool event(QEvent* event) override;

private:
    // The window's designed size; the room the screen has for it, frame
    // taken off.
    static QSize DesignedSize();
    [[nodiscard]] QSize Room() const;
    static constexpr int kGuessedTitleBar = 32;
    static constexpr int kGuessedBorder = 4;
    // What the window's parts lie in: the window, or a canvas that scrolls.
    QWidget* BuildContent();
    // Where the canvas scrolls: the window as large as its screen allows.
    void FitToRoom();
    void BuildHomeScreen();
    // Builds a part the first time it is asked for; returns it.
    template <typename T, typename Make>
    T* Built(Part<T>& part, Make make);
    // The calculator panel that `opener` in the top row opens.
    template <typename Panel>
    Panel* Calculator(Part<Panel>& panel, QWidget* opener);
    void SetTabOrder();
    // Shows one calculator panel, without its help, and hides the others.
    void ShowCalculator(CalculatorPanel* shown);
    // Hides every calculator panel; the focus, if it was in one, goes to
    // `focusAfter`.
    void CloseCalculators(QWidget* focusAfter);

    QScrollArea* view_ = nullptr;          // where the window does not fit its screen
    QWidget* content_ = nullptr;           // the window or the canvas in view_
    QList<CalculatorPanel*> calculators_;  // those built: either is shown alone
    Part<StripNote> copyNote_;             // made on the first copy
};

}  // namespace quotello::ui
