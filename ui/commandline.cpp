// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCommandLineParser>
#include <cstdio>

namespace quotello::ui {

namespace {

constexpr int kUsageError = 2;

QString Usage() {
    return QStringLiteral(
        "Aufruf: quotello [Optionen]\n"
        "Prozentrechner für Nettopreis und Gehaltsabzüge.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help     zeigt diese Hilfe an\n"
        "  -v, --version  zeigt die Version an\n"
        "\n"
        "Dazu die Optionen von Qt, etwa -platform xcb oder -display :0.\n");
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

std::optional<CommandLineOutcome> ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are written with one dash: -platform, -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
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
        return CommandLineOutcome{QStringLiteral("quotello: %1\n\n%2").arg(error, Usage()), true, kUsageError};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return CommandLineOutcome{QStringLiteral("quotello: Quotello öffnet keine Dateien: „%1“\n\n%2")
                                      .arg(parser.positionalArguments().constFirst(), Usage()),
                                  true, kUsageError};
    }
    if (parser.isSet(help)) return CommandLineOutcome{Usage(), false, 0};
    if (parser.isSet(version)) {
        return CommandLineOutcome{QStringLiteral("quotello " QUOTELLO_VERSION "\n"), false, 0};
    }
    return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<CommandLineOutcome> outcome = ReadCommandLine(arguments);
    if (!outcome) return std::nullopt;
    std::fputs(outcome->text.toLocal8Bit().constData(), outcome->toStandardError ? stderr : stdout);
    return outcome->status;
}

}  // namespace quotello::ui
