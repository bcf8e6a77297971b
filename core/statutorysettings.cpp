// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutorysettings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quotello {

namespace {

using P = StatutoryProblem;
using C = SettingControl;
using T = StatutoryTexts;

// One row per setting, matched by position to the fields of StatutorySetting. A row with an
// argument names a text member and leaves flag at its nullptr default; a flag row has empty
// argument and needs, a nullptr text and then its flag. The option is a key as well as a name:
// SettingHelp compares against the same string, so renaming it here alone leaves that setting
// without help. The letter after each & is the label's mnemonic, and the 17 in use all differ, so
// a new label needs a free one.
constexpr std::array<StatutorySetting, 18> kSettings{{
    {"jahr", "JAHR", "ein Jahr", "&Jahr:", "Das Jahr, dessen Lohnsteuer und Beitragssätze gelten.", C::Number,
     P::UnknownYear, &T::year},
    {"zeitraum", "monat|jahr", "„monat“ oder „jahr“", "Das Bruttogehalt ist ein:",
     "Ob das Bruttogehalt für einen Monat oder ein ganzes Jahr gilt; ein Jahr zählt als zwölf gleiche Monate.",
     C::Period, P::UnknownPeriod, &T::period},
    {"steuerklasse", "1..6", "eine Steuerklasse", "&Steuerklasse:",
     "Die Steuerklasse, wie sie auf der Lohnabrechnung steht: I ledig, III und V oder IV und IV verheiratet, VI für "
     "ein zweites Dienstverhältnis.",
     C::Number, P::TaxClass, &T::taxClass},
    {"faktor", "ZAHL", "einen Faktor", "F&aktor (nur Steuerklasse IV):",
     "Den Faktor trägt das Finanzamt für Ehepaare ein, die beide in Steuerklasse IV sind; 1 heißt: kein Faktor.",
     C::Number, P::Factor, &T::factor},
    {"bundesland", "KÜRZEL", "das Kürzel eines Bundeslands", "Bundes&land:",
     "Das Bundesland bestimmt den Satz der Kirchensteuer; in Sachsen tragen Arbeitnehmer einen größeren Teil der "
     "Pflegeversicherung.",
     C::Land, P::UnknownLand, &T::land},
    {"kirche", "", "", "K&irchenmitglied",
     "Mitglied einer Kirche, die Kirchensteuer erhebt. Mit Kinderfreibeträgen kann sie 0 sein: Sie bemisst sich an "
     "einer Lohnsteuer, die um die Kinderfreibeträge gemindert ist.",
     C::Check, std::nullopt, nullptr, &T::church},
    {"kinderfreibetraege", "N", "eine Zahl von Kinderfreibeträgen", "Kinder&freibeträge:",
     "Die Kinderfreibeträge der Lohnabrechnung, je Kind meist 1 oder 0,5. Sie mindern die Kirchensteuer und den "
     "Solidaritätszuschlag, nicht die Lohnsteuer.",
     C::Number, P::ChildAllowances, &T::childAllowances},
    {"freibetrag", "BETRAG", "einen Betrag", "Freibetrag &des Finanzamts:",
     "Ein Freibetrag, den das Finanzamt auf Antrag einträgt (etwa für Fahrtkosten), für den Monat oder das Jahr wie "
     "das Bruttogehalt: Er mindert das zu versteuernde Gehalt.",
     C::Number, P::Allowance, &T::allowance},
    {"hinzurechnung", "BETRAG", "einen Betrag", "&Hinzurechnungsbetrag:",
     "Ein Betrag, den das Finanzamt dem Gehalt für die Lohnsteuer hinzurechnet, weil ein zweites Dienstverhältnis "
     "einen Freibetrag überträgt.",
     C::Number, P::Addition, &T::addition},
    {"kinder", "N", "eine Zahl von Kindern", "&Kinder unter 25:",
     "Die Kinder unter 25 Jahren, für die Pflegeversicherung: Schon eines erspart den Zuschlag für Kinderlose, jedes "
     "ab dem zweiten mindert den Beitrag.",
     C::Number, P::Children, &T::children},
    {"eltern", "", "", "El&tern, auch von Kindern ab 25",
     "Mutter oder Vater, auch wenn alle Kinder 25 oder älter sind: kein Zuschlag für Kinderlose in der "
     "Pflegeversicherung.",
     C::Check, std::nullopt, nullptr, &T::parent},
    {"unter-23", "", "", "Jünger als &23 Jahre",
     "Wer jünger als 23 ist, zahlt keinen Zuschlag für Kinderlose in der Pflegeversicherung.", C::Check, std::nullopt,
     nullptr, &T::under23},
    {"zusatzbeitrag", "PROZENT", "einen Prozentsatz", "Zusatz&beitrag der Krankenkasse:",
     "Der ganze Zusatzbeitrag der Krankenkasse, wie sie ihn nennt; Arbeitnehmer und Arbeitgeber tragen je die Hälfte.",
     C::Number, P::AdditionalRate, &T::additionalRate},
    {"pkv-kranken", "BETRAG", "einen Betrag", "&Private Krankenversicherung:",
     "Der Monatsbeitrag zur privaten Krankenversicherung für die Basisabsicherung, wie die Versicherung ihn "
     "bescheinigt; ein Betrag über 0 heißt: privat statt gesetzlich versichert. Der Arbeitgeber zahlt die Hälfte, "
     "höchstens so viel wie für gesetzlich Versicherte mit demselben Gehalt.",
     C::Number, P::PrivateHealth, &T::privateHealth},
    {"pkv-pflege", "BETRAG", "einen Betrag", "Private Pflege&versicherung:",
     "Der Monatsbeitrag zur privaten Pflegepflichtversicherung, nötig mit einer privaten Krankenversicherung; auch "
     "zu ihm zahlt der Arbeitgeber die Hälfte, höchstens so viel wie für gesetzlich Versicherte mit demselben "
     "Gehalt.",
     C::Number, P::PrivateCare, &T::privateCare},
    {"ohne-zuschuss", "", "", "&Ohne Zuschuss des Arbeitgebers",
     "Der Arbeitgeber zahlt keinen Zuschuss zu den privaten Beiträgen, etwa weil die Versicherung die "
     "Voraussetzungen dafür nicht erfüllt.",
     C::Check, P::NoSubsidyWithoutPrivate, nullptr, &T::noSubsidy},
    {"umlage1", "PROZENT", "einen Prozentsatz", "&Umlage U1 (Krankheit):",
     "Die Umlage U1 für die Lohnfortzahlung bei Krankheit, wie die Krankenkasse sie nennt; nur Arbeitgeber mit "
     "höchstens 30 Beschäftigten zahlen sie. Sie zählt nur für die Kosten des Arbeitgebers.",
     C::Number, P::Levy1, &T::levy1},
    {"umlage2", "PROZENT", "einen Prozentsatz", "Umlage U2 (Mutters&chaft):",
     "Die Umlage U2 für die Aufwendungen bei Mutterschaft, wie die Krankenkasse sie nennt. Sie zählt nur für die "
     "Kosten des Arbeitgebers.",
     C::Number, P::Levy2, &T::levy2},
}};

// The years' figures, newest first, in German:  "2,9 % 2026, 2,5 % 2025"
template <typename Figure>
std::string ByYear(Figure figure) {
    std::string text;
    const std::span<const StatutoryYear> years = StatutoryYears();
    // Counts down because the year table is oldest first. The test reads i before lowering it, so
    // for two years the body sees 1, then 0, and the unsigned index is never used after wrapping
    // below zero; with no years the text stays empty.
    for (std::size_t i = years.size(); i-- > 0;) {
        if (!text.empty()) text += ", ";
        text += figure(years[i]) + " " + std::to_string(years[i].year);
    }
    return text;
}

// A figure as few decimals as it has, with the format's separator:
//   2.90 -> "2,9";  603 -> "603"
std::string Written(Decimal d, const NumberFormat& format) {
    while (d.scale() > 0 && d.unscaled() % 10 == 0) d = d.Scaled(d.scale() - 1, Rounding::Down);
    std::string text = d.Text();
    // By now the loop above has dropped trailing zeros behind the point: 2.90 is 290 at scale 2
    // and becomes 29 at scale 1. Its test on the scale keeps whole numbers intact, so 600 would
    // not shrink to 6. A text without a point, such as 603, passes unchanged.
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, format.decimal);
    return text;
}

// Joins the years oldest first, the reverse of ByYear: two give "2025 oder 2026", three would give
// "a, b oder c".
std::string YearsHelp() {
    std::string text;
    const std::span<const StatutoryYear> years = StatutoryYears();
    for (std::size_t i = 0; i < years.size(); ++i) {
        // The separator goes before an entry, so the first gets none and a single year would stand
        // alone, without "oder".
        if (i > 0) text += i + 1 == years.size() ? " oder " : ", ";
        text += std::to_string(years[i].year);
    }
    return text + " (sonst das laufende Jahr)";
}

// Builds the list of codes and, in the same pass, picks out the Land with its own care share, so
// that neither is written out here by hand.
std::string LandsHelp() {
    std::string codes;
    std::string saxony;
    const std::span<const Land> lands = Lands();
    for (std::size_t i = 0; i < lands.size(); ++i) {
        // Two lines, as the help's column holds them.
        std::string_view separator = ", ";
        // The last entry is tested first, so "oder" wins over the line break if a table ends at
        // index 13. Otherwise the break falls between the 13th and the 14th code; it is a fixed
        // position, not a measured width, and has to be moved by hand if the codes or the column
        // change.
        if (i + 1 == lands.size()) {
            separator = " oder ";
        } else if (i == 13) {
            separator = ",\n";
        }
        if (i > 0) codes += separator;
        codes += lands[i].code;
        // The sentence has room for one code: if several Länder had the mark, the last would be
        // named, and with none the code would be empty.
        if (lands[i].ownCareShare) saxony = std::string(lands[i].code);
    }
    return codes + "; nötig mit --kirche, " + saxony + " für Sachsens\nPflegeversicherung";
}

// Finds the lowest and highest rate and lists the codes only for the lowest. The wording therefore
// holds for exactly two rates; one in between would go unmentioned. minmax needs at least one
// Land, and low and high are whole Land entries, not bare percentages.
std::string ChurchHelp() {
    const auto [low, high] = std::ranges::minmax(Lands(), {}, &Land::churchTaxPercent);
    std::string lower;
    for (const Land& land : Lands()) {
        // Compares rates, not Länder, so all that share the lowest are listed: with rates 8, 9 and
        // 8, the first and third are.
        if (land.churchTaxPercent != low.churchTaxPercent) continue;
        if (!lower.empty()) lower += ", ";
        lower += land.code;
    }
    return "Kirchenmitglied: Kirchensteuer " + std::to_string(low.churchTaxPercent) + " % (" + lower + ") oder " +
           std::to_string(high.churchTaxPercent) + " %";
}

}  // namespace

// The span views the constant table, so it and the row pointers handed out by the two lookups
// below stay valid for the whole run.
std::span<const StatutorySetting> StatutorySettingsTable() {
    return kSettings;
}

// Matches the whole name, case included and without dashes, so "kinder" does not hit
// "kinderfreibetraege". The first match wins, which is why options have to be unique.
const StatutorySetting* FindStatutorySetting(std::string_view option) {
    const auto* found = std::ranges::find(kSettings, option, &StatutorySetting::option);
    return found == kSettings.end() ? nullptr : &*found;
}

// Refusals that concern a combination of settings have no row of their own and are mapped by hand
// first; the rest are looked up in the table's problem column. A new refusal needs either a row or
// a line here, or it yields nullptr.
const StatutorySetting* SettingOf(StatutoryProblem problem) {
    // Church tax without a Land is mended by choosing the Land, a factor
    // outside class IV by the class.
    if (problem == P::ChurchWithoutLand) return FindStatutorySetting("bundesland");
    if (problem == P::FactorWithoutClassIV) return FindStatutorySetting("steuerklasse");
    // A statutory setting with a private insurance: the insurance decides.
    if (problem == P::StatutoryOnly || problem == P::PrivateCareOnly) return FindStatutorySetting("pkv-kranken");
    // Here the amount still to be entered is the care insurance's, so this one leads there and not
    // to "pkv-kranken".
    if (problem == P::PrivateCareMissing) return FindStatutorySetting("pkv-pflege");
    // The column holds optionals, so the problem is wrapped to compare like with like. The wrapped
    // value is never empty, so rows with nullopt, such as "kirche", cannot match.
    const auto* found = std::ranges::find(kSettings, std::optional(problem), &StatutorySetting::problem);
    return found == kSettings.end() ? nullptr : &*found;
}

// One branch per option, each comparing the whole string, so their order does not matter. A new
// row in kSettings needs a branch here too. Only "faktor" and "zusatzbeitrag" use the format; line
// breaks are set by hand in the texts.
std::string SettingHelp(const StatutorySetting& setting, const NumberFormat& format) {
    const std::string_view o = setting.option;
    if (o == "jahr") return YearsHelp();
    if (o == "zeitraum") return "das Bruttogehalt eines Monats (sonst) oder Jahres";
    if (o == "steuerklasse") return "Steuerklasse I bis VI (sonst 1)";
    if (o == "faktor") {
        // The decimal separator is put in piece by piece: with a comma the range reads "0,001 bis
        // 0,999".
        return "Faktor des Finanzamts, 0" + format.decimal + "001 bis 0" + format.decimal +
               "999, nur in\nSteuerklasse IV (sonst keiner)";
    }
    if (o == "bundesland") return LandsHelp();
    if (o == "kirche") return ChurchHelp();
    if (o == "kinderfreibetraege") return "Kinderfreibeträge in halben Schritten (sonst 0)";
    if (o == "freibetrag") return "Freibetrag des Finanzamts, im Zeitraum des Gehalts\n(sonst 0)";
    if (o == "hinzurechnung") return "Hinzurechnungsbetrag des Finanzamts, im Zeitraum\ndes Gehalts (sonst 0)";
    if (o == "kinder") {
        return "Kinder unter 25 (sonst 0); ohne Kinder zahlt, wer\n23 oder älter ist, den Zuschlag zur "
               "Pflegeversicherung";
    }
    if (o == "eltern") return "Mutter oder Vater, auch nur von Kindern ab 25: kein\nZuschlag für Kinderlose";
    if (o == "unter-23") return "jünger als 23: kein Zuschlag für Kinderlose";
    if (o == "pkv-kranken") {
        return "privat krankenversichert: Monatsbeitrag der Basis-\nabsicherung (sonst gesetzlich versichert)";
    }
    if (o == "pkv-pflege") return "Monatsbeitrag zur privaten Pflegepflichtversicherung\n(sonst 0)";
    if (o == "ohne-zuschuss") return "kein Zuschuss des Arbeitgebers zu den privaten\nBeiträgen";
    if (o == "umlage1") return "Umlage U1 der Krankenkasse, für --arbeitgeber (sonst 0)";
    if (o == "umlage2") return "Umlage U2 der Krankenkasse, für --arbeitgeber (sonst 0)";
    if (o == "zusatzbeitrag") {
        // The rate is stored in percent already, so it is printed without multiplying: 25 at scale
        // 1 becomes "2,5 %". The lambda may hold format by reference because ByYear calls it only
        // before returning.
        return "ganzer Zusatzbeitrag der Krankenkasse (sonst der\nDurchschnitt: " +
               ByYear([&format](const StatutoryYear& y) { return Written(y.averageAdditionalRate, format) + " %"; }) +
               ")";
    }
    // Reached only by an option without a branch above; the empty text raises no error, so a
    // forgotten branch shows up only as missing help.
    return {};
}

// Always in the German format, unlike SettingHelp, which takes the caller's.
std::string MinijobHelp() {
    bool newest = true;
    const std::string figures = ByYear([&newest](const StatutoryYear& y) {
        std::string figure = Written(y.minijobLimit, NumberFormat::German()) + " Euro";
        // exchange returns the old value and clears the flag, so only the first call adds "im
        // Monat". That is the newest year, because ByYear starts with it. The flag is captured by
        // reference and so outlives each call: 2026 gives "603 Euro im Monat", 2025 just "556
        // Euro".
        if (std::exchange(newest, false)) figure += " im Monat";
        return figure;
    });
    return "Ein Minijob (bis " + figures + ") wird nicht gerechnet.";
}

}  // namespace quotello
