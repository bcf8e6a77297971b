// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what a person types or pastes into an input field.
//
// ReadNumber is strict: it takes the format's own separators and nothing
// else. People type and paste more freely than that, so the calculations read
// their input fields through ReadInput, which first brings such a text into
// the strict form and then reads it with ReadNumber. Everything lenient about
// input is in this one place.
//
// Examples below use German conventions unless a locale is named.
#pragma once

#include <string>
#include <string_view>

#include "numbertext.h"

namespace quotello {

// What an input field holds: an amount in euro or a percentage.
enum class Unit { Euro, Percent };

// Reads the text of an input field:
//
//  - whitespace of every kind around the number (line breaks, tabs,
//    no-break spaces ...) is ignored:         "2500\n"         -> 2500
//  - the field's unit may stand before or after the number, once:
//      Euro:    "€", "EUR", "Euro" (any case)  "2.500,00 €"     -> 2500
//      Percent: "%"                            "19 %"           -> 19
//  - the typographic minus U+2212 is a minus: "\u22125"        -> -5
//  - a dash after the decimal separator means no cents, as price tags and
//    invoices write whole amounts:  "2.500,-", "2.500,--", "2.500,\u2013"
//                                                              -> 2500
//    (de_CH: "2'500.-"); only at the end, and only after a digit and the
//    separator: "2.500,-5", ",-", "2500-" stay NotANumber
//  - separators that a keyboard does not type plainly have stand-ins
//    (see TypedFormat):
//      fr_FR (group U+202F):  "2 500,00"  with a space or any no-break space
//      de_AT, fr_FR (a decimal comma, a blank for groups):  "2.500,00" with a
//                             point, as invoices write it (see PointGroups)
//      de_CH (group U+2019):  "2'500.50"  with the ASCII apostrophe
//      de_DE, en_US, de_CH (a group that is no blank):  "4 000,00" with a
//                             blank of any kind, as DIN 5008 writes large
//                             numbers; not beside the own group: "1 000.000"
//                             stays NotANumber
//      ar_EG (decimal U+066B, group U+066C):  "12.50", "1,234.5"
//
// Anything else is read exactly as ReadNumber reads it: "12.50" stays
// NotANumber in a comma locale, "19 €" in a percentage field, "5 $" anywhere.
ReadResult ReadInput(std::string_view text, const NumberFormat& format, Unit unit);

// Whether a point is read as a digit group besides the format's own: where
// the decimal separator is a comma and the group a blank of any kind, a
// point can be nothing else.   de_AT, fr_FR -> true;  de_DE, en_US -> false
bool PointGroups(const NumberFormat& format);

// The text without the white space of any kind and the byte order marks
// around it:  "\uFEFF 2.500,00 \n" -> "2.500,00".
std::string_view TrimWhitespace(std::string_view text);

// The number as the field shows it, without the white space and the one unit
// sign around it:  Euro: " 2.500,00 €" -> "2.500,00";  Percent: "19 %" -> "19".
// Whatever the rest holds is kept as it stands.
std::string_view NumberPart(std::string_view text, Unit unit);

// The format with each separator as a keyboard types it, for examples shown
// to the user: a space-like group separator becomes " ", U+2019 becomes "'",
// U+066C becomes ",", U+066B becomes ".". Typeable separators stay.
NumberFormat TypedFormat(const NumberFormat& format);

}  // namespace quotello
