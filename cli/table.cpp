// SPDX-License-Identifier: GPL-3.0-or-later
#include "table.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <variant>

#include "calculationrows.h"
#include "inputtext.h"
#include "messages.h"
#include "statutory/answerrows.h"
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

// What a statutory table shows beside the salary's columns, the same for
// every line.
AnswerAsked AskedOf(const TableRequest& request) {
    return {.employer = request.employer,
            .raise = request.raise,
            .oneOff = request.statutory && !TrimWhitespace(request.statutory->oneOff).empty(),
            .severance = request.statutory && !TrimWhitespace(request.statutory->severance).empty(),
            .car = request.statutory && !TrimWhitespace(request.statutory->carPrice).empty(),
            .conversion = request.statutory && !TrimWhitespace(request.statutory->converted).empty()};
}

// One line's row, and what its answer assumes.
struct LineValues {
    std::vector<std::string> cells;
    std::string note;
};

// A calculator's own row: every column's value as it calculates it.
std::variant<LineValues, std::string> CalculatedFor(const TableRequest& request, const std::string& line,
                                                    const NumberFormat& format) {
    FieldTexts texts = request.texts;
    texts[request.lineField] = line;
    const Calculation calculation = request.calculator->calculate(texts, format);
    if (const std::optional<FieldError>& error = calculation.error) {
        const Field& field = request.calculator->fields[error->field];
        return InputErrorMessage(field.name, field.unit, texts[error->field], error->problem, format);
    }
    LineValues out;
    for (std::size_t i = 0; i < calculation.values.size(); ++i) {
        if (IsColumn(*request.calculator, i)) out.cells.push_back(CellText(calculation.values[i]));
    }
    return out;
}

// The values for one line's row, or the message why they cannot be had.
std::variant<LineValues, std::string> ValuesFor(const TableRequest& request, const std::string& line,
                                                const NumberFormat& format) {
    if (!request.settings) return CalculatedFor(request, line, format);
    // A wanted net stands for the smallest gross that leaves it.
    auto found =
        request.net ? GrossForNet(line, *request.settings, format) : StatutoryFor(line, *request.settings, format);
    if (auto* refusal = std::get_if<StatutoryRefusal>(&found)) return CommandLineMessage(*refusal, format);
    const AnswerAsked asked = AskedOf(request);
    const auto shown = ShowAnswer(std::get<StatutoryPay>(std::move(found)),
                                  request.texts[DeductionField(kDeductionCount - 1)], asked, format);
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&shown)) return refusal->message;
    const auto& answer = std::get<ShownAnswer>(shown);
    if (asked.raise && !answer.raiseKept) return RaiseBeyondLimit(format);
    return LineValues{AnswerCellsOfLine(answer, asked, format), AnswerNotes(answer.pay, format, Audience::CommandLine)};
}

// Cells as a row of the table:  {"100,00", "19"} -> "100,00\t19\n"
std::string Joined(const std::vector<std::string>& cells) {
    std::string row;
    for (std::size_t k = 0; k < cells.size(); ++k) row += (k > 0 ? "\t" : "") + cells[k];
    return row + '\n';
}

// A message on one line, its paragraphs joined by a blank, so that each
// bad line is one line of standard error:
//   "„x“ ist kein gültiger Betrag …\n\nBitte …" -> "„x“ ist kein gültiger Betrag … Bitte …"
std::string OneLine(std::string_view message) {
    std::string line;
    for (std::size_t k = 0; k < message.size(); ++k) {
        if (message[k] != '\n') {
            line += message[k];
        } else if (k == 0 || message[k - 1] != '\n') {
            line += ' ';
        }
    }
    return line;
}

}  // namespace

std::string TableHeader(const Calculator& calculator) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < calculator.fields.size(); ++i) {
        if (IsColumn(calculator, i)) names.emplace_back(calculator.fields[i].name);
    }
    return Joined(names);
}

int RunTable(const TableRequest& request, const NumberFormat& format, std::FILE* in, Output& out) {
    const auto failed = [&out] { return WriteFailed(out.Error()); };
    const std::string header =
        request.settings ? Joined(AnswerColumns(AskedOf(request), format)) : TableHeader(*request.calculator);
    if (!out.Add(header)) {
        return failed();
    }
    char* raw = nullptr;
    std::size_t capacity = 0;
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
        const auto& answered = std::get<LineValues>(values);
        if (!out.Add(Joined(answered.cells))) break;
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
