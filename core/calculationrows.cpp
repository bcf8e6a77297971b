// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationrows.h"

#include "inputtext.h"

namespace quotello {

namespace {

constexpr std::string_view kEuro = "Euro";
constexpr std::string_view kPercent = "%";

CalculationRow Row(std::string_view caption, std::string_view value, std::string_view unit) {
    return {std::string(caption), CellText(value), std::string(unit)};
}

CalculationRow InputRow(std::string_view caption, std::string_view text, Unit unit) {
    return Row(caption, NumberPart(text, unit), unit == Unit::Euro ? kEuro : kPercent);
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

std::vector<CalculationRow> NetPriceRows(const NetPriceFields& f) {
    return {InputRow("Kaufpreis:", f.price, Unit::Euro), InputRow("Mehrwertsteuer:", f.rate, Unit::Percent),
            Row("Nettopreis:", f.net, kEuro), Row("Mehrwertsteuer:", f.vat, kEuro)};
}

std::vector<CalculationRow> SalaryRows(const SalaryFields& f) {
    std::vector<CalculationRow> rows{InputRow("Bruttogehalt:", f.gross, Unit::Euro)};
    for (std::size_t k = 0; k < kDeductionCaptions.size(); ++k) {
        rows.push_back(InputRow(kDeductionCaptions[k], f.deductions[k], Unit::Euro));
        rows.push_back(Row(kDeductionCaptions[k], f.shares[k], kPercent));
    }
    rows.push_back(Row("Es verbleiben:", f.remaining, kEuro));
    rows.push_back(Row("Es verbleiben:", f.remainingShare, kPercent));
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
    for (const CalculationRow& r : rows) text += r.caption + '\t' + r.value + '\t' + r.unit + '\n';
    return text;
}

std::string RowsAsHtml(const std::vector<CalculationRow>& rows) {
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    for (const CalculationRow& r : rows) {
        html += "<tr>";
        for (const std::string* cell : {&r.caption, &r.value, &r.unit}) {
            html += "<td>";
            AppendEscaped(html, *cell);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</table></body></html>\n";
    return html;
}

}  // namespace quotello
