// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutorydialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "accessibility.h"
#include "look.h"
#include "salarystatutory.h"
#include "statutorysettings.h"
#include "utf8.h"

namespace quotello::ui {

namespace {

// Gives the control the name a screen reader says for it.
template <typename T>
T* Spoken(T* control, const QString& name) {
    control->setAccessibleName(name);
    return control;
}

// What a setting means: its tooltip, its What's This (Shift+F1), and the
// description a screen reader says after its name. The tooltip is rich
// text, so that a long one wraps; What's This, which a screen reader may
// say as the control's help, is plain, as the description is.
void Explain(QWidget* control, std::string_view explanation) {
    const QString text = TextOf(explanation);
    control->setToolTip(QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
    control->setWhatsThis(text);
    control->setAccessibleDescription(text);
}

}  // namespace

StatutoryDialog::StatutoryDialog(QWidget* parent, NumberFormat format, int currentYear)
    : QDialog(parent),
      Year(new NumberSpinBox(this, format)),
      YearNote(new QLabel(this)),
      Monthly(new QRadioButton(QStringLiteral("&Monatsgehalt"), this)),
      Yearly(new QRadioButton(QStringLiteral("Jahres&gehalt"), this)),
      TaxClass(new NumberSpinBox(this, format)),
      Factor(new NumberSpinBox(this, format)),
      Land(new QListWidget(this)),
      Church(new QCheckBox(this)),
      ChildAllowances(new NumberSpinBox(this, format)),
      Allowance(new NumberSpinBox(this, format)),
      Addition(new NumberSpinBox(this, format)),
      Children(new NumberSpinBox(this, format)),
      Parent(new QCheckBox(this)),
      Under23(new QCheckBox(this)),
      AdditionalRate(new NumberSpinBox(this, format)),
      PrivateHealth(new NumberSpinBox(this, format)),
      PrivateCare(new NumberSpinBox(this, format)),
      NoSubsidy(new QCheckBox(this)),
      Levy1(new NumberSpinBox(this, format)),
      Levy2(new NumberSpinBox(this, format)),
      Net(new NumberSpinBox(this, format)),
      Remaining(new QLineEdit(this)),
      EmployerTotal(new QLineEdit(this)),
      Insert(new QPushButton(QStringLiteral("&Einsetzen"), this)),
      Cancel(new QPushButton(QStringLiteral("Abbrechen"), this)),
      format_(std::move(format)),
      currentYear_(currentYear) {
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
    Factor->setRange(0.001, 1);
    Factor->setDecimals(3);
    Factor->setSingleStep(0.001);
    Factor->setValue(1);
    for (NumberSpinBox* amount : {Allowance, Addition, PrivateHealth, PrivateCare}) {
        amount->setRange(0, static_cast<double>(kGrossLimitCents) / 100);
        amount->setDecimals(2);
        amount->setValue(0);
    }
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
    for (NumberSpinBox* levy : {Levy1, Levy2}) {
        levy->setRange(0, 10);
        levy->setDecimals(2);
        levy->setSingleStep(0.1);
        levy->setSuffix(QStringLiteral(" %"));
        levy->setValue(0);
    }
    connect(Year, &NumberSpinBox::Changed, this, [this] {
        YearNote->hide();
        PresetAdditionalRate();
    });
    connect(AdditionalRate, &NumberSpinBox::Edited, this, [this] { rateChosen_ = true; });
    connect(PrivateHealth, &NumberSpinBox::Changed, this, &StatutoryDialog::EnableForInsurance);
    connect(PrivateCare, &NumberSpinBox::Changed, this, &StatutoryDialog::EnableForInsurance);
    EnableForInsurance();

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    // Each setting's row, in the order and with the label of the settings' table.
    auto* period = new QHBoxLayout;
    period->addWidget(Monthly);
    period->addWidget(Yearly);
    period->addStretch();
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        const QString label = TextOf(setting.label);
        const QString name = QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':'));
        QWidget* control = Control(setting);
        switch (setting.control) {
            case SettingControl::Check:
                static_cast<QCheckBox*>(control)->setText(label);
                form->addRow(QString(), Spoken(control, name));
                break;
            case SettingControl::Period:
                Explain(Yearly, setting.explanation);
                form->addRow(label, period);
                break;
            case SettingControl::Number:
            case SettingControl::Land: {
                auto* caption = new QLabel(label, this);
                caption->setBuddy(control);
                form->addRow(caption, Spoken(control, name));
                break;
            }
        }
        Explain(control, setting.explanation);
        if (control == Year) form->addRow(YearNote);
        WatchForFigures(setting, control);
    }
    Net->setRange(0, static_cast<double>(kGrossLimitCents) / 100);
    Net->setDecimals(2);
    Net->setValue(0);
    Net->setToolTip(
        QStringLiteral("<p>Statt des Bruttogehalts das Netto, das bleiben soll: „Einsetzen“ setzt dann das "
                       "kleinste Bruttogehalt ein, von dem es bleibt. 0 heißt: das Bruttogehalt des "
                       "Rechners.</p>"));
    Net->setAccessibleDescription(
        QStringLiteral("Statt des Bruttogehalts das Netto, das bleiben soll; 0 heißt: das "
                       "Bruttogehalt des Rechners."));
    Net->setWhatsThis(Net->accessibleDescription());
    auto* netCaption = new QLabel(QStringLiteral("Statt Brutto ein &Netto von:"), this);
    netCaption->setBuddy(Net);
    form->addRow(netCaption, Spoken(Net, QStringLiteral("Statt Brutto ein Netto von")));
    connect(Net, &NumberSpinBox::Changed, this, &StatutoryDialog::ShowFigures);
    // The figures, read-only: reached by Tab, and not said at each change.
    for (QLineEdit* figure : {Remaining, EmployerTotal}) {
        figure->setReadOnly(true);
        figure->setAlignment(Qt::AlignRight);
    }
    form->addRow(QStringLiteral("Es verbleiben:"), Spoken(Remaining, QStringLiteral("Es verbleiben")));
    form->addRow(QStringLiteral("Gesamtkosten Arbeitgeber:"),
                 Spoken(EmployerTotal, QStringLiteral("Gesamtkosten Arbeitgeber")));
    ShowFigures();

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
    // Each opening starts on the first setting.
    FocusFirstOnceActive(this, Year);
}

void StatutoryDialog::WatchForFigures(const StatutorySetting& setting, QWidget* control) {
    switch (setting.control) {
        case SettingControl::Number:
            connect(static_cast<NumberSpinBox*>(control), &NumberSpinBox::Changed, this, &StatutoryDialog::ShowFigures);
            break;
        case SettingControl::Check:
            connect(static_cast<QCheckBox*>(control), &QCheckBox::toggled, this, &StatutoryDialog::ShowFigures);
            break;
        case SettingControl::Period:
            connect(Yearly, &QRadioButton::toggled, this, &StatutoryDialog::ShowFigures);
            break;
        case SettingControl::Land:
            connect(Land, &QListWidget::currentRowChanged, this, &StatutoryDialog::ShowFigures);
            break;
    }
}

void StatutoryDialog::SetPay(const QString& gross, const QString& other) {
    gross_ = gross;
    other_ = other;
    ShowFigures();
}

std::string StatutoryDialog::WantedNet() const {
    const std::string text = Utf8Of(Net->text());
    const ReadResult read = ReadInput(text, format_, Unit::Euro);
    return read.ok() && read.digits.zero() ? std::string() : text;
}

std::variant<std::string, StatutoryRefusal> StatutoryDialog::Gross() const {
    const std::string net = WantedNet();
    if (net.empty()) return Utf8Of(gross_);
    return GrossForNet(net, Texts(), currentYear_, format_);
}

void StatutoryDialog::ShowFigures() {
    const auto gross = Gross();
    const auto summary =
        std::holds_alternative<std::string>(gross)
            ? SummarizeStatutory(std::get<std::string>(gross), Texts(), currentYear_, Utf8Of(other_), format_)
            : std::variant<StatutorySummary, StatutoryRefusal>(std::get<StatutoryRefusal>(gross));
    if (const auto* figures = std::get_if<StatutorySummary>(&summary)) {
        Remaining->setText(TextOf(figures->remaining) + QStringLiteral(" Euro"));
        EmployerTotal->setText(TextOf(figures->employerTotal) + QStringLiteral(" Euro"));
        Remaining->setToolTip(QString());
        EmployerTotal->setToolTip(QString());
        return;
    }
    // What stands in the way is said when "Einsetzen" is pressed; here, on
    // pointing at the dash.
    const QString why = TextOf(std::get<StatutoryRefusal>(summary).message);
    for (QLineEdit* figure : {Remaining, EmployerTotal}) {
        figure->setText(QStringLiteral("\u2013"));
        figure->setToolTip(QStringLiteral("<p>") + why.toHtmlEscaped() + QStringLiteral("</p>"));
    }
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
    StatutoryTexts texts;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        QWidget* control = Control(setting);
        switch (setting.control) {
            case SettingControl::Number:
                texts.*setting.text = Utf8Of(static_cast<NumberSpinBox*>(control)->text());
                break;
            case SettingControl::Check:
                texts.*setting.flag = static_cast<QCheckBox*>(control)->isChecked();
                break;
            case SettingControl::Period:
                texts.*setting.text = Yearly->isChecked() ? "jahr" : "monat";
                break;
            case SettingControl::Land: {
                const QListWidgetItem* land = Land->currentItem();
                texts.*setting.text = land == nullptr ? std::string() : Utf8Of(land->data(Qt::UserRole).toString());
                break;
            }
        }
    }
    // What is disabled is not chosen: the statutory insurance's settings
    // beside a private one, the subsidy beside the statutory one.
    if (PrivatelyInsured()) {
        texts.additionalRate.clear();
        texts.children.clear();
        texts.parent = false;
        texts.under23 = false;
    } else {
        texts.noSubsidy = false;
    }
    return texts;
}

bool StatutoryDialog::PrivatelyInsured() const {
    return PrivateHealth->value() > 0 || PrivateCare->value() > 0;
}

void StatutoryDialog::EnableForInsurance() {
    const bool privately = PrivatelyInsured();
    for (QWidget* statutory : std::initializer_list<QWidget*>{AdditionalRate, Children, Parent, Under23}) {
        statutory->setEnabled(!privately);
    }
    NoSubsidy->setEnabled(privately);
}

void StatutoryDialog::FocusOn(StatutoryProblem problem) {
    // The setting the refusal is about; the gross salary's, the panel reports.
    if (const StatutorySetting* setting = SettingOf(problem)) Control(*setting)->setFocus(Qt::OtherFocusReason);
}

QWidget* StatutoryDialog::Control(const StatutorySetting& setting) const {
    const std::pair<std::string_view, QWidget*> controls[] = {{"jahr", Year},
                                                              {"zeitraum", Monthly},
                                                              {"steuerklasse", TaxClass},
                                                              {"faktor", Factor},
                                                              {"bundesland", Land},
                                                              {"kirche", Church},
                                                              {"kinderfreibetraege", ChildAllowances},
                                                              {"freibetrag", Allowance},
                                                              {"hinzurechnung", Addition},
                                                              {"kinder", Children},
                                                              {"eltern", Parent},
                                                              {"unter-23", Under23},
                                                              {"zusatzbeitrag", AdditionalRate},
                                                              {"pkv-kranken", PrivateHealth},
                                                              {"pkv-pflege", PrivateCare},
                                                              {"ohne-zuschuss", NoSubsidy},
                                                              {"umlage1", Levy1},
                                                              {"umlage2", Levy2}};
    for (const auto& [option, control] : controls) {
        if (option == setting.option) return control;
    }
    return nullptr;
}

StatutoryDialog::Snapshot StatutoryDialog::Taken() const {
    return {.year = Year->text(),
            .yearly = Yearly->isChecked(),
            .taxClass = TaxClass->text(),
            .factor = Factor->text(),
            .land = Land->currentRow(),
            .church = Church->isChecked(),
            .childAllowances = ChildAllowances->text(),
            .allowance = Allowance->text(),
            .addition = Addition->text(),
            .children = Children->text(),
            .parent = Parent->isChecked(),
            .under23 = Under23->isChecked(),
            .additionalRate = AdditionalRate->text(),
            .privateHealth = PrivateHealth->text(),
            .privateCare = PrivateCare->text(),
            .noSubsidy = NoSubsidy->isChecked(),
            .net = Net->text(),
            .levy1 = Levy1->text(),
            .levy2 = Levy2->text(),
            .rateChosen = rateChosen_};
}

void StatutoryDialog::Restore(const Snapshot& snapshot) {
    Year->setText(snapshot.year);
    (snapshot.yearly ? Yearly : Monthly)->setChecked(true);
    TaxClass->setText(snapshot.taxClass);
    Factor->setText(snapshot.factor);
    Land->setCurrentRow(snapshot.land);
    Church->setChecked(snapshot.church);
    ChildAllowances->setText(snapshot.childAllowances);
    Allowance->setText(snapshot.allowance);
    Addition->setText(snapshot.addition);
    Children->setText(snapshot.children);
    Parent->setChecked(snapshot.parent);
    Under23->setChecked(snapshot.under23);
    AdditionalRate->setText(snapshot.additionalRate);
    PrivateHealth->setText(snapshot.privateHealth);
    PrivateCare->setText(snapshot.privateCare);
    NoSubsidy->setChecked(snapshot.noSubsidy);
    Net->setText(snapshot.net);
    Levy1->setText(snapshot.levy1);
    Levy2->setText(snapshot.levy2);
    rateChosen_ = snapshot.rateChosen;
}

void StatutoryDialog::reject() {
    Restore(opened_);
    QDialog::reject();
}

void StatutoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    opened_ = Taken();
}

}  // namespace quotello::ui
