// SPDX-License-Identifier: GPL-3.0-or-later
// The statutory deductions as the salary calculator takes them: from the
// gross salary's text and the settings as typed to the calculator's field
// texts, or to what is wrong and where. The window's "Einsetzen", a single
// calculation on the command line and each line of its table all go this
// one way: the gross first, with the messages "Berechnen" gives; then the
// settings; then the law.
//
//   "4.000,00 €", class III, Bayern, church, 2 children, 2 allowances, 2026
//     -> "4.000,00 €", "210,00", "350,00", "372,00", "52,00", "62,00",
//        "0,00", "0,00", other as given
//   "500" in 2026 -> a refusal of the gross: a Minijob
//   "4000" with the tax class "7" -> a refusal of the setting TaxClass
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calculationrows.h"
#include "calculator.h"
#include "numbertext.h"
#include "salary.h"
#include "statutory/refusals.h"
#include "statutory/settings.h"
#include "statutory/statutory.h"

namespace quotello {

// Why the salary calculator gets no statutory deductions: the sentence to
// show in the window, the setting it is about (none: the gross salary), and
// the rule of the law's it comes from (none: the gross is not a number).
struct StatutoryRefusal {
    std::string message;
    std::optional<StatutoryProblem> setting;
    std::optional<StatutoryError> error = std::nullopt;

    bool operator==(const StatutoryRefusal&) const = default;
};

// A gross and the settings as typed, each read, and the law's answer for
// them, computed once: the salary's fields, the employer's rows and the
// dialog's figures are all read from it.
struct StatutoryPay {
    std::string grossText;  // as typed, or as the search for a net writes it
    StatutorySettings settings;
    StatutoryAnswer answer;
};

// The gross first, with the messages "Berechnen" gives; then the settings;
// then the law; or the refusal of the first that does not hold.
std::variant<StatutoryPay, StatutoryRefusal> StatutoryFor(std::string_view grossText, const StatutoryTexts& settings,
                                                          int currentYear, const NumberFormat& format);
// The same with the settings read already, as a table reads them once for
// all its lines; and with the gross read too.
std::variant<StatutoryPay, StatutoryRefusal> StatutoryFor(std::string_view grossText, const StatutorySettings& settings,
                                                          const NumberFormat& format);
std::variant<StatutoryPay, StatutoryRefusal> StatutoryFor(std::string_view grossText, std::int64_t cents,
                                                          const StatutorySettings& settings,
                                                          const NumberFormat& format);

// "Sonstiges" with a company car's benefit, which is gross pay not paid out:
//   "40,00", 69300 -> "733,00";  "0,00", 0 -> "0,00";  "x", 100 -> "x"
std::string WithBenefit(std::string_view other, std::int64_t benefit, const NumberFormat& format);

// The calculator's texts with the gross, the seven deductions filled in
// and "Sonstiges" as `other`, ready to be calculated.
FieldTexts StatutoryFieldTexts(const StatutoryPay& pay, std::string_view other, const NumberFormat& format);

// The smallest gross, to the cent, whose remainder after the deductions is
// at least the wanted net, for the same period and settings; as the gross
// field's text in the format, with its answer. A wanted net that a Minijob gives, or more
// than the largest gross leaves, is refused.
//   "2500", 2026, class I -> "3804,78" (3804,77 leaves 2499,99)
//   "2500", 2026, class III -> "3293,29" (3293,28 leaves 2499,99, and so
//     does 3293,34 after a step of the tax)
//   "500" -> a refusal: a Minijob;  "x", "-5" -> a refusal of the net
std::variant<StatutoryPay, StatutoryRefusal> GrossForNet(std::string_view netText, const StatutoryTexts& settings,
                                                         int currentYear, const NumberFormat& format);
// The same with the settings read already, which NoNetWith() lets through.
std::variant<StatutoryPay, StatutoryRefusal> GrossForNet(std::string_view netText, const StatutorySettings& settings,
                                                         const NumberFormat& format);
// Why no net is searched with the settings: a one-off payment, what remains
// of which depends on the gross it is paid with; none where one is.
std::optional<StatutoryRefusal> NoNetWith(const StatutorySettings& settings, const NumberFormat& format);

// What remains of a raise: how much more remains of the gross, after the
// law's deductions with the same settings, when it is `raiseCents` higher;
// nothing where the higher gross lies beyond what Quotello calculates.
//   4.000 €, 2026, class I, 100 € more -> 5367: 53,67 € of them remain
std::optional<std::int64_t> RemainingOfRaise(const StatutoryPay& pay, std::int64_t raiseCents);

// The caption of what remains of a raise, naming the raise as the format
// writes money, without cents where it has none.
//   100 € more -> "Von 100 € mehr bleiben:";  150,50 € more -> "Von 150,50 € mehr bleiben:"
std::string RaiseCaption(std::int64_t raiseCents, const NumberFormat& format);

// What an answer assumes where the March clause gives the payment to
// December of the year before: the additional rate its health contribution
// is taken at there, that year's average unless the settings give it; in
// the reader's terms; empty where nothing is assumed.
//   4.000 € in February 2026 over 4.000 € ->
//     "Die Einmalzahlung gehört für die Sozialversicherung zum Dezember 2025
//      (Märzklausel). Ihren Beitrag zur Krankenversicherung rechnet Quotello
//      dort mit dem durchschnittlichen Zusatzbeitrag von 2025, 2,5 %; den der
//      Krankenkasse im Dezember 2025 nimmt „--zusatzbeitrag-vorjahr“ an."
std::string MarchClauseNote(const StatutoryPay& pay, const NumberFormat& format, Audience audience);

// What an answer assumes where the job began this year after January and
// no earlier employer's pay is given: that there was none, for the year's
// pay the tax on a payment or a severance is taken on (R 39b.6 Abs. 2
// LStR); empty where nothing is assumed.
//   a bonus in December, the job begun in July ->
//     "Angenommen: kein Lohn früherer Arbeitgeber in diesem Jahr. Die
//      Lohnsteuer auf die Einmalzahlung rechnet Quotello mit dem Jahreslohn
//      ab Juli; den Lohn früherer Arbeitgeber nimmt „--frueherer-lohn“ an."
std::string EarlierPayNote(const StatutoryPay& pay, Audience audience);

// Everything an answer assumes, one sentence after another; empty where
// nothing is.
std::string AnswerNotes(const StatutoryPay& pay, const NumberFormat& format, Audience audience);

// Why a raise has no answer: the gross with it is larger than Quotello calculates.
std::string RaiseBeyondLimit(const NumberFormat& format);

// A refusal as the command line says it, naming options where the window
// names its controls.
std::string CommandLineMessage(const StatutoryRefusal& refusal, const NumberFormat& format);

// The gross salary field's text in cents: a text that does not read is the
// salary calculator's own FieldError, as "Berechnen" gives it; one of 0,
// a negative one, one with a third decimal, or a too large one a
// StatutoryError.
//   "4.000,00 €" -> 400000;  "1,050" -> 105;  "x" -> FieldError{0, NotANumber}
//   "0" -> GrossZero;  "1,005" -> GrossCents
std::variant<std::int64_t, FieldError, StatutoryError> ReadGrossCents(std::string_view grossText,
                                                                      const NumberFormat& format);

// The salary calculator's texts with the gross as typed, the seven
// deductions filled in, and "Sonstiges" as `other`.
FieldTexts StatutoryFieldTexts(std::string_view grossText, const StatutoryDeductions& deductions,
                               std::string_view other, const NumberFormat& format);

}  // namespace quotello
