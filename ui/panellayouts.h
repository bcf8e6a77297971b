// SPDX-License-Identifier: GPL-3.0-or-later
// Where each calculator panel's controls stand in the window, what they are
// called and where the Tab key finds them, keyed by the fields of the
// calculator's table; the words they show are the calculator's.
#pragma once

#include <QRect>
#include <array>
#include <cstddef>
#include <span>

namespace quotello::ui {

// Where a field's control stands, with the caption before it and the unit
// after it; what they say is the calculator's.
struct FieldPlace {
    std::size_t field;    // its place in the calculator's table
    const char* control;  // "Text1"
    QRect box;
    int tabIndex;         // its place in the Tab order; a result has none (-1)
    const char* caption;  // "Label2"; nullptr for a share, which has none
    QRect captionBox;
    const char* unit;  // "Label9"
    QRect unitBox;
};

// A panel's own layout and words, in this order.
struct PanelLayout {
    const char* control;  // "Frame2"
    const char* name;     // "Nettopreis", for screen readers
    QRect geometry;
    std::span<const FieldPlace> places;  // in the order they stand
    // "Berechnen", "Neu", "Hilfe", "Fenster schließen", in a row.
    int buttonsY;
    std::array<const char*, 4> buttons;
    std::array<int, 4> buttonTabs;
    // The help overlay, its text and its "Schließen" button.
    std::array<const char*, 3> helpControls;
    const char* helpName;
    const char16_t* helpText;
    std::array<QRect, 3> helpBoxes;
    std::array<int, 2> helpTabs;  // "Schließen", the text
    // What a screen reader hears after "Neu", with the first field's text.
    const char* resetSaid;  // "Alle Felder auf %1 gesetzt."
};

extern const PanelLayout& kNetPriceLayout;
extern const PanelLayout& kSalaryLayout;

}  // namespace quotello::ui
