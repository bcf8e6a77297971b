// SPDX-License-Identifier: GPL-3.0-or-later
// Where each calculator panel's controls stand in the window and what they
// are called, keyed by the fields of the calculator's table; the words they
// show are the calculator's. Where the Tab key finds them is in taborder.h.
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
    const char* caption = nullptr;  // "Label2"; none for a share, nor a box
    QRect captionBox;
    const char* unit;  // "Label9"
    QRect unitBox;
};

// A panel's own layout and words.
struct PanelLayout {
    const char* control;  // "Frame2"
    const char* name;     // "Nettopreis", for screen readers
    QRect geometry;
    std::span<const FieldPlace> places;  // in the order they stand
    // "Berechnen", "Neu", "Hilfe", "Fenster schließen", in a row.
    int buttonsY;
    std::array<const char*, 4> buttons;
    // What a screen reader hears after "Neu", with the first field's text.
    const char* resetSaid;  // "Alle Felder auf %1 gesetzt."
    // The help overlay, its text and its "Schließen" button.
    std::array<const char*, 3> helpControls;
    const char* helpName;
    const char16_t* helpText;
    std::array<QRect, 3> helpBoxes;
};

extern const PanelLayout& kNetPriceLayout;
extern const PanelLayout& kSalaryLayout;

}  // namespace quotello::ui
