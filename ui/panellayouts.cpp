// SPDX-License-Identifier: GPL-3.0-or-later
#include "panellayouts.h"

#include <array>

#include "look.h"
#include "netprice.h"
#include "salary.h"
#include "texts.h"

namespace quotello::ui {

namespace {

// The net price panel: a caption, a field and its unit on each row.
// clang-format off
constexpr std::array<FieldPlace, 4> kNetPricePlaces{{
    // field                control   its box                          Tab  caption   its box                          unit       its box
    {NetPriceInput::Price,  "Text1",  TwipsRect(2520, 480, 1455, 330),   4, "Label2", TwipsRect(1200, 480, 1215, 255),  "Label9",  TwipsRect(4080, 480, 1215, 255)},
    {NetPriceInput::Rate,   "Text2",  TwipsRect(2520, 960, 1455, 330),   5, "Label6", TwipsRect(720, 960, 1695, 255),   "Label10", TwipsRect(4080, 960, 1215, 255)},
    {NetPriceResult::Net,   "Label4", TwipsRect(2520, 1800, 1455, 255), -1, "Label7", TwipsRect(1200, 1800, 1215, 255), "Label11", TwipsRect(4080, 1800, 1215, 255)},
    {NetPriceResult::Vat,   "Label5", TwipsRect(2520, 2280, 1455, 255), -1, "Label8", TwipsRect(720, 2280, 1695, 255),  "Label12", TwipsRect(4080, 2280, 1215, 255)},
}};
// clang-format on

constexpr int kInputX = 2760;
constexpr int kEuroX = 4080;
constexpr int kShareX = 4800;
constexpr int kPercentX = 5640;

// A deduction's row: caption, input field, "Euro =", share, "%".
struct DeductionRow {
    int y;
    const char* caption;
    int captionX;
    int captionWidth;
    const char* input;
    const char* euro;
    int euroHeight;
    const char* share;
    const char* percent;
};

constexpr std::array<DeductionRow, kDeductionCount> kRows{{
    {1200, "Label14", 1320, 1335, "Text4", "Label21", 255, "Label28", "Label35"},
    {1680, "Label18", 360, 2295, "Text5", "Label22", 375, "Label29", "Label36"},
    {2160, "Label19", 480, 2175, "Text6", "Label23", 375, "Label30", "Label37"},
    {2640, "Label16", 720, 1935, "Text7", "Label24", 375, "Label31", "Label38"},
    {3120, "Label20", 480, 2175, "Text8", "Label25", 375, "Label32", "Label39"},
    {3600, "Label15", 1080, 1575, "Text9", "Label26", 375, "Label33", "Label40"},
    {4080, "Label17", 360, 2295, "Text10", "Label27", 375, "Label34", "Label41"},
    {4560, "Label42", 1440, 1215, "Text11", "Label43", 375, "Label44", "Label45"},
}};

// The gross salary's row, the deductions' and the remainder's, in the order
// they stand; the inputs are Tab stops 6 to 14.
constexpr std::array<FieldPlace, kSalaryTable.size()> Places() {
    std::array<FieldPlace, kSalaryTable.size()> places{};
    places[0] = {kGrossField,
                 "Text3",
                 TwipsRect(kInputX, 600, 1215, 330),
                 6,
                 "Label13",
                 TwipsRect(1320, 600, 1320, 240),
                 "Label3",
                 TwipsRect(kEuroX, 600, 615, 255)};
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const DeductionRow& r = kRows[k];
        places[1 + (2 * k)] = {DeductionField(k),
                               r.input,
                               TwipsRect(kInputX, r.y, 1215, 330),
                               7 + static_cast<int>(k),
                               r.caption,
                               TwipsRect(r.captionX, r.y, r.captionWidth, 375),
                               r.euro,
                               TwipsRect(kEuroX, r.y, 735, r.euroHeight)};
        places[2 + (2 * k)] = {ShareField(k),
                               r.share,
                               TwipsRect(kShareX, r.y, 735, 255),
                               -1,
                               nullptr,
                               {},
                               r.percent,
                               TwipsRect(kPercentX, r.y, 375, 255)};
    }
    places[17] = {kRemainingField,
                  "Label47",
                  TwipsRect(2880, 5160, 1095, 255),
                  -1,
                  "Label46",
                  TwipsRect(840, 5160, 1815, 375),
                  "Label48",
                  TwipsRect(kEuroX, 5160, 855, 255)};
    places[18] = {kRemainingShareField,
                  "Label49",
                  TwipsRect(kShareX, 5160, 735, 255),
                  -1,
                  nullptr,
                  {},
                  "Label50",
                  TwipsRect(kPercentX, 5160, 375, 255)};
    return places;
}
constexpr std::array<FieldPlace, kSalaryTable.size()> kSalaryPlaces = Places();

// The panels' own words and places beside their fields: the net price
// panel's, then the salary panel's.
// clang-format off
const std::array<PanelLayout, 2> kLayouts{{
    {"Frame2", "Nettopreis", TwipsRect(1080, 2040, 6015, 4455), kNetPricePlaces,
     3720, {"Command5", "Command13", "Command14", "Command8"}, {3, 22, 23, 17},
     {"Frame4", "Text13", "Command15"}, "Hilfe zum Nettopreis", kNetPriceHelp,
     {TwipsRect(240, 240, 5535, 3255), TwipsRect(360, 360, 4935, 1695), TwipsRect(2160, 2280, 1335, 495)}, {24, 25},
     "Kaufpreis und Ergebnisse auf %1 gesetzt."},
    {"Frame3", "Gehaltsabzüge", TwipsRect(1080, 1320, 6015, 6495), kSalaryPlaces,
     5760, {"Command6", "Command3", "Command9", "Command7"}, {15, 18, 19, 16},
     {"Frame1", "Text12", "Command11"}, "Hilfe zu den Gehaltsabzügen", kSalaryHelp,
     {TwipsRect(240, 240, 5535, 3375), TwipsRect(720, 480, 4335, 1695), TwipsRect(2160, 2520, 1455, 495)}, {20, 21},
     "Alle Felder auf %1 gesetzt."},
}};
// clang-format on

}  // namespace

const PanelLayout& kNetPriceLayout = kLayouts[0];
const PanelLayout& kSalaryLayout = kLayouts[1];

}  // namespace quotello::ui
