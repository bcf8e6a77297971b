// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/salarystatutory.h"

#include <algorithm>
#include <utility>

#include "inputtext.h"
#include "messages.h"
#include "readproblem.h"
#include "statutory/readsettings.h"
#include "statutory/settingstable.h"

namespace quotello {

namespace {

// How far the deductions of a month can fall, in cents, when the gross
// rises. Only the taxes fall, never the contributions. The plan's taxable
// pay of the year falls by at most a euro, where its deductions are rounded
// up to the next euro, and the year's tax, whole euros of a tariff rising
// less than a euro a euro, by at most 2 € (classes III, V and VI take it
// twice). A month's tax falls by 2 € / 12 and a cent of rounding, 17 cents;
// the surcharge by at most 11,9 % of that and a cent, 3 cents; the church
// tax by 9 % and a cent, 3 cents. Scans of whole ranges of gross saw at
// most 19.
constexpr std::int64_t kDeductionsDip = 24;

// A refusal of the law's rules, in the window's words, kept to be said to
// the command line's user in theirs.
StatutoryRefusal Refused(const StatutoryError& error, const NumberFormat& format,
                         std::optional<StatutoryProblem> setting = std::nullopt) {
    return StatutoryRefusal{StatutoryMessage(error, format), setting, error};
}

}  // namespace

namespace {

// The gross's cents, or its refusal, with the messages "Berechnen" gives.
std::variant<std::int64_t, StatutoryRefusal> GrossOf(std::string_view grossText, const NumberFormat& format) {
    const std::variant<std::int64_t, FieldError, StatutoryError> cents = ReadGrossCents(grossText, format);
    if (const auto* error = std::get_if<FieldError>(&cents)) {
        const Field& field = kSalaryTable[error->field];
        return StatutoryRefusal{InputErrorMessage(field.name, field.unit, grossText, error->problem, format), {}};
    }
    if (const auto* error = std::get_if<StatutoryError>(&cents)) return Refused(*error, format);
    return std::get<std::int64_t>(cents);
}

// A wanted net's cents, or its refusal.
std::variant<std::int64_t, StatutoryRefusal> NetOf(std::string_view netText, const NumberFormat& format) {
    const auto wanted = ReadGrossCents(netText, format);
    if (const auto* cents = std::get_if<std::int64_t>(&wanted)) return *cents;
    const auto* error = std::get_if<StatutoryError>(&wanted);
    const bool tooLarge = error != nullptr && error->problem == StatutoryProblem::GrossTooLarge;
    return Refused(
        {tooLarge ? StatutoryProblem::NetTooLarge : StatutoryProblem::NetInvalid, std::string(TrimWhitespace(netText))},
        format);
}

}  // namespace

std::variant<StatutoryPay, StatutoryRefusal> StatutoryFor(std::string_view grossText, const StatutoryTexts& settings,
                                                          int currentYear, const NumberFormat& format) {
    const auto cents = GrossOf(grossText, format);
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&cents)) return *refusal;
    auto read = ReadStatutorySettings(settings, currentYear, format);
    if (const auto* error = std::get_if<StatutoryError>(&read)) {
        return Refused(*error, format, error->problem);
    }
    return StatutoryFor(grossText, std::get<std::int64_t>(cents), std::get<StatutorySettings>(read), format);
}

std::variant<StatutoryPay, StatutoryRefusal> StatutoryFor(std::string_view grossText, const StatutorySettings& settings,
                                                          const NumberFormat& format) {
    const auto cents = GrossOf(grossText, format);
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&cents)) return *refusal;
    return StatutoryFor(grossText, std::get<std::int64_t>(cents), settings, format);
}

std::variant<StatutoryPay, StatutoryRefusal> StatutoryFor(std::string_view grossText, std::int64_t cents,
                                                          const StatutorySettings& settings,
                                                          const NumberFormat& format) {
    const auto answer = CalculateStatutory(cents, settings);
    if (const auto* error = std::get_if<StatutoryError>(&answer)) {
        return Refused(*error, format);
    }
    return StatutoryPay{std::string(grossText), settings, std::get<StatutoryAnswer>(answer)};
}

FieldTexts StatutoryFieldTexts(const StatutoryPay& pay, std::string_view other, const NumberFormat& format) {
    // With a one-off payment, the month's gross is the regular pay with it.
    const std::string gross =
        pay.answer.gross != pay.answer.Regular() ? CentsText(pay.answer.gross, format) : pay.grossText;
    return StatutoryFieldTexts(gross, pay.answer.deductions, WithBenefit(other, pay.answer.NotPaidOut(), format),
                               format);
}

std::string WithBenefit(std::string_view other, std::int64_t benefit, const NumberFormat& format) {
    if (benefit == 0) return std::string(other);
    const std::optional<Decimal> typed = ExactNumber(other, format, Unit::Euro);
    if (!typed) return std::string(other);
    std::string text = (*typed + Decimal(benefit, 2)).Text();
    if (const std::size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, format.decimal);
    return text;
}

std::variant<StatutoryPay, StatutoryRefusal> GrossForNet(std::string_view netText, const StatutoryTexts& settings,
                                                         int currentYear, const NumberFormat& format) {
    // The net is told of before the settings.
    if (const auto wanted = NetOf(netText, format); std::holds_alternative<StatutoryRefusal>(wanted)) {
        return std::get<StatutoryRefusal>(wanted);
    }
    auto read = ReadStatutorySettings(settings, currentYear, format);
    if (const auto* error = std::get_if<StatutoryError>(&read)) {
        return Refused(*error, format, error->problem);
    }
    if (const std::optional<StatutoryRefusal> refusal = NoNetWith(std::get<StatutorySettings>(read), format)) {
        return *refusal;
    }
    return GrossForNet(netText, std::get<StatutorySettings>(read), format);
}

std::optional<StatutoryRefusal> NoNetWith(const StatutorySettings& settings, const NumberFormat& format) {
    if (settings.severance > 0) {
        return Refused({StatutoryProblem::SeveranceWithNet, CentsText(settings.severance, format), settings.year},
                       format, StatutoryProblem::SeveranceWithNet);
    }
    if (settings.oneOff == 0) return std::nullopt;
    return Refused({StatutoryProblem::OneOffWithNet, CentsText(settings.oneOff, format), settings.year}, format,
                   StatutoryProblem::OneOffWithNet);
}

std::variant<StatutoryPay, StatutoryRefusal> GrossForNet(std::string_view netText, const StatutorySettings& s,
                                                         const NumberFormat& format) {
    const std::string given(TrimWhitespace(netText));
    const auto refused = [&](StatutoryProblem problem, int year) { return Refused({problem, given, year}, format); };
    const auto wanted = NetOf(netText, format);
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&wanted)) return *refusal;
    // Nothing remains of a Minijob's gross, which is not calculated.
    const auto remaining = [&s](std::int64_t gross) { return StatutoryRemaining(gross, s); };
    const std::int64_t net = std::get<std::int64_t>(wanted);
    const bool minijob = CoverageOf(s).minijob;
    std::int64_t gross = minijob ? MinijobLimitCents(*FindStatutoryYear(s.year), s.period) + 1 : 1;
    if (minijob && remaining(gross).value_or(0) >= net) return refused(StatutoryProblem::NetMinijob, s.year);
    if (remaining(kGrossLimitCents).value_or(0) < net) return refused(StatutoryProblem::NetTooLarge, s.year);
    // What remains does not grow with the gross to the cent: the plan takes
    // the taxable pay in whole euros after rounding its deductions up, so a
    // cent more can be a euro less taxed and the tax a step lower. The
    // deductions never fall by more than kDeductionsDip a month, though,
    // whatever the gross above: so a gross that leaves `net - r` too little
    // rules out every gross below it plus that shortfall less the dip, and
    // stepping so from below lands on the smallest gross that leaves enough.
    const std::int64_t dip = ForPeriod(kDeductionsDip, s.period);
    for (;;) {
        const std::int64_t left = remaining(gross).value_or(0);
        if (left >= net) {
            return StatutoryPay{CentsText(gross, format), s, std::get<StatutoryAnswer>(CalculateStatutory(gross, s))};
        }
        gross += std::max<std::int64_t>(1, net - left - dip);
    }
}

std::optional<std::int64_t> RemainingOfRaise(const StatutoryPay& pay, std::int64_t raiseCents) {
    const std::int64_t higher = pay.answer.Regular() + raiseCents;
    if (raiseCents <= 0 || higher > kGrossLimitCents) return std::nullopt;
    const std::optional<std::int64_t> remaining = StatutoryRemaining(higher, pay.settings);
    if (!remaining) return std::nullopt;
    return *remaining - pay.answer.Remaining();
}

std::string RaiseCaption(std::int64_t raiseCents, const NumberFormat& format) {
    std::string amount = CentsText(raiseCents, format);
    if (raiseCents % 100 == 0) amount.erase(amount.size() - 2 - format.decimal.size());
    return "Von " + amount + " € mehr bleiben:";
}

std::string MarchClauseNote(const StatutoryPay& pay, const NumberFormat& format, Audience audience) {
    const StatutoryAnswer& a = pay.answer;
    if (a.yearBefore == 0 || !a.rateBefore) return {};
    const std::string percent = FigureText(*a.rateBefore, format);
    const std::string december = "Dezember " + std::to_string(a.yearBefore);
    const std::string note = "Die Einmalzahlung gehört für die Sozialversicherung zum " + december +
                             " (Märzklausel). Ihren Beitrag zur Krankenversicherung rechnet Quotello dort mit dem ";
    if (pay.settings.previousRate) return note + "Zusatzbeitrag von " + percent + " %, wie angegeben.";
    const StatutorySetting& setting = *SettingOf(StatutoryProblem::PreviousRate);
    return note + "durchschnittlichen Zusatzbeitrag von " + std::to_string(a.yearBefore) + ", " + percent +
           " %; den der Krankenkasse im " + december + " nimmt " +
           Quoted(audience == Audience::Window ? SettingName(setting) : "--" + std::string(setting.option)) + " an.";
}

std::string EarlierPayNote(const StatutoryPay& pay, Audience audience) {
    const StatutorySettings& s = pay.settings;
    if ((s.oneOff == 0 && s.severance == 0) || s.startMonth.value_or(1) == 1 || s.earlierPay > 0) return {};
    constexpr std::array<std::string_view, 12> kMonths{"Januar",    "Februar", "März",     "April",
                                                       "Mai",       "Juni",    "Juli",     "August",
                                                       "September", "Oktober", "November", "Dezember"};
    std::string_view what = "die Einmalzahlung";
    if (s.severance > 0) what = s.oneOff > 0 ? "Einmalzahlung und Abfindung" : "die Abfindung";
    const StatutorySetting& setting = *SettingOf(StatutoryProblem::EarlierPay);
    return "Angenommen: kein Lohn früherer Arbeitgeber in diesem Jahr. Die Lohnsteuer auf " + std::string(what) +
           " rechnet Quotello mit dem Jahreslohn ab " +
           std::string(kMonths.at(static_cast<std::size_t>(s.startMonth.value_or(1) - 1))) +
           "; den Lohn früherer Arbeitgeber nimmt " +
           Quoted(audience == Audience::Window ? SettingName(setting) : "--" + std::string(setting.option)) + " an.";
}

std::string AnswerNotes(const StatutoryPay& pay, const NumberFormat& format, Audience audience) {
    std::string notes = MarchClauseNote(pay, format, audience);
    const std::string earlier = EarlierPayNote(pay, audience);
    if (!notes.empty() && !earlier.empty()) notes += " ";
    return notes + earlier;
}

std::string RaiseBeyondLimit(const NumberFormat& format) {
    return "Mit „--mehr“ wäre das Bruttogehalt größer als " + CountText(kGrossLimitCents / 100, format) +
           " Euro, das größte, das Quotello rechnet.";
}

std::string CommandLineMessage(const StatutoryRefusal& refusal, const NumberFormat& format) {
    return refusal.error ? StatutoryMessage(*refusal.error, format, Audience::CommandLine) : refusal.message;
}

std::variant<std::int64_t, FieldError, StatutoryError> ReadGrossCents(std::string_view grossText,
                                                                      const NumberFormat& format) {
    const ReadResult read = ReadInput(grossText, format, Unit::Euro);
    if (!read.ok()) return FieldError{kGrossField, ReadProblem(read)};
    const std::string given(TrimWhitespace(grossText));
    const NumberDigits& n = read.digits;
    if (n.zero()) return StatutoryError{StatutoryProblem::GrossZero, given};
    if (n.negative) return StatutoryError{StatutoryProblem::GrossNegative, given};
    // An amount of cents: a third decimal is no rounding's to guess at.
    const std::size_t written = n.digits.find_last_not_of('0') + 1;
    if (static_cast<std::int64_t>(written) - n.point > 2) return StatutoryError{StatutoryProblem::GrossCents, given};
    // Rounded to the cent on its digits, as the field shows it.
    const std::optional<Decimal> cents = Decimal::FromDigits(false, n.digits, n.point + 2, 0, Rounding::HalfUp);
    if (!cents || Decimal::Whole(kGrossLimitCents) < *cents) {
        return StatutoryError{StatutoryProblem::GrossTooLarge, given};
    }
    return cents->WholeValue();
}

FieldTexts StatutoryFieldTexts(std::string_view grossText, const StatutoryDeductions& deductions,
                               std::string_view other, const NumberFormat& format) {
    FieldTexts texts = kSalary.initial(format);
    texts[kGrossField] = std::string(grossText);
    const std::array<std::int64_t, 7> amounts = deductions.InOrder();
    for (std::size_t k = 0; k < amounts.size(); ++k) texts[DeductionField(k)] = CentsText(amounts[k], format);
    texts[DeductionField(kDeductionCount - 1)] = std::string(other);
    return texts;
}

}  // namespace quotello
