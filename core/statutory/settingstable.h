// SPDX-License-Identifier: GPL-3.0-or-later
// Each setting of the statutory deductions, once, as one row: its option on
// the command line and what follows it, its help there, its label in the
// dialog and what it means, the kind of control that asks for it, how its
// text is read (unit, decimals, range, step), the refusal about it and the
// refusals of rules joining settings that it mends, whether it counts only
// for the statutory insurance or only beside a private one, and where its
// text and its value go. The command line's parsing, usage and help,
// the reading of the settings and the dialog's controls, snapshot and focus
// all walk this table; the help's figures come from the year table and the
// Länder.
//
//   "steuerklasse": "--steuerklasse 1..6", "Steuerklasse I bis VI (sonst 1)",
//                   "&Steuerklasse:", a number from 1 to 6 or I to VI,
//                   TaxClass, StatutoryTexts::taxClass, StatutorySettings::taxClass
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decimal.h"
#include "inputtext.h"
#include "numbertext.h"
#include "statutory/settings.h"

namespace quotello {

// How the dialog asks for a setting.
enum class SettingControl {
    Number,  // a number typed, read by the core's reader
    Period,  // "Monatsgehalt" or "Jahresgehalt"
    Land,    // one of the Länder, or none
    Check,   // yes or no
    Choice,  // one of a list, as the row's choices name them
    Year,    // one of the years of the year table
};

// How a setting's text is read.
enum class SettingKind {
    Year,      // a year with a plan; empty: the current year
    Period,    // one of the words of the argument, "monat|jahr"
    Choice,    // one of the words of the argument, by its place: "angestellt|azubi" -> 0 or 1
    TaxClass,  // a number in the rule's range, or in Roman numerals
    Land,      // a Land's code
    Flag,      // given or not
    Number,    // a number as the rule has it
};

// What a number may be: read with the unit's signs, at most `decimals`
// decimals, from `min` to `max`, a multiple of `multiple` where that is not
// 0; `step` is the dialog's step, and `none` what the dialog shows as the
// setting's default, which changes nothing.
// The empty initializers below are GCC's wish: it warns of members left
// out of a designated initializer that have none.
// NOLINTBEGIN(readability-redundant-member-init)
struct NumberRule {
    Unit unit = Unit::Euro;
    int decimals = 0;
    Decimal min{};
    Decimal max{};
    Decimal step = Decimal::Whole(1);
    Decimal multiple{};
    Decimal none{};
    Decimal largestNamed{};  // the largest a refusal names, where `max` is a none; 0: `max`
};

// How the refusal of a number names its setting and what to type, the rest
// coming from its rule (unit, range, decimals, steps):
//   {"Der Zusatzbeitrag", "", false, ", wie ihn die Krankenkasse nennt", "2.9"} ->
//   "Der Zusatzbeitrag „2.5“ ist kein Prozentsatz von 0 bis 10 mit höchstens
//    zwei Nachkommastellen, wie ihn die Krankenkasse nennt, etwa 2,9."
struct NumberRefusal {
    std::string_view subject{};     // before the text as given
    std::string_view afterGiven{};  // after it, before the verb
    bool plural = false;            // "sind", not "ist"
    std::string_view source{};      // who names the number
    std::string_view example{};     // what to type, a point for the decimal separator
    std::string_view steps{};       // the steps of a rule's multiple, a point likewise
};

// What a setting's text reads as, for its row's store.
struct SettingValue {
    Decimal number{};  // Year, TaxClass, Number
    bool flag = false;
    const Land* land = nullptr;
    PayPeriod period = PayPeriod::Month;
    std::size_t choice = 0;  // Choice: the place of its word
};

// The kinds of employment a setting counts for, one bit each, by the
// place of the kind in Employment.
using EmploymentKinds = unsigned;
constexpr EmploymentKinds KindOf(Employment employment) {
    return 1U << static_cast<unsigned>(employment);
}
inline constexpr EmploymentKinds kEveryKind = KindOf(Employment::Regular) | KindOf(Employment::Trainee) |
                                              KindOf(Employment::WorkingStudent) | KindOf(Employment::CivilServant);

// Where a setting goes: its text, or whether it is given, in
// StatutoryTexts; its value in StatutorySettings.
using SettingText = std::string StatutoryTexts::*;
using SettingFlag = bool StatutoryTexts::*;
using SettingStore = void (*)(StatutorySettings&, const SettingValue&);
// A help whose figures come from the year table or the Länder, written in
// the format.
using SettingHelpText = std::string (*)(const NumberFormat&);
// Whether a setting counts beside the others, as typed: a factor only in
// class IV, the payment's months only with a payment.
using SettingRule = bool (*)(const StatutoryTexts&, const NumberFormat&);

// The groups of settings the dialog shows together, in the table's order.
enum class SettingGroup {
    Pay,        // the year, the period, the kind of employment
    Tax,        // what the wage tax needs
    Insurance,  // the social insurance, statutory or private
    Employer,   // what concerns the employer's costs alone
};

// A group's title:  Tax -> "Lohnsteuer"
std::string_view GroupTitle(SettingGroup group);

struct StatutorySetting {
    SettingGroup group = SettingGroup::Pay;
    std::string_view option{};         // "steuerklasse", without the dashes
    std::string_view argument{};       // what follows the option: "1..6"; empty for a flag
    std::string_view needs{};          // for a missing argument: "eine Steuerklasse"
    std::string_view label{};          // the dialog's, with its mnemonic: "&Steuerklasse:"
    std::string_view explanation{};    // one sentence or two, for a tooltip and What's This
    std::string_view help{};           // --help's, '\n' between lines; or:
    SettingHelpText helpOf = nullptr;  // where the help has figures
    std::string_view choices{};        // a Choice's names in the dialog, '|' between, as its words
    SettingControl control = SettingControl::Number;
    SettingKind kind = SettingKind::Number;
    NumberRule rule{};                                         // for Number and TaxClass
    NumberRefusal refusal{};                                   // for Number
    std::optional<StatutoryProblem> problem{};                 // the refusal about it, where it has one
    std::array<std::optional<StatutoryProblem>, 3> mending{};  // refusals of joint rules it mends
    bool statutoryOnly = false;                                // only in the statutory insurance
    bool privateOnly = false;                                  // only beside a private one
    EmploymentKinds kinds = kEveryKind;                        // the kinds of employment it counts for
    SettingRule countsWhen = nullptr;                          // beside the others; none: always
    SettingText text = nullptr;                                // for one with an argument
    SettingFlag flag = nullptr;                                // for a flag
    SettingStore store = nullptr;                              // where its value goes
};
// NOLINTEND(readability-redundant-member-init)

// The settings in the order of the usage, the help and the dialog.
std::span<const StatutorySetting> StatutorySettingsTable();

// The setting of an option:  "kinder" -> its row;  "satz" -> nullptr
const StatutorySetting* FindStatutorySetting(std::string_view option);

// The setting a refusal is about, or that mends it:  TaxClass ->
// "steuerklasse";  ChurchWithoutLand -> "bundesland";  GrossNegative -> nullptr
const StatutorySetting* SettingOf(StatutoryProblem problem);

// Whether a setting is given in the texts: a text not blank, a flag set.
bool SettingGiven(const StatutorySetting& setting, const StatutoryTexts& texts);

// The word of the period's setting for a period:  Year -> "jahr"
std::string_view PeriodWord(PayPeriod period);

// A setting's name, its label without the mnemonic's "&" and the colon:
//   "&Beschäftigt als:" -> "Beschäftigt als"
std::string SettingName(const StatutorySetting& setting);

// The parts of a text with '|' between:  "monat|jahr" -> {"monat", "jahr"}
std::vector<std::string_view> Alternatives(std::string_view text);

// Whether a setting counts for the kind of employment, beside a private
// insurance or not; one that does not is not asked for.
bool SettingCounts(const StatutorySetting& setting, Employment employment, bool privately);

// Whether a setting counts beside the other settings as typed: for their
// kind of employment and insurance, and as its own rule has it. What does
// not count is not asked for (the dialog disables it).
//   "faktor" with the class "3" -> false;  "im-monat" without a payment -> false
bool SettingCountsWith(const StatutorySetting& setting, const StatutoryTexts& texts, const NumberFormat& format);

// Why a setting does not count beside the others, as the dialog says it;
// empty where it counts:
//   "zusatzbeitrag" beside a private insurance -> "„Zusatzbeitrag der
//   Krankenkasse“ zählt nur in der gesetzlichen Kranken- und
//   Pflegeversicherung, nicht neben einer privaten."
std::string WhyItDoesNotCount(const StatutorySetting& setting, const StatutoryTexts& texts, const NumberFormat& format);

// The command line's options for the settings as typed, each that counts
// and is given, for a line that says what an answer was worked out with:
//   2026, class III, Bayern, church -> "--gesetzlich --jahr 2026
//   --steuerklasse 3 --bundesland BY --kirche"
std::string StatutoryOptions(const StatutoryTexts& texts, const NumberFormat& format);

// A kind of employment's name in the plural, for the messages:
//   CivilServant -> "Beamte"
std::string_view EmploymentPlural(Employment employment);

// A figure with as few decimals as it has, with the format's separator:
//   2.90 -> "2,9";  603 -> "603"
std::string FigureText(Decimal d, const NumberFormat& format);

// The refusal of a number setting's text, from its row: what is wrong, in
// the format, with an example typed as the format reads it (see
// NumberRefusal).
std::string RefusalOfNumber(const StatutorySetting& setting, std::string_view given, const NumberFormat& format);

// The setting's help, one line or more ('\n' between), as --help shows it
// after the option, figures written in the format:
//   "zusatzbeitrag" -> "ganzer Zusatzbeitrag der Krankenkasse (sonst der\n
//                       Durchschnitt: 2,9 % 2026, 2,5 % 2025)"
std::string SettingHelp(const StatutorySetting& setting, const NumberFormat& format);

// What the help says of the years, where the figures differ by year:
//   "Ein Minijob (bis 603 Euro im Monat 2026, 556 Euro 2025) wird nicht gerechnet."
std::string MinijobHelp();

}  // namespace quotello
