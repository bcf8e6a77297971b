// SPDX-License-Identifier: GPL-3.0-or-later
#include "salarypanel.h"

#include <utility>

#include "look.h"
#include "texts.h"

namespace quotello::ui {

namespace {

constexpr std::size_t kGross = 0;

// A deduction's row: caption, input field, "Euro =", share, "%"; the gross
// salary's and the remainder's likewise.
// clang-format off
constexpr std::array<FieldPlace, kSalaryTable.size()> kPlaces{{
    // field                control    its box                           Tab  caption    its box                           unit       its box
    {kGross,                "Text3",   TwipsRect(2760, 600, 1215, 330),    6, "Label13", TwipsRect(1320, 600, 1320, 240),  "Label3",  TwipsRect(4080, 600, 615, 255)},
    {DeductionField(0),     "Text4",   TwipsRect(2760, 1200, 1215, 330),   7, "Label14", TwipsRect(1320, 1200, 1335, 375), "Label21", TwipsRect(4080, 1200, 735, 255)},
    {ShareField(0),         "Label28", TwipsRect(4800, 1200, 735, 255),   -1, nullptr,   {},                               "Label35", TwipsRect(5640, 1200, 375, 255)},
    {DeductionField(1),     "Text5",   TwipsRect(2760, 1680, 1215, 330),   8, "Label18", TwipsRect(360, 1680, 2295, 375),  "Label22", TwipsRect(4080, 1680, 735, 375)},
    {ShareField(1),         "Label29", TwipsRect(4800, 1680, 735, 255),   -1, nullptr,   {},                               "Label36", TwipsRect(5640, 1680, 375, 255)},
    {DeductionField(2),     "Text6",   TwipsRect(2760, 2160, 1215, 330),   9, "Label19", TwipsRect(480, 2160, 2175, 375),  "Label23", TwipsRect(4080, 2160, 735, 375)},
    {ShareField(2),         "Label30", TwipsRect(4800, 2160, 735, 255),   -1, nullptr,   {},                               "Label37", TwipsRect(5640, 2160, 375, 255)},
    {DeductionField(3),     "Text7",   TwipsRect(2760, 2640, 1215, 330),  10, "Label16", TwipsRect(720, 2640, 1935, 375),  "Label24", TwipsRect(4080, 2640, 735, 375)},
    {ShareField(3),         "Label31", TwipsRect(4800, 2640, 735, 255),   -1, nullptr,   {},                               "Label38", TwipsRect(5640, 2640, 375, 255)},
    {DeductionField(4),     "Text8",   TwipsRect(2760, 3120, 1215, 330),  11, "Label20", TwipsRect(480, 3120, 2175, 375),  "Label25", TwipsRect(4080, 3120, 735, 375)},
    {ShareField(4),         "Label32", TwipsRect(4800, 3120, 735, 255),   -1, nullptr,   {},                               "Label39", TwipsRect(5640, 3120, 375, 255)},
    {DeductionField(5),     "Text9",   TwipsRect(2760, 3600, 1215, 330),  12, "Label15", TwipsRect(1080, 3600, 1575, 375), "Label26", TwipsRect(4080, 3600, 735, 375)},
    {ShareField(5),         "Label33", TwipsRect(4800, 3600, 735, 255),   -1, nullptr,   {},                               "Label40", TwipsRect(5640, 3600, 375, 255)},
    {DeductionField(6),     "Text10",  TwipsRect(2760, 4080, 1215, 330),  13, "Label17", TwipsRect(360, 4080, 2295, 375),  "Label27", TwipsRect(4080, 4080, 735, 375)},
    {ShareField(6),         "Label34", TwipsRect(4800, 4080, 735, 255),   -1, nullptr,   {},                               "Label41", TwipsRect(5640, 4080, 375, 255)},
    {DeductionField(7),     "Text11",  TwipsRect(2760, 4560, 1215, 330),  14, "Label42", TwipsRect(1440, 4560, 1215, 375), "Label43", TwipsRect(4080, 4560, 735, 375)},
    {ShareField(7),         "Label44", TwipsRect(4800, 4560, 735, 255),   -1, nullptr,   {},                               "Label45", TwipsRect(5640, 4560, 375, 255)},
    {kRemainingField,       "Label47", TwipsRect(2880, 5160, 1095, 255),  -1, "Label46", TwipsRect(840, 5160, 1815, 375),  "Label48", TwipsRect(4080, 5160, 855, 255)},
    {kRemainingShareField,  "Label49", TwipsRect(4800, 5160, 735, 255),   -1, nullptr,   {},                               "Label50", TwipsRect(5640, 5160, 375, 255)},
}};
// clang-format on

const PanelLayout kLayout{
    .control = "Frame3",
    .name = "Gehaltsabzüge",
    .geometry = TwipsRect(1080, 1320, 6015, 6495),
    .places = kPlaces,
    .buttonsY = 5760,
    .buttons = {"Command6", "Command3", "Command9", "Command7"},
    .buttonTabs = {15, 18, 19, 16},
    .helpControls = {"Frame1", "Text12", "Command11"},
    .helpName = "Hilfe zu den Gehaltsabzügen",
    .helpText = kSalaryHelp,
    .helpBoxes = {TwipsRect(240, 240, 5535, 3375), TwipsRect(720, 480, 4335, 1695), TwipsRect(2160, 2520, 1455, 495)},
    .helpTabs = {20, 21},
    .resetSaid = "Alle Felder auf %1 gesetzt.",
};

}  // namespace

SalaryPanel::SalaryPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), kSalary, kLayout),
      Text3(InputAt(kGross)),
      Deductions(),
      Shares(),
      Label47(ResultAt(kRemainingField)),
      Label49(ResultAt(kRemainingShareField)),
      Command6(ButtonAt(0)),
      Command3(ButtonAt(1)),
      Command9(ButtonAt(2)),
      Command7(ButtonAt(3)),
      Frame1(Help()),
      Text12(HelpText()),
      Command11(HelpClose()) {
    for (std::size_t k = 0; k < Deductions.size(); ++k) {
        Deductions[k] = InputAt(DeductionField(k));
        Shares[k] = ResultAt(ShareField(k));
    }
    for (auto [button, handler] : {std::pair{Command6, &SalaryPanel::Command6_Click},
                                   {Command3, &SalaryPanel::Command3_Click},
                                   {Command9, &SalaryPanel::Command9_Click},
                                   {Command7, &SalaryPanel::Command7_Click},
                                   {Command11, &SalaryPanel::Command11_Click}}) {
        connect(button, &QPushButton::clicked, this, handler);
    }
}

}  // namespace quotello::ui
