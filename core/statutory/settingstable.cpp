// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/settingstable.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "messages.h"
#include "statutory/readsettings.h"
#include "statutory/yearcatalog.h"

namespace quotello {

namespace {

using P = StatutoryProblem;
using C = SettingControl;
using K = SettingKind;
using T = StatutoryTexts;
using S = StatutorySettings;
using V = SettingValue;
using G = SettingGroup;

// The years' figures, newest first, in German:  "2,9 % 2026, 2,5 % 2025"
template <typename Figure>
std::string ByYear(Figure figure) {
    std::string text;
    const std::vector<StatutoryYear> years = StatutoryYears();
    for (std::size_t i = years.size(); i-- > 0;) {
        if (!text.empty()) text += ", ";
        text += figure(years[i]) + " " + std::to_string(years[i].year);
    }
    return text;
}

std::string YearsHelp(const NumberFormat& /*format*/) {
    std::string text;
    const std::vector<YearFolder>& years = Years().Folders();
    for (std::size_t i = 0; i < years.size(); ++i) {
        if (i > 0) text += i + 1 == years.size() ? " oder " : ", ";
        text += std::to_string(years[i].year);
    }
    return text + " (sonst das laufende Jahr, wo Quotello\nes kennt)";
}

std::string LandsHelp(const NumberFormat& /*format*/) {
    std::string codes;
    std::string saxony;
    const std::span<const Land> lands = Lands();
    for (std::size_t i = 0; i < lands.size(); ++i) {
        // Two lines, as the help's column holds them.
        std::string_view separator = ", ";
        if (i + 1 == lands.size()) {
            separator = " oder ";
        } else if (i == 13) {
            separator = ",\n";
        }
        if (i > 0) codes += separator;
        codes += lands[i].code;
        if (lands[i].ownCareShare) saxony = std::string(lands[i].code);
    }
    return codes + "; nötig mit --kirche, " + saxony + " für Sachsens\nPflegeversicherung";
}

std::string ChurchHelp(const NumberFormat& /*format*/) {
    const auto [low, high] = std::ranges::minmax(Lands(), {}, &Land::churchTaxPercent);
    std::string lower;
    for (const Land& land : Lands()) {
        if (land.churchTaxPercent != low.churchTaxPercent) continue;
        if (!lower.empty()) lower += ", ";
        lower += land.code;
    }
    return "Kirchenmitglied: Kirchensteuer " + std::to_string(low.churchTaxPercent) + " % (" + lower + ") oder " +
           std::to_string(high.churchTaxPercent) + " %";
}

std::string FactorHelp(const NumberFormat& format) {
    return "Faktor des Finanzamts, 0" + format.decimal + "001 bis 0" + format.decimal +
           "999, nur in\nSteuerklasse IV (sonst keiner, ebenso mit 1)";
}

std::string EmploymentHelp(const NumberFormat& format) {
    // The low-pay limit as one figure where every year has the same.
    const std::vector<StatutoryYear> years = StatutoryYears();
    if (years.empty()) return "angestellt (sonst), azubi, werkstudent oder beamter";
    const bool same = std::ranges::all_of(
        years, [&years](const StatutoryYear& y) { return y.traineeLowPayLimit == years.back().traineeLowPayLimit; });
    const std::string limit =
        same ? FigureText(years.back().traineeLowPayLimit, format) + " Euro"
             : ByYear([&format](const StatutoryYear& y) { return FigureText(y.traineeLowPayLimit, format) + " Euro"; });
    return "angestellt (sonst); azubi: kein Übergangsbereich, bis\n" + limit +
           " im Monat zahlt der Arbeitgeber alle Beiträge;\nwerkstudent: nur Rentenversicherung; beamter: keine\n"
           "Sozialversicherung, privat versichert ohne Zuschuss";
}

std::string AdditionalRateHelp(const NumberFormat& format) {
    return "ganzer Zusatzbeitrag der Krankenkasse (sonst der\nDurchschnitt: " +
           ByYear([&format](const StatutoryYear& y) { return FigureText(y.averageAdditionalRate, format) + " %"; }) +
           ")";
}

// The kinds of employment a setting counts for.
constexpr EmploymentKinds kRegular = KindOf(Employment::Regular);
constexpr EmploymentKinds kButTrainees = kEveryKind & ~KindOf(Employment::Trainee);
constexpr EmploymentKinds kButCivilServants = kEveryKind & ~KindOf(Employment::CivilServant);

// A rate, an amount, a count.
constexpr NumberRule kPercent{.unit = Unit::Percent, .decimals = 2, .max = Decimal::Whole(10), .step = Decimal(1, 1)};
constexpr NumberRule kLevy{.unit = Unit::Percent, .decimals = 3, .max = Decimal::Whole(10), .step = Decimal(1, 1)};
constexpr NumberRule kAmount{.decimals = 2, .max = Decimal::Whole(kGrossLimitCents / 100)};
constexpr NumberRule kCount{.max = Decimal::Whole(99)};

int Whole(const SettingValue& v) {
    return static_cast<int>(v.number.WholeValue());
}

// An amount in euro as whole cents:  150.5 -> 15050
std::int64_t AmountInCents(const SettingValue& v) {
    return static_cast<std::int64_t>((v.number * Decimal::Whole(100)).WholeValue());
}

PrivateInsurance& PrivateOf(StatutorySettings& s) {
    if (!s.privateInsurance) s.privateInsurance.emplace();
    return *s.privateInsurance;
}

// A factor only in class IV, as the tax office grants it.
bool InClassIV(const T& t, const NumberFormat& format) {
    return TaxClassNumber(t.taxClass, format) == 4;
}

// An amount as typed, above 0:  "4.000" -> true;  "", "0", "x" -> false
bool AboveZero(std::string_view text, const NumberFormat& format) {
    const ReadResult read = ReadInput(text, format, Unit::Euro);
    return read.ok() && !read.digits.zero() && !read.digits.negative;
}

// December's rate only with a payment, the March clause's alone.
// A one-off payment and a severance are paid with a month's pay: beside a
// year's gross they do not count.
bool WithAMonthsPay(const T& t, const NumberFormat& /*format*/) {
    return !SameLetters(TrimWhitespace(t.period), PeriodWord(PayPeriod::Year));
}

bool WithOneOff(const T& t, const NumberFormat& format) {
    return WithAMonthsPay(t, format) && AboveZero(t.oneOff, format);
}

// The month of the payment or the severance, and of the job's start, with one.
bool WithPaymentOrSeverance(const T& t, const NumberFormat& format) {
    return WithAMonthsPay(t, format) && (AboveZero(t.oneOff, format) || AboveZero(t.severance, format));
}

// The employer's subsidy with converted pay.
bool WithConversion(const T& t, const NumberFormat& format) {
    return AboveZero(t.converted, format);
}

// The car's kilometres, share and payment, with a car.
bool WithCar(const T& t, const NumberFormat& format) {
    return AboveZero(t.carPrice, format);
}

// Earlier employers' pay this year: with a payment or a severance, where
// the job began this year.
bool WithEarlierEmployers(const T& t, const NumberFormat& format) {
    const std::optional<int> start = WholeNumber(t.startMonth, format);
    return WithPaymentOrSeverance(t, format) && start.value_or(0) > 1;
}

// A factor below 1, its none.
void StoreFactor(S& s, const V& v) {
    if (v.number < Decimal::Whole(1)) s.factor = v.number;
}

void StoreNoSubsidy(S& s, const V& v) {
    if (v.flag) PrivateOf(s).subsidy = false;
}

constexpr std::array<StatutorySetting, 33> kSettings{{
    {.group = G::Pay,
     .option = "jahr",
     .argument = "JAHR",
     .needs = "ein Jahr",
     .label = "&Jahr:",
     .explanation = "Das Jahr, dessen Lohnsteuer und Beitragssätze gelten.",
     .helpOf = YearsHelp,
     .control = C::Year,
     .kind = K::Year,
     .problem = P::UnknownYear,
     .text = &T::year,
     .store = [](S& s, const V& v) { s.year = Whole(v); }},
    {.group = G::Pay,
     .option = "zeitraum",
     .argument = "monat|jahr",
     .needs = "„monat“ oder „jahr“",
     .label = "Das Bruttogehalt ist ein:",
     .explanation = "Ob das Bruttogehalt für einen Monat oder ein ganzes Jahr gilt; ein Jahr zählt als zwölf gleiche "
                    "Monate.",
     .help = "das Bruttogehalt eines Monats (sonst) oder Jahres",
     .control = C::Period,
     .kind = K::Period,
     .problem = P::UnknownPeriod,
     .text = &T::period,
     .store = [](S& s, const V& v) { s.period = v.period; }},
    {.group = G::Pay,
     .option = "beschaeftigung",
     .argument = "angestellt|azubi|werkstudent|beamter",
     .needs = "eine Art der Beschäftigung",
     .label = "&Beschäftigt als:",
     .explanation = "Wie die Arbeit versichert ist: Angestellte in jeder Sozialversicherung; Auszubildende ohne "
                    "Übergangsbereich, bei sehr kleiner Vergütung trägt der Arbeitgeber alle Beiträge; Werkstudenten "
                    "nur in der Rentenversicherung; Beamte in keiner, privat versichert ohne Zuschuss.",
     .helpOf = EmploymentHelp,
     .choices = "Angestellter|Auszubildender|Werkstudent|Beamter",
     .control = C::Choice,
     .kind = K::Choice,
     .problem = P::UnknownEmployment,
     .mending = {P::NotForEmployment},
     .text = &T::employment,
     .store = [](S& s, const V& v) { s.employment = static_cast<Employment>(v.choice); }},
    {.group = G::Pay,
     .option = "einmalzahlung",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "Einmalzahlung (&Weihnachtsgeld, Bonus):",
     .explanation = "Eine Einmalzahlung mit dem Gehalt eines Monats, etwa Weihnachts- oder Urlaubsgeld, ein "
                    "13. Gehalt oder ein Bonus. Gerechnet wird der Monat, in dem sie gezahlt wird: das Gehalt mit "
                    "ihr, und was von ihr bleibt.",
     .help = "Einmalzahlung mit dem Monatsgehalt (Weihnachtsgeld,\n13. Gehalt, Bonus); gerechnet wird ihr Monat",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Die Einmalzahlung", "", false, "", "1500.50"},
     .problem = P::OneOff,
     .mending = {P::OneOffYearly, P::OneOffWithNet},
     .countsWhen = WithAMonthsPay,
     .text = &T::oneOff,
     .store = [](S& s, const V& v) { s.oneOff = AmountInCents(v); }},
    {.group = G::Pay,
     .option = "abfindung",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "Abfindung für den Verlust der Arbeit:",
     .explanation = "Eine Abfindung für den Verlust des Arbeitsplatzes, mit dem Gehalt eines Monats gezahlt: Sie wird "
                    "als sonstiger Bezug versteuert, trägt aber keine Beiträge zur Sozialversicherung.",
     .help = "Abfindung für den Verlust der Arbeit, gezahlt im\nMonat von --im-monat: Lohnsteuer, keine Beiträge",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Die Abfindung", "", false, "", "20000"},
     .problem = P::Severance,
     .mending = {P::SeveranceYearly, P::SeveranceWithNet},
     .countsWhen = WithAMonthsPay,
     .text = &T::severance,
     .store = [](S& s, const V& v) { s.severance = AmountInCents(v); }},
    {.group = G::Pay,
     .option = "im-monat",
     .argument = "1..12",
     .needs = "einen Monat",
     .label = "&Gezahlt im Monat:",
     .explanation = "Der Monat, in dem die Einmalzahlung gezahlt wird, von 1 für Januar bis 12 für Dezember. Von "
                    "Januar bis März gehört sie für die Sozialversicherung zum Vorjahr, wenn die anteilige "
                    "Beitragsbemessungsgrenze dieses Jahres sie nicht aufnimmt (Märzklausel).",
     .help = "Monat der Einmalzahlung (sonst 12)",
     .control = C::Number,
     .kind = K::Number,
     .rule = {.min = Decimal::Whole(1), .max = Decimal::Whole(12), .none = Decimal::Whole(12)},
     .refusal = {"Der Monat der Einmalzahlung", "", false, "", "11 für November"},
     .problem = P::PaidMonth,
     .mending = {P::OneOffMonthsWithoutOne, P::PreviousYearUnknown},
     .countsWhen = WithPaymentOrSeverance,
     .text = &T::paidMonth,
     .store = [](S& s, const V& v) { s.paidMonth = Whole(v); }},
    {.group = G::Pay,
     .option = "beschaeftigt-seit",
     .argument = "1..12",
     .needs = "einen Monat",
     .label = "Besch&äftigt seit Monat:",
     .explanation = "Der Monat dieses Jahres, in dem die Arbeit begann; 0 heißt: schon vor diesem Jahr. Nach ihm "
                    "richten sich die anteilige Beitragsbemessungsgrenze und der Jahreslohn, mit dem die "
                    "Lohnsteuer auf die Einmalzahlung gerechnet wird.",
     .help = "Monat dieses Jahres, in dem die Arbeit begann (sonst\nschon vorher), für die Einmalzahlung",
     .control = C::Number,
     .kind = K::Number,
     .rule = {.max = Decimal::Whole(12)},
     .refusal = {"Der Monat", ", in dem die Arbeit begann,", false, "", "4 für April; 0 heißt: schon vor diesem Jahr"},
     .problem = P::StartMonth,
     .mending = {P::PaidBeforeStart},
     .countsWhen = WithPaymentOrSeverance,
     .text = &T::startMonth,
     .store =
         [](S& s, const V& v) {
             if (Whole(v) > 0) s.startMonth = Whole(v);
         }},
    {.group = G::Pay,
     .option = "frueherer-lohn",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "Lohn fr&üherer Arbeitgeber dieses Jahres:",
     .explanation = "Was frühere Arbeitgeber in diesem Jahr gezahlt haben, wie ihre Lohnsteuerbescheinigungen es "
                    "nennen: Es gehört zum Jahreslohn, mit dem die Lohnsteuer auf eine Einmalzahlung oder Abfindung "
                    "gerechnet wird (R 39b.6 LStR). Es zählt, wo die Arbeit in diesem Jahr begann.",
     .help = "Lohn früherer Arbeitgeber in diesem Jahr, für die\nLohnsteuer auf Einmalzahlung und Abfindung (sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Der Lohn früherer Arbeitgeber", "", false, ", wie ihn ihre Lohnsteuerbescheinigungen nennen",
                 "24000"},
     .problem = P::EarlierPay,
     .mending = {P::EarlierPayWithoutStart},
     .countsWhen = WithEarlierEmployers,
     .text = &T::earlierPay,
     .store = [](S& s, const V& v) { s.earlierPay = AmountInCents(v); }},
    {.group = G::Pay,
     .option = "zusatzbeitrag-vorjahr",
     .argument = "PROZENT",
     .needs = "einen Prozentsatz",
     .label = "Zusatzbeitrag im Dezember des Vorjahres:",
     .explanation = "Der ganze Zusatzbeitrag, den die Krankenkasse im Dezember des Vorjahres erhob. Er zählt nur für "
                    "eine Einmalzahlung von Januar bis März, die nach der Märzklausel zum Dezember des Vorjahres "
                    "gehört; ohne ihn, oder mit 0, rechnet Quotello mit dem Durchschnitt jenes Jahres.",
     .help = "Zusatzbeitrag der Krankenkasse im Dezember des\nVorjahres, für eine Einmalzahlung, die nach der\n"
             "Märzklausel zu ihm gehört (sonst und mit 0 der\nDurchschnitt jenes Jahres)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kPercent,
     .refusal = {"Der Zusatzbeitrag im Dezember des Vorjahres", "", false, ", wie ihn die Krankenkasse nannte", "2.5"},
     .problem = P::PreviousRate,
     .mending = {P::PreviousRateWithoutOneOff},
     .statutoryOnly = true,
     .countsWhen = WithOneOff,
     .text = &T::previousRate,
     // 0 is none, the dialog's start: no insurer asks for nothing.
     .store =
         [](S& s, const V& v) {
             if (Decimal::Whole(0) < v.number) s.previousRate = v.number;
         }},
    {.group = G::Pay,
     .option = "entgeltumwandlung",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "Entgeltumwandlung in die Betriebsrente:",
     .explanation = "Was vom Gehalt in eine Direktversicherung, Pensionskasse oder einen Pensionsfonds umgewandelt "
                    "wird, für den Monat oder das Jahr wie das Bruttogehalt: steuerfrei bis 8 %, beitragsfrei bis 4 % "
                    "der Beitragsbemessungsgrenze der Rentenversicherung, der Zuschuss des Arbeitgebers eingerechnet.",
     .help = "Gehalt, das in eine Betriebsrente umgewandelt wird, im\nZeitraum des Gehalts (sonst keines)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Die Entgeltumwandlung", "", false, "", "200"},
     .problem = P::Converted,
     .mending = {P::ConvertedTooLarge, P::PensionSubsidyWithoutOne},
     .kinds = kButCivilServants,
     .text = &T::converted,
     .store = [](S& s, const V& v) { s.converted = AmountInCents(v); }},
    {.group = G::Pay,
     .option = "bav-zuschuss",
     .argument = "PROZENT",
     .needs = "einen Prozentsatz",
     .label = "Zuschuss des Arbeitgebers zur Betriebsrente:",
     .explanation = "Der Zuschuss des Arbeitgebers zur umgewandelten Summe, wie der Vertrag ihn nennt; ohne ihn der "
                    "des Gesetzes: 15 %, soweit der Arbeitgeber Beiträge spart (§ 1a Abs. 1a BetrAVG).",
     .help = "Zuschuss des Arbeitgebers zur Entgeltumwandlung (sonst\n15 %, soweit er Beiträge spart)",
     .control = C::Number,
     .kind = K::Number,
     .rule = {.unit = Unit::Percent, .decimals = 2, .max = Decimal::Whole(100), .step = Decimal::Whole(1)},
     .refusal = {"Der Zuschuss zur Betriebsrente", "", false, ", wie ihn der Vertrag nennt", "15"},
     .problem = P::PensionSubsidy,
     .kinds = kButCivilServants,
     .countsWhen = WithConversion,
     .text = &T::pensionSubsidy,
     .store = [](S& s, const V& v) { s.pensionSubsidyRate = v.number; }},
    {.group = G::Pay,
     .option = "dienstwagen",
     .argument = "LISTENPREIS",
     .needs = "einen Listenpreis",
     .label = "Dienstwagen, Bruttolistenpreis:",
     .explanation = "Der inländische Bruttolistenpreis eines Dienstwagens, der auch privat genutzt wird: Sein "
                    "geldwerter Vorteil, 1 % des auf volle hundert Euro abgerundeten Preises im Monat und 0,03 % je "
                    "Kilometer zur ersten Tätigkeitsstätte, wird versteuert und trägt Beiträge, wird aber nicht "
                    "ausgezahlt.",
     .help =
         "Bruttolistenpreis eines privat genutzten Dienstwagens:\nsein geldwerter Vorteil wird versteuert und trägt\n"
         "Beiträge, wird aber nicht ausgezahlt (sonst keiner)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Der Listenpreis des Dienstwagens", "", false, "", "45000"},
     .problem = P::CarPrice,
     .mending = {P::CarWithoutOne},
     .text = &T::carPrice,
     .store = [](S& s, const V& v) { s.carPrice = AmountInCents(v); }},
    {.group = G::Pay,
     .option = "dienstwagen-km",
     .argument = "KM",
     .needs = "eine Zahl von Kilometern",
     .label = "Dienstwagen, Kilometer zur Arbeit:",
     .explanation = "Die Entfernung von der Wohnung zur ersten Tätigkeitsstätte in ganzen Kilometern: Je Kilometer "
                    "kommen 0,03 % des Listenpreises zum geldwerten Vorteil.",
     .help = "Kilometer von der Wohnung zur ersten Tätigkeitsstätte\n(sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = {.max = Decimal::Whole(999)},
     .refusal = {"Die Entfernung zur ersten Tätigkeitsstätte", "", false, " in Kilometern", "18"},
     .problem = P::CarKilometres,
     .countsWhen = WithCar,
     .text = &T::carKilometres,
     .store = [](S& s, const V& v) { s.carKilometres = Whole(v); }},
    {.group = G::Pay,
     .option = "dienstwagen-satz",
     .argument = "1|0,5|0,25",
     .needs = "einen Satz",
     .label = "Dienstwagen, versteuerter Teil des Preises:",
     .explanation = "Welcher Teil des Listenpreises versteuert wird: 1 für einen Verbrenner, 0,5 für einen "
                    "Plug-in-Hybrid und manche Elektroautos, 0,25 für ein Elektroauto bis zur Preisgrenze des "
                    "Gesetzes (§ 6 Abs. 1 Nr. 4 Satz 2 EStG).",
     .help = "versteuerter Teil des Listenpreises: 1 (sonst), 0,5 oder\n0,25 für die Elektro- und Hybridautos des "
             "Gesetzes",
     .control = C::Number,
     .kind = K::Number,
     .rule = {.decimals = 2,
              .min = Decimal(25, 2),
              .max = Decimal::Whole(1),
              .step = Decimal(25, 2),
              .multiple = Decimal(25, 2),
              .none = Decimal::Whole(1)},
     .refusal = {"Der Satz des Dienstwagens", "", false, "", "0.5", ", nur 1, 0.5 oder 0.25"},
     .problem = P::CarShare,
     .countsWhen = WithCar,
     .text = &T::carShare,
     .store = [](S& s, const V& v) { s.carShare = v.number; }},
    {.group = G::Pay,
     .option = "dienstwagen-zuzahlung",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "Dienstwagen, Zuzahlung im Monat:",
     .explanation = "Was der Arbeitnehmer im Monat für die Nutzung des Dienstwagens zahlt: Es mindert den geldwerten "
                    "Vorteil, höchstens bis auf 0.",
     .help = "Zuzahlung des Arbeitnehmers für den Dienstwagen im\nMonat (sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Die Zuzahlung für den Dienstwagen", "", false, "", "100"},
     .problem = P::CarPayment,
     .countsWhen = WithCar,
     .text = &T::carPayment,
     .store = [](S& s, const V& v) { s.carPayment = AmountInCents(v); }},
    {.group = G::Tax,
     .option = "steuerklasse",
     .argument = "1..6",
     .needs = "eine Steuerklasse",
     .label = "&Steuerklasse:",
     .explanation = "Die Steuerklasse, wie sie auf der Lohnabrechnung steht: I ledig, III und V oder IV und IV "
                    "verheiratet, VI für ein zweites Dienstverhältnis.",
     .help = "Steuerklasse I bis VI (sonst 1)",
     .control = C::Number,
     .kind = K::TaxClass,
     .rule = {.min = Decimal::Whole(1), .max = Decimal::Whole(6), .none = Decimal::Whole(1)},
     .problem = P::TaxClass,
     .mending = {P::FactorWithoutClassIV},
     .text = &T::taxClass,
     .store = [](S& s, const V& v) { s.taxClass = Whole(v); }},
    {.group = G::Tax,
     .option = "faktor",
     .argument = "ZAHL",
     .needs = "einen Faktor",
     .label = "F&aktor (nur Steuerklasse IV):",
     .explanation = "Den Faktor trägt das Finanzamt für Ehepaare ein, die beide in Steuerklasse IV sind; 1 heißt: "
                    "kein Faktor.",
     .helpOf = FactorHelp,
     .control = C::Number,
     .kind = K::Number,
     // 1 is no factor, the plan's own default.
     .rule = {.decimals = 3,
              .min = Decimal(1, 3),
              .max = Decimal::Whole(1),
              .step = Decimal(1, 3),
              .none = Decimal::Whole(1),
              .largestNamed = Decimal(999, 3)},
     .refusal = {"Der Faktor", "", false, ", wie ihn das Finanzamt nennt", "0.945"},
     .problem = P::Factor,
     .countsWhen = InClassIV,
     .text = &T::factor,
     .store = StoreFactor},
    {.group = G::Tax,
     .option = "bundesland",
     .argument = "KÜRZEL",
     .needs = "das Kürzel eines Bundeslands",
     .label = "Bundes&land:",
     .explanation = "Das Bundesland bestimmt den Satz der Kirchensteuer; in Sachsen tragen Arbeitnehmer einen "
                    "größeren Teil der Pflegeversicherung.",
     .helpOf = LandsHelp,
     .control = C::Land,
     .kind = K::Land,
     .problem = P::UnknownLand,
     .mending = {P::ChurchWithoutLand},
     .text = &T::land,
     .store = [](S& s, const V& v) { s.land = v.land; }},
    {.group = G::Tax,
     .option = "kirche",
     .label = "K&irchenmitglied",
     .explanation = "Mitglied einer Kirche, die Kirchensteuer erhebt. Mit Kinderfreibeträgen kann sie 0 sein: Sie "
                    "bemisst sich an einer Lohnsteuer, die um die Kinderfreibeträge gemindert ist.",
     .helpOf = ChurchHelp,
     .control = C::Check,
     .kind = K::Flag,
     .flag = &T::church,
     .store = [](S& s, const V& v) { s.church = v.flag; }},
    {.group = G::Tax,
     .option = "kinderfreibetraege",
     .argument = "N",
     .needs = "eine Zahl von Kinderfreibeträgen",
     .label = "Kinder&freibeträge:",
     .explanation = "Die Kinderfreibeträge der Lohnabrechnung, je Kind meist 1 oder 0,5. Sie mindern die "
                    "Kirchensteuer und den Solidaritätszuschlag, nicht die Lohnsteuer.",
     .help = "Kinderfreibeträge in halben Schritten (sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = {.decimals = 1, .max = Decimal::Whole(99), .step = Decimal(5, 1), .multiple = Decimal(5, 1)},
     .refusal = {"Die Kinderfreibeträge", "", true, "", "1 oder 1.5", " in halben Schritten"},
     .problem = P::ChildAllowances,
     .text = &T::childAllowances,
     .store = [](S& s, const V& v) { s.childAllowances = v.number; }},
    {.group = G::Tax,
     .option = "freibetrag",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "Freibetrag &des Finanzamts:",
     .explanation = "Ein Freibetrag, den das Finanzamt auf Antrag einträgt (etwa für Fahrtkosten), für den Monat "
                    "oder das Jahr wie das Bruttogehalt: Er mindert das zu versteuernde Gehalt.",
     .help = "Freibetrag des Finanzamts, im Zeitraum des Gehalts\n(sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Der Freibetrag", "", false, ", wie ihn das Finanzamt für den Monat oder das Jahr nennt", "150.50"},
     .problem = P::Allowance,
     .text = &T::allowance,
     .store = [](S& s, const V& v) { s.allowance = v.number; }},
    {.group = G::Tax,
     .option = "hinzurechnung",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "&Hinzurechnungsbetrag:",
     .explanation = "Ein Betrag, den das Finanzamt dem Gehalt für die Lohnsteuer hinzurechnet, weil ein zweites "
                    "Dienstverhältnis einen Freibetrag überträgt.",
     .help = "Hinzurechnungsbetrag des Finanzamts, im Zeitraum\ndes Gehalts (sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Der Hinzurechnungsbetrag", "", false, ", wie ihn das Finanzamt für den Monat oder das Jahr nennt",
                 "150.50"},
     .problem = P::Addition,
     .text = &T::addition,
     .store = [](S& s, const V& v) { s.addition = v.number; }},
    {.group = G::Insurance,
     .option = "pkv-kranken",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "&Private Krankenversicherung im Monat:",
     .explanation = "Der Monatsbeitrag zur privaten Krankenversicherung für die Basisabsicherung, wie die "
                    "Versicherung ihn bescheinigt; ein Betrag über 0 heißt: privat statt gesetzlich versichert. Der "
                    "Arbeitgeber zahlt die Hälfte, höchstens so viel wie für gesetzlich Versicherte mit demselben "
                    "Gehalt.",
     .help = "privat krankenversichert: Monatsbeitrag der Basis-\nabsicherung (sonst gesetzlich versichert)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Der Beitrag zur privaten Krankenversicherung", "", false,
                 ", wie ihn die Versicherung für den Monat nennt", "412.35"},
     .problem = P::PrivateHealth,
     .mending = {P::StatutoryOnly, P::PrivateCareOnly, P::CivilServantWithoutPrivate},
     .kinds = kButTrainees,
     .text = &T::privateHealth,
     .store = [](S& s, const V& v) { PrivateOf(s).health = AmountInCents(v); }},
    {.group = G::Insurance,
     .option = "pkv-pflege",
     .argument = "BETRAG",
     .needs = "einen Betrag",
     .label = "Private Pflege&versicherung im Monat:",
     .explanation = "Der Monatsbeitrag zur privaten Pflegepflichtversicherung, nötig mit einer privaten "
                    "Krankenversicherung; auch zu ihm zahlt der Arbeitgeber die Hälfte, höchstens so viel wie für "
                    "gesetzlich Versicherte mit demselben Gehalt.",
     .help = "Monatsbeitrag zur privaten Pflegepflichtversicherung;\nnötig mit --pkv-kranken, allein abgelehnt",
     .control = C::Number,
     .kind = K::Number,
     .rule = kAmount,
     .refusal = {"Der Beitrag zur privaten Pflegeversicherung", "", false,
                 ", wie ihn die Versicherung für den Monat nennt", "412.35"},
     .problem = P::PrivateCare,
     .mending = {P::PrivateCareMissing},
     .kinds = kButTrainees,
     .text = &T::privateCare,
     .store = [](S& s, const V& v) { PrivateOf(s).care = AmountInCents(v); }},
    {.group = G::Insurance,
     .option = "ohne-zuschuss",
     .label = "&Ohne Zuschuss des Arbeitgebers",
     .explanation = "Der Arbeitgeber zahlt keinen Zuschuss zu den privaten Beiträgen, etwa weil die Versicherung "
                    "die Voraussetzungen dafür nicht erfüllt.",
     .help = "kein Zuschuss des Arbeitgebers zu den privaten\nBeiträgen",
     .control = C::Check,
     .kind = K::Flag,
     .problem = P::NoSubsidyWithoutPrivate,
     .privateOnly = true,
     .kinds = kRegular,
     .flag = &T::noSubsidy,
     .store = StoreNoSubsidy},
    {.group = G::Insurance,
     .option = "kinder",
     .argument = "N",
     .needs = "eine Zahl von Kindern",
     .label = "&Kinder unter 25:",
     .explanation = "Die Kinder unter 25 Jahren, für die Pflegeversicherung: Schon eines erspart den Zuschlag für "
                    "Kinderlose, jedes ab dem zweiten mindert den Beitrag.",
     .help = "Kinder unter 25 (sonst 0); ohne Kinder zahlt, wer\n23 oder älter ist, den Zuschlag zur "
             "Pflegeversicherung",
     .control = C::Number,
     .kind = K::Number,
     .rule = kCount,
     .refusal = {"Die Zahl der Kinder", "", false, "", "2"},
     .problem = P::Children,
     .statutoryOnly = true,
     .text = &T::children,
     .store = [](S& s, const V& v) { s.children = Whole(v); }},
    {.group = G::Insurance,
     .option = "eltern",
     .label = "El&tern, auch von Kindern ab 25",
     .explanation = "Mutter oder Vater, auch wenn alle Kinder 25 oder älter sind: kein Zuschlag für Kinderlose in "
                    "der Pflegeversicherung.",
     .help = "Mutter oder Vater, auch nur von Kindern ab 25: kein\nZuschlag für Kinderlose",
     .control = C::Check,
     .kind = K::Flag,
     .statutoryOnly = true,
     .flag = &T::parent,
     .store = [](S& s, const V& v) { s.parent = v.flag; }},
    {.group = G::Insurance,
     .option = "unter-23",
     .label = "Jünger als &23 Jahre",
     .explanation = "Wer jünger als 23 ist, zahlt keinen Zuschlag für Kinderlose in der Pflegeversicherung.",
     .help = "jünger als 23: kein Zuschlag für Kinderlose",
     .control = C::Check,
     .kind = K::Flag,
     .statutoryOnly = true,
     .flag = &T::under23,
     .store = [](S& s, const V& v) { s.under23 = v.flag; }},
    {.group = G::Insurance,
     .option = "zusatzbeitrag",
     .argument = "PROZENT",
     .needs = "einen Prozentsatz",
     .label = "&Zusatzbeitrag der Krankenkasse:",
     .explanation = "Der ganze Zusatzbeitrag der Krankenkasse, wie sie ihn nennt; Arbeitnehmer und Arbeitgeber "
                    "tragen je die Hälfte.",
     .helpOf = AdditionalRateHelp,
     .control = C::Number,
     .kind = K::Number,
     .rule = kPercent,
     .refusal = {"Der Zusatzbeitrag", "", false, ", wie ihn die Krankenkasse nennt", "2.9"},
     .problem = P::AdditionalRate,
     .statutoryOnly = true,
     .text = &T::additionalRate,
     .store = [](S& s, const V& v) { s.additionalRate = v.number; }},
    {.group = G::Insurance,
     .option = "ohne-rv",
     .label = "Nicht in der gesetzlichen &Rentenversicherung",
     .explanation = "Weder in der gesetzlichen Rentenversicherung noch in einem berufsständischen Versorgungswerk "
                    "versichert, etwa als Vorstand einer Aktiengesellschaft: keine Rentenbeiträge, auch nicht vom "
                    "Arbeitgeber.",
     .help = "weder gesetzlich rentenversichert noch in einem\nVersorgungswerk: keine Rentenbeiträge",
     .control = C::Check,
     .kind = K::Flag,
     .kinds = kRegular,
     .flag = &T::noPension,
     .store = [](S& s, const V& v) { s.pensionInsured = !v.flag; }},
    {.group = G::Insurance,
     .option = "ohne-av",
     .label = "Nicht in der Arbeitslosenversicher&ung",
     .explanation = "Nicht in der Arbeitslosenversicherung versichert, etwa als Vorstand einer Aktiengesellschaft "
                    "oder mit einer Rente wegen voller Erwerbsminderung: keine Beiträge zu ihr, auch nicht vom "
                    "Arbeitgeber.",
     .help = "nicht in der Arbeitslosenversicherung: keine Beiträge\nzu ihr",
     .control = C::Check,
     .kind = K::Flag,
     .kinds = kRegular,
     .flag = &T::noUnemployment,
     .store = [](S& s, const V& v) { s.unemploymentInsured = !v.flag; }},
    {.group = G::Employer,
     .option = "umlage1",
     .argument = "PROZENT",
     .needs = "einen Prozentsatz",
     .label = "Umlage U&1 (Krankheit):",
     .explanation = "Die Umlage U1 für die Lohnfortzahlung bei Krankheit, wie die Krankenkasse sie nennt; nur "
                    "Arbeitgeber mit höchstens 30 Beschäftigten zahlen sie. Sie zählt nur für die Kosten des "
                    "Arbeitgebers.",
     .help = "Umlage U1 der Krankenkasse, für --arbeitgeber (sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kLevy,
     .refusal = {"Die Umlage U1", "", false, ", wie ihn die Krankenkasse nennt", "1.6"},
     .problem = P::Levy1,
     .kinds = kButCivilServants,
     .text = &T::levy1,
     .store = [](S& s, const V& v) { s.levies.levy1 = v.number; }},
    {.group = G::Employer,
     .option = "umlage2",
     .argument = "PROZENT",
     .needs = "einen Prozentsatz",
     .label = "Umlage U2 (Mutters&chaft):",
     .explanation = "Die Umlage U2 für die Aufwendungen bei Mutterschaft, wie die Krankenkasse sie nennt. Sie zählt "
                    "nur für die Kosten des Arbeitgebers.",
     .help = "Umlage U2 der Krankenkasse, für --arbeitgeber (sonst 0)",
     .control = C::Number,
     .kind = K::Number,
     .rule = kLevy,
     .refusal = {"Die Umlage U2", "", false, ", wie ihn die Krankenkasse nennt", "1.6"},
     .problem = P::Levy2,
     .kinds = kButCivilServants,
     .text = &T::levy2,
     .store = [](S& s, const V& v) { s.levies.levy2 = v.number; }},
}};

}  // namespace

std::span<const StatutorySetting> StatutorySettingsTable() {
    return kSettings;
}

const StatutorySetting* FindStatutorySetting(std::string_view option) {
    const auto* found = std::ranges::find(kSettings, option, &StatutorySetting::option);
    return found == kSettings.end() ? nullptr : &*found;
}

const StatutorySetting* SettingOf(StatutoryProblem problem) {
    const auto* found = std::ranges::find_if(kSettings, [problem](const StatutorySetting& s) {
        return s.problem == problem || std::ranges::find(s.mending, std::optional(problem)) != s.mending.end();
    });
    return found == kSettings.end() ? nullptr : &*found;
}

bool SettingGiven(const StatutorySetting& setting, const StatutoryTexts& texts) {
    if (setting.flag != nullptr) return texts.*setting.flag;
    return !TrimWhitespace(texts.*setting.text).empty();
}

std::string_view PeriodWord(PayPeriod period) {
    const auto* row = std::ranges::find(kSettings, K::Period, &StatutorySetting::kind);
    return Alternatives(row->argument).at(period == PayPeriod::Month ? 0 : 1);
}

std::string SettingName(const StatutorySetting& setting) {
    std::string name(setting.label);
    std::erase(name, '&');
    std::erase(name, ':');
    return name;
}

std::vector<std::string_view> Alternatives(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t bar = text.find('|', from);
        parts.push_back(text.substr(from, bar == std::string_view::npos ? bar : bar - from));
        if (bar == std::string_view::npos) return parts;
        from = bar + 1;
    }
}

bool SettingCounts(const StatutorySetting& setting, Employment employment, bool privately) {
    return (setting.kinds & KindOf(employment)) != 0 && (!setting.statutoryOnly || !privately) &&
           (!setting.privateOnly || privately);
}

namespace {

// The kind of employment as typed, and whether the insurance is private.
struct Insured {
    Employment employment;
    bool privately;
};
Insured InsuredAs(const StatutoryTexts& texts, const NumberFormat& format) {
    const auto* kinds = std::ranges::find(kSettings, K::Choice, &StatutorySetting::kind);
    const std::vector<std::string_view> words = Alternatives(kinds->argument);
    const auto word = std::ranges::find(words, TrimWhitespace(texts.employment));
    const auto employment = static_cast<Employment>(word == words.end() ? 0 : word - words.begin());
    return {employment, AboveZero(texts.privateHealth, format) || AboveZero(texts.privateCare, format) ||
                            employment == Employment::CivilServant};
}

}  // namespace

bool SettingCountsWith(const StatutorySetting& setting, const StatutoryTexts& texts, const NumberFormat& format) {
    const Insured insured = InsuredAs(texts, format);
    return SettingCounts(setting, insured.employment, insured.privately) &&
           (setting.countsWhen == nullptr || setting.countsWhen(texts, format));
}

namespace {

// Each rule of what counts, and what it asks for, for the reason given.
struct CountRule {
    SettingRule holds;
    std::string_view only;
};
constexpr std::array<CountRule, 7> kCountRules{{
    {WithAMonthsPay, "zu einem Monatsgehalt"},
    {WithOneOff, "mit einer Einmalzahlung zu einem Monatsgehalt"},
    {WithPaymentOrSeverance, "mit einer Einmalzahlung oder Abfindung zu einem Monatsgehalt"},
    {WithEarlierEmployers, "mit einer Einmalzahlung oder Abfindung, wo die Arbeit nach Januar begann"},
    {WithConversion, "mit Gehalt, das in eine Betriebsrente umgewandelt wird"},
    {WithCar, "mit einem Dienstwagen"},
    {InClassIV, "in Steuerklasse IV"},
}};

}  // namespace

std::string WhyItDoesNotCount(const StatutorySetting& setting, const StatutoryTexts& texts,
                              const NumberFormat& format) {
    if (SettingCountsWith(setting, texts, format)) return {};
    const Insured insured = InsuredAs(texts, format);
    const std::string named = "„" + SettingName(setting) + "“ zählt ";
    if ((setting.kinds & KindOf(insured.employment)) == 0) {
        return named + "nicht für " + std::string(EmploymentPlural(insured.employment)) + ".";
    }
    if (setting.statutoryOnly && insured.privately) {
        return named + "nur in der gesetzlichen Kranken- und Pflegeversicherung, nicht neben einer privaten.";
    }
    if (setting.privateOnly && !insured.privately) {
        return named + "nur neben einer privaten Kranken- oder Pflegeversicherung.";
    }
    const auto* rule = std::ranges::find(kCountRules, setting.countsWhen, &CountRule::holds);
    return named + "nur " + std::string(rule != kCountRules.end() ? rule->only : "neben anderen Angaben") + ".";
}

namespace {

// Whether a setting's text is what it is without being given.
bool IsNone(const StatutorySetting& setting, std::string_view value, const NumberFormat& format) {
    switch (setting.kind) {
        case K::Period:
        case K::Choice:
            return SameLetters(value, Alternatives(setting.argument).front());
        case K::Number:
        case K::TaxClass: {
            const std::optional<Decimal> n =
                setting.kind == K::TaxClass
                    ? std::optional<Decimal>(Decimal::Whole(TaxClassNumber(value, format).value_or(0)))
                    : ExactNumber(value, format, setting.rule.unit);
            return n && !(*n < setting.rule.none) && !(setting.rule.none < *n);
        }
        default:
            return false;
    }
}

// A value as a shell takes it as one word.
std::string ShellWord(std::string_view value) {
    const bool plain = !value.empty() && std::ranges::all_of(value, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ',' || c == '.' ||
               c == '-' || c == '%';
    });
    if (plain) return std::string(value);
    std::string quoted = "'";
    for (const char c : value) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string StatutoryOptions(const StatutoryTexts& texts, const NumberFormat& format) {
    std::string line = "--gesetzlich";
    for (const StatutorySetting& setting : kSettings) {
        if (!SettingCountsWith(setting, texts, format)) continue;
        const std::string option = " --" + std::string(setting.option);
        if (setting.flag != nullptr) {
            if (texts.*setting.flag) line += option;
            continue;
        }
        if (setting.text == nullptr) continue;
        const std::string_view value = TrimWhitespace(texts.*setting.text);
        if (value.empty() || IsNone(setting, value, format)) continue;
        line += option + " " + ShellWord(value);
    }
    return line;
}

std::string_view GroupTitle(SettingGroup group) {
    // In the order of SettingGroup.
    constexpr std::array<std::string_view, 4> kTitles{"Gehalt und Beschäftigung", "Lohnsteuer", "Sozialversicherung",
                                                      "Nur für die Kosten des Arbeitgebers"};
    return kTitles.at(static_cast<std::size_t>(group));
}

std::string_view EmploymentPlural(Employment employment) {
    // In the order of Employment.
    constexpr std::array<std::string_view, 4> kPlurals{"Angestellte", "Auszubildende", "Werkstudenten", "Beamte"};
    return kPlurals.at(static_cast<std::size_t>(employment));
}

std::string SettingHelp(const StatutorySetting& setting, const NumberFormat& format) {
    return setting.helpOf != nullptr ? setting.helpOf(format) : std::string(setting.help);
}

std::string FigureText(Decimal d, const NumberFormat& format) {
    while (d.scale() > 0 && d.unscaled() % 10 == 0) d = d.Scaled(d.scale() - 1, Rounding::Down);
    std::string text = d.Text();
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, format.decimal);
    return text;
}

std::string RefusalOfNumber(const StatutorySetting& setting, std::string_view given, const NumberFormat& format) {
    const NumberRule& rule = setting.rule;
    const NumberRefusal& r = setting.refusal;
    // A point of the row's texts is the format's decimal separator.
    const auto local = [&format](std::string_view text) {
        std::string out;
        for (const char c : text) out += c == '.' ? format.decimal : std::string(1, c);
        return out;
    };
    // An amount goes as far as any gross.
    const bool amount = rule.unit == Unit::Euro && rule.max == kAmount.max;
    std::string_view what = "keine Zahl";
    if (rule.unit == Unit::Percent) {
        what = "kein Prozentsatz";
    } else if (amount) {
        what = "kein Betrag in Euro";
    } else if (rule.decimals == 0) {
        what = "keine ganze Zahl";
    }
    std::string text = std::string(r.subject) + " " + Quoted(given) + std::string(r.afterGiven) +
                       (r.plural ? " sind " : " ist ") + std::string(what) + " von " + local(rule.min.Text());
    // An amount goes as far as any gross: only where it starts is said.
    const Decimal largest = rule.largestNamed == Decimal() ? rule.max : rule.largestNamed;
    text += amount ? std::string(" an") : " bis " + local(largest.Text());
    constexpr std::array<std::string_view, 4> kCount{"keinen", "einer", "zwei", "drei"};
    if (!(rule.multiple == Decimal())) {
        text += local(r.steps);
    } else if (rule.decimals > 0) {
        text += " mit höchstens " + std::string(kCount.at(static_cast<std::size_t>(rule.decimals))) +
                (rule.decimals == 1 ? " Nachkommastelle" : " Nachkommastellen");
    }
    return text + std::string(r.source) + ", etwa " + local(r.example) + ".";
}

std::string MinijobHelp() {
    bool newest = true;
    const std::string figures = ByYear([&newest](const StatutoryYear& y) {
        std::string figure = FigureText(y.minijobLimit, NumberFormat::German()) + " Euro";
        if (std::exchange(newest, false)) figure += " im Monat";
        return figure;
    });
    return "Ein Minijob (bis " + figures + ") wird nicht gerechnet.";
}

}  // namespace quotello
