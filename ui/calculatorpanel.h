// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator panels share: a yellow panel that the top row opens,
// with a row of four buttons along its bottom and a help overlay in front.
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
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <array>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "announcer.h"
#include "calculationrows.h"
#include "controls.h"
#include "look.h"
#include "numbertext.h"
#include "overlays.h"

namespace quotello::ui {

class CalculatorPanel : public QFrame {
    Q_OBJECT
public:
    // Which panel it is: each has its own button row and help overlay.
    enum class Kind { NetPrice, Salary };

    // Shows the help overlay in front of the panel, or hides it.
    void OpenHelp() { help_->Open(); }
    void CloseHelp() { help_->Close(); }

    // Copies the calculation to the clipboard, calculating first where the
    // inputs changed; returns false, having copied nothing, on an input error.
    bool CopyCalculation();
    // Brings back what "Neu" cleared, if nothing changed since; returns
    // whether it did.
    bool UndoReset();

Q_SIGNALS:
    // The calculation was copied.
    void CalculationCopied();

protected:
    CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                    const QRect& geometry);

    // The handlers of "Berechnen", "Neu", "Hilfe" and the help's "Schließen".
    template <typename Panel>
    struct Handlers {
        bool (Panel::*calculate)();
        void (Panel::*reset)();
        void (Panel::*openHelp)();
        void (Panel::*closeHelp)();
    };
    using Built = std::tuple<CaptionButton*, CaptionButton*, CaptionButton*, CaptionButton*, OverlayPanel*, QTextEdit*,
                             CaptionButton*>;

    // Builds and connects the button row and the help overlay, last, so that
    // the overlay lies in front of the panel's fields. Returns the four
    // buttons, the overlay, its text and its button, in that order.
    template <typename Panel>
    Built AddButtonsAndHelp(Kind kind, const Handlers<Panel>& handlers) {
        auto* panel = static_cast<Panel*>(this);
        return AddButtonsAndHelp(
            kind, [panel, h = handlers.calculate] { return (panel->*h)(); },
            {[panel, h = handlers.reset] { (panel->*h)(); }, [panel, h = handlers.openHelp] { (panel->*h)(); },
             [panel, h = handlers.closeHelp] { (panel->*h)(); }});
    }

    // The panel's input fields and results, in the order they stand.
    [[nodiscard]] virtual QList<QLineEdit*> Inputs() const = 0;
    [[nodiscard]] virtual QList<ResultLabel*> Results() const = 0;
    // The calculation as rows, from what the fields show.
    [[nodiscard]] virtual std::vector<CalculationRow> Rows() const = 0;

    // To be called once the results shown belong to the inputs: after a
    // calculation, a reset, and when the panel is built.
    void Settled();
    // A calculation's results are shown: they belong to the inputs, and a
    // screen reader hears `said` (together with the copy, when copying
    // calculated).
    void Calculated(const QString& said);

    void contextMenuEvent(QContextMenuEvent* event) override;

    Announcer& announcer_;
    const NumberFormat format_;

private:
    Built AddButtonsAndHelp(Kind kind, std::function<bool()> calculate,
                            const std::array<std::function<void()>, 3>& handlers);
    [[nodiscard]] QStringList InputTexts() const;
    [[nodiscard]] QStringList ResultTexts() const;
    void Reset();
    // Lets the panel's shortcut have Ctrl+Z while "Neu" can be undone.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Overlays& overlays_;
    std::function<bool()> calculate_;
    std::function<void()> reset_;
    OverlayPanel* help_ = nullptr;
    QStringList settledInputs_;  // the inputs that the results shown belong to
    // While copying calculates: what the calculation has to say, said with
    // the copy.
    std::optional<QString> heldAnnouncement_;

    // What "Neu" cleared, while it can be brought back.
    struct BeforeReset {
        QStringList inputs;
        QStringList results;
        QStringList settledInputs;
    };
    std::optional<BeforeReset> beforeReset_;
};

}  // namespace quotello::ui
