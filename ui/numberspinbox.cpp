// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberspinbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "keys.h"
#include "utf8.h"

namespace quotello::ui {

NumberSpinBox::NumberSpinBox(QWidget* parent, NumberFormat format)
    : QAbstractSpinBox(parent), format_(std::move(format)) {
    // What the user types is the setting's text: Qt's spin boxes would
    // put a value back in its place on leaving.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberSpinBox::Edited);
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumberSpinBox::Changed);
}

void NumberSpinBox::setRange(double minimum, double maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

void NumberSpinBox::setValue(double value) {
    // The number in whole units of its last decimal, written digit by digit.
    const double scale = std::pow(10.0, decimals_);
    const long long units = std::llround(std::abs(value) * scale);
    const auto divisor = static_cast<long long>(scale);
    std::string text = value < 0 && units != 0 ? "-" : "";
    text += std::to_string(units / divisor);
    if (decimals_ > 0) {
        std::string fraction = std::to_string(units % divisor);
        fraction.insert(0, static_cast<std::size_t>(decimals_) - fraction.size(), '0');
        text += format_.decimal + fraction;
    }
    setText(TextOf(text) + suffix_);
}

void NumberSpinBox::setText(const QString& text) {
    lineEdit()->setText(text);
}

ReadResult NumberSpinBox::Read() const {
    return ReadInput(Utf8Of(text()), format_, suffix_.contains(QLatin1Char('%')) ? Unit::Percent : Unit::Euro);
}

double NumberSpinBox::value() const {
    const ReadResult read = Read();
    return read.ok() ? read.value : 0;
}

void NumberSpinBox::stepBy(int steps) {
    const ReadResult read = Read();
    if (!read.ok()) return;
    setValue(std::clamp(read.value + (steps * step_), minimum_, maximum_));
    lineEdit()->selectAll();
    Q_EMIT Edited();
}

QValidator::State NumberSpinBox::validate(QString& /*input*/, int& /*pos*/) const {
    // Every text is kept as typed; whether it reads is the dialog's to say.
    return QValidator::Acceptable;
}

void NumberSpinBox::fixup(QString& /*input*/) const {}

QAbstractSpinBox::StepEnabled NumberSpinBox::stepEnabled() const {
    const ReadResult read = Read();
    if (!read.ok()) return StepNone;
    StepEnabled enabled = StepNone;
    if (read.value > minimum_) enabled |= StepDownEnabled;
    if (read.value < maximum_) enabled |= StepUpEnabled;
    return enabled;
}

void NumberSpinBox::keyPressEvent(QKeyEvent* event) {
    if (IsKeypadDecimal(event)) {
        lineEdit()->insert(TextOf(format_.decimal));
        Q_EMIT Edited();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

}  // namespace quotello::ui
