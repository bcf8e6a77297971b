// SPDX-License-Identifier: GPL-3.0-or-later
// Each setting of the statutory deductions, once: its option on the command
// line and what follows it, its line in --help, its label in the dialog and
// what it means there,
// the kind of control that asks for it there, the refusal that is about it,
// and where its text goes in StatutoryTexts. The command line's parsing,
// its usage and help, and the dialog's rows and focus all read this table;
// the help's figures come from the year table and the Länder.
//
//   "steuerklasse": "--steuerklasse 1..6", "Steuerklasse I bis VI (sonst 1)",
//                   "&Steuerklasse:", a number, TaxClass, StatutoryTexts::taxClass
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "statutory.h"

namespace quotello {

// How the dialog asks for a setting.
enum class SettingControl {
    Number,  // a number typed, read by the core's reader
    Period,  // "Monatsgehalt" or "Jahresgehalt"
    Land,    // one of the Länder, or none
    Check,   // yes or no
};

// Where a setting goes in StatutoryTexts: its text, or whether it is given.
using SettingText = std::string StatutoryTexts::*;
using SettingFlag = bool StatutoryTexts::*;

struct StatutorySetting {
    std::string_view option;       // "steuerklasse", without the dashes
    std::string_view argument;     // what follows the option: "1..6"; empty for a flag
    std::string_view needs;        // for a missing argument: "eine Steuerklasse"
    std::string_view label;        // the dialog's, with its mnemonic: "&Steuerklasse:"
    std::string_view explanation;  // one sentence or two, for a tooltip and What's This
    SettingControl control;
    std::optional<StatutoryProblem> problem;  // the refusal about it, where it has one
    SettingText text = nullptr;               // for one with an argument
    SettingFlag flag = nullptr;               // for a flag
};

// The settings in the order of the usage, the help and the dialog.
std::span<const StatutorySetting> StatutorySettingsTable();

// The setting of an option:  "kinder" -> its row;  "satz" -> nullptr
const StatutorySetting* FindStatutorySetting(std::string_view option);

// The setting a refusal is about:  TaxClass -> "steuerklasse";
// ChurchWithoutLand -> "bundesland";  GrossNegative -> nullptr
const StatutorySetting* SettingOf(StatutoryProblem problem);

// The setting's help, its figures from the year table and the Länder and
// written in the format, one line or more ('\n' between), as --help shows
// it after the option:
//   "zusatzbeitrag" -> "ganzer Zusatzbeitrag der Krankenkasse (sonst der\n
//                       Durchschnitt: 2,9 % 2026, 2,5 % 2025)"
std::string SettingHelp(const StatutorySetting& setting, const NumberFormat& format);

// What the help says of the years, where the figures differ by year:
//   "Ein Minijob (bis 603 Euro im Monat 2026, 556 Euro 2025) wird nicht gerechnet."
std::string MinijobHelp();

}  // namespace quotello
