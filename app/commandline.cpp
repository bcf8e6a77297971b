// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineParser>
#include <QLocale>
#include <cstdio>
#include <string>

#include "calculationrows.h"
#include "controls.h"
#include "localeformat.h"
#include "messages.h"

namespace quotello::app {

namespace {

constexpr int kUsageError = 2;

QString Usage() {
    return QStringLiteral(
        "Aufruf: quotello [Optionen]\n"
        "        quotello --nettopreis PREIS [--satz SATZ]\n"
        "        quotello --gehalt BRUTTO [--abzug BETRAG]...\n"
        "Prozentrechner für Nettopreis und Gehaltsabzüge.\n"
        "\n"
        "Ohne --nettopreis und --gehalt öffnet Quotello sein Fenster. Mit einer der\n"
        "beiden rechnet es ohne Fenster, wie das Fenster rechnet, und schreibt die\n"
        "Rechnung als Zeilen aus Bezeichnung, Wert und Einheit, durch Tabulatoren\n"
        "getrennt.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help            zeigt diese Hilfe an\n"
        "  -v, --version         zeigt die Version an\n"
        "  --nettopreis PREIS    Nettopreis und Mehrwertsteuer eines Kaufpreises\n"
        "  --satz SATZ           Mehrwertsteuersatz in Prozent (sonst 19)\n"
        "  --gehalt BRUTTO       jeder Abzug als Anteil am Bruttogehalt\n"
        "  --abzug BETRAG        ein Abzug; bis zu achtmal, in dieser Reihenfolge:\n"
        "                        Lohnsteuer, Krankenversicherung, Rentenversicherung,\n"
        "                        Arbeitslosenversicherung, Pflegeversicherung,\n"
        "                        Kirchensteuer, Solidaritätszuschlag, Sonstiges;\n"
        "                        fehlende Abzüge sind 0\n"
        "\n"
        "Zahlen stehen im Format der Spracheinstellung, etwa 2.500,00 in Deutschland.\n"
        "Bei ungültiger Eingabe schreibt Quotello, was falsch ist, und endet mit\n"
        "Status 2.\n"
        "\n"
        "Dazu die Optionen von Qt, etwa -platform xcb oder -display :0.\n");
}

CommandLineOutcome UsageError(const QString& error) {
    return {QStringLiteral("quotello: %1\n\n%2").arg(error, Usage()), true, kUsageError};
}

CommandLineOutcome InputError(const QString& fieldName, Unit unit, const std::string& text, Problem problem,
                              const NumberFormat& format) {
    return {ui::ErrorMessage(fieldName, unit, QString::fromStdString(text), problem, format) + QLatin1Char('\n'), true,
            kUsageError};
}

CommandLineOutcome Printed(const std::vector<CalculationRow>& rows) {
    return {QString::fromStdString(RowsAsText(rows)), false, 0};
}

CommandLineOutcome NetPrice(const QString& price, const QString& rate, const NumberFormat& format) {
    NetPriceFields fields = NetPriceFields::Initial(format);
    fields.price = price.toStdString();
    if (!rate.isNull()) fields.rate = rate.toStdString();
    if (const auto error = CalculateNetPrice(fields, format)) {
        return error->field == NetPriceInput::Rate
                   ? InputError(ui::TextOf(kRateName), Unit::Percent, fields.rate, error->problem, format)
                   : InputError(ui::TextOf(kPriceName), Unit::Euro, fields.price, error->problem, format);
    }
    return Printed(NetPriceRows(fields));
}

CommandLineOutcome Salary(const QString& gross, const QStringList& deductions, const NumberFormat& format) {
    SalaryFields fields = SalaryFields::Initial(format);
    fields.gross = gross.toStdString();
    for (qsizetype k = 0; k < deductions.size(); ++k) {
        fields.deductions[static_cast<std::size_t>(k)] = deductions[k].toStdString();
    }
    if (const auto error = CalculateSalaryShares(fields, format)) {
        if (error->field == 0) {
            return InputError(ui::TextOf(kGrossName), Unit::Euro, fields.gross, error->problem, format);
        }
        const auto k = static_cast<std::size_t>(error->field - 1);
        return InputError(ui::TextOf(kDeductionNames[k]), Unit::Euro, fields.deductions[k], error->problem, format);
    }
    return Printed(SalaryRows(fields));
}

// Qt's own options that take a value, and those that do not. They are left
// to QApplication, which reads them from the same arguments. Those that would
// change the window's look (-style, -stylesheet, -reverse) are not among
// them: the window is always drawn in its own style and colours, left to
// right, and an option that did nothing would mislead.
const QStringList kQtOptionsWithValue{
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("title"),
    QStringLiteral("name"),
    QStringLiteral("session"),
    QStringLiteral("fontengine"),
    QStringLiteral("dialogs"),
    QStringLiteral("qmljsdebugger"),
};
const QStringList kQtFlags{
    QStringLiteral("widgetcount"), QStringLiteral("nograb"), QStringLiteral("dograb"),
    QStringLiteral("sync"),        QStringLiteral("visual"),
};

}  // namespace

std::optional<CommandLineOutcome> ReadCommandLine(const QStringList& arguments, const NumberFormat& format) {
    QCommandLineParser parser;
    // Qt's options are written with one dash: -platform, -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption netPrice(QStringLiteral("nettopreis"), QString(), QStringLiteral("PREIS"));
    const QCommandLineOption rate(QStringLiteral("satz"), QString(), QStringLiteral("SATZ"));
    const QCommandLineOption gross(QStringLiteral("gehalt"), QString(), QStringLiteral("BRUTTO"));
    const QCommandLineOption deduction(QStringLiteral("abzug"), QString(), QStringLiteral("BETRAG"));
    for (const QCommandLineOption& option : {help, version, netPrice, rate, gross, deduction}) parser.addOption(option);
    for (const QString& name : kQtOptionsWithValue) parser.addOption({name, QString(), QStringLiteral("value")});
    for (const QString& name : kQtFlags) parser.addOption({name, QString()});

    if (!parser.parse(arguments)) {
        // Qt writes its errors in English: "Missing value after '-platform'."
        const QStringList unknown = parser.unknownOptionNames();
        QString error = parser.errorText();
        if (!unknown.isEmpty()) {
            error = QStringLiteral("Unbekannte Option „%1“.").arg(unknown.constFirst());
        } else if (error.startsWith(QStringLiteral("Missing value after"))) {
            error = QStringLiteral("Nach „%1“ fehlt ein Wert.").arg(error.section(QLatin1Char('\''), 1, 1));
        }
        return UsageError(error);
    }
    if (!parser.positionalArguments().isEmpty()) {
        return UsageError(
            QStringLiteral("Quotello öffnet keine Dateien: „%1“").arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) return CommandLineOutcome{Usage(), false, 0};
    for (const QCommandLineOption* once : {&netPrice, &rate, &gross}) {
        if (parser.values(*once).size() > 1) {
            return UsageError(QStringLiteral("„--%1“ steht mehr als einmal da.").arg(once->names().constFirst()));
        }
    }
    if (parser.isSet(netPrice) && parser.isSet(gross)) {
        return UsageError(QStringLiteral("Entweder „--nettopreis“ oder „--gehalt“, nicht beide."));
    }
    if (parser.isSet(rate) && !parser.isSet(netPrice)) {
        return UsageError(QStringLiteral("„--satz“ gilt nur mit „--nettopreis“."));
    }
    if (parser.isSet(deduction) && !parser.isSet(gross)) {
        return UsageError(QStringLiteral("„--abzug“ gilt nur mit „--gehalt“."));
    }
    if (parser.values(deduction).size() > kDeductionCount) {
        return UsageError(QStringLiteral("Höchstens %1 Abzüge, hier sind es %2.")
                              .arg(kDeductionCount)
                              .arg(parser.values(deduction).size()));
    }
    if (parser.isSet(netPrice)) {
        return NetPrice(parser.value(netPrice), parser.isSet(rate) ? parser.value(rate) : QString(), format);
    }
    if (parser.isSet(gross)) return Salary(parser.value(gross), parser.values(deduction), format);
    if (parser.isSet(version)) {
        return CommandLineOutcome{QStringLiteral("quotello " QUOTELLO_VERSION "\n"), false, 0};
    }
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<CommandLineOutcome> outcome =
        ReadCommandLine(arguments, ui::FormatFromLocale(QLocale::system()));
    if (!outcome) return std::nullopt;
    std::fputs(outcome->text.toLocal8Bit().constData(), outcome->toStandardError ? stderr : stdout);
    return outcome->status;
}

}  // namespace quotello::app
