// SPDX-License-Identifier: GPL-3.0-or-later
#include "table.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "calculationrows.h"
#include "inputtext.h"
#include "messages.h"
#include "statutory/salarystatutory.h"

namespace quotello::app {

namespace {

constexpr int kBadLine = 2;

// The table's columns: every field but a share, and the share of a result
// ("Es verbleiben in Prozent"); a deduction's share is left to the window
// and the single calculation.
bool IsColumn(const Calculator& calculator, std::size_t field) {
    const Field& f = calculator.fields[field];
    return !f.IsShare() || calculator.fields[f.shareOf].role == FieldRole::Result;
}

// Whether the table has a column for what remains of a one-off payment.
bool WithOneOff(const TableRequest& request) {
    return request.statutory && !TrimWhitespace(request.statutory->oneOff).empty();
}

// The column of a one-off payment, after the line's gross: the row starts
// with the line's value, and the payment stands apart from it.
constexpr std::string_view kPaidColumn = "Einmalzahlung";

// One line's row: the calculation's values, and the employer's amounts
// where asked for.
struct LineValues {
    FieldTexts values;
    std::string regular;  // with a one-off payment: the line's gross, and
    std::string paid;     // the payment beside it
    std::string oneOff;   // what remains of a one-off payment, where one is given
    std::string raise;   // what remains of it, where asked for
    std::vector<std::string> employer;
    std::string note;  // what the answer assumes
};

// The values for one line's row, or the message why they cannot be had.
std::variant<LineValues, std::string> ValuesFor(const TableRequest& request, const std::string& line,
                                                const NumberFormat& format) {
    FieldTexts texts = request.texts;
    texts[request.lineField] = line;
    LineValues out;
    if (request.statutory) {
        // A wanted net stands for the smallest gross that leaves it.
        auto found = request.net ? GrossForNet(line, *request.statutory, request.currentYear, format)
                                 : StatutoryFor(line, *request.statutory, request.currentYear, format);
        if (auto* refusal = std::get_if<StatutoryRefusal>(&found)) return CommandLineMessage(*refusal, format);
        const auto& pay = std::get<StatutoryPay>(found);
        texts = StatutoryFieldTexts(pay, request.texts[DeductionField(kDeductionCount - 1)], format);
        if (WithOneOff(request)) {
            out.regular = CentsText(pay.answer.Regular(), format);
            out.paid = CentsText(pay.answer.oneOff, format);
            out.oneOff = CentsText(pay.answer.OneOffKept(), format);
        }
        out.note = MarchClauseNote(pay, format, Audience::CommandLine);
        if (request.raise) {
            const std::optional<std::int64_t> kept = RemainingOfRaise(pay, *request.raise);
            if (!kept) return RaiseBeyondLimit(format);
            out.raise = CentsText(*kept, format);
        }
        if (request.employer) {
            for (const CalculationRow& row : StatutoryEmployerRows(pay.answer, format)) {
                out.employer.push_back(row.cells[1]);
            }
        }
    }
    Calculation calculation = request.calculator->calculate(texts, format);
    if (const std::optional<FieldError>& error = calculation.error) {
        const Field& field = request.calculator->fields[error->field];
        return InputErrorMessage(field.name, field.unit, texts[error->field], error->problem, format);
    }
    out.values = std::move(calculation.values);
    return out;
}

// A row's caption as a column's name, without its colon:
//   "Umlage U1:" -> "Umlage U1"
std::string ColumnName(std::string_view caption) {
    return std::string(caption.substr(0, caption.size() - 1));
}

void AppendRow(std::string& row, const Calculator& calculator, const LineValues& line) {
    bool first = true;
    for (std::size_t i = 0; i < line.values.size(); ++i) {
        if (!IsColumn(calculator, i)) continue;
        if (!first) row += '\t';
        row += first && !line.regular.empty() ? line.regular + '\t' + line.paid : CellText(line.values[i]);
        first = false;
    }
    if (!line.oneOff.empty()) row += '\t' + line.oneOff;
    if (!line.raise.empty()) row += '\t' + line.raise;
    for (const std::string& amount : line.employer) row += '\t' + amount;
    row += '\n';
}

// A message on one line, its paragraphs joined by a blank, so that each
// bad line is one line of standard error:
//   "„x“ ist kein gültiger Betrag …\n\nBitte …" -> "„x“ ist kein gültiger Betrag … Bitte …"
std::string OneLine(std::string message) {
    for (std::size_t at; (at = message.find("\n\n")) != std::string::npos;) message.replace(at, 2, " ");
    std::ranges::replace(message, '\n', ' ');
    return message;
}

}  // namespace

std::string TableHeader(const Calculator& calculator, bool employer, std::optional<std::int64_t> raise,
                        const NumberFormat& format, bool oneOff) {
    std::string header;
    for (std::size_t i = 0; i < calculator.fields.size(); ++i) {
        if (!IsColumn(calculator, i)) continue;
        const bool first = header.empty();
        if (!first) header += '\t';
        header += calculator.fields[i].name;
        if (first && oneOff) header += '\t' + std::string(kPaidColumn);
    }
    // A column's name is its row's caption, as the fields' are.
    if (oneOff) header += '\t' + ColumnName(OneOffCaption());
    if (raise) header += '\t' + ColumnName(RaiseCaption(*raise, format));
    if (employer) {
        for (const std::string_view caption : kEmployerCaptions) header += '\t' + ColumnName(caption);
    }
    return header + '\n';
}

int RunTable(const TableRequest& request, const NumberFormat& format, std::FILE* in, Output& out) {
    const auto failed = [&out] { return WriteFailed(out.Error()); };
    if (!out.Add(TableHeader(*request.calculator, request.employer, request.raise, format, WithOneOff(request)))) {
        return failed();
    }
    char* raw = nullptr;
    std::size_t capacity = 0;
    std::string row;
    int status = 0;
    bool noted = false;
    for (long number = 1;; ++number) {
        const ssize_t length = ::getline(&raw, &capacity, in);
        if (length < 0) break;
        std::string line(raw, static_cast<std::size_t>(length));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (TrimWhitespace(line).empty()) continue;
        std::variant<LineValues, std::string> values = ValuesFor(request, line, format);
        if (auto* message = std::get_if<std::string>(&values)) {
            // No row for it, and the table goes on; the rows before it are
            // written first, so that the message stands where it belongs
            // when both outputs go to one terminal.
            if (!out.Flush()) break;
            Print({"quotello: Zeile " + std::to_string(number) + ": " + OneLine(*message) + "\n", true, kBadLine});
            status = kBadLine;
            continue;
        }
        row.clear();
        const LineValues& answered = std::get<LineValues>(values);
        AppendRow(row, *request.calculator, answered);
        if (!out.Add(row)) break;
        // What a line's answer assumes is said once, where it first holds.
        if (!answered.note.empty() && !noted) {
            noted = true;
            if (!out.Flush()) break;
            Print({"quotello: " + answered.note + "\n", true, 0});
        }
    }
    std::free(raw);
    if (!out.Flush()) return failed();
    return status;
}

}  // namespace quotello::app
