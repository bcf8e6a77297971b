// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculationrows.h"

#include <utility>

namespace quotello {

namespace {

CalculationRow Row(std::string_view caption, std::string_view value, std::string_view unit) {
    return {{std::string(caption), CellText(value), std::string(unit)}};
}

// Beside the row's value, a share in percent.
void AddShare(CalculationRow& row, std::string_view share) {
    row.cells.push_back(CellText(share));
    row.cells.emplace_back(UnitWord(Unit::Percent));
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

std::vector<CalculationRow> CalculationRows(std::span<const Field> table, const FieldTexts& values) {
    std::vector<CalculationRow> rows;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Field& field = table[i];
        if (field.IsShare()) continue;
        CalculationRow row = Row(field.rowCaption, values[i], UnitWord(field.unit));
        if (const std::size_t share = ShareOf(table, i); share != kNoField) AddShare(row, values[share]);
        rows.push_back(std::move(row));
    }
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
