// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the calculation's own, which are UTF-8, as Qt's and back.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace quotello::ui {

//   "Solidaritätszuschlag" (UTF-8) -> the same QString
inline QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Utf8Of(const QString& text) {
    return text.toStdString();
}

}  // namespace quotello::ui
