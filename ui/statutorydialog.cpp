// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutorydialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <utility>

#include "accessibility.h"
#include "look.h"
#include "utf8.h"

namespace quotello::ui {

namespace {

// Gives the control the name a screen reader says for it.
template <typename T>
T* Spoken(T* control, const QString& name) {
    control->setAccessibleName(name);
    return control;
}

}  // namespace

StatutoryDialog::StatutoryDialog(QWidget* parent, NumberFormat format, int currentYear)
    : QDialog(parent),
      Year(new NumberSpinBox(this, format)),
      YearNote(new QLabel(this)),
      Monthly(new QRadioButton(QStringLiteral("&Monatsgehalt"), this)),
      Yearly(new QRadioButton(QStringLiteral("Jahres&gehalt"), this)),
      TaxClass(new NumberSpinBox(this, format)),
      Land(new QListWidget(this)),
      Church(new QCheckBox(QStringLiteral("K&irchenmitglied"), this)),
      ChildAllowances(new NumberSpinBox(this, format)),
      Children(new NumberSpinBox(this, format)),
      Parent(new QCheckBox(QStringLiteral("El&tern, auch von Kindern ab 25"), this)),
      Under23(new QCheckBox(QStringLiteral("Jünger als &23 Jahre"), this)),
      AdditionalRate(new NumberSpinBox(this, format)),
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
    Year->setRange(years.front().year, years.back().year);
    Year->setDecimals(0);
    const DefaultYear preset = DefaultStatutoryYear(currentYear);
    Year->setValue(preset.year);
    YearNote->setWordWrap(true);
    if (!preset.planned) {
        YearNote->setText(QStringLiteral("Für %1 kennt Quotello die Abzüge noch nicht; gerechnet wird mit %2.")
                              .arg(currentYear)
                              .arg(preset.year));
    }
    YearNote->setVisible(!YearNote->text().isEmpty());

    Monthly->setChecked(true);
    TaxClass->setRange(1, 6);
    Land->addItem(QStringLiteral("keines"));
    for (const quotello::Land& land : Lands()) {
        auto* item = new QListWidgetItem(TextOf(land.name), Land);
        item->setData(Qt::UserRole, TextOf(land.code));
    }
    Land->setCurrentRow(0);
    // Five rows show at once; the list scrolls to the rest.
    Land->setFixedHeight((Land->sizeHintForRow(0) * 5) + (2 * Land->frameWidth()));
    TaxClass->setValue(1);
    ChildAllowances->setRange(0, 99);
    ChildAllowances->setDecimals(1);
    ChildAllowances->setSingleStep(0.5);
    ChildAllowances->setValue(0);
    Children->setRange(0, 99);
    Children->setValue(0);
    AdditionalRate->setRange(0, 10);
    AdditionalRate->setDecimals(2);
    AdditionalRate->setSingleStep(0.1);
    AdditionalRate->setSuffix(QStringLiteral(" %"));
    PresetAdditionalRate();
    connect(Year, &NumberSpinBox::Changed, this, [this] {
        YearNote->hide();
        PresetAdditionalRate();
    });
    connect(AdditionalRate, &NumberSpinBox::Edited, this, [this] { rateChosen_ = true; });

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    const auto row = [&](const QString& label, QWidget* control) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(control);
        form->addRow(caption, Spoken(control, QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':'))));
    };
    row(QStringLiteral("&Jahr:"), Year);
    form->addRow(YearNote);
    auto* period = new QHBoxLayout;
    period->addWidget(Monthly);
    period->addWidget(Yearly);
    period->addStretch();
    form->addRow(QStringLiteral("Das Bruttogehalt ist ein:"), period);
    row(QStringLiteral("&Steuerklasse:"), TaxClass);
    row(QStringLiteral("Bundes&land:"), Land);
    form->addRow(QString(), Spoken(Church, QStringLiteral("Kirchenmitglied")));
    row(QStringLiteral("Kinder&freibeträge:"), ChildAllowances);
    row(QStringLiteral("&Kinder unter 25:"), Children);
    form->addRow(QString(), Spoken(Parent, QStringLiteral("Eltern, auch von Kindern ab 25")));
    form->addRow(QString(), Spoken(Under23, QStringLiteral("Jünger als 23 Jahre")));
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
    RetellFocusOnActivation(this);
}

void StatutoryDialog::PresetAdditionalRate() {
    if (rateChosen_) return;
    const StatutoryYear* year = FindStatutoryYear(static_cast<int>(Year->value()));
    if (year == nullptr) return;
    const auto hundredths =
        static_cast<std::int64_t>(year->averageAdditionalRate.Scaled(2, Rounding::HalfUp).unscaled());
    AdditionalRate->setText(TextOf(CentsText(hundredths, format_)) + QStringLiteral(" %"));
}

StatutoryTexts StatutoryDialog::Texts() const {
    const QListWidgetItem* land = Land->currentItem();
    return {.year = Utf8Of(Year->text()),
            .period = Yearly->isChecked() ? "jahr" : "monat",
            .taxClass = Utf8Of(TaxClass->text()),
            .land = land == nullptr ? std::string() : Utf8Of(land->data(Qt::UserRole).toString()),
            .church = Church->isChecked(),
            .childAllowances = Utf8Of(ChildAllowances->text()),
            .children = Utf8Of(Children->text()),
            .parent = Parent->isChecked(),
            .under23 = Under23->isChecked(),
            .additionalRate = Utf8Of(AdditionalRate->text())};
}

void StatutoryDialog::FocusOn(StatutoryProblem problem) {
    // The setting each refusal is about; the gross salary's, the panel
    // reports.
    using P = StatutoryProblem;
    const std::pair<P, QWidget*> settings[] = {{P::UnknownYear, Year},       {P::UnknownPeriod, Monthly},
                                               {P::TaxClass, TaxClass},      {P::UnknownLand, Land},
                                               {P::ChurchWithoutLand, Land}, {P::AdditionalRate, AdditionalRate},
                                               {P::Children, Children},      {P::ChildAllowances, ChildAllowances}};
    for (const auto& [about, setting] : settings) {
        if (about == problem) setting->setFocus(Qt::OtherFocusReason);
    }
}

StatutoryDialog::Snapshot StatutoryDialog::Taken() const {
    return {.year = Year->text(),
            .yearly = Yearly->isChecked(),
            .taxClass = TaxClass->text(),
            .land = Land->currentRow(),
            .church = Church->isChecked(),
            .childAllowances = ChildAllowances->text(),
            .children = Children->text(),
            .parent = Parent->isChecked(),
            .under23 = Under23->isChecked(),
            .additionalRate = AdditionalRate->text(),
            .rateChosen = rateChosen_};
}

void StatutoryDialog::Restore(const Snapshot& snapshot) {
    Year->setText(snapshot.year);
    (snapshot.yearly ? Yearly : Monthly)->setChecked(true);
    TaxClass->setText(snapshot.taxClass);
    Land->setCurrentRow(snapshot.land);
    Church->setChecked(snapshot.church);
    ChildAllowances->setText(snapshot.childAllowances);
    Children->setText(snapshot.children);
    Parent->setChecked(snapshot.parent);
    Under23->setChecked(snapshot.under23);
    AdditionalRate->setText(snapshot.additionalRate);
    rateChosen_ = snapshot.rateChosen;
}

void StatutoryDialog::reject() {
    Restore(opened_);
    QDialog::reject();
}

void StatutoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    opened_ = Taken();
    // Each opening starts on the first setting.
    Year->setFocus(Qt::OtherFocusReason);
}

}  // namespace quotello::ui
