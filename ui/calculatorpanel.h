// SPDX-License-Identifier: GPL-3.0-or-later
// What the calculator panels share: a yellow panel that the top row opens,
// with a row of four buttons along its bottom and a help overlay in front.
//
// Besides what its buttons do, a panel can be taken along and set back:
//  - Ctrl+Shift+C, or "Rechnung kopieren" in the menu of a result or of the
//    panel's background, copies the whole calculation as rows (caption,
//    value, unit): tab-separated text for spreadsheets and an HTML table for
//    mails and documents. If an input changed since the results were shown,
//    it calculates first, as "Berechnen" does; on an input error it copies
//    nothing.
//  - Ctrl+Z right after "Neu" brings back every field as it was before.
//    Elsewhere Ctrl+Z in a field is the field's own undo.
#pragma once

#include <QFrame>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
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
    // Hides the help overlay, if it is open.
    void CloseHelp() { help_->Close(); }

    // Copies the calculation to the clipboard, calculating first where the
    // inputs changed; returns false, having copied nothing, on an input error.
    bool CopyCalculation();
    // Brings back what "Neu" cleared, if nothing changed since; returns
    // whether it did.
    bool UndoReset();

protected:
    CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                    const QRect& geometry);

    // Where a panel's buttons and help overlay stand, and what they are
    // called by name.
    struct Parts {
        int buttonsY;                             // the button row's top, in twips
        std::array<const char*, 4> buttons;       // "Berechnen", "Neu", "Hilfe", "Fenster schließen"
        QString name;                             // the panel's, for screen readers
        QRect helpGeometry;                       // the help overlay's
        QString helpText;                         // and its text, with
        QRect helpTextGeometry;                   //   the text's place
        QRect helpCloseGeometry;                  //   and its "Schließen" button's
        QString helpName;                         // the help's, for screen readers
        std::array<const char*, 3> helpControls;  // overlay, text, "Schließen"
    };
    // The handlers of "Berechnen", "Neu", "Hilfe" and the help's "Schließen".
    template <typename Panel>
    struct Handlers {
        void (Panel::*calculate)();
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
    Built AddButtonsAndHelp(const Parts& parts, const Handlers<Panel>& handlers) {
        auto* panel = static_cast<Panel*>(this);
        return AddButtonsAndHelp(
            parts,
            {[panel, h = handlers.calculate] { (panel->*h)(); }, [panel, h = handlers.reset] { (panel->*h)(); },
             [panel, h = handlers.openHelp] { (panel->*h)(); }, [panel, h = handlers.closeHelp] { (panel->*h)(); }});
    }

    // The panel's input fields and results, in the order they stand.
    [[nodiscard]] virtual QList<QLineEdit*> Inputs() const = 0;
    [[nodiscard]] virtual QList<ResultLabel*> Results() const = 0;
    // The calculation as rows, from what the fields show.
    [[nodiscard]] virtual std::vector<CalculationRow> Rows() const = 0;

    // To be called once the results shown belong to the inputs: after a
    // calculation, a reset, and when the panel is built.
    void Settled();

    void contextMenuEvent(QContextMenuEvent* event) override;

    Overlays& overlays_;
    Announcer& announcer_;
    const NumberFormat format_;

private:
    Built AddButtonsAndHelp(const Parts& parts, const std::array<std::function<void()>, 4>& handlers);
    [[nodiscard]] QStringList InputTexts() const;
    [[nodiscard]] QStringList ResultTexts() const;
    void Reset();
    // Lets the panel's shortcut have Ctrl+Z while "Neu" can be undone.
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void()> calculate_;
    std::function<void()> reset_;
    OverlayPanel* help_ = nullptr;
    QStringList settledInputs_;  // the inputs that the results shown belong to

    // What "Neu" cleared, while it can be brought back.
    struct BeforeReset {
        QStringList inputs;
        QStringList results;
        QStringList settledInputs;
    };
    std::optional<BeforeReset> beforeReset_;
};

}  // namespace quotello::ui
