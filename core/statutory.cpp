// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory.h"

#include <algorithm>
#include <array>

#include "inputtext.h"
#include "messages.h"
#include "socialinsurance.h"

namespace quotello {

using namespace std::string_literals;

namespace {

// Turns typed salary settings into checked values and works out the employee's deductions and the
// employer's contributions from them. ReadStatutorySettings stops at the first problem and returns
// it as a StatutoryError, which StatutoryMessage words in German. Settings that pass go, with a
// gross in cents, to CalculateStatutory or CalculateEmployer, which build the same care insurance
// data through Care. Both look up the year without testing the result, so the settings must
// already have been read successfully or keep the same rules. The only shared state is this
// constant table, whose rows the settings point to.
constexpr std::array<Land, 16> kLands{{
    {"BW", "Baden-Württemberg", 8},
    {"BY", "Bayern", 8},
    {"BE", "Berlin", 9},
    {"BB", "Brandenburg", 9},
    {"HB", "Bremen", 9},
    {"HH", "Hamburg", 9},
    {"HE", "Hessen", 9},
    {"MV", "Mecklenburg-Vorpommern", 9},
    {"NI", "Niedersachsen", 9},
    {"NW", "Nordrhein-Westfalen", 9},
    {"RP", "Rheinland-Pfalz", 9},
    {"SL", "Saarland", 9},
    {"SN", "Sachsen", 9, true},
    {"ST", "Sachsen-Anhalt", 9},
    {"SH", "Schleswig-Holstein", 9},
    {"TH", "Thüringen", 9},
}};

// Maps ASCII letters only and ignores the locale. Other bytes, such as those of a UTF-8 umlaut,
// pass through unchanged, so they match only themselves.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Texts of different length are unequal, so a prefix such as "mon" does not pass for "monat".
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Upper(x) == Upper(y); });
}

// A number as the field reads it, exactly as its digits write it:
//   "2,5 %" -> 2.5;  "2,50" -> 2.5;  "abc", "1E+400" -> nullopt
std::optional<Decimal> ExactNumber(std::string_view text, const NumberFormat& format, Unit unit) {
    const ReadResult read = ReadInput(text, format, unit);
    if (!read.ok()) return std::nullopt;
    const NumberDigits& n = read.digits;
    // Zero has to leave here: with no digit but '0' to find, the trimming below would leave an
    // empty string of digits.
    if (n.zero()) return Decimal::Whole(0);  // "0E-30" too
    // Trailing zeros go first so that they do not count as decimals: "250" with the point after
    // one digit becomes "25", which needs one decimal instead of two.
    const std::string_view digits = std::string_view(n.digits).substr(0, n.digits.find_last_not_of('0') + 1);
    // The digits behind the point are the scale needed. A point beyond the last digit, as in 1E+3,
    // gives a negative difference, which becomes 0.
    const std::int64_t decimals = std::max<std::int64_t>(0, static_cast<std::int64_t>(digits.size()) - n.point);
    if (decimals > Decimal::kMaxScale) return std::nullopt;
    // The scale holds every digit that is left, so Rounding::Down has nothing to cut off and the
    // value stays exact.
    return Decimal::FromDigits(n.negative, digits, n.point, static_cast<int>(decimals), Rounding::Down);
}

// The decimals a number really has:  2.50 -> 1;  3 -> 0
int Decimals(Decimal d) {
    while (d.scale() > 0 && d.unscaled() % 10 == 0) d = d.Scaled(d.scale() - 1, Rounding::Down);
    // Each pass above drops one final zero, so the value never changes: 250 at scale 2 becomes 25
    // at scale 1 and stops there, since 25 does not end in 0.
    return d.scale();
}

// A whole number as the fields read it, up to a billion:
//   "2026", " 2026 " -> 2026;  "2,5", "", "x" -> nullopt
std::optional<int> WholeNumber(std::string_view text, const NumberFormat& format) {
    const std::optional<Decimal> n = ExactNumber(text, format, Unit::Euro);
    // The decimals are counted without trailing zeros, so "2026,0" is still whole. The two bounds
    // are inclusive and keep the cast to int below within range.
    if (!n || Decimals(*n) > 0 || *n < Decimal::Whole(-1'000'000'000) || Decimal::Whole(1'000'000'000) < *n) {
        return std::nullopt;
    }
    return static_cast<int>(n->WholeValue());
}

// A tax class as payslips write it, in Roman numerals, or as a number:
//   "III", "iii" -> 3;  "3" -> 3;  "VII" -> nullopt
std::optional<int> TaxClassNumber(std::string_view text, const NumberFormat& format) {
    // The order matters, since a numeral's index plus one is its class: "III" is found at index 2
    // and gives 3.
    constexpr std::array<std::string_view, 6> kRoman{"I", "II", "III", "IV", "V", "VI"};
    const std::string_view trimmed = TrimWhitespace(text);
    const auto* roman = std::ranges::find_if(kRoman, [trimmed](std::string_view r) { return SameLetters(r, trimmed); });
    if (roman != kRoman.end()) return static_cast<int>(roman - kRoman.begin()) + 1;
    // Whatever is not one of the six numerals is tried as a number. The range is not tested here:
    // "7" gives 7, and the caller refuses it.
    return WholeNumber(text, format);
}

std::string YearList(std::string_view lastJoin) {
    std::string list;
    const std::span<const StatutoryYear> years = StatutoryYears();
    for (std::size_t i = 0; i < years.size(); ++i) {
        // The last join stands only before the final entry, and a single year gets none. With "
        // und ", the years 2025 and 2026 give "2025 und 2026".
        if (i > 0) list += i + 1 == years.size() ? std::string(lastJoin) : ", ";
        list += std::to_string(years[i].year);
    }
    return list;
}

}  // namespace

DefaultYear DefaultStatutoryYear(int currentYear) {
    // A year counts as planned only when both its insurance figures and its wage tax plan exist,
    // the same pair that ReadStatutorySettings demands.
    if (FindStatutoryYear(currentYear) != nullptr && FindWageTaxPlan(currentYear) != nullptr) {
        return {currentYear, true};
    }
    // Taking the last entry as the latest relies on the list being in ascending order and not
    // empty.
    return {StatutoryYears().back().year, false};
}

std::span<const Land> Lands() {
    return kLands;
}

// The result points into the constant table and stays valid for the whole run, so settings may
// keep and copy it. The code is not trimmed here, and an empty one matches no row.
const Land* FindLand(std::string_view code) {
    const auto* found = std::ranges::find_if(kLands, [code](const Land& l) { return SameLetters(l.code, code); });
    return found == kLands.end() ? nullptr : &*found;
}

// The order of the steps is part of the logic: the Land is read before the church tax is checked,
// the tax class before the factor, and the children before the parent flag. With several mistakes,
// the first in this order is the one reported.
std::variant<StatutorySettings, StatutoryError> ReadStatutorySettings(const StatutoryTexts& texts, int currentYear,
                                                                      const NumberFormat& format) {
    StatutorySettings s;
    // The text is copied into the error, so the error does not depend on the views into the typed
    // texts used below.
    const auto error = [](StatutoryProblem problem, std::string_view given) {
        return StatutoryError{problem, std::string(TrimWhitespace(given))};
    };

    const std::string_view yearText = TrimWhitespace(texts.year);
    // An empty text takes the current year, which then has to pass the same test as a typed one.
    // It is refused if unknown and not replaced by the latest year, unlike in
    // DefaultStatutoryYear.
    const std::optional<int> year = yearText.empty() ? currentYear : WholeNumber(yearText, format);
    // This test is what allows PlanInput, CalculateStatutory and CalculateEmployer to dereference
    // FindStatutoryYear's result directly.
    if (!year || FindStatutoryYear(*year) == nullptr || FindWageTaxPlan(*year) == nullptr) {
        // The string made from the current year lives until the whole return expression is done,
        // by which time the lambda has copied it.
        return error(StatutoryProblem::UnknownYear, yearText.empty() ? std::to_string(currentYear) : yearText);
    }
    s.year = *year;

    const std::string_view period = TrimWhitespace(texts.period);
    if (period.empty() || SameLetters(period, "monat")) {
        s.period = PayPeriod::Month;
    } else if (SameLetters(period, "jahr")) {
        s.period = PayPeriod::Year;
    } else {
        return error(StatutoryProblem::UnknownPeriod, period);
    }

    const std::string_view taxClass = TrimWhitespace(texts.taxClass);
    if (!taxClass.empty()) {
        const std::optional<int> c = TaxClassNumber(taxClass, format);
        // Zero, negative numbers and anything above 6 get through TaxClassNumber as plain integers
        // and are stopped here.
        if (!c || *c < 1 || *c > 6) return error(StatutoryProblem::TaxClass, taxClass);
        s.taxClass = *c;
    }

    const std::string_view land = TrimWhitespace(texts.land);
    if (!land.empty()) {
        s.land = FindLand(land);
        if (s.land == nullptr) return error(StatutoryProblem::UnknownLand, land);
    }
    s.church = texts.church;
    // Keeps the rule that church implies a Land, on which CalculateStatutory relies when it reads
    // the church tax rate through the pointer.
    if (s.church && s.land == nullptr) return error(StatutoryProblem::ChurchWithoutLand, "");

    if (!TrimWhitespace(texts.childAllowances).empty()) {
        const std::optional<Decimal> z = ExactNumber(texts.childAllowances, format, Unit::Euro);
        // Only halves are allowed, and a half doubled is whole: 1.5 gives 3, which survives the
        // cut to scale 0, while 0.3 gives 0.6, which is cut to 0 and no longer matches.
        if (!z || *z < Decimal::Whole(0) || Decimal::Whole(99) < *z ||
            !((*z * Decimal::Whole(2)).Scaled(0, Rounding::Down) == *z * Decimal::Whole(2))) {
            return error(StatutoryProblem::ChildAllowances, texts.childAllowances);
        }
        s.childAllowances = *z;
    }

    if (!TrimWhitespace(texts.children).empty()) {
        const std::optional<Decimal> n = ExactNumber(texts.children, format, Unit::Euro);
        // Decimals ignores trailing zeros, so "2,0" counts as two children, while "1,5" is
        // refused.
        if (!n || Decimals(*n) > 0 || *n < Decimal::Whole(0) || Decimal::Whole(99) < *n) {
            return error(StatutoryProblem::Children, texts.children);
        }
        s.children = static_cast<int>(n->WholeValue());
    }
    // Children under 25 make the person a parent even when the box is not ticked, so the two
    // settings cannot contradict each other.
    s.parent = texts.parent || s.children > 0;
    s.under23 = texts.under23;

    // An empty text leaves the rate unset, which later means the year's average. A typed 0 is a
    // rate of its own and is kept as 0.
    if (!TrimWhitespace(texts.additionalRate).empty()) {
        const std::optional<Decimal> rate = ExactNumber(texts.additionalRate, format, Unit::Percent);
        if (!rate || Decimals(*rate) > 2 || *rate < Decimal::Whole(0) || Decimal::Whole(10) < *rate) {
            return error(StatutoryProblem::AdditionalRate, texts.additionalRate);
        }
        s.additionalRate = *rate;
    }

    // The tax office's amounts: euro and cent, up to the largest gross.
    const auto amount = [&format](const std::string& text) -> std::optional<Decimal> {
        // Empty is a valid amount of 0, and nullopt is kept for text that cannot be accepted, so
        // the callers can tell the two apart.
        if (TrimWhitespace(text).empty()) return Decimal::Whole(0);
        const std::optional<Decimal> a = ExactNumber(text, format, Unit::Euro);
        // The upper bound is the gross limit turned from cents into euro, 1,000,000,000, and it is
        // itself allowed.
        if (!a || Decimals(*a) > 2 || *a < Decimal::Whole(0) || Decimal::Whole(kGrossLimitCents / 100) < *a) {
            return std::nullopt;
        }
        return a;
    };
    const std::optional<Decimal> allowance = amount(texts.allowance);
    // This tests whether there is a value, not whether it differs from zero, so an allowance of 0
    // passes.
    if (!allowance) return error(StatutoryProblem::Allowance, texts.allowance);
    s.allowance = *allowance;
    const std::optional<Decimal> addition = amount(texts.addition);
    if (!addition) return error(StatutoryProblem::Addition, texts.addition);
    s.addition = *addition;

    // A factor of 1 is none: the plan's own default.
    if (!TrimWhitespace(texts.factor).empty()) {
        const std::optional<Decimal> f = ExactNumber(texts.factor, format, Unit::Euro);
        // Zero itself is excluded, while 1 is let through to be treated as no factor.
        if (!f || Decimals(*f) > 3 || !(Decimal::Whole(0) < *f) || Decimal::Whole(1) < *f) {
            return error(StatutoryProblem::Factor, texts.factor);
        }
        // A typed 1 leaves the factor unset and so also passes the class IV test below, whatever
        // the tax class.
        if (*f < Decimal::Whole(1)) s.factor = *f;
    }
    // The class is 1 when none was typed, so a factor without a tax class is refused too.
    if (s.factor && s.taxClass != 4) return error(StatutoryProblem::FactorWithoutClassIV, texts.factor);

    // The levies as the health insurer states them: 1,6 %, 0,44 %.
    const auto levy = [&format](const std::string& text) -> std::optional<Decimal> {
        if (TrimWhitespace(text).empty()) return Decimal::Whole(0);
        const std::optional<Decimal> rate = ExactNumber(text, format, Unit::Percent);
        // Three decimals are allowed here, one more than for the additional rate.
        if (!rate || Decimals(*rate) > 3 || *rate < Decimal::Whole(0) || Decimal::Whole(10) < *rate) {
            return std::nullopt;
        }
        return rate;
    };
    const std::optional<Decimal> levy1 = levy(texts.levy1);
    if (!levy1) return error(StatutoryProblem::Levy1, texts.levy1);
    const std::optional<Decimal> levy2 = levy(texts.levy2);
    if (!levy2) return error(StatutoryProblem::Levy2, texts.levy2);
    s.levies = {*levy1, *levy2};

    // A private insurance: its premiums, a month's, and what the statutory
    // insurance alone asks, which then has no place.
    const std::optional<Decimal> health = amount(texts.privateHealth);
    if (!health) return error(StatutoryProblem::PrivateHealth, texts.privateHealth);
    const std::optional<Decimal> care = amount(texts.privateCare);
    if (!care) return error(StatutoryProblem::PrivateCare, texts.privateCare);
    // Whoever is privately insured for health is so for care as well (SGB
    // XI § 23). The rare member of the statutory health insurance with a
    // private care insurance (§ 22) is beyond the wage tax plan, which
    // knows the statutory health insurance only with the statutory care.
    const bool privateHealth = Decimal::Whole(0) < *health;
    const bool privateCare = Decimal::Whole(0) < *care;
    // After these two tests either both premiums are above zero or neither is. A typed 0 counts
    // like an empty text, so it does not make anyone privately insured.
    if (privateHealth && !privateCare) return error(StatutoryProblem::PrivateCareMissing, "");
    if (privateCare && !privateHealth) return error(StatutoryProblem::PrivateCareOnly, texts.privateCare);
    if (privateHealth) {
        // What counts is whether something was typed, not its value: even "0" children is refused
        // beside a private insurance. The parent flag is the typed one, since the one in the
        // settings may have been set by the children.
        const std::array<std::pair<bool, std::string_view>, 4> statutoryOnly{{
            {!TrimWhitespace(texts.additionalRate).empty(), texts.additionalRate},
            {!TrimWhitespace(texts.children).empty(), texts.children},
            {texts.parent, ""},
            {texts.under23, ""},
        }};
        for (const auto& [given, text] : statutoryOnly) {
            if (given) return error(StatutoryProblem::StatutoryOnly, text);
        }
        // Premiums are kept in whole cents. Amounts have at most two decimals, so nothing is lost:
        // 350.75 becomes 35075.
        s.privateInsurance = PrivateInsurance{.health = (*health * Decimal::Whole(100)).WholeValue(),
                                              .care = (*care * Decimal::Whole(100)).WholeValue(),
                                              .subsidy = !texts.noSubsidy};
    } else if (texts.noSubsidy) {
        return error(StatutoryProblem::NoSubsidyWithoutPrivate, "");
    }
    return s;
}

namespace {

// The tax plan, the employee's contributions and the employer's all get their care data from here,
// so they agree on it. Without a Land, Saxony's split does not apply.
CareInsurance Care(const StatutorySettings& settings) {
    return {.children = settings.children,
            .parent = settings.parent,
            .under23 = settings.under23,
            .saxony = settings.land != nullptr && settings.land->ownCareShare};
}

}  // namespace

// Needs a year that ReadStatutorySettings accepts. Fields not assigned here keep the plan's own
// defaults.
plan::WageTaxPlanInput PlanInput(const StatutorySettings& settings, std::int64_t grossCents) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    const CareInsurance care = Care(settings);
    plan::WageTaxPlanInput in;
    in.LZZ = PlanPeriod(settings.period);
    in.RE4 = Decimal::Whole(grossCents);
    in.STKL = settings.taxClass;
    // Without a rate of its own, the setting falls back to the year's average, as it does in
    // CalculateEmployer.
    in.KVZ = settings.additionalRate.value_or(year.averageAdditionalRate);
    in.PVZ = ChildlessSurcharge(care) ? 1 : 0;
    in.PVA = Decimal::Whole(CareDiscounts(care));
    in.PVS = care.saxony ? 1 : 0;
    in.ZKF = settings.childAllowances;
    in.R = settings.church ? 1 : 0;
    // The gross arrives in cents, but the allowance and the addition are held in euro, so these
    // two are multiplied by 100 to match it.
    in.LZZFREIB = settings.allowance * Decimal::Whole(100);
    in.LZZHINZU = settings.addition * Decimal::Whole(100);
    // The flag and the value are set together or not at all.
    if (settings.factor) {
        in.af = 1;
        in.f = *settings.factor;
    }
    if (const auto& insurance = settings.privateInsurance) {
        // 2025's plan works the subsidy out itself (PKV 2), 2026's is told it.
        // unread in 2025: PKPVAGZ
        const Subsidy subsidy = PrivateSubsidy(year, settings.period, grossCents, *insurance, care.saxony);
        in.PKV = insurance->subsidy ? 2 : 1;
        // Both premiums go in as one sum of monthly cents, and so does the subsidy below.
        in.PKPV = Decimal::Whole(insurance->health + insurance->care);
        in.PKPVAGZ = Decimal::Whole(subsidy.health + subsidy.care);
    }
    return in;
}

std::variant<StatutoryDeductions, StatutoryError> CalculateStatutory(std::int64_t grossCents,
                                                                     const StatutorySettings& settings) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    // The limit itself still counts as a Minijob: for a month in 2026, 60300 is refused and 60301
    // is calculated. A negative gross ends here as well. The year goes into the error because the
    // message needs it to state the limit.
    if (grossCents <= MinijobLimitCents(year, settings.period)) {
        return StatutoryError{StatutoryProblem::Minijob, "", settings.year};
    }

    const plan::WageTaxPlanInput in = PlanInput(settings, grossCents);
    const WageTaxResult tax = CalculateWageTax(settings.year, in);
    // The additional rate is taken back from the plan's input, so the wage tax and the health
    // insurance use the same rate, average or not.
    const Contributions insurance =
        CalculateContributions(year, settings.period, grossCents, in.KVZ.value(), Care(settings));

    StatutoryDeductions d;
    d.wageTax = tax.lstlzz;
    d.solidarity = tax.solzlzz;
    // Multiplying before dividing keeps the loss below one cent: 78583 at 9 % is 707247 / 100,
    // which gives 7072. The Land is present because reading refuses church tax without one.
    if (settings.church) d.churchTax = tax.bk * settings.land->churchTaxPercent / 100;
    d.health = insurance.health;
    d.pension = insurance.pension;
    d.unemployment = insurance.unemployment;
    d.care = insurance.care;
    // Replaces the statutory health and care amounts set above. Pension and unemployment insurance
    // stay as they are.
    if (const auto& premiums = settings.privateInsurance) {
        // What the employee pays of each premium: the premium less its subsidy.
        const Subsidy subsidy = PrivateSubsidy(year, settings.period, grossCents, *premiums, Care(settings).saxony);
        // Premium and subsidy are both monthly, so the difference is taken first and then brought
        // to the period: 50000 less 25000 is 25000 for a month and 300000 for a year.
        d.health = ForPeriod(premiums->health - subsidy.health, settings.period);
        d.care = ForPeriod(premiums->care - subsidy.care, settings.period);
    }
    return d;
}

std::int64_t MinijobLimitCents(const StatutoryYear& year, PayPeriod period) {
    // The year's limit is in euro a month: 603 becomes 60300 cents, and ForPeriod makes 723600 of
    // it for a year.
    return ForPeriod((year.minijobLimit * Decimal::Whole(100)).WholeValue(), period);
}

// Does not test the Minijob limit and has no way to report an error, so the gross should be one
// that CalculateStatutory accepts.
EmployerContributions CalculateEmployer(std::int64_t grossCents, const StatutorySettings& settings) {
    const StatutoryYear& year = *FindStatutoryYear(settings.year);
    EmployerContributions e = CalculateEmployerContributions(
        year, settings.period, grossCents, settings.additionalRate.value_or(year.averageAdditionalRate), Care(settings),
        settings.levies);
    if (const auto& premiums = settings.privateInsurance) {
        // For a private insurance, the employer pays its subsidy instead.
        const Subsidy subsidy = PrivateSubsidy(year, settings.period, grossCents, *premiums, Care(settings).saxony);
        // Only health and care are replaced. The other contributions, including the levies, stay
        // as calculated for the whole gross.
        e.health = ForPeriod(subsidy.health, settings.period);
        e.care = ForPeriod(subsidy.care, settings.period);
    }
    return e;
}

std::string CentsText(std::int64_t cents, const NumberFormat& format) {
    // The sign is taken off first, because a negative remainder would give wrong digit characters
    // and -5 / 100 is 0, which would lose the minus. So -5 becomes "-0,05".
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    // Writing tens and units separately keeps the leading zero: 1203 gives "12,03" and not "12,3".
    const std::array<char, 2> fraction{static_cast<char>('0' + ((magnitude % 100) / 10)),
                                       static_cast<char>('0' + (magnitude % 10))};
    std::string text = cents < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += format.decimal;
    text.append(fraction.data(), fraction.size());
    return text;
}

// The ranges named in the sentences are written out by hand, so they have to change together with
// the checks in ReadStatutorySettings. The year in the error matters only for the two Minijob
// cases.
std::string StatutoryMessage(const StatutoryError& error, const NumberFormat& format) {
    const std::string& d = format.decimal;
    const std::string given = Quoted(error.given);
    switch (error.problem) {
        case StatutoryProblem::UnknownYear:
            return "Für das Jahr "s + given + " kennt Quotello die gesetzlichen Abzüge nicht, nur für " +
                   YearList(" und ") + ": etwa mit " +
                   Quoted("--jahr " + std::to_string(StatutoryYears().back().year)) + ".";
        case StatutoryProblem::UnknownPeriod:
            return "Den Zeitraum "s + given + " kennt Quotello nicht: Das Bruttogehalt gilt für einen " +
                   Quoted("monat") + " oder ein " + Quoted("jahr") + ".";
        case StatutoryProblem::TaxClass:
            return "Die Steuerklasse "s + given + " gibt es nicht: Steuerklassen sind 1 bis 6.";
        case StatutoryProblem::UnknownLand: {
            std::string codes;
            for (std::size_t i = 0; i < kLands.size(); ++i) {
                // The last code is joined with "und", the others with commas, so the list follows
                // the table if that changes.
                if (i > 0) codes += i + 1 == kLands.size() ? " und " : ", ";
                codes += kLands[i].code;
            }
            return "Das Bundesland "s + given + " kennt Quotello nicht: Die Kürzel sind " + codes + ".";
        }
        case StatutoryProblem::ChurchWithoutLand:
            return "Für die Kirchensteuer braucht Quotello das Bundesland: In Bayern und Baden-Württemberg beträgt "
                   "sie 8 %, sonst 9 % der Lohnsteuer.";
        case StatutoryProblem::AdditionalRate:
            return "Der Zusatzbeitrag "s + given + " ist kein Prozentsatz von 0 bis 10 mit höchstens zwei " +
                   "Nachkommastellen, wie ihn die Krankenkasse nennt, etwa 2" + d + "9.";
        case StatutoryProblem::Children:
            return "Die Zahl der Kinder "s + given + " ist keine ganze Zahl von 0 bis 99.";
        case StatutoryProblem::ChildAllowances:
            return "Die Kinderfreibeträge "s + given +
                   " sind keine Zahl von 0 bis 99 in halben Schritten, etwa 1 oder 1" + d + "5.";
        case StatutoryProblem::Allowance:
            return "Der Freibetrag "s + given + " ist kein Betrag in Euro von 0 an mit höchstens zwei " +
                   "Nachkommastellen, wie ihn das Finanzamt für den Monat oder das Jahr nennt.";
        case StatutoryProblem::Addition:
            return "Der Hinzurechnungsbetrag "s + given + " ist kein Betrag in Euro von 0 an mit höchstens zwei " +
                   "Nachkommastellen, wie ihn das Finanzamt für den Monat oder das Jahr nennt.";
        case StatutoryProblem::Factor:
            return "Der Faktor "s + given + " ist keine Zahl von 0" + d + "001 bis 0" + d +
                   "999 mit höchstens drei Nachkommastellen, wie ihn das Finanzamt nennt.";
        case StatutoryProblem::FactorWithoutClassIV:
            // The s suffix is needed here: the next operand is a plain literal too, and two of
            // those cannot be added.
            return "Einen Faktor gibt es nur in Steuerklasse IV: Ehepaare, die beide in Steuerklasse IV sind, "s +
                   "können ihn beim Finanzamt beantragen.";
        case StatutoryProblem::Levy1:
        case StatutoryProblem::Levy2:
            // Both levies share one sentence and differ only in the name put in front of the text.
            return "Die Umlage "s + (error.problem == StatutoryProblem::Levy1 ? "U1 " : "U2 ") + given +
                   " ist kein Prozentsatz von 0 bis 10 mit höchstens drei Nachkommastellen, wie ihn die " +
                   "Krankenkasse nennt, etwa 1" + d + "6.";
        case StatutoryProblem::PrivateHealth:
        case StatutoryProblem::PrivateCare:
            return "Der Beitrag "s +
                   (error.problem == StatutoryProblem::PrivateHealth ? "zur privaten Krankenversicherung "
                                                                     : "zur privaten Pflegeversicherung ") +
                   given + " ist kein Betrag in Euro von 0 an mit höchstens zwei Nachkommastellen, wie ihn die " +
                   "Versicherung für den Monat nennt.";
        case StatutoryProblem::PrivateCareMissing:
            return "Wer privat krankenversichert ist, ist auch privat pflegeversichert: Bitte auch den "s +
                   "Monatsbeitrag zur privaten Pflegeversicherung angeben, wie die Versicherung ihn bescheinigt.";
        case StatutoryProblem::PrivateCareOnly:
            return "Gesetzlich krankenversichert, aber privat pflegeversichert: Diesen seltenen Fall rechnet "s +
                   "Quotello nicht, denn der Programmablaufplan der Lohnsteuer kennt die gesetzliche " +
                   "Krankenversicherung nur mit der gesetzlichen Pflegeversicherung. Privat Krankenversicherte " +
                   "geben beide Beiträge an.";
        case StatutoryProblem::StatutoryOnly:
            return "Zusatzbeitrag, Kinder unter 25, Eltern und „jünger als 23“ zählen nur in der gesetzlichen "s +
                   "Kranken- und Pflegeversicherung: Mit einer privaten fallen sie weg.";
        case StatutoryProblem::NoSubsidyWithoutPrivate:
            return "Ohne Zuschuss gibt es nur zu einer privaten Krankenversicherung: Für gesetzlich Versicherte "s +
                   "zahlt der Arbeitgeber seinen Anteil immer.";
        case StatutoryProblem::GrossNegative:
            return "Das Bruttogehalt "s + given +
                   " ist negativ: Gesetzliche Abzüge rechnet Quotello von einem Gehalt über der Minijob-Grenze.";
        case StatutoryProblem::GrossTooLarge:
            // The limit is written from the constant, in whole euro, so the sentence follows a
            // change of kGrossLimitCents.
            return "Das Bruttogehalt "s + given + " ist zu groß: Quotello rechnet gesetzliche Abzüge für Gehälter " +
                   "bis " + CountText(kGrossLimitCents / 100, format) + " Euro.";
        case StatutoryProblem::NetInvalid:
            return "Das gewünschte Nettogehalt "s + given + " ist kein Betrag in Euro über 0.";
        case StatutoryProblem::NetMinijob: {
            const StatutoryYear* year = FindStatutoryYear(error.year);
            // The sentence speaks of a month, so the monthly limit is used whatever the period
            // was. An error without a known year gives 0 instead of dereferencing a null pointer.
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
            return "Ein Bruttogehalt bis "s + CentsText(limit, format) + " Euro im Monat ist " +
                   std::to_string(error.year) +
                   " ein Minijob: Seine Abzüge hängen von Angaben ab, nach denen Quotello nicht fragt (der "
                   "Pauschalsteuer des Arbeitgebers, der Befreiung von der Rentenversicherung). Bitte die Abzüge "
                   "von der Lohnabrechnung eintragen.";
        }
    }
    // Reached only by a value outside the enumeration's names. With no default case, compilers can
    // warn when a new problem has no sentence yet.
    return {};
}

}  // namespace quotello
