// SPDX-License-Identifier: GPL-3.0-or-later
// What the statutory deductions say: amounts in cents as a field writes
// them, and each refusal as one German sentence that says what is wrong and
// what to do, numbers written in the format.
#pragma once

#include <cstdint>
#include <string>

#include "numbertext.h"
#include "statutory/settings.h"

namespace quotello {

// Cents as a field's text in the format:  78583 -> "785,83";  0 -> "0,00"
std::string CentsText(std::int64_t cents, const NumberFormat& format);

// Who reads a refusal: the window's user, who sees the dialog's controls,
// or the command line's, who types options.
enum class Audience { Window, CommandLine };

// A refusal's sentence; where it names a setting or what to do, in the
// reader's terms:
//   {TaxClass, "7"} -> "Die Steuerklasse „7“ gibt es nicht: Steuerklassen sind 1 bis 6."
//   {NotForEmployment, "ohne-av", Trainee}, Window ->
//     "„Nicht in der Arbeitslosenversicherung“ gibt es für Auszubildende nicht: ..."
//   the same, CommandLine -> "„--ohne-av“ gibt es für Auszubildende nicht: ..."
//   {UnknownYear, "2024"}, CommandLine -> "... nur für 2025 und 2026: etwa mit „--jahr 2026“."
std::string StatutoryMessage(const StatutoryError& error, const NumberFormat& format,
                             Audience audience = Audience::Window);

// What a year needs and where it goes, for a year Quotello does not know:
//   2027 -> "Ein Jahr kommt als Ordner „2027“ hinzu, mit dem Lohnsteuerplan des
//            Bundesfinanzministeriums (Lohnsteuer2027.xml) und den Werten des Jahres
//            (figures.toml), in „/home/a/.local/share/quotello/years“."
std::string WhereAYearGoes(int year);

}  // namespace quotello
