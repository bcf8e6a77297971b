// SPDX-License-Identifier: GPL-3.0-or-later
// A number setting's refusal, made from its row: its name, its range, its
// decimals or steps, who names it and an example, written the locale's way.
// Every number setting of the table is here: a new one without its
// expected sentence fails.
#include "statutory/refusals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "statutory/readsettings.h"
#include "statutory/settingstable.h"
#include "testformats.h"

namespace quotello {
namespace {

// What each number setting's refusal of "x" says, in a German locale.
const std::map<std::string, std::string> kGermanRefusals{
    {"einmalzahlung",
     "Die Einmalzahlung „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, etwa 1500,50."},
    {"abfindung",
     "Die Abfindung „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, etwa 20000."},
    {"frueherer-lohn",
     "Der Lohn früherer Arbeitgeber „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, wie "
     "ihn ihre Lohnsteuerbescheinigungen nennen, etwa 24000."},
    {"entgeltumwandlung",
     "Die Entgeltumwandlung „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, etwa 200."},
    {"bav-zuschuss",
     "Der Zuschuss zur Betriebsrente „x“ ist kein Prozentsatz von 0 bis 100 mit höchstens zwei Nachkommastellen, wie "
     "ihn der Vertrag nennt, etwa 15."},
    {"dienstwagen",
     "Der Listenpreis des Dienstwagens „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, "
     "etwa 45000."},
    {"dienstwagen-km",
     "Die Entfernung zur ersten Tätigkeitsstätte „x“ ist keine ganze Zahl von 0 bis 999 in "
     "Kilometern, etwa 18."},
    {"dienstwagen-satz",
     "Der Satz des Dienstwagens „x“ ist keine Zahl von 0,25 bis 1, nur 1, 0,5 oder 0,25, etwa 0,5."},
    {"dienstwagen-zuzahlung",
     "Die Zuzahlung für den Dienstwagen „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, "
     "etwa 100."},
    {"im-monat", "Der Monat der Einmalzahlung „x“ ist keine ganze Zahl von 1 bis 12, etwa 11 für November."},
    {"beschaeftigt-seit",
     "Der Monat „x“, in dem die Arbeit begann, ist keine ganze Zahl von 0 bis 12, etwa 4 für April; 0 heißt: schon "
     "vor diesem Jahr."},
    {"zusatzbeitrag-vorjahr",
     "Der Zusatzbeitrag im Dezember des Vorjahres „x“ ist kein Prozentsatz von 0 bis 10 mit höchstens zwei "
     "Nachkommastellen, wie ihn die Krankenkasse nannte, etwa 2,5."},
    {"faktor",
     "Der Faktor „x“ ist keine Zahl von 0,001 bis 0,999 mit höchstens drei Nachkommastellen, wie ihn das Finanzamt "
     "nennt, etwa 0,945."},
    {"kinderfreibetraege",
     "Die Kinderfreibeträge „x“ sind keine Zahl von 0 bis 99 in halben Schritten, etwa 1 oder 1,5."},
    {"freibetrag",
     "Der Freibetrag „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, wie ihn das Finanzamt "
     "für den Monat oder das Jahr nennt, etwa 150,50."},
    {"hinzurechnung",
     "Der Hinzurechnungsbetrag „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, wie ihn das "
     "Finanzamt für den Monat oder das Jahr nennt, etwa 150,50."},
    {"pkv-kranken",
     "Der Beitrag zur privaten Krankenversicherung „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei "
     "Nachkommastellen, wie ihn die Versicherung für den Monat nennt, etwa 412,35."},
    {"pkv-pflege",
     "Der Beitrag zur privaten Pflegeversicherung „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei "
     "Nachkommastellen, wie ihn die Versicherung für den Monat nennt, etwa 412,35."},
    {"kinder", "Die Zahl der Kinder „x“ ist keine ganze Zahl von 0 bis 99, etwa 2."},
    {"zusatzbeitrag",
     "Der Zusatzbeitrag „x“ ist kein Prozentsatz von 0 bis 10 mit höchstens zwei Nachkommastellen, wie ihn die "
     "Krankenkasse nennt, etwa 2,9."},
    {"umlage1",
     "Die Umlage U1 „x“ ist kein Prozentsatz von 0 bis 10 mit höchstens drei Nachkommastellen, wie ihn die "
     "Krankenkasse nennt, etwa 1,6."},
    {"umlage2",
     "Die Umlage U2 „x“ ist kein Prozentsatz von 0 bis 10 mit höchstens drei Nachkommastellen, wie ihn die "
     "Krankenkasse nennt, etwa 1,6."},
};

// The refusal the settings give for "x" in the setting's place, in both
// audiences' words (a number's refusal names no option), where the setting
// is read at all: a payment's month needs a payment, a factor class IV.
std::string Refused(const StatutorySetting& setting, const NumberFormat& format) {
    // The setting under test is overwritten last, so these five fields only set the scene. The
    // payment and tax class IV let the settings that depend on them be read; the car's price and
    // the converted pay stand ready likewise for the settings that go with them.
    StatutoryTexts t;
    t.oneOff = "1000";
    t.taxClass = "4";
    t.carPrice = "45000";
    t.converted = "200";
    // setting.text is a pointer to a member of StatutoryTexts, so one line reaches whichever field
    // the row stands for. It has to come after the valid texts above: for "einmalzahlung" it
    // replaces "1000" with "x", and in the other order the "1000" would win and nothing would be
    // refused.
    t.*setting.text = "x";
    const auto read = ReadStatutorySettings(t, 2026, format);
    const auto* error = std::get_if<StatutoryError>(&read);
    // An accepted "x" comes back as a text that equals no expected sentence, so the caller's
    // comparison fails and shows it, instead of a null pointer being followed below.
    if (error == nullptr) return "(read)";
    // EXPECT and not ASSERT, since googletest's fatal assertions return without a value and so
    // can't stand in a function that returns a string. A wrong problem is reported under the
    // option's name, and the sentence is still compared by the caller.
    EXPECT_EQ(error->problem, setting.problem) << setting.option;
    EXPECT_EQ(StatutoryMessage(*error, format, Audience::CommandLine), StatutoryMessage(*error, format));
    return StatutoryMessage(*error, format);
}

TEST(NumberRefusals, EachFromItsRowInGerman) {
    int numbers = 0;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        // Settings of other kinds have no range or example to put into a sentence, so they are
        // neither counted nor looked up.
        if (setting.kind != SettingKind::Number) continue;
        ++numbers;
        // Fatal, because at() on the next line would throw for an option without a row. It ends
        // the whole test at the first such option, and the count at the end is then not reached.
        ASSERT_TRUE(kGermanRefusals.contains(std::string(setting.option))) << setting.option << " has no sentence here";
        EXPECT_EQ(Refused(setting, formats::kGerman), kGermanRefusals.at(std::string(setting.option)));
    }
    // The loop shows that each number setting has its sentence; the equal counts show the reverse.
    // A sentence left behind after its setting was renamed, removed or given another kind makes
    // the map larger than the count.
    EXPECT_EQ(numbers, static_cast<int>(kGermanRefusals.size()));
}

// In an English locale the ranges and examples are written with its point.
TEST(NumberRefusals, TheLocalesNumbersInEnglish) {
    // Both bounds and the example have decimals here, so all three must change from comma to
    // point. The wording itself stays German whatever the number format.
    EXPECT_EQ(Refused(*FindStatutorySetting("faktor"), formats::kUnitedStates),
              "Der Faktor „x“ ist keine Zahl von 0.001 bis 0.999 mit höchstens drei Nachkommastellen, wie ihn das "
              "Finanzamt nennt, etwa 0.945.");
    // The bounds are whole numbers, so the point shows only in the second of the two examples.
    EXPECT_EQ(Refused(*FindStatutorySetting("kinderfreibetraege"), formats::kUnitedStates),
              "Die Kinderfreibeträge „x“ sind keine Zahl von 0 bis 99 in halben Schritten, etwa 1 oder 1.5.");
    // An amount has a lower bound only, and its example keeps both decimals: 150.50, not 150.5.
    EXPECT_EQ(Refused(*FindStatutorySetting("freibetrag"), formats::kUnitedStates),
              "Der Freibetrag „x“ ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, wie ihn das "
              "Finanzamt für den Monat oder das Jahr nennt, etwa 150.50.");
}

// What does not count beside the others says why, in the words of what it
// needs; what counts says nothing.
TEST(SettingsThatDoNotCount, SayWhy) {
    // Four sets of texts, each with just enough filled in to rule some setting out. A private
    // health premium alone, with no care premium, is enough for the additional rate not to count.
    StatutoryTexts privately;
    privately.employment = "angestellt";
    privately.privateHealth = "400";
    // The payment is filled in here, yet it does not count, because the pay is a year's.
    StatutoryTexts yearly;
    yearly.period = "jahr";
    yearly.oneOff = "1000";
    StatutoryTexts civilServant;
    civilServant.employment = "beamter";
    StatutoryTexts classThree;
    classThree.taxClass = "3";
    // The rows refer to the texts above without copying them, and four of them share classThree.
    // The setting asked about is mostly left unfilled there: the reason comes from the settings
    // beside it. "zusatzbeitrag" appears twice on purpose, first beside a private insurance, where
    // it is explained away, and last without one, where the empty text means that it counts.
    const struct {
        const char* option;
        const StatutoryTexts& texts;
        std::string said;
    } cases[] = {
        {"zusatzbeitrag", privately,
         "„Zusatzbeitrag der Krankenkasse“ zählt nur in der gesetzlichen Kranken- und Pflegeversicherung, nicht "
         "neben einer privaten."},
        {"ohne-zuschuss", classThree,
         "„Ohne Zuschuss des Arbeitgebers“ zählt nur neben einer privaten Kranken- oder "
         "Pflegeversicherung."},
        {"einmalzahlung", yearly, "„Einmalzahlung (Weihnachtsgeld, Bonus)“ zählt nur zu einem Monatsgehalt."},
        {"im-monat", classThree,
         "„Gezahlt im Monat“ zählt nur mit einer Einmalzahlung oder Abfindung zu einem Monatsgehalt."},
        {"faktor", classThree, "„Faktor (nur Steuerklasse IV)“ zählt nur in Steuerklasse IV."},
        {"ohne-rv", civilServant, "„Nicht in der gesetzlichen Rentenversicherung“ zählt nicht für Beamte."},
        {"zusatzbeitrag", classThree, ""},
    };
    for (const auto& c : cases) {
        // Names the option in a failure's message, since the comparison below is the same line for
        // every row. It is not fatal, so the remaining rows are still checked after a mismatch.
        SCOPED_TRACE(c.option);
        EXPECT_EQ(WhyItDoesNotCount(*FindStatutorySetting(c.option), c.texts, formats::kGerman), c.said);
    }
}

}  // namespace
}  // namespace quotello
