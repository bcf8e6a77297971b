// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <string>
#include <utility>
#include <variant>

#include "calculationrows.h"
#include "calculator.h"
#include "messages.h"
#include "netprice.h"
#include "salary.h"
#include "utf8.h"

namespace quotello::app {

namespace {

constexpr int kUsageError = 2;
constexpr int kWriteFailed = 1;

QString Usage() {
    return QStringLiteral(
        "Aufruf: quotello [Optionen]\n"
        "        quotello --nettopreis PREIS [--satz SATZ]\n"
        "        quotello --gehalt BRUTTO [--abzug BETRAG]...\n"
        "Prozentrechner für Nettopreis und Gehaltsabzüge.\n"
        "\n"
        "Ohne --nettopreis und --gehalt öffnet Quotello sein Fenster. Mit einer der\n"
        "beiden rechnet es ohne Fenster, wie das Fenster rechnet, und schreibt die\n"
        "Rechnung als Zeilen aus Bezeichnung, Wert und Einheit, bei einem Abzug\n"
        "dazu sein Anteil in Prozent, durch Tabulatoren getrennt.\n"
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
        "Status 2; lässt sich die Ausgabe nicht schreiben, mit Status 1.\n"
        "\n"
        "Dazu die Optionen von Qt, etwa -platform xcb oder -display :0.\n");
}

// One line that says what is wrong, one that says where to read more.
CommandLineOutcome UsageError(const QString& error) {
    return {QStringLiteral("quotello: %1\nAufruf und Optionen: quotello --help\n").arg(error), true, kUsageError};
}

// Calculates with the values given for the calculator's inputs, the others
// as the calculator opens; its rows, or the message on an input error.
CommandLineOutcome Calculated(const Calculator& calculator, const QList<std::pair<std::size_t, QString>>& given,
                              const NumberFormat& format) {
    FieldTexts texts = calculator.initial(format);
    for (const auto& [field, value] : given) texts[field] = ui::Utf8Of(value);
    if (const std::optional<FieldError> error = calculator.calculate(texts, format)) {
        const Field& field = calculator.fields[error->field];
        const QString message = ui::ErrorMessage(ui::TextOf(field.name), field.unit, ui::TextOf(texts[error->field]),
                                                 error->problem, format);
        return {message + QLatin1Char('\n'), true, kUsageError};
    }
    return {QString::fromStdString(RowsAsText(CalculationRows(calculator.fields, texts, format))), false, 0};
}

// Qt's own options that take a value, and those that do not, written with
// one dash or two. They are left to QApplication, which reads them from the
// same arguments. Those that would change the window's look (-style,
// -stylesheet, -reverse) are not among them: the window is always drawn in
// its own style and colours, left to right, and an option that did nothing
// would mislead.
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

// An argument that names an option: a dash and a letter, or two dashes. A
// negative number ("-500", "-,5") is a value.
bool IsOption(const QString& argument) {
    return argument.size() >= 2 && argument[0] == QLatin1Char('-') &&
           (argument[1] == QLatin1Char('-') || argument[1].isLetter());
}

// The name without its dashes: "--nettopreis" and "-nettopreis" -> "nettopreis".
QString Bare(const QString& name) {
    return name.mid(name.startsWith(QStringLiteral("--")) ? 2 : 1);
}

using ui::Quoted;

// The calculations' options, with what each one's value is called.
struct ValueOption {
    const char16_t* name;
    const char16_t* needs;  // "„--nettopreis“ braucht einen Preis."
};
constexpr std::array<ValueOption, 4> kValueOptions{{
    {u"nettopreis", u"einen Preis"},
    {u"satz", u"einen Prozentsatz"},
    {u"gehalt", u"ein Bruttogehalt"},
    {u"abzug", u"einen Betrag"},
}};

using Request = CommandLine::Request;

// Reads the arguments after the program's name; an error names the
// argument as it was typed.
std::variant<Request, QString> Parse(const QStringList& arguments) {
    const auto noFiles = [](const QString& argument) {
        return QStringLiteral("Quotello öffnet keine Dateien: %1.").arg(Quoted(argument));
    };
    Request request;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!IsOption(argument)) return noFiles(argument);
        // After "--" every argument is a file's name.
        if (argument == QStringLiteral("--")) {
            if (i + 1 < arguments.size()) return noFiles(arguments[i + 1]);
            break;
        }
        // "--name=value" gives its value in the same argument.
        const qsizetype equals = argument.startsWith(QStringLiteral("--")) ? argument.indexOf(QLatin1Char('=')) : -1;
        const QString name = equals > 0 ? argument.left(equals) : argument;
        std::optional<QString> attached;
        if (equals > 0) attached = argument.mid(equals + 1);
        const QString bare = Bare(name);
        const auto takeValue = [&]() -> std::optional<QString> {
            if (attached) return attached;
            if (i + 1 < arguments.size() && !IsOption(arguments[i + 1])) return arguments[++i];
            return std::nullopt;
        };

        const bool help = name == QStringLiteral("-h") || name == QStringLiteral("--help");
        const bool version = name == QStringLiteral("-v") || name == QStringLiteral("--version");
        if (help || version) {
            if (attached) return QStringLiteral("%1 nimmt keinen Wert.").arg(Quoted(name));
            request.help = request.help || help;
            request.version = request.version || version;
            continue;
        }
        const auto* const ours =
            std::ranges::find_if(kValueOptions, [&](const ValueOption& o) { return bare == QStringView(o.name); });
        if (ours != kValueOptions.end()) {
            const std::optional<QString> value = takeValue();
            if (!value) return QStringLiteral("%1 braucht %2.").arg(Quoted(name), QString::fromUtf16(ours->needs));
            request.values[bare] << *value;
            continue;
        }
        // Qt reads its own options from argv, without "=".
        if (!attached && kQtOptionsWithValue.contains(bare)) {
            const std::optional<QString> value = takeValue();
            if (!value) return QStringLiteral("%1 braucht einen Wert.").arg(Quoted(name));
            if (bare == QStringLiteral("platform")) request.platform = *value;
            continue;
        }
        if (!attached && kQtFlags.contains(bare)) continue;
        return QStringLiteral("Unbekannte Option %1.").arg(Quoted(argument));
    }
    return request;
}

}  // namespace

namespace {

QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

CommandLine::CommandLine(const QStringList& arguments) {
    std::variant<Request, QString> parsed = Parse(arguments);
    if (auto* error = std::get_if<QString>(&parsed)) {
        error_ = *error;
    } else {
        request_ = std::move(std::get<Request>(parsed));
    }
}

CommandLine::CommandLine(int argc, char* argv[]) : CommandLine(ArgumentList(argc, argv)) {}

std::optional<CommandLineOutcome> CommandLine::Outcome(const NumberFormat& format) const {
    if (!request_) return UsageError(error_);
    const Request& request = *request_;
    if (request.help) return CommandLineOutcome{Usage(), false, 0};

    const QString netPrice = QStringLiteral("nettopreis");
    const QString rate = QStringLiteral("satz");
    const QString gross = QStringLiteral("gehalt");
    const QString deduction = QStringLiteral("abzug");
    const auto isSet = [&](const QString& name) { return request.values.contains(name); };
    for (const QString& once : {netPrice, rate, gross}) {
        if (request.values.value(once).size() > 1) {
            return UsageError(QStringLiteral("„--%1“ steht mehr als einmal da.").arg(once));
        }
    }
    if (isSet(netPrice) && isSet(gross)) {
        return UsageError(QStringLiteral("Entweder „--nettopreis“ oder „--gehalt“, nicht beide."));
    }
    if (isSet(rate) && !isSet(netPrice)) return UsageError(QStringLiteral("„--satz“ gilt nur mit „--nettopreis“."));
    if (isSet(deduction) && !isSet(gross)) return UsageError(QStringLiteral("„--abzug“ gilt nur mit „--gehalt“."));
    const QStringList deductions = request.values.value(deduction);
    if (deductions.size() > kDeductionCount) {
        return UsageError(
            QStringLiteral("Höchstens %1 Abzüge, hier sind es %2.").arg(kDeductionCount).arg(deductions.size()));
    }
    if (isSet(netPrice)) {
        QList<std::pair<std::size_t, QString>> given{{NetPriceInput::Price, request.values[netPrice].constFirst()}};
        if (isSet(rate)) given.append({NetPriceInput::Rate, request.values[rate].constFirst()});
        return Calculated(kNetPrice, given, format);
    }
    if (isSet(gross)) {
        QList<std::pair<std::size_t, QString>> given{{kGrossField, request.values[gross].constFirst()}};
        for (qsizetype k = 0; k < deductions.size(); ++k) {
            given.append({DeductionField(static_cast<std::size_t>(k)), deductions[k]});
        }
        return Calculated(kSalary, given, format);
    }
    if (request.version) return CommandLineOutcome{QStringLiteral("quotello " QUOTELLO_VERSION "\n"), false, 0};
    return std::nullopt;
}

namespace {

// Why a write failed, in words.
QString WriteProblem(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("kein Platz mehr auf dem Datenträger");
        case EPIPE:
            return QStringLiteral("der Empfänger liest nicht mehr");
        case EBADF:
            return QStringLiteral("die Ausgabe ist geschlossen");
        case EIO:
            return QStringLiteral("Ein-/Ausgabefehler");
        default:
            return QStringLiteral("Fehler %1").arg(error);
    }
}

// Writes all of `bytes` to the descriptor; returns 0, or the error.
int WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += n;
    }
    return 0;
}

}  // namespace

int Print(const CommandLineOutcome& outcome) {
    // A reader that has gone away is a failed write, said and ended with a
    // status, not a silent death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = outcome.toStandardError ? STDERR_FILENO : STDOUT_FILENO;
    const int error = WriteAll(fd, outcome.text.toLocal8Bit());
    if (error != 0 && fd == STDOUT_FILENO) {
        WriteAll(STDERR_FILENO, QStringLiteral("quotello: Die Ausgabe ließ sich nicht schreiben: %1.\n")
                                    .arg(WriteProblem(error))
                                    .toLocal8Bit());
        return kWriteFailed;
    }
    return outcome.status;
}

}  // namespace quotello::app
