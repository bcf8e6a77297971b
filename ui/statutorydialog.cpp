// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutorydialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <string>

#include "look.h"
#include "utf8.h"

namespace quotello::ui {

namespace {

// A number with one decimal, in the format:  1.5 -> "1,5";  2 -> "2"
std::string TenthsText(double value, const NumberFormat& format) {
    const int tenths = qRound(value * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += format.decimal + std::to_string(tenths % 10);
    return text;
}

template <typename T>
T* Named(T* control, const QString& name) {
    control->setAccessibleName(name);
    return control;
}

}  // namespace

StatutoryDialog::StatutoryDialog(QWidget* parent, NumberFormat format, int currentYear)
    : QDialog(parent),
      Year(new QComboBox(this)),
      YearNote(new QLabel(this)),
      Period(new QComboBox(this)),
      TaxClass(new QComboBox(this)),
      Land(new QComboBox(this)),
      Church(new QCheckBox(QStringLiteral("K&irchenmitglied"), this)),
      ChildAllowances(new QDoubleSpinBox(this)),
      Children(new QSpinBox(this)),
      Under23(new QCheckBox(QStringLiteral("Jünger als &23 Jahre"), this)),
      AdditionalRate(new QDoubleSpinBox(this)),
      Insert(new QPushButton(QStringLiteral("&Einsetzen"), this)),
      Cancel(new QPushButton(QStringLiteral("Abbrechen"), this)),
      format_(std::move(format)) {
    setObjectName(QStringLiteral("StatutoryDialog"));
    setWindowTitle(QStringLiteral("Gesetzliche Abzüge"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kYellow);
    pal.setColor(QPalette::Button, kCyan);
    setPalette(pal);
    setAutoFillBackground(true);

    const std::span<const StatutoryYear> years = StatutoryYears();
    int preset = static_cast<int>(years.size()) - 1;
    for (int i = 0; i < static_cast<int>(years.size()); ++i) {
        Year->addItem(QString::number(years[i].year), years[i].year);
        if (years[i].year == currentYear) preset = i;
    }
    Year->setCurrentIndex(preset);
    YearNote->setWordWrap(true);
    if (years[preset].year != currentYear) {
        YearNote->setText(QStringLiteral("Für %1 kennt Quotello die Abzüge noch nicht; gerechnet wird mit %2.")
                              .arg(currentYear)
                              .arg(years[preset].year));
    }
    YearNote->setVisible(!YearNote->text().isEmpty());

    Period->addItem(QStringLiteral("Monatsgehalt"), QStringLiteral("monat"));
    Period->addItem(QStringLiteral("Jahresgehalt"), QStringLiteral("jahr"));
    for (const char* numeral : {"I", "II", "III", "IV", "V", "VI"}) TaxClass->addItem(QLatin1String(numeral));
    Land->addItem(QStringLiteral("keines gewählt"), QString());
    for (const quotello::Land& land : Lands()) {
        Land->addItem(TextOf(land.name), TextOf(land.code));
    }
    ChildAllowances->setRange(0, 99);
    ChildAllowances->setDecimals(1);
    ChildAllowances->setSingleStep(0.5);
    Children->setRange(0, 99);
    AdditionalRate->setRange(0, 10);
    AdditionalRate->setDecimals(2);
    AdditionalRate->setSingleStep(0.1);
    AdditionalRate->setSuffix(QStringLiteral(" %"));
    PresetAdditionalRate();
    connect(Year, &QComboBox::currentIndexChanged, this, [this] {
        YearNote->hide();
        PresetAdditionalRate();
    });
    connect(AdditionalRate, &QDoubleSpinBox::valueChanged, this, [this] { rateChosen_ = AdditionalRate->hasFocus(); });

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto row = [&](const QString& label, QWidget* control) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(control);
        form->addRow(caption, Named(control, QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':'))));
    };
    row(QStringLiteral("&Jahr:"), Year);
    form->addRow(YearNote);
    row(QStringLiteral("&Zeitraum:"), Period);
    row(QStringLiteral("&Steuerklasse:"), TaxClass);
    row(QStringLiteral("Bundes&land:"), Land);
    form->addRow(QString(), Named(Church, QStringLiteral("Kirchenmitglied")));
    row(QStringLiteral("Kinder&freibeträge:"), ChildAllowances);
    row(QStringLiteral("&Kinder unter 25:"), Children);
    form->addRow(QString(), Named(Under23, QStringLiteral("Jünger als 23 Jahre")));
    row(QStringLiteral("Zusatz&beitrag der Krankenkasse:"), AdditionalRate);

    Insert->setDefault(true);
    connect(Insert, &QPushButton::clicked, this, &StatutoryDialog::InsertRequested);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Insert);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(Twips(120));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void StatutoryDialog::PresetAdditionalRate() {
    if (rateChosen_) return;
    const StatutoryYear* year = FindStatutoryYear(Year->currentData().toInt());
    if (year == nullptr) return;
    const QSignalBlocker quiet(AdditionalRate);
    AdditionalRate->setValue(static_cast<double>(year->averageAdditionalRate.Scaled(2, Rounding::HalfUp).unscaled()) /
                             100);
}

StatutoryTexts StatutoryDialog::Texts() const {
    const auto hundredths = static_cast<std::int64_t>(qRound64(AdditionalRate->value() * 100));
    return {.year = std::to_string(Year->currentData().toInt()),
            .period = Utf8Of(Period->currentData().toString()),
            .taxClass = std::to_string(TaxClass->currentIndex() + 1),
            .land = Utf8Of(Land->currentData().toString()),
            .church = Church->isChecked(),
            .childAllowances = TenthsText(ChildAllowances->value(), format_),
            .children = std::to_string(Children->value()),
            .under23 = Under23->isChecked(),
            .additionalRate = CentsText(hundredths, format_)};
}

void StatutoryDialog::FocusOn(StatutoryProblem problem) {
    switch (problem) {
        case StatutoryProblem::UnknownYear:
            Year->setFocus();
            break;
        case StatutoryProblem::UnknownPeriod:
            Period->setFocus();
            break;
        case StatutoryProblem::TaxClass:
            TaxClass->setFocus();
            break;
        case StatutoryProblem::UnknownLand:
        case StatutoryProblem::ChurchWithoutLand:
            Land->setFocus();
            break;
        case StatutoryProblem::AdditionalRate:
            AdditionalRate->setFocus();
            break;
        case StatutoryProblem::Children:
            Children->setFocus();
            break;
        case StatutoryProblem::ChildAllowances:
            ChildAllowances->setFocus();
            break;
        default:
            break;
    }
}

void StatutoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each opening starts on the first setting.
    Year->setFocus(Qt::OtherFocusReason);
}

}  // namespace quotello::ui
