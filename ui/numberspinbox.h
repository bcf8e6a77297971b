// SPDX-License-Identifier: GPL-3.0-or-later
// A setting's number in the statutory dialog: a spin box whose text is the
// user's own, read by the core's reader as every field's is, in the
// program's number format. Nothing the user types is corrected, clamped or
// dropped: a text that does not read, or lies outside the setting's range,
// stays as typed, and the dialog refuses it with a message. The arrow keys
// and the buttons step a text that reads, within the range.
//
//   German format, decimals 2, suffix " %":  setValue(2.9) -> "2,90 %"
//   "1,5" typed -> text "1,5" (never 15);  "-1" typed -> stays "-1"
//   Up on "1,5" with step 0,5 -> "2,0";  Up on "abc" -> nothing
#pragma once

#include <QAbstractSpinBox>

#include "inputtext.h"
#include "numbertext.h"

namespace quotello::ui {

class NumberSpinBox : public QAbstractSpinBox {
    Q_OBJECT
    // The number shown, for a screen reader's value; 0 where the text does
    // not read.
    Q_PROPERTY(double value READ value)
public:
    NumberSpinBox(QWidget* parent, NumberFormat format);

    void setRange(double minimum, double maximum);
    void setDecimals(int decimals) { decimals_ = decimals; }
    void setSingleStep(double step) { step_ = step; }
    void setSuffix(const QString& suffix) { suffix_ = suffix; }

    // Writes the number in the format, with the decimals and the suffix.
    void setValue(double value);
    [[nodiscard]] double value() const;
    // Writes the text as it is, as typed.
    void setText(const QString& text);

    void stepBy(int steps) override;
    [[nodiscard]] QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

Q_SIGNALS:
    // The user changed the text, by typing or by a step.
    void Edited();
    // The text changed, by the user or by the program.
    void Changed();

protected:
    [[nodiscard]] StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] ReadResult Read() const;

    NumberFormat format_;
    double minimum_ = 0;
    double maximum_ = 99;
    int decimals_ = 0;
    double step_ = 1;
    QString suffix_;
};

}  // namespace quotello::ui
