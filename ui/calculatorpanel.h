// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator panels share: a yellow panel that the top row opens,
// built from its calculator's table of fields and its own layout, with a row
// of four buttons along its bottom and a help overlay in front.
//
// Besides what its buttons do, a panel can be taken along and set back
// (the window gives both their keys, Ctrl+Shift+C and Ctrl+Z, wherever the
// focus is while the panel is open):
//  - Copying, also "Rechnung kopieren" in the menu of a result or of the
//    panel's background, puts the whole calculation on the clipboard as rows
//    (caption, value, unit, and a deduction's share): tab-separated text for
//    spreadsheets and an HTML table for mails and documents. If an input
//    changed since the results were shown, it calculates first, as
//    "Berechnen" does, and a screen reader hears the results and the copy in
//    one announcement; on an input error it copies nothing.
//  - Undoing right after "Neu" brings back every field as it was before.
//    Elsewhere Ctrl+Z in a field is the field's own undo.
#pragma once

#include <QFrame>
#include <QList>
#include <QRect>
#include <QString>
#include <QTextEdit>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "announcer.h"
#include "calculator.h"
#include "controls.h"
#include "numbertext.h"
#include "overlays.h"
#include "panellayouts.h"

namespace quotello::ui {

class CalculatorPanel : public QFrame {
    Q_OBJECT
public:
    // What "Berechnen" did: the texts it calculated and shows, or the input
    // error it reported, with the texts as they were.
    struct Outcome {
        FieldTexts texts;
        std::optional<FieldError> error;
    };

    // "Berechnen": calculates, or shows the input error.
    Outcome Calculate();
    // Presses "Berechnen", as a click does: nothing while the help covers it.
    void PressCalculate();
    // Puts the focus into the first field, its text selected, so that what
    // is typed next replaces it.
    void FocusFirstField();
    // "Neu".
    void ResetFields();
    // Shows the help overlay in front of the panel, built the first time,
    // or hides it.
    void OpenHelp();
    void CloseHelp();
    // Builds the help overlay, if it is not built yet.
    void BuildHelp();
    // "Fenster schließen": hides the help, and asks the window to close the
    // panel.
    void Close();

    // Copies the calculation to the clipboard, calculating first where the
    // inputs changed; returns false, having copied nothing, on an input error.
    bool CopyCalculation();
    // Brings back what "Neu" cleared, if nothing changed since; returns
    // whether it did.
    bool UndoReset();

    // The panel's controls that the Tab key stops at: the help's too, once
    // it is built.
    [[nodiscard]] QList<TabStop> TabStops() const { return tabStops_; }

Q_SIGNALS:
    // The help was built: TabStops() has its controls too.
    void HelpBuilt();
    // The calculation was copied.
    void CalculationCopied();
    // "Fenster schließen" was pressed.
    void CloseRequested();

protected:
    CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                    const Calculator& calculator, const PanelLayout& layout);

    // The controls, by their field's place in the table.
    [[nodiscard]] QLineEdit* InputAt(std::size_t field) const;
    [[nodiscard]] ResultLabel* ResultAt(std::size_t field) const;
    // The buttons in the row, left to right; the help's parts, null until
    // the help is built, and kept up to date by reference.
    [[nodiscard]] CaptionButton* ButtonAt(std::size_t i) const { return buttons_[i]; }
    [[nodiscard]] OverlayPanel* const& Help() const { return help_; }
    [[nodiscard]] QTextEdit* const& HelpText() const { return helpText_; }
    [[nodiscard]] CaptionButton* const& HelpClose() const { return helpClose_; }

    // Runs the handler of a button: 0 to 3 for the row, left to right, and
    // 4 for the help's "Schließen".
    virtual void Pressed(std::size_t button) = 0;

    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildFields(const PanelLayout& layout);
    void BuildButtons(const PanelLayout& layout);
    // Every field's text, as shown; of those, the inputs' alone.
    [[nodiscard]] FieldTexts Read() const;
    [[nodiscard]] FieldTexts InputsOf(const FieldTexts& texts) const;
    void Show(const FieldTexts& texts);
    // Marks every input as holding a text the program wrote (after "Neu"),
    // or the user's own (what "Neu" took, brought back).
    void MarkInputs(bool programText);
    // "Berechnen" with the fields' texts as read.
    Outcome Calculate(FieldTexts texts);
    // The results shown belong to the inputs of `texts`, the fields as they
    // are: after a calculation, a reset, and when the panel is built.
    void Settled(const FieldTexts& texts);
    // Lets the panel's shortcut have Ctrl+Z while "Neu" can be undone.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Announcer& announcer_;
    const NumberFormat format_;
    const Calculator& calculator_;
    Overlays& overlays_;
    const PanelLayout& layout_;
    std::vector<QWidget*> controls_;  // by field
    std::array<CaptionButton*, 4> buttons_{};
    OverlayPanel* help_ = nullptr;
    QTextEdit* helpText_ = nullptr;
    CaptionButton* helpClose_ = nullptr;
    QList<TabStop> tabStops_;
    FieldTexts settledInputs_;  // the inputs that the results shown belong to
    // While copying calculates: what the calculation has to say, said with
    // the copy.
    std::optional<QString> heldAnnouncement_;

    // What "Neu" cleared, while it can be brought back.
    struct BeforeReset {
        FieldTexts texts;
        FieldTexts settledInputs;
    };
    std::optional<BeforeReset> beforeReset_;
};

}  // namespace quotello::ui
