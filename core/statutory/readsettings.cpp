// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutory/readsettings.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "inputtext.h"
#include "statutory/settingstable.h"

namespace quotello {

std::optional<Decimal> ExactNumber(std::string_view text, const NumberFormat& format, Unit unit) {
    const ReadResult read = ReadInput(text, format, unit);
    if (!read.ok()) return std::nullopt;
    const NumberDigits& n = read.digits;
    if (n.zero()) return Decimal::Whole(0);  // "0E-30" too
    const std::string_view digits = std::string_view(n.digits).substr(0, n.digits.find_last_not_of('0') + 1);
    const std::int64_t decimals = std::max<std::int64_t>(0, static_cast<std::int64_t>(digits.size()) - n.point);
    if (decimals > Decimal::kMaxScale) return std::nullopt;
    return Decimal::FromDigits(n.negative, digits, n.point, static_cast<int>(decimals), Rounding::Down);
}

namespace {

// The decimals a number really has:  2.50 -> 1;  3 -> 0
int Decimals(Decimal d) {
    while (d.scale() > 0 && d.unscaled() % 10 == 0) d = d.Scaled(d.scale() - 1, Rounding::Down);
    return d.scale();
}

// A number as the rule allows it:  "2,5" with two decimals from 0 to 10 -> 2.5;
// "2,555", "11", "x" -> nullopt
std::optional<Decimal> RuledNumber(std::string_view text, const NumberRule& rule, const NumberFormat& format) {
    const std::optional<Decimal> n = ExactNumber(text, format, rule.unit);
    if (!n || Decimals(*n) > rule.decimals || *n < rule.min || rule.max < *n) return std::nullopt;
    if (rule.multiple.unscaled() != 0) {
        const Decimal times = n->DividedExactly(rule.multiple);
        if (!(times.Scaled(0, Rounding::Down) == times)) return std::nullopt;
    }
    return n;
}

}  // namespace

std::optional<int> WholeNumber(std::string_view text, const NumberFormat& format) {
    const NumberRule whole{.min = Decimal::Whole(-1'000'000'000), .max = Decimal::Whole(1'000'000'000)};
    const std::optional<Decimal> n = RuledNumber(text, whole, format);
    if (!n) return std::nullopt;
    return static_cast<int>(n->WholeValue());
}

std::optional<int> TaxClassNumber(std::string_view text, const NumberFormat& format) {
    constexpr std::array<std::string_view, 6> kRoman{"I", "II", "III", "IV", "V", "VI"};
    const std::string_view trimmed = TrimWhitespace(text);
    const auto* roman = std::ranges::find_if(kRoman, [trimmed](std::string_view r) { return SameLetters(r, trimmed); });
    if (roman != kRoman.end()) return static_cast<int>(roman - kRoman.begin()) + 1;
    return WholeNumber(text, format);
}

namespace {

// What one setting's text reads as by its row's rule: nothing where it is
// not given and so keeps its default; or why it does not read.
std::variant<std::optional<SettingValue>, StatutoryError> ReadSetting(const StatutorySetting& setting,
                                                                      const StatutoryTexts& texts, int currentYear,
                                                                      const NumberFormat& format) {
    if (setting.kind == SettingKind::Flag) return SettingValue{.flag = texts.*setting.flag};
    const std::string_view text = TrimWhitespace(texts.*setting.text);
    const auto refused = [&setting, text] { return StatutoryError{*setting.problem, std::string(text)}; };
    switch (setting.kind) {
        case SettingKind::Year: {
            const std::optional<int> year = text.empty() ? currentYear : WholeNumber(text, format);
            if (!year || !Planned(*year)) {
                return StatutoryError{*setting.problem, text.empty() ? std::to_string(currentYear) : std::string(text)};
            }
            if (const std::optional<std::string> problem = YearProblem(*year)) {
                return StatutoryError{StatutoryProblem::YearUnreadable, *problem, *year};
            }
            return SettingValue{.number = Decimal::Whole(*year)};
        }
        case SettingKind::Period:
            if (text.empty() || SameLetters(text, PeriodWord(PayPeriod::Month))) return SettingValue{};
            if (SameLetters(text, PeriodWord(PayPeriod::Year))) return SettingValue{.period = PayPeriod::Year};
            return refused();
        case SettingKind::Choice: {
            if (text.empty()) return std::nullopt;
            const std::vector<std::string_view> words = Alternatives(setting.argument);
            const auto word = std::ranges::find_if(words, [text](std::string_view w) { return SameLetters(w, text); });
            if (word == words.end()) return refused();
            return SettingValue{.choice = static_cast<std::size_t>(word - words.begin())};
        }
        case SettingKind::TaxClass: {
            if (text.empty()) return std::nullopt;
            const std::optional<int> c = TaxClassNumber(text, format);
            if (!c || Decimal::Whole(*c) < setting.rule.min || setting.rule.max < Decimal::Whole(*c)) return refused();
            return SettingValue{.number = Decimal::Whole(*c)};
        }
        case SettingKind::Land: {
            if (text.empty()) return std::nullopt;
            const Land* land = FindLand(text);
            if (land == nullptr) return refused();
            return SettingValue{.land = land};
        }
        case SettingKind::Number: {
            if (text.empty()) return std::nullopt;
            const std::optional<Decimal> n = RuledNumber(text, setting.rule, format);
            if (!n) return refused();
            return SettingValue{.number = *n};
        }
        case SettingKind::Flag:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::variant<StatutorySettings, StatutoryError> ReadStatutorySettings(const StatutoryTexts& texts, int currentYear,
                                                                      const NumberFormat& format) {
    StatutorySettings s;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        auto read = ReadSetting(setting, texts, currentYear, format);
        if (auto* error = std::get_if<StatutoryError>(&read)) return std::move(*error);
        if (const auto& value = std::get<std::optional<SettingValue>>(read)) setting.store(s, *value);
    }

    // What joins settings.
    if (s.church && s.land == nullptr) return StatutoryError{StatutoryProblem::ChurchWithoutLand, ""};
    if (s.factor && s.taxClass != 4) {
        return StatutoryError{StatutoryProblem::FactorWithoutClassIV, std::string(TrimWhitespace(texts.factor))};
    }
    // A one-off payment is paid with a month's pay, its months only with it.
    if (s.oneOff > 0 && s.period == PayPeriod::Year) {
        return StatutoryError{StatutoryProblem::OneOffYearly, std::string(TrimWhitespace(texts.oneOff))};
    }
    // A severance likewise, which may stand beside a payment or alone.
    if (s.severance > 0 && s.period == PayPeriod::Year) {
        return StatutoryError{StatutoryProblem::SeveranceYearly, std::string(TrimWhitespace(texts.severance))};
    }
    const bool paid = s.oneOff > 0 || s.severance > 0;
    if (!paid && !(TrimWhitespace(texts.paidMonth).empty() && TrimWhitespace(texts.startMonth).empty())) {
        return StatutoryError{StatutoryProblem::OneOffMonthsWithoutOne, ""};
    }
    if (s.oneOff == 0 && !TrimWhitespace(texts.previousRate).empty()) {
        return StatutoryError{StatutoryProblem::PreviousRateWithoutOneOff, ""};
    }
    if (s.converted == 0 && !TrimWhitespace(texts.pensionSubsidy).empty()) {
        return StatutoryError{StatutoryProblem::PensionSubsidyWithoutOne, ""};
    }
    // A company car's kilometres, share and payment go with a car; its
    // share is the whole list price's, or the half or the quarter the law
    // gives electric cars and hybrids (§ 6 Abs. 1 Nr. 4 S. 2 EStG).
    if (s.carPrice == 0 && !(TrimWhitespace(texts.carKilometres).empty() && TrimWhitespace(texts.carShare).empty() &&
                             TrimWhitespace(texts.carPayment).empty())) {
        return StatutoryError{StatutoryProblem::CarWithoutOne, ""};
    }
    if (s.carShare == Decimal(75, 2)) {
        return StatutoryError{StatutoryProblem::CarShare, std::string(TrimWhitespace(texts.carShare))};
    }
    // Earlier employers' pay this year goes with a job begun this year, for
    // the tax on a payment or a severance (R 39b.6 Abs. 2 LStR).
    if (!TrimWhitespace(texts.earlierPay).empty() && (!paid || s.startMonth.value_or(1) == 1)) {
        return StatutoryError{StatutoryProblem::EarlierPayWithoutStart, std::string(TrimWhitespace(texts.earlierPay))};
    }
    if (s.startMonth && *s.startMonth > s.paidMonth) {
        return StatutoryError{StatutoryProblem::PaidBeforeStart, std::string(TrimWhitespace(texts.paidMonth))};
    }
    s.parent = s.parent || s.children > 0;
    // What the kind of employment has no place for: a trainee is insured
    // by law in each insurance, a civil servant in none.
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        if ((setting.kinds & KindOf(s.employment)) != 0 || !SettingGiven(setting, texts)) continue;
        return StatutoryError{.problem = StatutoryProblem::NotForEmployment,
                              .given = std::string(setting.option),
                              .employment = s.employment};
    }
    if (s.employment == Employment::CivilServant) {
        // Privately insured, with the state's Beihilfe in place of a subsidy.
        if (!s.privateInsurance || s.privateInsurance->health == 0) {
            return StatutoryError{StatutoryProblem::CivilServantWithoutPrivate, ""};
        }
    }
    if (s.privateInsurance && s.employment != Employment::Regular) s.privateInsurance->subsidy = false;
    if (s.privateInsurance) {
        // Whoever is privately insured for health is so for care as well
        // (SGB XI § 23). The rare member of the statutory health insurance
        // with a private care insurance (§ 22) is beyond the wage tax plan,
        // which knows the statutory health insurance only with the
        // statutory care.
        const PrivateInsurance& premiums = *s.privateInsurance;
        if (premiums.health > 0 && premiums.care == 0) {
            return StatutoryError{StatutoryProblem::PrivateCareMissing, ""};
        }
        if (premiums.care > 0 && premiums.health == 0) {
            return StatutoryError{StatutoryProblem::PrivateCareOnly, std::string(TrimWhitespace(texts.privateCare))};
        }
        if (premiums.health == 0) {
            if (!premiums.subsidy && s.employment == Employment::Regular) {
                return StatutoryError{StatutoryProblem::NoSubsidyWithoutPrivate, ""};
            }
            s.privateInsurance.reset();
        }
    }
    if (s.privateInsurance) {
        // What the statutory insurance alone asks has no place beside it.
        for (const StatutorySetting& setting : StatutorySettingsTable()) {
            if (!setting.statutoryOnly || !SettingGiven(setting, texts)) continue;
            const std::string given = setting.text == nullptr ? "" : std::string(TrimWhitespace(texts.*setting.text));
            return StatutoryError{StatutoryProblem::StatutoryOnly, given};
        }
    }
    return s;
}

}  // namespace quotello
