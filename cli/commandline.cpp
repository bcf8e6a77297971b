// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "calculationrows.h"
#include "inputtext.h"
#include "messages.h"
#include "netprice.h"
#include "readproblem.h"
#include "salary.h"
#include "statutory/answerrows.h"
#include "statutory/readsettings.h"
#include "statutory/settingstable.h"
#include "statutory/yearcatalog.h"

namespace quotello::app {

namespace {

// Turns the typed arguments into one action: text to print with its stream and status, a request
// to work through a table from standard input, or opening the window. Parse goes through the
// arguments once and yields either a Request or an error text, which the constructor stores. Read
// then checks which options go together, and only after that reads amounts and calculates. Option
// names come from the small tables here, from the statutory settings table and from Qt. Usage,
// parser and spelling suggestion draw on the same statutory table, so a setting added there
// reaches all three.
constexpr int kUsageError = 2;

// The characters of a UTF-8 text, as a terminal's columns count them.
std::size_t Characters(std::string_view utf8) {
    // In UTF-8 each character has one byte that is not of the form 10xxxxxx, so counting those
    // bytes counts characters: "ä" is two bytes and counts as 1. Padding by size() would shift the
    // help's column on lines with umlauts.
    return static_cast<std::size_t>(
        std::ranges::count_if(utf8, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

// The statutory settings' part of the usage, wrapped as the lines above:
//   "[--jahr JAHR] [--zeitraum monat|jahr]" ...
std::string StatutoryUsage() {
    // The indent puts continued lines under the first option, behind "quotello " in the lines of
    // the usage.
    const std::string indent(17, ' ');
    std::string text =
        "        quotello --gehalt BRUTTO --gesetzlich [--sonstiges BETRAG] [--mehr BETRAG]\n"
        "                 [--arbeitgeber]";
    // Only the last line of the opening text counts towards the width: 17 spaces and the 15
    // characters of "[--arbeitgeber]" make 32.
    std::size_t width = Characters(std::string_view(text).substr(text.rfind('\n') + 1));
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        std::string item = "[--" + std::string(setting.option);
        if (!setting.argument.empty()) item += " " + std::string(setting.argument);
        item += "]";
        // The 1 is the space before the item. At width 32 an item of 13 characters gives 46 and
        // stays on the line; one of 54 would give 87 and starts a new one. An item is never
        // broken, so one longer than 69 characters would run past the limit on a line of its own.
        if (width + 1 + Characters(item) > 86) {
            text += "\n" + indent;
            width = indent.size();
        } else {
            text += " ";
            ++width;
        }
        text += item;
        width += Characters(item);
    }
    return text + "\n";
}

// Each setting's option and help, its help in a column of its own.
std::string StatutoryOptionsHelp(const NumberFormat& format) {
    // The same 24 columns at which the handwritten help in Usage begins; changing one without the
    // other puts the two parts out of line.
    const std::string column(24, ' ');
    std::string text;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        std::string option = "  --" + std::string(setting.option);
        if (!setting.argument.empty()) option += " " + std::string(setting.argument);
        const std::size_t width = Characters(option);
        std::string help = SettingHelp(setting, format);
        // A help that would not fit beside a long option, or whose lines
        // would not line up there, starts below it.
        if (width < column.size()) {
            // Pads to exactly 24 columns: an option of 20 characters gets 4 spaces. The strict
            // comparison above leaves at least one space between option and help.
            option += std::string(column.size() - width, ' ');
        } else if (help.find('\n') != std::string::npos ||
                   width + 2 + Characters(help.substr(0, help.find('\n'))) > 80) {
            // An option of 30 characters with a one-line help of 48 comes to 30 + 2 + 48 = 80 and
            // stays on one line; with 49 the help moves below. A help of several lines moves in
            // either case, since its later lines start at column 24.
            option += "\n" + column;
        } else {
            option += std::string(2, ' ');
        }
        // Indents the help's second and later lines. The search resumes just behind the line break
        // found, and the inserted spaces contain no break, so the loop ends after the last one.
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1)) {
            help.insert(at + 1, column);
        }
        text += option + help + "\n";
    }
    return text;
}

// The program's own options are written out by hand here, so a new entry in kValueOptions or
// kFlags needs its lines added as well. Only the statutory settings are filled in from their
// table, and only their help depends on `format`. The "\\n" in the example is meant to appear as a
// backslash and an n, for the reader's shell.
std::string Usage(const NumberFormat& format) {
    return "Aufruf: quotello [Optionen]\n"
           "        quotello --nettopreis PREIS [--satz SATZ]\n"
           "        quotello --gehalt BRUTTO [--abzug BETRAG]...\n"
           "        quotello --nettopreis - --tabelle [--satz SATZ] < PREISE\n"
           "        quotello --gehalt - --tabelle [--abzug ...|--gesetzlich ...] < GEHAELTER\n"
           "        quotello --netto NETTO --gesetzlich ...\n"
           "        quotello --netto - --tabelle --gesetzlich ... < NETTOS\n" +
           StatutoryUsage() +
           "Prozentrechner für Nettopreis und Gehaltsabzüge.\n"
           "\n"
           "Ohne --nettopreis und --gehalt öffnet Quotello sein Fenster. Mit einer der\n"
           "beiden rechnet es ohne Fenster, wie das Fenster rechnet, und schreibt die\n"
           "Rechnung als Zeilen aus Bezeichnung, Wert und Einheit, bei einem Abzug\n"
           "dazu sein Anteil in Prozent, durch Tabulatoren getrennt.\n"
           "\n"
           "Mit --tabelle und „-“ statt des Preises oder Bruttogehalts liest Quotello\n"
           "je Zeile der Standardeingabe einen Wert, mit denselben übrigen Optionen, und\n"
           "schreibt eine Kopfzeile und je Wert eine Zeile, durch Tabulatoren getrennt:\n"
           "Kaufpreis, Mehrwertsteuersatz, Nettopreis, Mehrwertsteuer; oder\n"
           "Bruttogehalt, jeder Abzug, Es verbleiben und sein Anteil in Prozent. Leere\n"
           "Zeilen zählen mit, ergeben aber keine Zeile. Eine Zeile, die sich nicht\n"
           "rechnen lässt, ergibt keine Zeile, sondern auf der Standardfehlerausgabe\n"
           "ihre Nummer und den Grund, etwa „Zeile 17: …“; die Tabelle geht weiter und\n"
           "endet dann mit Status 2.\n"
           "Beispiel: printf '100\\n2500\\n' | quotello --nettopreis - --tabelle\n"
           "\n"
           "Optionen:\n"
           "  -h, --help            zeigt diese Hilfe an\n"
           "  -v, --version         zeigt die Version an\n"
           "  --jahre               zeigt je Jahr der gesetzlichen Abzüge seinen Ordner,\n"
           "                        den Stand seines Lohnsteuerplans und ob es\n"
           "                        mitgeliefert oder ein eigenes ist\n"
           "  --nettopreis PREIS    Nettopreis und Mehrwertsteuer eines Kaufpreises\n"
           "  --satz SATZ           Mehrwertsteuersatz in Prozent (sonst 19)\n"
           "  --gehalt BRUTTO       jeder Abzug als Anteil am Bruttogehalt\n"
           "  --abzug BETRAG        ein Abzug; bis zu achtmal, in dieser Reihenfolge:\n"
           "                        Lohnsteuer, Krankenversicherung, Rentenversicherung,\n"
           "                        Arbeitslosenversicherung, Pflegeversicherung,\n"
           "                        Kirchensteuer, Solidaritätszuschlag, Sonstiges;\n"
           "                        fehlende Abzüge sind 0\n"
           "  --tabelle             mit „-“ statt PREIS, BRUTTO oder NETTO: je Zeile der\n"
           "                        Standardeingabe ein Wert, als Tabelle\n"
           "\n"
           "Gesetzliche Abzüge (statt --abzug): Lohnsteuer, Solidaritätszuschlag,\n"
           "Kirchensteuer und die Beiträge des Arbeitnehmers zur Kranken-, Renten-,\n"
           "Arbeitslosen- und Pflegeversicherung, auf den Cent wie nach Gesetz und\n"
           "Programmablaufplan des Bundesfinanzministeriums; Sonstiges ist 0 ohne\n"
           "--sonstiges.\n"
           "  --gesetzlich          rechnet die gesetzlichen Abzüge zum Bruttogehalt\n"
           "  --sonstiges BETRAG    dazu ein Abzug vom Netto als Sonstiges, etwa die\n"
           "                        Sparrate vermögenswirksamer Leistungen; die\n"
           "                        gesetzlichen Abzüge ändert er nicht\n"
           "  --netto NETTO         statt --gehalt: das kleinste Bruttogehalt, von dem\n"
           "                        mindestens NETTO bleibt, und seine Rechnung; NETTO\n"
           "                        ist, was nach den gesetzlichen Abzügen bleibt, vor\n"
           "                        --sonstiges\n"
           "  --mehr BETRAG         dazu, was von BETRAG mehr Brutto bleibt, mit denselben\n"
           "                        Angaben: eine Zeile „Von BETRAG € mehr bleiben:“\n"
           "                        mit dem Betrag und seinem Anteil an BETRAG\n"
           "  --arbeitgeber         dazu, was der Arbeitgeber zahlt: seine Anteile an den\n"
           "                        Versicherungen, die Umlagen und die Gesamtkosten;\n"
           "                        --umlage1 und --umlage2 gelten nur damit\n" +
           StatutoryOptionsHelp(format) +
           "Angenommen: keine Einmalzahlung außer --einmalzahlung und --abfindung, keine\n"
           "Versorgungsbezüge, jünger als 64;\n"
           "ohne --pkv-kranken und --pkv-pflege gesetzlich kranken- und\n"
           "pflegeversichert, ohne --ohne-rv und --ohne-av renten- und\n"
           "arbeitslosenversichert, wie es die Beschäftigung vorsieht.\n" +
           MinijobHelp() +
           "\n"
           "Beispiel: quotello --gehalt 4000 --gesetzlich --steuerklasse 3 --kirche \\\n"
           "          --bundesland BY --kinder 2 --kinderfreibetraege 2\n"
           "\n"
           "Zahlen stehen im Format der Spracheinstellung, etwa 2.500,00 in Deutschland;\n"
           "Beträge schreibt Quotello mit zwei Nachkommastellen, ohne Tausenderpunkte.\n"
           "Bei ungültiger Eingabe schreibt Quotello, was falsch ist, und endet mit\n"
           "Status 2; lässt sich die Ausgabe nicht schreiben, mit Status 1.\n"
           "\n"
           "Dazu die Optionen von Qt, etwa -platform xcb oder -display :0.\n";
}

// One line that says what is wrong, one that says where to read more.
CommandLineOutcome UsageError(std::string_view error) {
    // The caller passes the bare sentence; the program's name in front and the line break behind
    // are added here. The result goes to standard error with status 2.
    std::string text = "quotello: ";
    text += error;
    text += "\nAufruf und Optionen: quotello --help\n";
    return {text, true, kUsageError};
}

// Qt's own options that take a value, and those that do not, written with
// one dash or two. They are left to the window, which reads them from the
// same arguments. Those that would change the window's look (-style,
// -stylesheet, -reverse) are not among them: the window is always drawn in
// its own style and colours, left to right, and an option that did nothing
// would mislead.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue{
    "platform",      "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "display",       "geometry",           "title",         "name",   "session",         "fontengine",  "dialogs",
    "qmljsdebugger",
};
// These are skipped without touching the next argument. A name that takes a value would be wrong
// here: its value would then be read as a file name and refused.
constexpr std::array<std::string_view, 5> kQtFlags{"widgetcount", "nograb", "dograb", "sync", "visual"};

// The length is a template parameter so that one function serves the arrays of different sizes.
template <std::size_t N>
bool Among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Whether the UTF-8 text starts with a letter: an ASCII one, or one of the
// Latin, Greek or Cyrillic letters beyond it.
bool StartsWithLetter(std::string_view s) {
    // Both length checks come before the bytes they guard: s[0] needs one byte, s[1] needs two.
    if (s.empty()) return false;
    const auto c = static_cast<unsigned char>(s[0]);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    if (c < 0xC0 || s.size() < 2) return false;
    // Puts together the code point of a two-byte sequence, five bits from the first byte and six
    // from the second: "ä" is C3 A4, so (3 << 6) | 0x24 = 0xE4, a letter.
    const char32_t point = (static_cast<char32_t>(c & 0x1F) << 6) | (static_cast<unsigned char>(s[1]) & 0x3F);
    // The first test admits two-byte sequences alone, so "€", which has three bytes, is no letter
    // and "-€5" stays a value. The range runs from À to the end of the Cyrillic supplement; 0xD7
    // and 0xF7 are the signs × and ÷ inside it.
    return (c & 0xE0) == 0xC0 && point >= 0xC0 && point <= 0x52F && point != 0xD7 && point != 0xF7;
}

// An argument that names an option: a dash and a letter, or two dashes. A
// negative number ("-500", "-,5") is a value.
bool IsOption(std::string_view argument) {
    // A single "-" is too short to be an option and so can be the value that stands for standard
    // input. Two dashes make an option whatever follows, even a digit: "--5" is one, "-5" is not.
    return argument.size() >= 2 && argument[0] == '-' && (argument[1] == '-' || StartsWithLetter(argument.substr(1)));
}

// The name without its dashes: "--nettopreis" and "-nettopreis" -> "nettopreis".
std::string_view Bare(std::string_view name) {
    // Expects a name that IsOption has accepted, so there is at least one dash to remove. At most
    // two go.
    return name.substr(name.starts_with("--") ? 2 : 1);
}

// The calculations' options, with what each one's value is called.
struct ValueOption {
    // Without dashes, as Bare returns it and as Request::values is keyed.
    std::string_view name;
    std::string_view needs;  // "„--nettopreis“ braucht einen Preis."
};
// Parse puts `needs` straight after "braucht", so each text carries its article in the accusative.
// Read looks these names up by their spelling, so a renamed entry must be renamed there too.
constexpr std::array<ValueOption, 7> kValueOptions{{
    {"nettopreis", "einen Preis"},
    {"satz", "einen Prozentsatz"},
    {"gehalt", "ein Bruttogehalt"},
    {"netto", "ein Nettogehalt"},
    {"abzug", "einen Betrag"},
    {"sonstiges", "einen Betrag"},
    {"mehr", "einen Betrag"},
}};
// The calculations' options that take no value; the statutory settings'
// are in their table.
constexpr std::array<std::string_view, 3> kFlags{"gesetzlich", "arbeitgeber", "tabelle"};

// What a value option needs, where `name` is one:  "satz" -> "einen Prozentsatz";
// "jahr" -> "ein Jahr";  "kirche", "x" -> nullopt
std::optional<std::string_view> ValueNeeds(std::string_view name) {
    // The program's own options are looked up first, then the statutory table. A setting without
    // an argument text is a flag and gives nothing here; IsFlag picks up exactly those, so a
    // setting is either one or the other.
    const auto* ours = std::ranges::find(kValueOptions, name, &ValueOption::name);
    if (ours != kValueOptions.end()) return ours->needs;
    const StatutorySetting* setting = FindStatutorySetting(name);
    if (setting != nullptr && !setting->argument.empty()) return setting->needs;
    return std::nullopt;
}

// Parse asks this before ValueNeeds. A flag never takes the next argument, and a value attached
// with "=" is refused.
bool IsFlag(std::string_view name) {
    const StatutorySetting* setting = FindStatutorySetting(name);
    return Among(kFlags, name) || (setting != nullptr && setting->argument.empty());
}

// How many edits (a character added, left out, changed, or two swapped)
// make one name of the other:  "steuerklase", "steuerklasse" -> 1
std::size_t Edits(std::string_view a, std::string_view b) {
    // d[i][j] holds the edits between the first i bytes of `a` and the first j bytes of `b`. The
    // extra row and column stand for the empty text, from which j bytes take j additions. It
    // counts bytes, not characters, so a changed umlaut can cost more than 1.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t changed = d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, changed});
            // Two neighbours swapped cost 1 rather than the 2 of changing both: "staz" and "satz"
            // differ by 1, from d[1][1] = 0 plus 1. The tests for i and j above 1 keep the indices
            // from falling below zero.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// The option a mistyped name most likely means, where one is near enough:
//   "steuerklase" -> "steuerklasse";  "arbeitgeb" -> "arbeitgeber";  "brutto" -> nothing
std::optional<std::string_view> LikelyOption(std::string_view name) {
    // Help and version stand in neither table, so they are added by hand. The order matters on a
    // tie: the first name with the fewest edits is kept.
    std::vector<std::string_view> known{"help", "version"};
    for (const ValueOption& option : kValueOptions) known.push_back(option.name);
    known.insert(known.end(), kFlags.begin(), kFlags.end());
    for (const StatutorySetting& setting : StatutorySettingsTable()) known.push_back(setting.option);
    std::optional<std::string_view> best;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const std::string_view option : known) {
        // The limit goes by the length of the known option, not of the typed name: 1 for "satz", 3
        // for the 12 letters of "steuerklasse". "brutto" is 3 edits from "netto", whose limit is
        // 1. A distance of 0 is possible too: "-help" has the bare name "help", though only
        // "--help" is accepted.
        const std::size_t edits = Edits(name, option);
        // A slip of the fingers, not another word: "brutto" is not "netto".
        if (edits < fewest && edits <= std::max<std::size_t>(1, option.size() / 4)) {
            fewest = edits;
            best = option;
        }
    }
    return best;
}

using Request = CommandLine::Request;

// Whether an argument is what a shell split off a value before it: a unit
// sign ("%", "€", "EUR", "Euro") or more digits ("000" of "4 000").
bool SplitOff(std::string_view argument) {
    constexpr std::array<std::string_view, 4> kUnits{"%", "\u20AC", "eur", "euro"};
    // Lowers ASCII letters only and leaves other bytes as they are, so the bytes of "€" compare
    // unchanged. The units must be listed in lower case, because only the argument is lowered.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    const bool unit = std::ranges::any_of(kUnits, [&](std::string_view u) {
        return std::ranges::equal(argument, u, [&](char a, char b) { return lower(a) == b; });
    });
    // A unit must match as a whole, while for digits the first character decides. An empty
    // argument is not split off, so SplitOffMessage may look at its first character.
    return unit || (!argument.empty() && argument[0] >= '0' && argument[0] <= '9');
}

// What to say of an argument split off the value of the option before it:
//   "--zusatzbeitrag", "2,9", "%" -> "„%“ steht für sich: ... „--zusatzbeitrag 2,9%“ oder
//                                     „--zusatzbeitrag '2,9 %'“."
std::string SplitOffMessage(std::string_view option, std::string_view value, std::string_view argument) {
    const std::string given = std::string(option) + " " + std::string(value);
    const std::string quoted = std::string(option) + " '" + std::string(value) + " " + std::string(argument) + "'";
    // For "--gehalt", "4", "000" the suggestion is "--gehalt '4 000'". Digits get only the quoted
    // form; a unit may also be joined to the number, so that message offers both.
    if (argument[0] >= '0' && argument[0] <= '9') {
        return Quoted(argument) + " steht für sich, nach " + Quoted(given) +
               ": Eine Zahl mit Leerzeichen bitte in Anführungszeichen schreiben, etwa " + Quoted(quoted) + ".";
    }
    return Quoted(argument) + " steht für sich, nach " + Quoted(given) +
           ": Zahl und Einheit bitte zusammen oder in Anführungszeichen schreiben, etwa " +
           Quoted(given + std::string(argument)) + " oder " + Quoted(quoted) + ".";
}

// Reads the arguments after the program's name; an error names the
// argument as it was typed.
std::variant<Request, std::string> Parse(const std::vector<std::string>& arguments) {
    // Parse goes from left to right and stops at the first mistake, so one error is reported at a
    // time. It checks names and the presence of values only; whether options fit together, and
    // whether a value is a number, is left to Read.
    const auto noFiles = [](std::string_view argument) {
        return "Quotello öffnet keine Dateien: " + Quoted(argument) + ".";
    };
    Request request;
    // The option whose value the argument before was, where it was one.
    std::optional<std::string> valueOf;
    // Starts at 1 to pass over the program's name. takeValue moves `i` on as well, so a value
    // taken from the next argument is not seen again here.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!IsOption(argument)) {
            // `valueOf` is set only when the argument just before was taken as a value, so
            // arguments[i - 1] is that value. For "--gehalt 4 000" it is "4", and the reader is
            // told about the space rather than about files.
            if (valueOf && SplitOff(argument)) return SplitOffMessage(*valueOf, arguments[i - 1], argument);
            return noFiles(argument);
        }
        // From here on the argument is an option, so what follows it no longer belongs to the
        // earlier value.
        valueOf.reset();
        // After "--" every argument is a file's name.
        if (argument == "--") {
            if (i + 1 < arguments.size()) return noFiles(arguments[i + 1]);
            break;
        }
        // "--name=value" gives its value in the same argument.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const bool hasEquals = equals != std::string::npos && equals > 0;
        const std::string name = hasEquals ? argument.substr(0, equals) : argument;
        std::optional<std::string> attached;
        // "--satz=" attaches an empty text, which still counts as a value; it is refused, if at
        // all, when the number is read.
        if (hasEquals) attached = argument.substr(equals + 1);
        const std::string bare(Bare(name));
        const auto takeValue = [&]() -> std::optional<std::string> {
            if (attached) return attached;
            // A next argument that names an option is not taken, so "--nettopreis --satz 7"
            // reports the missing price. "-500" and "-" are not options and are taken. An attached
            // value skips this test.
            if (i + 1 < arguments.size() && !IsOption(arguments[i + 1])) return arguments[++i];
            return std::nullopt;
        };

        // These three are compared with their dashes, so "-help" is not accepted, whereas the
        // flags and value options work with one dash or two.
        const bool help = name == "-h" || name == "--help";
        const bool version = name == "-v" || name == "--version";
        const bool years = name == "--jahre";
        if (help || version || years || IsFlag(bare)) {
            if (attached) return Quoted(name) + " nimmt keinen Wert.";
            request.help = request.help || help;
            request.version = request.version || version;
            request.years = request.years || years;
            // The empty entry marks the flag as given, so Read can look up flags and values alike
            // and notice a flag that was typed twice. Help, version and years have fields of their
            // own and may be repeated.
            if (!help && !version && !years) request.values[bare].emplace_back();
            continue;
        }
        if (const std::optional<std::string_view> needs = ValueNeeds(bare)) {
            std::optional<std::string> value = takeValue();
            if (!value) return Quoted(name) + " braucht " + std::string(*needs) + ".";
            // Values are kept in the order typed; the deductions depend on it, since the first
            // --abzug fills the first deduction field.
            request.values[bare].push_back(std::move(*value));
            // Remembered only for a value in an argument of its own; an attached value was not the
            // argument before.
            if (!attached) valueOf = name;
            continue;
        }
        // Qt reads its own options from argv, without "=".
        if (!attached && Among(kQtOptionsWithValue, bare)) {
            std::optional<std::string> value = takeValue();
            if (!value) return Quoted(name) + " braucht einen Wert.";
            // Platform and display are noted because the program needs them itself; the other
            // values are only stepped over. If one is repeated, the last counts.
            if (bare == "platform") request.platform = *value;
            if (bare == "display") request.display = *value;
            continue;
        }
        if (!attached && Among(kQtFlags, bare)) continue;
        if (const std::optional<std::string_view> likely = LikelyOption(bare)) {
            return "Unbekannte Option " + Quoted(name) + "; gemeint ist wohl " + Quoted("--" + std::string(*likely)) +
                   ".";
        }
        return "Unbekannte Option " + Quoted(argument) + ".";
    }
    return request;
}

// The statutory settings given with --gesetzlich, as typed.
StatutoryTexts StatutoryTextsOf(const Request& request) {
    StatutoryTexts texts;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        const auto found = request.values.find(std::string(setting.option));
        if (found == request.values.end()) continue;
        // Each table entry names its target field by a member pointer, so a new setting needs no
        // code here. What was not typed keeps the default of StatutoryTexts.
        if (setting.text != nullptr) texts.*setting.text = found->second.front();
        if (setting.flag != nullptr) texts.*setting.flag = true;
    }
    return texts;
}

// The salary calculation with the deductions the law makes, from its
// answer, and what the employer pays where asked for.
CommandLineOutcome Statutory(const StatutoryPay& pay, std::string_view other, std::optional<std::int64_t> raise,
                             bool employer, const NumberFormat& format) {
    // What is asked for is settled once and goes into both the calculation and the rows, so the
    // two agree on employer and raise.
    const AnswerAsked asked = AskedFor(pay, employer, raise);
    const auto shown = ShowAnswer(pay, other, asked, format);
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&shown)) {
        // This refusal is printed alone, without the program's name or the pointer to --help that
        // UsageError adds.
        return {refusal->message + "\n", true, kUsageError};
    }
    const auto& answer = std::get<ShownAnswer>(shown);
    if (raise && !answer.raiseKept) return UsageError(RaiseBeyondLimit(format));
    CommandLineOutcome outcome{RowsAsText(AnswerLines(answer, asked, format)), false, 0};
    // The note is kept apart from `text`, so the tab-separated rows hold nothing but the
    // calculation.
    if (const std::string note = AnswerNotes(pay, format, Audience::CommandLine); !note.empty()) {
        outcome.note = "quotello: " + note + "\n";
    }
    return outcome;
}

// The same from the gross and settings as typed, each refusal a usage
// error: what is wrong in one line, and where to read more.
CommandLineOutcome Statutory(const std::variant<StatutoryPay, StatutoryRefusal>& pay, std::string_view other,
                             std::optional<std::int64_t> raise, bool employer, const NumberFormat& format) {
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&pay)) {
        return UsageError(CommandLineMessage(*refusal, format));
    }
    // The argument is a StatutoryPay itself, so the overload above is chosen as the exact match
    // and this one does not call itself.
    return Statutory(std::get<StatutoryPay>(pay), other, raise, employer, format);
}

}  // namespace

// Texts go in as typed and are read by the calculator itself; it reports at most one error, not a
// list.
CommandLineOutcome Calculated(const Calculator& calculator, const FieldTexts& texts, const NumberFormat& format) {
    const Calculation calculation = calculator.calculate(texts, format);
    if (const std::optional<FieldError>& error = calculation.error) {
        // The error's index is used for both `fields` and `texts`, so both must keep the same
        // order.
        const Field& field = calculator.fields[error->field];
        return {InputErrorMessage(field.name, field.unit, texts[error->field], error->problem, format) + "\n", true,
                kUsageError};
    }
    return {RowsAsText(CalculationRows(calculator.fields, calculation.values)), false, 0};
}

// Afterwards either `request_` is set or `error_` holds the reason; Read tells the two cases apart
// by `request_` alone.
CommandLine::CommandLine(const std::vector<std::string>& arguments) {
    std::variant<Request, std::string> parsed = Parse(arguments);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        error_ = std::move(*error);
    } else {
        request_ = std::move(std::get<Request>(parsed));
    }
}

// Works in three stages: refuse options that do not go together, read what all calculations share,
// then calculate or hand on. The early checks are more than courtesy: later code calls `first` and
// takes fields for granted because of them.
Action CommandLine::Read(const NumberFormat& format, int currentYear) const {
    if (!request_) return UsageError(error_);
    const Request& request = *request_;
    // Help comes before the checks, so "--help" wins over options that contradict each other. A
    // mistake found by Parse still comes first.
    if (request.help) return CommandLineOutcome{Usage(format), false, 0};

    const auto isSet = [&](std::string_view name) { return request.values.contains(std::string(name)); };
    // at() throws for an option that was not given, so each use needs an isSet or an earlier check
    // that guarantees it.
    const auto first = [&](std::string_view name) { return request.values.at(std::string(name)).front(); };
    // "abzug" is left out on purpose: it is the one value option that may be repeated.
    std::vector<std::string_view> once{"nettopreis",  "satz",    "gehalt",    "netto", "gesetzlich",
                                       "arbeitgeber", "tabelle", "sonstiges", "mehr"};
    for (const StatutorySetting& setting : StatutorySettingsTable()) once.push_back(setting.option);
    for (const std::string_view name : once) {
        if (isSet(name) && request.values.at(std::string(name)).size() > 1) {
            return UsageError("„--" + std::string(name) + "“ steht mehr als einmal da.");
        }
    }
    if (isSet("nettopreis") && isSet("gehalt")) {
        return UsageError("Entweder „--nettopreis“ oder „--gehalt“, nicht beide.");
    }
    if (isSet("netto") && (isSet("nettopreis") || isSet("gehalt"))) {
        return UsageError("Entweder „--netto“ oder „--" + std::string(isSet("gehalt") ? "gehalt" : "nettopreis") +
                          "“, nicht beide.");
    }
    // The branch for --netto below needs the statutory settings; this check guarantees that they
    // are there.
    if (isSet("netto") && !isSet("gesetzlich")) {
        return UsageError(
            "„--netto“ gilt nur mit „--gesetzlich“: Das Bruttogehalt zu einem Netto folgt aus den "
            "gesetzlichen Abzügen.");
    }
    if (request.version && (isSet("nettopreis") || isSet("gehalt") || isSet("netto"))) {
        return UsageError("Entweder „--version“ oder eine Rechnung, nicht beide.");
    }
    if (request.years && (request.version || isSet("nettopreis") || isSet("gehalt") || isSet("netto"))) {
        return UsageError("Entweder „--jahre“ oder eine Rechnung, nicht beide.");
    }
    if (isSet("satz") && !isSet("nettopreis")) return UsageError("„--satz“ gilt nur mit „--nettopreis“.");
    if (isSet("abzug") && !isSet("gehalt")) return UsageError("„--abzug“ gilt nur mit „--gehalt“.");
    if (isSet("gesetzlich") && !isSet("gehalt") && !isSet("netto")) {
        return UsageError("„--gesetzlich“ gilt nur mit „--gehalt“.");
    }
    // This also keeps `deductions` empty whenever the statutory settings are used, so that no
    // typed deduction is overwritten by "Sonstiges" below.
    if (isSet("gesetzlich") && isSet("abzug")) {
        return UsageError(
            "Entweder „--gesetzlich“ oder „--abzug“, nicht beide: Die gesetzlichen Abzüge rechnet Quotello selbst; "
            "einen Abzug dazu nimmt „--sonstiges“ an.");
    }
    if (isSet("sonstiges") && !isSet("gesetzlich")) {
        return UsageError(
            "„--sonstiges“ gilt nur mit „--gesetzlich“: Ohne die gesetzlichen Abzüge ist Sonstiges das achte "
            "„--abzug“.");
    }
    if (isSet("mehr") && !isSet("gesetzlich")) {
        return UsageError(
            "„--mehr“ gilt nur mit „--gesetzlich“: Was von mehr Brutto bleibt, folgt aus den "
            "gesetzlichen Abzügen.");
    }
    if (isSet("arbeitgeber") && !isSet("gesetzlich")) {
        return UsageError(
            "„--arbeitgeber“ gilt nur mit „--gesetzlich“: Was der Arbeitgeber zahlt, folgt aus dem Gesetz.");
    }
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        // The test for --gesetzlich comes before the one for --arbeitgeber, so an employer setting
        // typed alone is first told about the more basic of its two conditions.
        if (isSet(setting.option) && !isSet("gesetzlich")) {
            return UsageError("„--" + std::string(setting.option) + "“ gilt nur mit „--gesetzlich“.");
        }
        // What concerns the employer alone shows only in the employer's rows.
        if (isSet(setting.option) && setting.group == SettingGroup::Employer && !isSet("arbeitgeber")) {
            return UsageError("„--" + std::string(setting.option) +
                              "“ gilt nur mit „--arbeitgeber“: Es zählt allein für die Kosten des Arbeitgebers.");
        }
    }
    const bool table = isSet("tabelle");
    if (table && !isSet("nettopreis") && !isSet("gehalt") && !isSet("netto")) {
        return UsageError("„--tabelle“ gilt nur mit „--nettopreis -“ oder „--gehalt -“.");
    }
    // The option whose value a table's lines replace. "gehalt" is only the fallback; the check
    // above has made sure that a table has one of the three, so `first` finds a value.
    std::string_view lineOption = "gehalt";
    if (isSet("nettopreis")) lineOption = "nettopreis";
    if (isSet("netto")) lineOption = "netto";
    if (table && first(lineOption) != "-") {
        return UsageError("Mit „--tabelle“ steht „-“ für den Wert von „--" + std::string(lineOption) +
                          "“: Die Werte kommen zeilenweise von der Standardeingabe.");
    }
    // Without --tabelle a lone "-" would otherwise go on as a price or salary and be refused as a
    // bad number, which would not tell the reader what is missing.
    if (!table && isSet(lineOption) && first(lineOption) == "-") {
        return UsageError("„-“ steht für Werte von der Standardeingabe und gilt nur mit „--tabelle“: etwa „--" +
                          std::string(lineOption) + " - --tabelle“.");
    }
    const std::vector<std::string> deductions =
        isSet("abzug") ? request.values.at("abzug") : std::vector<std::string>{};
    // Must come before the deductions are copied: each one's position is used as a field index,
    // and one too many would lie beyond the deduction fields.
    if (deductions.size() > kDeductionCount) {
        return UsageError("Höchstens " + std::to_string(kDeductionCount) + " Abzüge, hier sind es " +
                          std::to_string(deductions.size()) + ".");
    }

    // The settings of the statutory deductions; a table's are read before
    // its first line, a single calculation reads the gross salary first, as
    // the window reads it first.
    std::optional<StatutoryTexts> statutory;
    if (isSet("gesetzlich")) statutory = StatutoryTextsOf(request);
    // "Sonstiges" beside the law's deductions, as the window keeps it.
    const std::string other = isSet("sonstiges") ? first("sonstiges") : format.ZeroText();
    // A raise, read as a gross is.
    std::optional<std::int64_t> raise;
    if (isSet("mehr")) {
        const auto cents = ReadGrossCents(first("mehr"), format);
        if (!std::holds_alternative<std::int64_t>(cents)) {
            return UsageError("„--mehr“ braucht einen Betrag in Euro über 0, etwa 100 oder 150" + format.decimal +
                              "50; " + Quoted(TrimWhitespace(first("mehr"))) + " ist keiner.");
        }
        // In cents: a raise of 100 is kept as 10000. It is read before any calculation, so a bad
        // amount is reported once and not for each line of a table.
        raise = std::get<std::int64_t>(cents);
    }
    // A table's settings are read and checked once, before its first line.
    std::optional<StatutorySettings> settings;
    if (statutory && table) {
        auto read = ReadStatutorySettings(*statutory, currentYear, format);
        if (const auto* error = std::get_if<StatutoryError>(&read)) {
            return UsageError(StatutoryMessage(*error, format, Audience::CommandLine));
        }
        settings = std::get<StatutorySettings>(read);
        // "Sonstiges" is the same for each line of a table, so it is tested once here and named by
        // the last deduction field, where the salary calculator keeps it.
        if (const ReadResult number = ReadInput(other, format, Unit::Euro); !number.ok()) {
            const Field& field = kSalaryTable[DeductionField(kDeductionCount - 1)];
            return UsageError(InputErrorMessage(field.name, field.unit, other, ReadProblem(number), format));
        }
        // Some settings rule out working back from a net salary. Saying so here ends the run with
        // one message before the table begins.
        if (const auto refusal = NoNetWith(*settings, format); refusal && isSet("netto")) {
            return UsageError(CommandLineMessage(*refusal, format));
        }
    }

    if (isSet("nettopreis")) {
        // Starts from the calculator's initial texts, so a rate that was not typed keeps its
        // default of 19. A price of 2500 then gives 2100,84 net and 399,16 tax.
        FieldTexts texts = kNetPrice.initial(format);
        texts[NetPriceInput::Price] = first("nettopreis");
        if (isSet("satz")) texts[NetPriceInput::Rate] = first("satz");
        // In a table the price text is still "-"; the field index in the request says which text
        // the lines of standard input stand for.
        if (table) return TableRequest{&kNetPrice, std::move(texts), NetPriceInput::Price, std::nullopt, std::nullopt};
        return Calculated(kNetPrice, texts, format);
    }
    // --netto comes with --gesetzlich, as checked above.
    if (isSet("netto") && statutory) {
        const bool employer = isSet("arbeitgeber");
        if (table) {
            FieldTexts texts = kSalary.initial(format);
            texts[DeductionField(kDeductionCount - 1)] = other;
            // The values are given by position: after `employer` comes whether the lines hold net
            // salaries, true here and false for --gehalt. The two calls differ in nothing else.
            return TableRequest{&kSalary, std::move(texts), kGrossField, statutory, settings, employer, true, raise};
        }
        // Settings are passed on as typed, and the gross is searched for from the net. A refusal
        // comes back in place of a result and becomes a usage error.
        return Statutory(GrossForNet(first("netto"), *statutory, currentYear, format), other, raise, employer, format);
    }
    if (isSet("gehalt")) {
        FieldTexts texts = kSalary.initial(format);
        texts[kGrossField] = first("gehalt");
        // Deductions that were not typed keep their initial text, which counts as 0: after
        // "--abzug 600" only the first field is changed.
        for (std::size_t k = 0; k < deductions.size(); ++k) texts[DeductionField(k)] = deductions[k];
        if (statutory) texts[DeductionField(kDeductionCount - 1)] = other;
        const bool employer = isSet("arbeitgeber");
        if (table) {
            return TableRequest{&kSalary, std::move(texts), kGrossField, statutory, settings, employer, false, raise};
        }
        // A single statutory calculation takes the gross and settings as typed and does not use
        // `texts`; those serve the table above and the plain calculation below.
        if (statutory) {
            return Statutory(StatutoryFor(first("gehalt"), *statutory, currentYear, format), other, raise, employer,
                             format);
        }
        return Calculated(kSalary, texts, format);
    }
    if (request.years) return CommandLineOutcome{YearsListing(Years()), false, 0};
    // The version is joined to the text when compiling, so QUOTELLO_VERSION must be defined as a
    // string literal.
    if (request.version) return CommandLineOutcome{"quotello " QUOTELLO_VERSION "\n", false, 0};
    // Reached only without arguments or with nothing but Qt's options and a closing "--": any
    // other option has been answered or refused above.
    return OpenWindow{};
}

}  // namespace quotello::app
