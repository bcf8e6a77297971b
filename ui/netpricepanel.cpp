// SPDX-License-Identifier: GPL-3.0-or-later
#include "netpricepanel.h"

#include <tuple>
#include <utility>

#include "look.h"
#include "messages.h"

namespace quotello::ui {

NetPricePanel::NetPricePanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format)
    : CalculatorPanel(parent, overlays, announcer, std::move(format), TwipsRect(1080, 2040, 6015, 4455)) {
    setObjectName(QStringLiteral("Frame2"));
    const NetPriceFields initial = NetPriceFields::Initial(format_);
    const QString euro = QStringLiteral("Euro");

    Named(MakeCaption(this, QStringLiteral("Kaufpreis:"), TwipsRect(1200, 480, 1215, 255), Qt::AlignRight), "Label2");
    Text1 = Named(MakeInput(this, QString::fromStdString(initial.price), TwipsRect(2520, 480, 1455, 330),
                            TextOf(kPriceName), Unit::Euro, format_),
                  "Text1");
    Named(MakeCaption(this, euro, TwipsRect(4080, 480, 1215, 255), Qt::AlignLeft), "Label9");
    Named(MakeCaption(this, QStringLiteral("Mehrwertsteuer:"), TwipsRect(720, 960, 1695, 255), Qt::AlignRight),
          "Label6");
    Text2 = Named(MakeInput(this, QString::fromStdString(initial.rate), TwipsRect(2520, 960, 1455, 330),
                            TextOf(kRateName), Unit::Percent, format_),
                  "Text2");
    Named(MakeCaption(this, QStringLiteral("%"), TwipsRect(4080, 960, 1215, 255), Qt::AlignLeft), "Label10");
    Named(MakeCaption(this, QStringLiteral("Nettopreis:"), TwipsRect(1200, 1800, 1215, 255), Qt::AlignRight), "Label7");
    Label4 = Named(new ResultLabel(this, QString::fromStdString(initial.net), TwipsRect(2520, 1800, 1455, 255),
                                   QStringLiteral("Nettopreis")),
                   "Label4");
    Named(MakeCaption(this, euro, TwipsRect(4080, 1800, 1215, 255), Qt::AlignLeft), "Label11");
    Named(MakeCaption(this, QStringLiteral("Mehrwertsteuer:"), TwipsRect(720, 2280, 1695, 255), Qt::AlignRight),
          "Label8");
    Label5 = Named(new ResultLabel(this, QString::fromStdString(initial.vat), TwipsRect(2520, 2280, 1455, 255),
                                   QStringLiteral("Mehrwertsteuer")),
                   "Label5");
    Named(MakeCaption(this, euro, TwipsRect(4080, 2280, 1215, 255), Qt::AlignLeft), "Label12");

    std::tie(Command5, Command13, Command14, Command8, Frame4, Text13, Command15) = AddButtonsAndHelp(
        Kind::NetPrice, Handlers<NetPricePanel>{&NetPricePanel::Command5_Click, &NetPricePanel::Command13_Click,
                                                &NetPricePanel::Command14_Click, &NetPricePanel::Command15_Click});
}

NetPriceFields NetPricePanel::Fields() const {
    return {Text1->text().toStdString(), Text2->text().toStdString(), Label4->Result().toStdString(),
            Label5->Result().toStdString()};
}

void NetPricePanel::Show(const NetPriceFields& fields) {
    WriteField(Text1, fields.price);
    Label4->SetResult(QString::fromStdString(fields.net));
    Label5->SetResult(QString::fromStdString(fields.vat));
}

bool NetPricePanel::Command5_Click() {
    NetPriceFields fields = Fields();
    if (const auto error = CalculateNetPrice(fields, format_)) {
        const bool rate = error->field == NetPriceInput::Rate;
        ReportInputError(rate ? Text2 : Text1, rate ? Unit::Percent : Unit::Euro, error->problem, format_);
        return false;
    }
    Show(fields);
    Calculated(QStringLiteral("Nettopreis: %1 Euro. Mehrwertsteuer: %2 Euro.").arg(Label4->Result(), Label5->Result()));
    return true;
}

void NetPricePanel::Command13_Click() {
    NetPriceFields fields = Fields();
    ResetNetPrice(fields, format_);
    Show(fields);
    announcer_.Say(QStringLiteral("Kaufpreis und Ergebnisse auf %1 gesetzt.").arg(Text1->text()));
}

}  // namespace quotello::ui
