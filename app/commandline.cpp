// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>
#include <utility>
#include <variant>

#include "calculationrows.h"
#include "calculator.h"
#include "messages.h"
#include "netprice.h"
#include "salary.h"
#include "statutory.h"
#include "utf8.h"

namespace quotello::app {

namespace {

// Turns the program's arguments into either a text with an exit status or the decision to open the
// window. The constructor runs Parse once, which checks each argument by itself and leaves either
// a Request or an error text. Outcome then checks which options may stand together, and only after
// that reads and calculates values. Both calculations end in Calculated, with the statutory one
// going through Statutory first to have its deductions worked out. Print writes the result and
// gives the status for main to return. No step throws or exits on bad input: mistakes travel as
// values up to Outcome.
constexpr int kUsageError = 2;
constexpr int kWriteFailed = 1;

// Outcome returns this text for --help on standard output with status 0. Option names, defaults
// and the order of the deductions are written out by hand here, so a change to the tables below or
// to the calculators has to be repeated in it.
QString Usage() {
    return QStringLiteral(
        "Aufruf: quotello [Optionen]\n"
        "        quotello --nettopreis PREIS [--satz SATZ]\n"
        "        quotello --gehalt BRUTTO [--abzug BETRAG]...\n"
        "        quotello --gehalt BRUTTO --gesetzlich [--jahr JAHR] [--zeitraum monat|jahr]\n"
        "                 [--steuerklasse 1..6] [--bundesland KÜRZEL] [--kirche]\n"
        "                 [--kinderfreibetraege N] [--kinder N] [--unter-23]\n"
        "                 [--zusatzbeitrag PROZENT]\n"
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
        "Gesetzliche Abzüge (statt --abzug): Lohnsteuer, Solidaritätszuschlag,\n"
        "Kirchensteuer und die Beiträge des Arbeitnehmers zur Kranken-, Renten-,\n"
        "Arbeitslosen- und Pflegeversicherung, auf den Cent wie nach Gesetz und\n"
        "Programmablaufplan des Bundesfinanzministeriums; Sonstiges ist 0.\n"
        "  --gesetzlich          rechnet die gesetzlichen Abzüge zum Bruttogehalt\n"
        "  --jahr JAHR           2025 oder 2026 (sonst das laufende Jahr)\n"
        "  --zeitraum monat|jahr das Bruttogehalt eines Monats (sonst) oder Jahres\n"
        "  --steuerklasse 1..6   Steuerklasse I bis VI (sonst 1)\n"
        "  --bundesland KÜRZEL   BW, BY, BE, BB, HB, HH, HE, MV, NI, NW, RP, SL, SN,\n"
        "                        ST, SH oder TH; nötig mit --kirche, SN für Sachsens\n"
        "                        Pflegeversicherung\n"
        "  --kirche              Kirchenmitglied: Kirchensteuer 8 % (BY, BW) oder 9 %\n"
        "  --kinderfreibetraege N  Kinderfreibeträge in halben Schritten (sonst 0)\n"
        "  --kinder N            Kinder unter 25 (sonst 0); ohne Kinder zahlt, wer\n"
        "                        23 oder älter ist, den Zuschlag zur Pflegeversicherung\n"
        "  --unter-23            jünger als 23: kein Zuschlag für Kinderlose\n"
        "  --zusatzbeitrag PROZENT  ganzer Zusatzbeitrag der Krankenkasse (sonst der\n"
        "                        Durchschnitt: 2,9 % 2026, 2,5 % 2025)\n"
        "Angenommen: gesetzlich krankenversichert, renten- und arbeitslosenversichert,\n"
        "keine Freibeträge, Einmalzahlungen oder Versorgungsbezüge, jünger als 64.\n"
        "Ein Minijob (bis 603 Euro im Monat 2026, 556 Euro 2025) wird nicht gerechnet.\n"
        "Beispiel: quotello --gehalt 4000 --gesetzlich --steuerklasse 3 --kirche \\\n"
        "          --bundesland BY --kinder 2 --kinderfreibetraege 2\n"
        "\n"
        "Zahlen stehen im Format der Spracheinstellung, etwa 2.500,00 in Deutschland.\n"
        "Bei ungültiger Eingabe schreibt Quotello, was falsch ist, und endet mit\n"
        "Status 2; lässt sich die Ausgabe nicht schreiben, mit Status 1.\n"
        "\n"
        "Dazu die Optionen von Qt, etwa -platform xcb oder -display :0.\n");
}

// One line that says what is wrong, one that says where to read more.
CommandLineOutcome UsageError(const QString& error) {
    // The three values are text, toStandardError and status, in the order CommandLineOutcome
    // declares them. The error must be a sentence without a line break, since the template adds
    // the program's name before it and the pointer to --help after it.
    return {QStringLiteral("quotello: %1\nAufruf und Optionen: quotello --help\n").arg(error), true, kUsageError};
}

// Calculates the texts; its rows, or the message on an input error.
CommandLineOutcome Calculated(const Calculator& calculator, FieldTexts texts, const NumberFormat& format) {
    // The error's field index picks both the field's description and the text that was typed
    // there, so the message can name the two together. It is printed without the "quotello:"
    // prefix and the pointer to --help that UsageError adds, but with the same status 2.
    if (const std::optional<FieldError> error = calculator.calculate(texts, format)) {
        const Field& field = calculator.fields[error->field];
        const QString message = ui::ErrorMessage(ui::TextOf(field.name), field.unit, ui::TextOf(texts[error->field]),
                                                 error->problem, format);
        return {message + QLatin1Char('\n'), true, kUsageError};
    }
    return {QString::fromStdString(RowsAsText(CalculationRows(calculator.fields, texts, format))), false, 0};
}

// Calculates with the values given for the calculator's inputs, the others
// as the calculator opens.
CommandLineOutcome Calculated(const Calculator& calculator, const QList<std::pair<std::size_t, QString>>& given,
                              const NumberFormat& format) {
    // Starting from the opening values means an option left out keeps what the window would show.
    // With --nettopreis 2500 alone the rate stays 19, which gives 2100,84 net and 399,16 tax.
    // Should a field occur twice in the list, the later value would win.
    FieldTexts texts = calculator.initial(format);
    for (const auto& [field, value] : given) texts[field] = ui::Utf8Of(value);
    return Calculated(calculator, std::move(texts), format);
}

// The year the clock is in, for the statutory deductions' default.
int CurrentYear() {
    // Local time decides, not UTC, so around New Year the default follows the user's own calendar.
    // tm_year counts from 1900: 126 stands for 2026.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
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
// These take no value, so the argument after one is read on its own: in "-sync file.txt" the file
// is still refused. In the list above, the next argument belongs to the option.
const QStringList kQtFlags{
    QStringLiteral("widgetcount"), QStringLiteral("nograb"), QStringLiteral("dograb"),
    QStringLiteral("sync"),        QStringLiteral("visual"),
};

// An argument that names an option: a dash and a letter, or two dashes. A
// negative number ("-500", "-,5") is a value.
bool IsOption(const QString& argument) {
    // A lone "-" is too short to be an option, so it is a value after an option that needs one and
    // a file's name elsewhere. Two dashes make an option whatever follows, so "--5" is not read as
    // a number.
    return argument.size() >= 2 && argument[0] == QLatin1Char('-') &&
           (argument[1] == QLatin1Char('-') || argument[1].isLetter());
}

// The name without its dashes: "--nettopreis" and "-nettopreis" -> "nettopreis".
QString Bare(const QString& name) {
    // Expects a name that IsOption accepted, so there is at least one dash to remove. The bare
    // name is the key in Request::values, which makes "-satz" and "--satz" the same option, also
    // when repeats are counted.
    return name.mid(name.startsWith(QStringLiteral("--")) ? 2 : 1);
}

using ui::Quoted;

// The calculations' options, with what each one's value is called.
struct ValueOption {
    // Spelled without dashes, as Bare returns it. Outcome and Statutory look values up under the
    // same spelling, so a renamed option must be changed there too.
    const char16_t* name;
    const char16_t* needs;  // "„--nettopreis“ braucht einen Preis."
};
// The count has to match the entries: one set too high leaves an entry with null pointers at the
// end. An option for the statutory deductions also belongs in kStatutoryOptions, or Outcome will
// neither refuse its repetition nor demand --gesetzlich for it.
constexpr std::array<ValueOption, 11> kValueOptions{{
    {u"nettopreis", u"einen Preis"},
    {u"satz", u"einen Prozentsatz"},
    {u"gehalt", u"ein Bruttogehalt"},
    {u"abzug", u"einen Betrag"},
    {u"jahr", u"ein Jahr"},
    {u"zeitraum", u"„monat“ oder „jahr“"},
    {u"steuerklasse", u"eine Steuerklasse"},
    {u"bundesland", u"das Kürzel eines Bundeslands"},
    {u"kinderfreibetraege", u"eine Zahl von Kinderfreibeträgen"},
    {u"kinder", u"eine Zahl von Kindern"},
    {u"zusatzbeitrag", u"einen Prozentsatz"},
}};
// The calculations' options that take no value.
constexpr std::array<const char16_t*, 3> kFlags{u"gesetzlich", u"kirche", u"unter-23"};
// The options that describe the statutory deductions, beside --gesetzlich.
constexpr std::array<const char16_t*, 9> kStatutoryOptions{u"jahr",       u"zeitraum", u"steuerklasse",
                                                           u"bundesland", u"kirche",   u"kinderfreibetraege",
                                                           u"kinder",     u"unter-23", u"zusatzbeitrag"};

using Request = CommandLine::Request;

// Reads the arguments after the program's name; an error names the
// argument as it was typed.
std::variant<Request, QString> Parse(const QStringList& arguments) {
    // Returning a QString from Parse selects the error side of the variant, returning the Request
    // the other. The first mistake ends the reading, so one run reports one mistake.
    const auto noFiles = [](const QString& argument) {
        return QStringLiteral("Quotello öffnet keine Dateien: %1.").arg(Quoted(argument));
    };
    Request request;
    // Starts at 1 to pass over the program's name. takeValue also moves i when it uses up the next
    // argument, so the loop has to stay index-based.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!IsOption(argument)) return noFiles(argument);
        // After "--" every argument is a file's name.
        if (argument == QStringLiteral("--")) {
            // A "--" at the very end is accepted and changes nothing. Whatever comes after it is
            // refused, even if it looks like an option.
            if (i + 1 < arguments.size()) return noFiles(arguments[i + 1]);
            break;
        }
        // "--name=value" gives its value in the same argument.
        const qsizetype equals = argument.startsWith(QStringLiteral("--")) ? argument.indexOf(QLatin1Char('=')) : -1;
        // For "--satz=7" the sign is at 6, so the name is "--satz" and the value "7". The split is
        // at the first "=", and later ones stay in the value. With a single dash nothing is split:
        // "-satz=7" remains whole and ends as an unknown option.
        const QString name = equals > 0 ? argument.left(equals) : argument;
        // An optional, so that "--satz=" (an empty value) differs from "--satz" (no value yet).
        // The empty one is passed on for the calculation to judge, and does not take the next
        // argument.
        std::optional<QString> attached;
        if (equals > 0) attached = argument.mid(equals + 1);
        const QString bare = Bare(name);
        const auto takeValue = [&]() -> std::optional<QString> {
            if (attached) return attached;
            // An option is not taken as a value: "--nettopreis --satz 7" lacks its price, while
            // "--nettopreis -500" has one, because IsOption lets negative numbers through. Moving
            // i here keeps the value from being read again as an argument of its own.
            if (i + 1 < arguments.size() && !IsOption(arguments[i + 1])) return arguments[++i];
            return std::nullopt;
        };

        // Compares the name with its dashes, unlike the options below, so "-help" and "--h" do not
        // match and are reported as unknown.
        const bool help = name == QStringLiteral("-h") || name == QStringLiteral("--help");
        const bool version = name == QStringLiteral("-v") || name == QStringLiteral("--version");
        if (help || version) {
            if (attached) return QStringLiteral("%1 nimmt keinen Wert.").arg(Quoted(name));
            // Reading goes on after --help and --version, so a mistake later in the line is still
            // reported: "--help --bogus" ends with the error, not with the help.
            request.help = request.help || help;
            request.version = request.version || version;
            continue;
        }
        if (std::ranges::find_if(kFlags, [&](const char16_t* f) { return bare == QStringView(f); }) != kFlags.end()) {
            if (attached) return QStringLiteral("%1 nimmt keinen Wert.").arg(Quoted(name));
            // The empty text is a marker: it makes the key exist, which is how a flag is later
            // found to be set, and it lets the list's size count repeats. "--kirche --kirche"
            // leaves two entries, which Outcome refuses.
            request.values[bare] << QString();
            continue;
        }
        const auto* const ours =
            std::ranges::find_if(kValueOptions, [&](const ValueOption& o) { return bare == QStringView(o.name); });
        if (ours != kValueOptions.end()) {
            const std::optional<QString> value = takeValue();
            if (!value) return QStringLiteral("%1 braucht %2.").arg(Quoted(name), QString::fromUtf16(ours->needs));
            // Appends instead of replacing, so --abzug keeps its amounts in the order typed, and a
            // repeat of another option stays visible to Outcome.
            request.values[bare] << *value;
            continue;
        }
        // Qt reads its own options from argv, without "=".
        if (!attached && kQtOptionsWithValue.contains(bare)) {
            // The value is taken even where it is not kept, since it would otherwise be read next
            // and refused as a file. Platform and display are kept for opening the window; given
            // twice, the last one counts.
            const std::optional<QString> value = takeValue();
            if (!value) return QStringLiteral("%1 braucht einen Wert.").arg(Quoted(name));
            if (bare == QStringLiteral("platform")) request.platform = *value;
            if (bare == QStringLiteral("display")) request.display = *value;
            continue;
        }
        if (!attached && kQtFlags.contains(bare)) continue;
        // Quotes the argument as typed, with any "=value". One of Qt's options joined to its
        // value, such as "--platform=xcb", also ends up here.
        return QStringLiteral("Unbekannte Option %1.").arg(Quoted(argument));
    }
    return request;
}

// The salary calculation with the deductions the law makes, each refusal a
// usage error: what is wrong in one line, and where to read more.
CommandLineOutcome Statutory(const Request& request, const NumberFormat& format) {
    // An option that was not given yields an empty text: the missing key gives an empty list, and
    // value(0) of that gives an empty QString. "--jahr=" therefore looks the same as no --jahr.
    // Taking only the first entry is enough because Outcome has already refused repeats.
    const auto value = [&request](const char* name) {
        return ui::Utf8Of(request.values.value(QString::fromLatin1(name)).value(0));
    };
    const std::string grossText = value("gehalt");
    // The gross salary is read before the settings, so if both are wrong the salary is what gets
    // reported. Both error kinds return below, which is why std::get for the cents cannot throw
    // later.
    const std::variant<std::int64_t, FieldError, StatutoryError> gross = ReadGrossCents(grossText, format);
    if (const auto* error = std::get_if<FieldError>(&gross)) {
        // The same wording as in Calculated, but wrapped by UsageError, so that refusals here
        // carry the program's name and the pointer to --help.
        const Field& field = kSalaryTable[error->field];
        return UsageError(
            ui::ErrorMessage(ui::TextOf(field.name), field.unit, ui::TextOf(grossText), error->problem, format));
    }
    if (const auto* error = std::get_if<StatutoryError>(&gross)) {
        return UsageError(ui::TextOf(StatutoryMessage(*error, format)));
    }
    // The two flags are judged by whether their key exists, because their stored text is empty
    // even when they are set. The other entries go on as typed, or empty.
    const StatutoryTexts texts{.year = value("jahr"),
                               .period = value("zeitraum"),
                               .taxClass = value("steuerklasse"),
                               .land = value("bundesland"),
                               .church = request.values.contains(QStringLiteral("kirche")),
                               .childAllowances = value("kinderfreibetraege"),
                               .children = value("kinder"),
                               .under23 = request.values.contains(QStringLiteral("unter-23")),
                               .additionalRate = value("zusatzbeitrag")};
    const std::variant<StatutorySettings, StatutoryError> settings =
        ReadStatutorySettings(texts, CurrentYear(), format);
    if (const auto* error = std::get_if<StatutoryError>(&settings)) {
        return UsageError(ui::TextOf(StatutoryMessage(*error, format)));
    }
    // The calculation may still refuse a salary and settings that were each readable by
    // themselves, so its result needs the same check as the two readers.
    const std::variant<StatutoryDeductions, StatutoryError> deductions =
        CalculateStatutory(std::get<std::int64_t>(gross), std::get<StatutorySettings>(settings));
    if (const auto* error = std::get_if<StatutoryError>(&deductions)) {
        return UsageError(ui::TextOf(StatutoryMessage(*error, format)));
    }
    // The deductions are turned into field texts and go through the ordinary salary calculation,
    // so the rows have the same form as with --abzug. The texts are written and read back with the
    // same format, which must not differ between the two calls.
    return Calculated(
        kSalary, StatutoryFieldTexts(grossText, std::get<StatutoryDeductions>(deductions), format.ZeroText(), format),
        format);
}

}  // namespace

namespace {

// Decodes with the locale's encoding and keeps the program's name as entry 0, which Parse expects.
// The list holds its own copies and does not depend on argv afterwards.
QStringList ArgumentList(int argc, char* argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

// Exactly one side is filled: request_ on success, error_ on a mistake. A mistake is not reported
// here but by Outcome, and until then Platform and Display return empty texts.
CommandLine::CommandLine(const QStringList& arguments) {
    std::variant<Request, QString> parsed = Parse(arguments);
    if (auto* error = std::get_if<QString>(&parsed)) {
        error_ = *error;
    } else {
        request_ = std::move(std::get<Request>(parsed));
    }
}

CommandLine::CommandLine(int argc, char* argv[]) : CommandLine(ArgumentList(argc, argv)) {}

// The order counts: reading errors, then help, then forbidden combinations, then calculations,
// then the version, and last the window. The code that fetches values relies on the combination
// checks having run before it.
std::optional<CommandLineOutcome> CommandLine::Outcome(const NumberFormat& format) const {
    if (!request_) return UsageError(error_);
    const Request& request = *request_;
    // Comes before the combination checks, so "--help --satz 7" shows the help although --satz
    // alone would be refused.
    if (request.help) return CommandLineOutcome{Usage(), false, 0};

    const QString netPrice = QStringLiteral("nettopreis");
    const QString rate = QStringLiteral("satz");
    const QString gross = QStringLiteral("gehalt");
    const QString deduction = QStringLiteral("abzug");
    const QString statutory = QStringLiteral("gesetzlich");
    const auto isSet = [&](const QString& name) { return request.values.contains(name); };
    // --abzug is left out as the one option of the calculations that may be repeated. An option
    // that was not given has an empty list, so its size of 0 passes the check.
    QStringList once{netPrice, rate, gross, statutory};
    for (const char16_t* option : kStatutoryOptions) once << QString::fromUtf16(option);
    for (const QString& name : once) {
        if (request.values.value(name).size() > 1) {
            return UsageError(QStringLiteral("„--%1“ steht mehr als einmal da.").arg(name));
        }
    }
    if (isSet(netPrice) && isSet(gross)) {
        return UsageError(QStringLiteral("Entweder „--nettopreis“ oder „--gehalt“, nicht beide."));
    }
    if (request.version && (isSet(netPrice) || isSet(gross))) {
        return UsageError(QStringLiteral("Entweder „--version“ oder eine Rechnung, nicht beide."));
    }
    // This and the checks after it refuse options that would otherwise have no effect: --satz 7
    // alone would simply open the window.
    if (isSet(rate) && !isSet(netPrice)) return UsageError(QStringLiteral("„--satz“ gilt nur mit „--nettopreis“."));
    if (isSet(deduction) && !isSet(gross)) return UsageError(QStringLiteral("„--abzug“ gilt nur mit „--gehalt“."));
    if (isSet(statutory) && !isSet(gross)) {
        return UsageError(QStringLiteral("„--gesetzlich“ gilt nur mit „--gehalt“."));
    }
    if (isSet(statutory) && isSet(deduction)) {
        return UsageError(
            QStringLiteral("Entweder „--gesetzlich“ oder „--abzug“, nicht beide: Die gesetzlichen Abzüge rechnet "
                           "Quotello selbst."));
    }
    // With the check above that --gesetzlich needs --gehalt, this ties each statutory option to a
    // salary. "--gehalt 4000 --kinder 2" is refused, not calculated with the children ignored.
    for (const char16_t* option : kStatutoryOptions) {
        if (isSet(QString::fromUtf16(option)) && !isSet(statutory)) {
            return UsageError(QStringLiteral("„--%1“ gilt nur mit „--gesetzlich“.").arg(QString::fromUtf16(option)));
        }
    }
    const QStringList deductions = request.values.value(deduction);
    // Keeps the index passed to DeductionField below kDeductionCount, so this has to stay ahead of
    // the loop that fills the fields.
    if (deductions.size() > kDeductionCount) {
        return UsageError(
            QStringLiteral("Höchstens %1 Abzüge, hier sind es %2.").arg(kDeductionCount).arg(deductions.size()));
    }
    if (isSet(netPrice)) {
        // constFirst needs a list that is not empty. A set option guarantees that, since Parse
        // creates a key only by appending to it.
        QList<std::pair<std::size_t, QString>> given{{NetPriceInput::Price, request.values[netPrice].constFirst()}};
        if (isSet(rate)) given.append({NetPriceInput::Rate, request.values[rate].constFirst()});
        return Calculated(kNetPrice, given, format);
    }
    // Must come before the plain salary, whose condition is also true here and would calculate
    // with the deductions left at their opening values.
    if (isSet(gross) && isSet(statutory)) return Statutory(request, format);
    if (isSet(gross)) {
        QList<std::pair<std::size_t, QString>> given{{kGrossField, request.values[gross].constFirst()}};
        // The position alone chooses the field, so a deduction can be passed over only by giving
        // 0: "--abzug 0 --abzug 300" leaves Lohnsteuer at 0 and sets Krankenversicherung to 300.
        for (qsizetype k = 0; k < deductions.size(); ++k) {
            given.append({DeductionField(static_cast<std::size_t>(k)), deductions[k]});
        }
        return Calculated(kSalary, given, format);
    }
    // Reached only when no calculation was asked for. QUOTELLO_VERSION has to be a string literal,
    // because it is joined to its neighbours at compile time.
    if (request.version) return CommandLineOutcome{QStringLiteral("quotello " QUOTELLO_VERSION "\n"), false, 0};
    // Nothing was asked for that can be answered in text: there were no arguments, or only Qt's
    // own.
    return std::nullopt;
}

namespace {

// Why a write failed, in words.
QString WriteProblem(int error) {
    // Each text is put after a colon and before a full stop in Print's message, so it carries no
    // full stop itself. An exhausted quota (EDQUOT) reads like a full disk, and other errors show
    // their number.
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
    // write may take fewer bytes than offered. If 4 of 10 are written, the next call starts at
    // offset 4 with 6 left. An empty text returns 0 without a call to write.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again. errno is read directly after the failed call, before another call can change it.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        // No progress and no error would repeat forever, so it is given back as an input/output
        // error.
        if (n == 0) return EIO;
        done += n;
    }
    return 0;
}

}  // namespace

// With SIGPIPE ignored, a write to a closed pipe returns EPIPE, which WriteProblem can put into
// words. The setting has to come before the first write and stays in force for the rest of the
// process.
int Print(const CommandLineOutcome& outcome) {
    // A reader that has gone away is a failed write, said and ended with a
    // status, not a silent death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = outcome.toStandardError ? STDERR_FILENO : STDOUT_FILENO;
    const int error = WriteAll(fd, outcome.text.toLocal8Bit());
    // Only lost standard output changes the status to 1. If a message for standard error cannot be
    // written, there is nowhere left to say so, and the outcome keeps its own status, 2 for an
    // input error.
    if (error != 0 && fd == STDOUT_FILENO) {
        WriteAll(STDERR_FILENO, QStringLiteral("quotello: Die Ausgabe ließ sich nicht schreiben: %1.\n")
                                    .arg(WriteProblem(error))
                                    .toLocal8Bit());
        return kWriteFailed;
    }
    return outcome.status;
}

}  // namespace quotello::app
