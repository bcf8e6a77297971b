// SPDX-License-Identifier: GPL-3.0-or-later
#include "netprice.h"

#include <gtest/gtest.h>

#include "rowtag.h"
#include "testformats.h"

namespace quotello {
namespace {

using formats::kGerman;

// The price and the rate as typed, then the two results as shown. The members stand in the order
// of the panel's fields, so a row fills a FieldTexts from left to right.
struct NetRow {
    const char* tag;
    const char* price;
    const char* rate;
    const char* net;
    const char* vat;
};

class CalculateNetPriceRows : public testing::TestWithParam<NetRow> {};

// The inputs must come back just as typed, even "2.500,00 €\r\n" with its unit and line break; the
// results alone are written anew.
TEST_P(CalculateNetPriceRows, ShowsNetAndVat) {
    const NetRow& row = GetParam();
    // The results start as "0,00" and are filled by the calculation. In the second round below
    // they already hold amounts, which must not flow back into it.
    const Calculation once = CalculateNetPrice({row.price, row.rate, "0,00", "0,00"}, kGerman);
    ASSERT_EQ(once.error, std::nullopt);
    EXPECT_EQ(once.texts, (FieldTexts{row.price, row.rate, row.net, row.vat}));
    // Calculating again gives the same texts.
    const Calculation twice = CalculateNetPrice(once.texts, kGerman);
    ASSERT_EQ(twice.error, std::nullopt);
    EXPECT_EQ(twice.texts, once.texts);
}

// The net price is the price divided by 100 + rate, times 100, and the VAT is the rate's share of
// that: 10 / 119 × 100 = 8,4034, shown as 8,40, and 19 % of it 1,5967, shown as 1,60. At −99,5 %
// the divisor is 0,5, so a price of 1 gives 200,00 and −199,00, which still add up to the price.
INSTANTIATE_TEST_SUITE_P(Rows, CalculateNetPriceRows,
                         testing::Values(NetRow{"price_119", "119,00", "19", "100,00", "19,00"},
                                         NetRow{"price_10", "10,00", "19", "8,40", "1,60"},
                                         // The VAT comes from "2100,84033613445", not from the display text.
                                         NetRow{"price_2500", "2500", "19", "2100,84", "399,16"},
                                         NetRow{"rate_typed_over", "100", "7", "93,46", "6,54"},
                                         NetRow{"rate_zero", "50", "0", "50,00", "0,00"},
                                         NetRow{"initial_state", "0,00", "19", "0,00", "0,00"},
                                         NetRow{"negative_price", "-119", "19", "-100,00", "-19,00"},
                                         NetRow{"grouped_price", "1.190,00", "19", "1000,00", "190,00"},
                                         NetRow{"fractional_rate", "107", "7,0", "100,00", "7,00"},
                                         NetRow{"rate_just_off_minus_100", "1", "-99,5", "200,00", "-199,00"},
                                         // The VAT from the net price's 15-digit text "3,975" shows as
                                         // "0,79"; from the net price's double it would be "0,80".
                                         NetRow{"vat_from_net_text", "4,77", "20", "3,98", "0,79"},
                                         // Typed and pasted as people do.
                                         NetRow{"price_with_unit_pasted", "2.500,00 €\r\n", "19 %", "2100,84",
                                                "399,16"},
                                         NetRow{"typographic_minus", "−119", "19", "-100,00", "-19,00"}),
                         RowTag);

struct NetErrorRow {
    const char* tag;
    const char* price;
    const char* rate;
    // The field to blame together with the problem. Where both inputs are wrong, it names the
    // price, which is checked first.
    FieldError error;
};

class CalculateNetPriceErrors : public testing::TestWithParam<NetErrorRow> {};

// The results start as 1,00 and 2,00 rather than 0,00, so that a calculation that cleared them on
// an error would be noticed.
TEST_P(CalculateNetPriceErrors, NamesTheFieldAndChangesNothing) {
    const NetErrorRow& row = GetParam();
    const FieldTexts before{row.price, row.rate, "1,00", "2,00"};
    const Calculation c = CalculateNetPrice(before, kGerman);
    // The error is an optional: a calculation that wrongly succeeds leaves it empty, and an empty
    // one equals no FieldError.
    EXPECT_EQ(c.error, row.error);
    EXPECT_EQ(c.texts, before);
}

// At −100 the divisor 100 + rate is 0. Close to it the net price grows too large: 1E+308 at −99,99
// is divided by 0,01, which gives 1E+312 after the factor of 100, beyond a double's 1,8E+308. In
// vat_too_large the net price still fits, at −1,7E+308, but −200 % of it is 3,4E+308. In
// price_itself_too_large the rate of 0 enlarges nothing, so the price is named.
INSTANTIATE_TEST_SUITE_P(
    Rows, CalculateNetPriceErrors,
    testing::Values(
        NetErrorRow{"empty_price", "", "19", {NetPriceInput::Price, Problem::NotANumber}},
        NetErrorRow{"english_price", "12.50", "19", {NetPriceInput::Price, Problem::NotANumber}},
        NetErrorRow{"price_beyond_double", "1E+400", "19", {NetPriceInput::Price, Problem::OutOfRange}},
        NetErrorRow{"letters_in_rate", "100", "neunzehn", {NetPriceInput::Rate, Problem::NotANumber}},
        NetErrorRow{"empty_rate", "100", "", {NetPriceInput::Rate, Problem::NotANumber}},
        NetErrorRow{"rate_minus_100", "100", "-100", {NetPriceInput::Rate, Problem::ZeroDivisor}},
        NetErrorRow{"rate_minus_100_written_long", "100", "-100,000", {NetPriceInput::Rate, Problem::ZeroDivisor}},
        NetErrorRow{"price_checked_first", "x", "-100", {NetPriceInput::Price, Problem::NotANumber}},
        // A result too large names the rate that enlarges the price ...
        NetErrorRow{"net_too_large", "1E+308", "-99,99", {NetPriceInput::Rate, Problem::ResultTooLarge}},
        NetErrorRow{"rate_near_minus_100", "1E+306", "-99,999", {NetPriceInput::Rate, Problem::ResultTooLarge}},
        NetErrorRow{"vat_too_large", "1,7E+308", "-200", {NetPriceInput::Rate, Problem::ResultTooLarge}},
        // ... unless the price cannot be written even on its own.
        NetErrorRow{
            "price_itself_too_large", "1,7976931348623157E+308", "0", {NetPriceInput::Price, Problem::ResultTooLarge}},
        NetErrorRow{"price_with_wrong_unit", "5 %", "19", {NetPriceInput::Price, Problem::NotANumber}},
        NetErrorRow{"rate_with_wrong_unit", "5", "19 €", {NetPriceInput::Rate, Problem::NotANumber}}),
    RowTag);

TEST(CalculateNetPrice, DividesBeforeMultiplying) {
    // 1E+307 x 100 would overflow before the division by 100 + 0.
    const Calculation c = CalculateNetPrice({"1E+307", "0", "0,00", "0,00"}, kGerman);
    ASSERT_EQ(c.error, std::nullopt);
    // Written out in full, without an exponent or digit groups. The double nearest to 1E+307 is
    // not exactly a one and 307 zeros, so the amount cannot be the double's own digits; it has to
    // be rounded to fewer first.
    EXPECT_EQ(c.texts[NetPriceResult::Net], "1" + std::string(307, '0') + ",00");
    EXPECT_EQ(c.texts[NetPriceResult::Vat], "0,00");
}

// The rate stays because it seldom changes from one price to the next; here it is 7, so falling
// back to the initial 19 would show.
TEST(ResetNetPrice, ClearsPriceAndResultsButKeepsTheRate) {
    EXPECT_EQ(ResetNetPrice({"2500", "7", "2100,84", "399,16"}, kGerman), (FieldTexts{"0,00", "7", "0,00", "0,00"}));
}

TEST(InitialNetPrice, Texts) {
    EXPECT_EQ(InitialNetPrice(kGerman), (FieldTexts{"0,00", "19", "0,00", "0,00"}));
    // The amounts follow the format's decimal separator; the rate is a whole number and reads the
    // same in both.
    EXPECT_EQ(InitialNetPrice(formats::kUnitedStates), (FieldTexts{"0.00", "19", "0.00", "0.00"}));
}

// The comma groups here, so "2,500" is 2500 and the results are those of price_2500 above; taken
// for a decimal separator it would be 2,5.
TEST(CalculateNetPrice, WorksInAPeriodLocale) {
    const Calculation c = CalculateNetPrice({"2,500", "19", "0.00", "0.00"}, formats::kUnitedStates);
    ASSERT_EQ(c.error, std::nullopt);
    EXPECT_EQ(c.texts[NetPriceResult::Net], "2100.84");
    EXPECT_EQ(c.texts[NetPriceResult::Vat], "399.16");
    // A copy has the price as read, in the locale's own writing.
    EXPECT_EQ(c.values[NetPriceInput::Price], "2500.00");
}

}  // namespace
}  // namespace quotello
