// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator panels share: a yellow panel that the top row opens,
// built from its calculator's table of fields and its own layout, with a row
// of four buttons along its bottom and a help overlay in front.
//
// Besides what its buttons do, a panel can be taken along and set back; the
// window's commands do it, wherever the focus is while the panel is open:
//  - Copying puts the whole calculation on the clipboard as rows (caption,
//    value, unit, and a deduction's share): tab-separated text for
//    spreadsheets and an HTML table for mails and documents. If an input
//    changed since the results were shown, it calculates first, as
//    "Berechnen" does, and a screen reader hears the results and the copy in
//    one announcement; on an input error it copies nothing.
//  - Undoing right after "Neu" brings back every field as it was before.
//    Elsewhere Ctrl+Z in a field is the field's own undo.
#pragma once

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTextEdit>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "announcer.h"
#include "calculationrows.h"
#include "calculator.h"
#include "controls.h"
#include "numbertext.h"
#include "overlays.h"
#include "panellayouts.h"

namespace quotello::ui {

// The window's commands that a panel's menus offer, and their results' menus
// the copy; the salary panel's menus, its fields' too, offer the statutory
// deductions.
struct PanelCommands {
    QAction* calculate;
    QAction* copy;
    QAction* statutory = nullptr;
};

class CalculatorPanel : public QFrame {
    Q_OBJECT
public:
    // What a calculation did: the calculation itself, and on success what a
    // screen reader is to hear of its results.
    struct Outcome {
        Calculation calculation;
        QString said;
    };

    // Calculates from the fields as typed and shows the results; on an input
    // error it shows nothing. It neither speaks nor reports an error: its
    // caller decides what to do with the outcome.
    Outcome Calculate();
    // "Berechnen": calculates, and says the results or reports the error.
    void CalculateAndReport();
    // Presses "Berechnen", as a click does: nothing while the help covers it.
    void PressCalculate();
    // Puts the focus into the first field, its text selected, so that what
    // is typed next replaces it.
    void FocusFirstField();
    // "Neu".
    void ResetFields();
    // Shows the help overlay in front of the panel, or hides it.
    void OpenHelp();
    void CloseHelp();
    // "Fenster schließen": hides the help, and asks the window to close the
    // panel.
    void Close();

    // Copies the calculation shown to the clipboard, calculating first where
    // the inputs changed; returns false, having copied nothing, on an input
    // error.
    bool CopyCalculation();
    // Brings back what "Neu" cleared or a filling replaced, if nothing
    // changed since; returns whether it did.
    bool UndoReset();

Q_SIGNALS:
    // The calculation was copied.
    void CalculationCopied();
    // What "Neu" cleared or a filling replaced was brought back.
    void ChangeUndone();
    // "Fenster schließen" was pressed.
    void CloseRequested();

protected:
    CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                    const Calculator& calculator, const PanelLayout& layout, const PanelCommands& commands);

    // The controls, by their field's place in the table.
    [[nodiscard]] QLineEdit* InputAt(std::size_t field) const;
    [[nodiscard]] ResultLabel* ResultAt(std::size_t field) const;
    // The buttons in the row, left to right.
    [[nodiscard]] CaptionButton* ButtonAt(std::size_t i) const { return buttons_[i]; }
    // The help overlay, its text and its "Schließen".
    [[nodiscard]] OverlayPanel* Help() const { return help_; }
    [[nodiscard]] QTextEdit* HelpText() const { return helpText_; }
    [[nodiscard]] CaptionButton* HelpClose() const { return helpClose_; }

    // Runs the handler of a button: 0 to 3 for the row, left to right, and
    // 4 for the help's "Schließen".
    virtual void Pressed(std::size_t button) = 0;

    void contextMenuEvent(QContextMenuEvent* event) override;

    // Every field's text: the inputs' as typed, the results' as shown.
    [[nodiscard]] FieldTexts Typed() const;
    [[nodiscard]] const NumberFormat& Format() const { return format_; }
    // Calculates with `texts` in the fields, as "Berechnen" does: the
    // results are shown and said, and Ctrl+Z brings back every field as it
    // was, `undoneSaid` telling so. On an input error it reports the error
    // and changes nothing; returns whether it calculated.
    // `beyond` are rows of the same answer the panel has no field for,
    // which the copy holds after the panel's rows and a screen reader hears
    // after its fields, the inputs' amounts too; `workedOutWith` a last row
    // of the copy alone. A new calculation drops them; Ctrl+Z brings back
    // those of before.
    struct Beyond {
        std::vector<CalculationRow> rows;
        std::optional<CalculationRow> workedOutWith;
    };
    bool FillAndCalculate(const FieldTexts& texts, const QString& undoneSaid, Beyond beyond = {});
    void ReportError(const FieldError& error);

private:
    void BuildFields(const PanelLayout& layout, const PanelCommands& commands);
    void BuildButtons(const PanelLayout& layout);
    void BuildHelp(const PanelLayout& layout, Overlays& overlays);
    // Calculates from `texts` and shows the results; nothing on an error.
    Outcome CalculateFrom(const FieldTexts& texts);
    // Whether an input was edited since the results shown were calculated.
    [[nodiscard]] bool InputsChanged() const;
    void Show(const FieldTexts& texts);
    // Marks every input as holding a text the program wrote (after "Neu"),
    // or the user's own (what "Neu" took, brought back).
    void MarkInputs(bool programText);
    // Lets the panel's shortcut have Ctrl+Z while "Neu" can be undone.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Announcer& announcer_;
    const NumberFormat format_;
    const Calculator& calculator_;
    const char* resetSaid_;
    std::vector<QWidget*> controls_;  // by field
    std::array<CaptionButton*, 4> buttons_{};
    OverlayPanel* help_ = nullptr;
    QTextEdit* helpText_ = nullptr;
    CaptionButton* helpClose_ = nullptr;
    // What the panel shows: as calculated, opened or set by "Neu". A copy
    // takes its values from here.
    Calculation shown_;
    Beyond beyond_;  // with shown_, from the answer it was filled in with

    // What "Neu" cleared or a filling replaced, while it can be brought
    // back, and what is said when it is.
    struct BeforeChange {
        FieldTexts typed;
        Calculation shown;
        QString undoneSaid;
        Beyond beyond;
    };
    std::optional<BeforeChange> beforeChange_;
};

}  // namespace quotello::ui
