// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/refusals.h"

#include <array>
#include <string>
#include <vector>

#include "messages.h"
#include "statutory/readsettings.h"
#include "statutory/settingstable.h"
#include "statutory/yearcatalog.h"

namespace quotello {

using namespace std::string_literals;

namespace {

// Items with ", " between them and `last` before the last one:
//   {"2025", "2026"}, " und " -> "2025 und 2026"
std::string Listed(const std::vector<std::string>& items, std::string_view last) {
    // No separator goes before item 0, so a single item comes out bare and an empty vector gives
    // "". With three items and " und ", i = 1 adds ", " and i = 2, where i + 1 equals the size,
    // adds `last`: "a, b und c". With two items `last` is the only separator used.
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) list += i + 1 == items.size() ? std::string(last) : ", ";
        list += items[i];
    }
    return list;
}

// The years keep the order in which Folders() holds them; nothing is sorted here. Without folders
// the result is "", so UnknownYear checks for that before it writes "nur für".
std::string YearList(std::string_view lastJoin) {
    std::vector<std::string> years;
    for (const YearFolder& folder : Years().Folders()) years.push_back(std::to_string(folder.year));
    return Listed(years, lastJoin);
}

// Builds the refusal from optional pieces: the year asked for, the years there are, an example
// option for the command line, how to add the year. `error.given` is the trimmed text or, where
// the field was empty, the current year that ReadSetting put in its place, so the quotes are
// filled even if nothing was typed.
std::string UnknownYear(const StatutoryError& error, const NumberFormat& format, Audience audience) {
    const std::vector<YearFolder>& years = Years().Folders();
    std::string text = "Für das Jahr "s + Quoted(error.given) + " kennt Quotello die gesetzlichen Abzüge nicht";
    if (!years.empty()) text += ", nur für " + YearList(" und ");
    // The example takes the last folder of the list, and back() needs a list that is not empty,
    // hence the second half of the condition.
    if (audience == Audience::CommandLine && !years.empty()) {
        text += ": etwa mit " + Quoted("--jahr " + std::to_string(years.back().year));
    }
    // The full stop waits until here because either clause before it may be left out; each further
    // sentence brings its own leading space.
    text += ".";
    // Where a year that reads as one would go, read as the setting reads it.
    if (const std::optional<int> year = WholeNumber(error.given, format); year && *year > 0) {
        // Only text that reads as a whole number above 0 gets this advice: "2031" is told about a
        // folder "2031", while "abc" reads as nothing and "0" or "-5" read but fail the
        // comparison, so no folder of such a name is suggested.
        text += " " + WhereAYearGoes(*year);
    }
    if (audience == Audience::CommandLine) text += " " + Quoted("--jahre") + " zeigt die Jahre, die Quotello kennt.";
    return text;
}

// A setting as its reader knows it: the dialog's name, or the option.
//   "ohne-av" -> "„Nicht in der Arbeitslosenversicherung“" or "„--ohne-av“"
std::string Named(const StatutorySetting& setting, Audience audience) {
    // The dashes are added here, since a row's option is stored without them. Messages take names
    // through this function so that a renamed option or dialog label changes in the table alone.
    return Quoted(audience == Audience::Window ? SettingName(setting) : "--" + std::string(setting.option));
}

// What is paid with a month's pay has no place beside a year's:
//   "Eine Abfindung", "ihre Lohnsteuer ist" -> "Eine Abfindung wird mit dem
//   Gehalt eines Monats gezahlt, und ihre Lohnsteuer ist die dieses Monats: ..."
std::string MonthsOnly(std::string_view what, std::string_view taken, bool window) {
    // `taken` brings its own verb because its number varies: "ihre Lohnsteuer ist" but "ihre
    // Abzüge sind". On the command line the sentence goes on to name the option and word to leave
    // out, both looked up rather than written here; the table must have a row for UnknownPeriod,
    // as the pointer is used unchecked.
    return std::string(what) + " wird mit dem Gehalt eines Monats gezahlt, und " + std::string(taken) +
           " die dieses Monats: Bitte mit einem Monatsgehalt rechnen" +
           (window ? "."s
                   : ", ohne " +
                         Quoted("--" + std::string(SettingOf(StatutoryProblem::UnknownPeriod)->option) + " " +
                                std::string(PeriodWord(PayPeriod::Year))) +
                         ".");
}

// Nor is a net searched with it:  "Abfindung" -> "Das Bruttogehalt zu einem
// Netto sucht Quotello ohne Abfindung, ..."
std::string NoNet(std::string_view what) {
    // `what` stands twice in a sentence whose other words ("von ihr", "sie", "die") agree with a
    // feminine singular noun, so only such a noun fits: "Abfindung", "Einmalzahlung".
    return "Das Bruttogehalt zu einem Netto sucht Quotello ohne " + std::string(what) +
           ", denn was von ihr bleibt, hängt vom Gehalt ab, mit dem sie gezahlt wird: Bitte erst das Bruttogehalt " +
           "suchen, dann mit ihm die " + std::string(what) + " rechnen.";
}

}  // namespace

// Euros and cents are split by whole-number division, so nothing is rounded: with a decimal comma
// 123456 becomes "1234,56". Thousands are not grouped here.
std::string CentsText(std::int64_t cents, const NumberFormat& format) {
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    // The two digits are made one by one to keep a leading zero: a magnitude of 5 gives '0' and
    // '5', so "0,05", where std::to_string(5) would lead to "0,5".
    const std::array<char, 2> fraction{static_cast<char>('0' + ((magnitude % 100) / 10)),
                                       static_cast<char>('0' + (magnitude % 10))};
    // The sign comes from `cents` itself, because the euro part may be 0 and cannot carry it: -5
    // becomes "-0,05".
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += format.decimal;
    text.append(fraction.data(), fraction.size());
    return text;
}

// Chooses the wording by the problem alone and checks no setting again, so whoever raises an error
// must fill the fields its case reads: `given` in many, `year`, `cents`, `period` or `employment`
// in some. `audience` decides whether settings are named as in the dialog or as options.
std::string StatutoryMessage(const StatutoryError& error, const NumberFormat& format, Audience audience) {
    const std::string& d = format.decimal;
    // What `error.given` holds depends on the problem: mostly the text as typed, but an option's
    // name for NotForEmployment, a finished explanation for YearUnreadable, and "" for several
    // rules that join settings. Cases that need it without quotes use `error.given` directly.
    const std::string given = Quoted(error.given);
    const bool window = audience == Audience::Window;
    // A number that does not read is refused as its row has it.
    if (const StatutorySetting* setting = SettingOf(error.problem);
        setting != nullptr && setting->problem == error.problem && setting->kind == SettingKind::Number) {
        // SettingOf also finds a row for problems that join settings, such as
        // EarlierPayWithoutStart below. Comparing the row's own problem keeps those out, so that a
        // number which reads well but lacks its companion reaches its case in the switch instead
        // of being called unreadable.
        return RefusalOfNumber(*setting, error.given, format);
    }
    switch (error.problem) {
        case StatutoryProblem::UnknownYear:
            return UnknownYear(error, format, audience);
        case StatutoryProblem::YearUnreadable:
            // Here `given` is the text YearProblem returned, a reason and not an input, so it
            // follows the colon unquoted and the year comes from `error.year`.
            return "Das Jahr "s + std::to_string(error.year) + " lässt sich nicht lesen: " + error.given + ".";
        case StatutoryProblem::PlanFault:
            return "Der Lohnsteuerplan für "s + std::to_string(error.year) + " kommt bei diesen Angaben nicht " +
                   "zu einem Ergebnis (" + error.given + "): Bitte den Plan im Ordner des Jahres prüfen.";
        case StatutoryProblem::UnknownPeriod:
            // The two words are written out here, while ReadSetting accepts whatever PeriodWord
            // returns; a change there has to be made here too.
            return "Den Zeitraum "s + given + " kennt Quotello nicht: Das Bruttogehalt gilt für einen " +
                   Quoted("monat") + " oder ein " + Quoted("jahr") + ".";
        case StatutoryProblem::UnknownEmployment: {
            std::vector<std::string> kinds;
            // The words come from the same `argument`, split by the same function, that
            // ReadSetting matches against, so the message lists exactly what would have been
            // accepted.
            for (const std::string_view word : Alternatives(SettingOf(error.problem)->argument)) {
                kinds.push_back(Quoted(word));
            }
            return "Die Beschäftigung "s + given + " kennt Quotello nicht: Beschäftigt ist man " +
                   Listed(kinds, " oder ") + ".";
        }
        case StatutoryProblem::NotForEmployment: {
            const std::string_view who = EmploymentPlural(error.employment);
            std::string why;
            switch (error.employment) {
                case Employment::Regular:
                    break;
                case Employment::Trainee:
                    why = "Sie sind in jeder Sozialversicherung gesetzlich pflichtversichert.";
                    break;
                case Employment::WorkingStudent:
                    why =
                        "Sie sind über die Arbeit nur in der Rentenversicherung versichert, und der Arbeitgeber "
                        "zahlt keinen Zuschuss zu einer privaten Krankenversicherung.";
                    break;
                case Employment::CivilServant:
                    why =
                        "Sie sind nicht sozialversichert, und der Dienstherr zahlt weder Beiträge noch Umlagen "
                        "noch einen Zuschuss; an dessen Stelle tritt die Beihilfe.";
                    break;
            }
            // ReadStatutorySettings puts the row's option into `given`, so the row can be found
            // again and named for either audience. If no row is found, the quoted option stands
            // in.
            const StatutorySetting* setting = FindStatutorySetting(error.given);
            return (setting != nullptr ? Named(*setting, audience) : given) + " gibt es für " + std::string(who) +
                   " nicht: " + why;
        }
        case StatutoryProblem::CivilServantWithoutPrivate:
            // This is checked before the rules on private premiums, so a civil servant who gives a
            // care premium but no health premium gets this message and not that of
            // PrivateCareOnly.
            return "Beamte sind mit der Beihilfe des Dienstherrn privat kranken- und pflegeversichert: Bitte "s +
                   "die Monatsbeiträge zur privaten Kranken- und Pflegeversicherung angeben, wie die Versicherung " +
                   "sie bescheinigt. Beamte in der gesetzlichen Krankenversicherung oder mit freier Heilfürsorge " +
                   "rechnet Quotello nicht.";
        case StatutoryProblem::TaxClass:
            // `given` keeps the typed form: "VII" is read as 7, fails the row's range and is
            // quoted as "VII". The range in the sentence is fixed text and has to agree with the
            // row's rule.
            return "Die Steuerklasse "s + given + " gibt es nicht: Steuerklassen sind 1 bis 6.";
        case StatutoryProblem::UnknownLand: {
            std::vector<std::string> codes;
            for (const Land& land : Lands()) codes.emplace_back(land.code);
            return "Das Bundesland "s + given + " kennt Quotello nicht: Die Kürzel sind " + Listed(codes, " und ") +
                   ".";
        }
        case StatutoryProblem::ChurchWithoutLand:
            return "Für die Kirchensteuer braucht Quotello das Bundesland: In Bayern und Baden-Württemberg beträgt "
                   "sie 8 %, sonst 9 % der Lohnsteuer.";
        case StatutoryProblem::FactorWithoutClassIV:
            return "Einen Faktor gibt es nur in Steuerklasse IV: Ehepaare, die beide in Steuerklasse IV sind, "s +
                   "können ihn beim Finanzamt beantragen.";
        case StatutoryProblem::PrivateCareMissing:
            return "Wer privat krankenversichert ist, ist auch privat pflegeversichert: Bitte auch den "s +
                   "Monatsbeitrag zur privaten Pflegeversicherung angeben, wie die Versicherung ihn bescheinigt.";
        case StatutoryProblem::PrivateCareOnly:
            return "Gesetzlich krankenversichert, aber privat pflegeversichert: Diesen seltenen Fall rechnet "s +
                   "Quotello nicht, denn der Programmablaufplan der Lohnsteuer kennt die gesetzliche " +
                   "Krankenversicherung nur mit der gesetzlichen Pflegeversicherung. Privat Krankenversicherte " +
                   "geben beide Beiträge an.";
        case StatutoryProblem::StatutoryOnly: {
            // The dialog's list is fixed text, whereas the command line's is gathered from the
            // rows marked `statutoryOnly`. A newly marked row appears in the second by itself but
            // must be added to the first by hand.
            std::string which = "Zusatzbeitrag, Kinder unter 25, Eltern und „jünger als 23“";
            if (!window) {
                std::vector<std::string> options;
                for (const StatutorySetting& setting : StatutorySettingsTable()) {
                    if (setting.statutoryOnly) options.push_back(Named(setting, audience));
                }
                which = Listed(options, " und ");
            }
            return which + " zählen nur in der gesetzlichen Kranken- und Pflegeversicherung: Mit einer privaten " +
                   "fallen sie weg.";
        }
        case StatutoryProblem::NoSubsidyWithoutPrivate:
            return (window ? "Ohne Zuschuss"s : Quoted("--ohne-zuschuss")) +
                   " gibt es nur zu einer privaten Krankenversicherung: Für gesetzlich Versicherte " +
                   "zahlt der Arbeitgeber seinen Anteil immer.";
        case StatutoryProblem::OneOffMonthsWithoutOne:
            // Problems serve as keys to rows here: PaidMonth finds the row of the payment's month,
            // and so on. Each key used this way needs its row, since the result is dereferenced at
            // once. Both amounts are offered because a one-off payment or a severance alone
            // satisfies the rule.
            return (window ? "Der Monat der Zahlung und der Beginn der Arbeit zählen"s
                           : Named(*SettingOf(StatutoryProblem::PaidMonth), audience) + " und " +
                                 Named(*SettingOf(StatutoryProblem::StartMonth), audience) + " zählen") +
                   " nur mit einer Einmalzahlung oder Abfindung: Bitte ihren Betrag " +
                   (window ? "angeben."s
                           : "mit " + Named(*SettingOf(StatutoryProblem::OneOff), audience) + " oder " +
                                 Named(*SettingOf(StatutoryProblem::Severance), audience) + " angeben.");
        case StatutoryProblem::PensionSubsidyWithoutOne:
            return (window ? "Der Zuschuss zur Betriebsrente"s
                           : Named(*SettingOf(StatutoryProblem::PensionSubsidy), audience)) +
                   " zählt nur mit einer Entgeltumwandlung: Bitte ihren Betrag " +
                   (window ? "angeben."s
                           : "mit " + Named(*SettingOf(StatutoryProblem::Converted), audience) + " angeben.");
        case StatutoryProblem::ConvertedTooLarge:
            return "Die Entgeltumwandlung ist größer als das Gehalt: Umgewandelt wird ein Teil des Gehalts, "s +
                   "höchstens das ganze.";
        case StatutoryProblem::CarWithoutOne:
            return (window ? "Kilometer, Satz und Zuzahlung eines Dienstwagens zählen"s
                           : Named(*SettingOf(StatutoryProblem::CarKilometres), audience) + ", " +
                                 Named(*SettingOf(StatutoryProblem::CarShare), audience) + " und " +
                                 Named(*SettingOf(StatutoryProblem::CarPayment), audience) + " zählen") +
                   " nur mit einem Dienstwagen: Bitte seinen Bruttolistenpreis " +
                   (window ? "angeben."s
                           : "mit " + Named(*SettingOf(StatutoryProblem::CarPrice), audience) + " angeben.");
        case StatutoryProblem::SeveranceYearly:
            return MonthsOnly("Eine Abfindung", "ihre Lohnsteuer ist", window);
        case StatutoryProblem::SeveranceWithNet:
            return NoNet("Abfindung");
        case StatutoryProblem::EarlierPayWithoutStart:
            // One message answers two causes: no payment or severance was given, or the job did
            // not begin after January. A missing start month counts as 1, so leaving it out is
            // refused just as January is; hence the request for both the amount and the month.
            return (window ? "Der Lohn früherer Arbeitgeber"s : Named(*SettingOf(error.problem), audience)) +
                   " zählt nur, wo die Arbeit in diesem Jahr nach dem Januar begann, für die Lohnsteuer auf eine " +
                   "Einmalzahlung oder Abfindung: Bitte " +
                   (window ? "sie und den Monat angeben, in dem die Arbeit begann."s
                           : "sie und " + Named(*SettingOf(StatutoryProblem::StartMonth), audience) + " angeben.");
        case StatutoryProblem::OneOffYearly:
            return MonthsOnly("Eine Einmalzahlung", "ihre Abzüge sind", window);
        case StatutoryProblem::OneOffWithNet:
            return NoNet("Einmalzahlung");
        case StatutoryProblem::PaidBeforeStart:
            return "Die Einmalzahlung im Monat "s + given + " käme vor dem Beginn der Arbeit: Der Monat der " +
                   "Zahlung liegt in diesem Jahr nach dem Monat, in dem die Arbeit begann, oder ist derselbe.";
        case StatutoryProblem::PreviousYearUnknown: {
            // The contributions meant are those of the year before the payment's: with
            // `error.year` 2026 the text speaks of December 2025 and says that from April on the
            // payment counts towards 2026.
            const std::string before = std::to_string(error.year - 1);
            return "Die Einmalzahlung ist größer als der Teil der Beitragsbemessungsgrenze, den das Gehalt "s +
                   "bis zu ihrem Monat frei lässt, und gehört darum für die Sozialversicherung zum Dezember " + before +
                   " (Märzklausel); für " + before + " kennt Quotello die Beiträge nicht. Ab April gezahlt, zählt " +
                   "sie zu " + std::to_string(error.year) + ".";
        }
        case StatutoryProblem::PreviousRateWithoutOneOff:
            // Only the one-off payment is offered as the remedy, unlike in the message on months:
            // the rule tests `oneOff` alone, so a severance does not make this rate count.
            return (window ? "Der Zusatzbeitrag im Dezember des Vorjahres"s
                           : Named(*SettingOf(StatutoryProblem::PreviousRate), audience)) +
                   " zählt nur für eine Einmalzahlung, die nach der Märzklausel zum Dezember des Vorjahres " +
                   "gehört: Bitte ihren Betrag " +
                   (window ? "angeben."s
                           : "mit " + Named(*SettingOf(StatutoryProblem::OneOff), audience) + " angeben.");
        case StatutoryProblem::GrossNegative:
            return "Das Bruttogehalt "s + given +
                   " ist negativ: Gesetzliche Abzüge rechnet Quotello von einem Gehalt über der Minijob-Grenze.";
        case StatutoryProblem::GrossZero:
            return "Ein Bruttogehalt von 0 hat keine gesetzlichen Abzüge: Bitte ein Bruttogehalt über 0 angeben."s;
        case StatutoryProblem::GrossCents:
            // The example is put together with the format's own decimal sign, so that it can be
            // typed as shown: "2500,55" or "2500.55".
            return "Das Bruttogehalt "s + given + " hat mehr als zwei Nachkommastellen: Gesetzliche Abzüge " +
                   "rechnet Quotello von einem Betrag in Euro und Cent, etwa 2500" + d + "55.";
        case StatutoryProblem::GrossTooLarge:
            return "Das Bruttogehalt "s + given + " ist zu groß: Quotello rechnet gesetzliche Abzüge für Gehälter " +
                   "bis " + CountText(kGrossLimitCents / 100, format) + " Euro.";
        case StatutoryProblem::NetInvalid:
            return "Das gewünschte Nettogehalt "s + given + " ist kein Betrag in Euro über 0.";
        case StatutoryProblem::NetMinijob: {
            const StatutoryYear* year = FindStatutoryYear(error.year);
            // A year that is not found gives a limit of 0 instead of a null dereference. The
            // month's limit is asked for because the sentence says "im Monat".
            const std::int64_t limit = year != nullptr ? MinijobLimitCents(*year, PayPeriod::Month) : 0;
            return "Ein Nettogehalt von "s + given + " bringt " + std::to_string(error.year) +
                   " schon ein Minijob (bis " + CentsText(limit, format) +
                   " Euro im Monat): Seine Abzüge hängen von Angaben ab, nach denen Quotello nicht fragt.";
        }
        case StatutoryProblem::NetTooLarge:
            return "Das gewünschte Nettogehalt "s + given + " ist zu groß: Auch ein Bruttogehalt von " +
                   CountText(kGrossLimitCents / 100, format) + " Euro, dem größten, das Quotello rechnet, lässt " +
                   "weniger übrig.";
        case StatutoryProblem::Minijob: {
            const StatutoryYear* year = FindStatutoryYear(error.year);
            const std::int64_t limit = year != nullptr ? MinijobLimitCents(*year, PayPeriod::Month) : 0;
            // The period describes the gross only. The limit stays the monthly one even for a
            // yearly gross, so 600000 cents for a year read "6000,00 Euro im Jahr" beside a limit
            // "im Monat".
            const std::string_view per = error.period == PayPeriod::Year ? " im Jahr" : " im Monat";
            return "Ein Bruttogehalt von "s + CentsText(error.cents, format) + " Euro" + std::string(per) + " ist " +
                   std::to_string(error.year) + " ein Minijob (bis " + CentsText(limit, format) +
                   " Euro im Monat): Seine Abzüge hängen von Angaben ab, nach denen Quotello nicht fragt (der "
                   "Pauschalsteuer des Arbeitgebers, der Befreiung von der Rentenversicherung). " +
                   (window ? "Bitte die Abzüge von der Lohnabrechnung eintragen."s
                           : "Die Abzüge von der Lohnabrechnung nimmt " + Quoted("--abzug") + " an.");
        }
        // With a default the compiler does not warn of an enumerator left out: a new problem that
        // is not a number row's own needs a case here, or its message is empty.
        default:  // a number setting's, above
            break;
    }
    return {};
}

// The year goes into both the folder's name and the plan's file name: 2031 gives "2031" and
// "Lohnsteuer2031.xml". Where UserPlace() is empty, the clause naming the place is dropped and the
// sentence still ends properly.
std::string WhereAYearGoes(int year) {
    const std::string y = std::to_string(year);
    const std::string& place = Years().UserPlace();
    return "Ein Jahr kommt als Ordner "s + Quoted(y) +
           " hinzu, mit dem Lohnsteuerplan des Bundesfinanzministeriums (Lohnsteuer" + y +
           ".xml) und den Werten des Jahres (figures.toml)" + (place.empty() ? "" : ", in " + Quoted(place)) + ".";
}

}  // namespace quotello
