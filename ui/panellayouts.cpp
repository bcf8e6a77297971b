// SPDX-License-Identifier: GPL-3.0-or-later
#include "panellayouts.h"

#include <array>

#include "look.h"
#include "netprice.h"
#include "salary.h"
#include "texts.h"

namespace quotello::ui {

namespace {

// A row of a panel: its caption, its field (an input 330 twips high, a
// result 255) and the unit after it; in the salary panel a share and "%"
// follow.
struct PanelRow {
    // Twips, and shared by the caption, field, unit, share and "%" of the row, so changing it
    // moves the whole row together.
    int y;
    const char* caption;
    int captionX;
    int captionWidth;
    const char* control;
    const char* unit;
    int unitHeight;
    // Null by default, so a net price row can end after its unit height; only the salary rows name
    // these two.
    const char* share = nullptr;
    const char* percent = nullptr;
};

// The height follows from the role in the calculator's table, so a field that changes role there
// changes its box here too: 330 twips become 22 pixels, 255 become 17. Any role but Input gets the
// result height.
constexpr int FieldHeight(const Field& field) {
    return field.role == FieldRole::Input ? 330 : 255;
}

// The net price panel: its fields in the table's order, each row with the
// caption before and the unit after the field.
// clang-format off
constexpr std::array<PanelRow, kNetPriceTable.size()> kNetPriceRows{{
    // y   caption   x     width  control   unit       height
    {480,  "Label2", 1200, 1215, "Text1",  "Label9",  255},
    {960,  "Label6", 720,  1695, "Text2",  "Label10", 255},
    {1800, "Label7", 1200, 1215, "Label4", "Label11", 255},
    {2280, "Label8", 720,  1695, "Label5", "Label12", 255},
}};
// clang-format on

constexpr std::array<FieldPlace, kNetPriceTable.size()> NetPricePlaces() {
    std::array<FieldPlace, kNetPriceTable.size()> places{};
    // Row i is taken to describe entry i of the table: the index becomes the place's field and
    // picks the role that sets the height. Reordering either list alone would put captions and
    // boxes on the wrong fields.
    for (std::size_t i = 0; i < kNetPriceRows.size(); ++i) {
        const PanelRow& r = kNetPriceRows[i];
        // For the first row, an input at y 480, the box is TwipsRect(2520, 480, 1455, 330), or 97
        // by 22 pixels at (168, 32).
        places[i] = {.field = i,
                     .control = r.control,
                     .box = TwipsRect(2520, r.y, 1455, FieldHeight(kNetPriceTable[i])),
                     .caption = r.caption,
                     .captionBox = TwipsRect(r.captionX, r.y, r.captionWidth, 255),
                     .unit = r.unit,
                     .unitBox = TwipsRect(4080, r.y, 1215, r.unitHeight)};
    }
    return places;
}
// The layout below keeps only a span over these places, so they need static storage; a temporary
// array would leave it dangling.
constexpr std::array<FieldPlace, kNetPriceTable.size()> kNetPricePlaces = NetPricePlaces();

// Left edges of the salary panel's columns, in twips. An input 1215 wide ends at 3975, seven
// pixels before the unit.
constexpr int kInputX = 2760;
constexpr int kEuroX = 4080;
constexpr int kShareX = 4800;
// With a width of 375 this column ends at 6015, the full width of the panel.
constexpr int kPercentX = 5640;

// A deduction's row: caption, input field, "Euro =", share, "%".
constexpr std::array<PanelRow, kDeductionCount> kRows{{
    // y   caption    x     width  input     euro       height share      percent
    {1200, "Label14", 1320, 1335, "Text4", "Label21", 255, "Label28", "Label35"},
    {1680, "Label18", 360, 2295, "Text5", "Label22", 375, "Label29", "Label36"},
    {2160, "Label19", 480, 2175, "Text6", "Label23", 375, "Label30", "Label37"},
    {2640, "Label16", 720, 1935, "Text7", "Label24", 375, "Label31", "Label38"},
    {3120, "Label20", 480, 2175, "Text8", "Label25", 375, "Label32", "Label39"},
    {3600, "Label15", 1080, 1575, "Text9", "Label26", 375, "Label33", "Label40"},
    {4080, "Label17", 360, 2295, "Text10", "Label27", 375, "Label34", "Label41"},
    {4560, "Label42", 1440, 1215, "Text11", "Label43", 375, "Label44", "Label45"},
}};
// clang-format on

// The gross salary's row, the deductions' and the remainder's, in the order
// they stand.
constexpr std::array<FieldPlace, kSalaryTable.size()> Places() {
    // Slots start out empty, with null names. The order is gross at 0, a deduction and its share
    // in pairs from 1 to 16, the remainder at 17 and its share at 18.
    std::array<FieldPlace, kSalaryTable.size()> places{};
    places[0] = {.field = kGrossField,
                 .control = "Text3",
                 .box = TwipsRect(kInputX, 600, 1215, 330),
                 .caption = "Label13",
                 .captionBox = TwipsRect(1320, 600, 1320, 240),
                 .unit = "Label3",
                 .unitBox = TwipsRect(kEuroX, 600, 615, 255)};
    for (std::size_t k = 0; k < kRows.size(); ++k) {
        const PanelRow& r = kRows[k];
        // Deduction k goes to slot 1 + 2k and its share to the next: k = 0 fills 1 and 2, k = 7
        // fills 15 and 16. The slot is only the standing order; the field index comes from
        // DeductionField, which also finds the role for the height.
        places[1 + (2 * k)] = {.field = DeductionField(k),
                               .control = r.control,
                               .box = TwipsRect(kInputX, r.y, 1215, FieldHeight(kSalaryTable[DeductionField(k)])),
                               .caption = r.caption,
                               .captionBox = TwipsRect(r.captionX, r.y, r.captionWidth, 375),
                               .unit = r.unit,
                               .unitBox = TwipsRect(kEuroX, r.y, 735, r.unitHeight)};
        // A share has no caption of its own, so the name stays null and the caption box is a null
        // rectangle.
        places[2 + (2 * k)] = {.field = ShareField(k),
                               .control = r.share,
                               .box = TwipsRect(kShareX, r.y, 735, 255),
                               .captionBox = {},
                               .unit = r.percent,
                               .unitBox = TwipsRect(kPercentX, r.y, 375, 255)};
    }
    // These two slots are fixed numbers that follow from eight deductions; another row would need
    // 17 and 18 moved up, or they would overwrite its pair. The box starts further right than the
    // inputs but ends at the same 3975.
    places[17] = {.field = kRemainingField,
                  .control = "Label47",
                  .box = TwipsRect(2880, 5160, 1095, 255),
                  .caption = "Label46",
                  .captionBox = TwipsRect(840, 5160, 1815, 375),
                  .unit = "Label48",
                  .unitBox = TwipsRect(kEuroX, 5160, 855, 255)};
    places[18] = {.field = kRemainingShareField,
                  .control = "Label49",
                  .box = TwipsRect(kShareX, 5160, 735, 255),
                  .captionBox = {},
                  .unit = "Label50",
                  .unitBox = TwipsRect(kPercentX, 5160, 375, 255)};
    return places;
}
// Evaluated at compile time, so a slot beyond the end of the table stops the build instead of
// writing out of bounds.
constexpr std::array<FieldPlace, kSalaryTable.size()> kSalaryPlaces = Places();

// clang-format off
const PanelLayout kNetPricePanel{.control = "Frame2", .name = "Nettopreis",
    .geometry = TwipsRect(1080, 2'040, 6015, 4455), .places = kNetPricePlaces, .buttonsY = 3720,
    .buttons = {"Command5", "Command13", "Command14", "Command8"}, .resetSaid = "Kaufpreis und Ergebnisse auf %1 gesetzt.",
    .helpControls = {"Frame4", "Text13", "Command15"}, .helpName = "Hilfe zum Nettopreis", .helpText = kNetPriceHelp,
    .helpBoxes = {TwipsRect(240, 240, 5535, 3255), TwipsRect(360, 360, 4935, 1695), TwipsRect(2160, 2280, 1335, 495)}};

// Buttons are listed by position: calculate, reset, help, close. The help names and help boxes run
// in parallel, overlay, text, close button, so both must keep that order.
const PanelLayout kSalaryPanel{.control = "Frame3", .name = "Gehaltsabzüge",
    .geometry = TwipsRect(1080, 1320, 6015, 6495), .places = kSalaryPlaces, .buttonsY = 5760,
    .buttons = {"Command6", "Command3", "Command9", "Command7"}, .resetSaid = "Alle Felder auf %1 gesetzt.",
    .helpControls = {"Frame1", "Text12", "Command11"}, .helpName = "Hilfe zu den Gehaltsabzügen", .helpText = kSalaryHelp,
    .helpBoxes = {TwipsRect(240, 240, 5535, 3375), TwipsRect(720, 480, 4335, 1695), TwipsRect(2160, 2520, 1455, 495)}};
// clang-format on

}  // namespace

// The layouts themselves are local to this source; these references, declared extern in the
// header, are how other sources reach them.
const PanelLayout& kNetPriceLayout = kNetPricePanel;
const PanelLayout& kSalaryLayout = kSalaryPanel;

}  // namespace quotello::ui
