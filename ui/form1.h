// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one window: the top row of buttons, the home screen of red
// percent signs, the two calculator panels and the instructions overlay.
#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

#include "announcer.h"
#include "controls.h"
#include "copynote.h"
#include "instructionsoverlay.h"
#include "netpricepanel.h"
#include "overlays.h"
#include "salarypanel.h"

namespace quotello::ui {

class Form1 : public QWidget {
    Q_OBJECT
public:
    enum class Panels {
        Now,         // every panel and overlay built with the window
        OnFirstUse,  // each, and each panel's help, built the first time it
                     // opens, and kept: the window shows sooner and takes
                     // less memory
    };

    explicit Form1(NumberFormat format, Panels panels = Panels::Now, QWidget* parent = nullptr);
    ~Form1() override;
    Form1(const Form1&) = delete;
    Form1& operator=(const Form1&) = delete;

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

    // Null until first opened, where the window builds them on first use.
    SalaryPanel* Frame3 = nullptr;
    NetPricePanel* Frame2 = nullptr;
    InstructionsOverlay* Frame5 = nullptr;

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
    void BuildHomeScreen();
    // Each builds its panel or overlay, if it is not built yet.
    void BuildNetPrice();
    void BuildSalary();
    void BuildInstructions();
    // Takes a calculator panel just built into the window, behind the
    // instructions; `opener` is the top row's button that opens it.
    void AddCalculator(CalculatorPanel* calculator, QWidget* opener);
    void SetTabOrder();
    // Shows one calculator panel, without its help, and hides the others.
    void ShowCalculator(CalculatorPanel* shown);
    // Hides every calculator panel; the focus, if it was in one, goes to
    // `focusAfter`.
    void CloseCalculators(QWidget* focusAfter);

    // Set before anything is made that sends the window events: event()
    // reads it.
    bool centreWithFrame_ = false;  // centred before the frame was known
    NumberFormat format_;
    Announcer* announcer_;  // made with the window, for the overlays and panels
    Overlays overlays_;
    QList<TabStop> topRowStops_;
    QList<CalculatorPanel*> calculators_;  // those built: either is shown alone
    CopyNote* copyNote_ = nullptr;         // made on the first copy
};

}  // namespace quotello::ui
