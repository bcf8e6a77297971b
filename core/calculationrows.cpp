// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationrows.h"

#include <optional>

namespace quotello {

namespace {

constexpr std::string_view kEuro = "Euro";
constexpr std::string_view kPercent = "%";

CalculationRow Row(std::string_view caption, std::string_view value, std::string_view unit) {
    return {{std::string(caption), CellText(value), std::string(unit)}};
}

// A row and, beside it, a share in percent.
CalculationRow WithShare(CalculationRow row, std::string_view share) {
    row.cells.push_back(CellText(share));
    row.cells.emplace_back(kPercent);
    return row;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

}  // namespace

std::string InputValue(std::string_view text, const NumberFormat& format, Unit unit) {
    const ReadResult read = ReadInput(text, format, unit);
    if (read.ok()) {
        if (std::optional<std::string> written = NumberToText(read.value, format)) return *written;
    }
    return std::string(NumberPart(text, unit));
}

std::vector<CalculationRow> NetPriceRows(const NetPriceFields& f, const NumberFormat& format) {
    return {Row("Kaufpreis:", InputValue(f.price, format, Unit::Euro), kEuro),
            Row("Mehrwertsteuersatz:", InputValue(f.rate, format, Unit::Percent), kPercent),
            Row("Nettopreis:", f.net, kEuro), Row("Mehrwertsteuer:", f.vat, kEuro)};
}

std::vector<CalculationRow> SalaryRows(const SalaryFields& f, const NumberFormat& format) {
    std::vector<CalculationRow> rows{Row("Bruttogehalt:", InputValue(f.gross, format, Unit::Euro), kEuro)};
    for (std::size_t k = 0; k < kDeductionCaptions.size(); ++k) {
        rows.push_back(
            WithShare(Row(kDeductionCaptions[k], InputValue(f.deductions[k], format, Unit::Euro), kEuro), f.shares[k]));
    }
    rows.push_back(WithShare(Row("Es verbleiben:", f.remaining, kEuro), f.remainingShare));
    return rows;
}

std::string CellText(std::string_view text) {
    std::string cell(text);
    for (char& c : cell) {
        if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') c = ' ';
    }
    return cell;
}

std::string RowsAsText(const std::vector<CalculationRow>& rows) {
    std::string text;
    for (const CalculationRow& r : rows) {
        for (std::size_t i = 0; i < r.cells.size(); ++i) text += (i == 0 ? "" : "\t") + r.cells[i];
        text += '\n';
    }
    return text;
}

std::string RowsAsHtml(const std::vector<CalculationRow>& rows) {
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (const CalculationRow& r : rows) {
        html += "<tr>";
        for (const std::string& cell : r.cells) {
            html += "<td>";
            AppendEscaped(html, cell);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table></body></html>\n";
    return html;
}

}  // namespace quotello
