// SPDX-License-Identifier: GPL-3.0-or-later
// "Gesetzliche Abzüge": what the statutory deductions need to know besides
// the gross salary, asked for by the salary panel. Each setting has a
// visible label, which is also its name for a screen reader; the focus
// starts on the first. The settings are spin boxes, radio buttons, check
// boxes and a list, whose changes a screen reader speaks as they happen.
// Each number is the user's own text, read by the core as the fields are
// read. The settings inserted are kept while the program runs and written
// nowhere: church membership and a salary are personal data.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <variant>

#include "numberspinbox.h"
#include "numbertext.h"
#include "salarystatutory.h"
#include "statutory.h"
#include "statutorysettings.h"

namespace quotello::ui {

class StatutoryDialog : public QDialog {
    Q_OBJECT
public:
    // `currentYear` is preset where Quotello has a plan for it; otherwise
    // the latest year it has one for, and a sentence says so.
    StatutoryDialog(QWidget* parent, NumberFormat format, int currentYear);

    NumberSpinBox* const Year;
    QLabel* const YearNote;  // hidden where the current year has a plan
    QRadioButton* const Monthly;
    QRadioButton* const Yearly;
    NumberSpinBox* const TaxClass;
    NumberSpinBox* const Factor;  // 1,000: none
    QListWidget* const Land;      // "keines" first, then the Länder
    QCheckBox* const Church;
    NumberSpinBox* const ChildAllowances;
    NumberSpinBox* const Allowance;  // the tax office's, for the period
    NumberSpinBox* const Addition;
    NumberSpinBox* const Children;
    QCheckBox* const Parent;  // of a child of any age
    QCheckBox* const Under23;
    NumberSpinBox* const AdditionalRate;
    // A private insurance's monthly premiums: above 0, the statutory
    // insurance's own settings give way.
    NumberSpinBox* const PrivateHealth;
    NumberSpinBox* const PrivateCare;
    QCheckBox* const NoSubsidy;
    NumberSpinBox* const Levy1;  // the employer's, for its costs alone
    NumberSpinBox* const Levy2;
    // Instead of the panel's gross, the net wanted: "Einsetzen" then fills
    // in the smallest gross that leaves it. 0: none.
    NumberSpinBox* const Net;
    // What the settings give for the panel's gross, as they change.
    QLineEdit* const Remaining;      // "Es verbleiben"
    QLineEdit* const EmployerTotal;  // "Gesamtkosten Arbeitgeber"
    QPushButton* const Insert;       // "Einsetzen"
    QPushButton* const Cancel;       // "Abbrechen"

    // The settings as chosen, as the core reads them.
    [[nodiscard]] StatutoryTexts Texts() const;
    // The net wanted, as typed; empty where none is (0).
    [[nodiscard]] std::string WantedNet() const;
    // The gross the figures and "Einsetzen" are for: the panel's, or the
    // smallest that leaves the net wanted; or why there is none.
    [[nodiscard]] std::variant<std::string, StatutoryRefusal> Gross() const;
    // The panel's gross salary and "Sonstiges", as typed, for the figures.
    void SetPay(const QString& gross, const QString& other);
    // Puts the focus on the setting that `problem` is about.
    void FocusOn(StatutoryProblem problem);

    // "Abbrechen" and Escape: the settings as they were when the dialog opened.
    void reject() override;

Q_SIGNALS:
    // "Einsetzen" was pressed: the dialog stays open until it is accepted.
    void InsertRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The control that asks for a setting of the settings' table.
    [[nodiscard]] QWidget* Control(const StatutorySetting& setting) const;

    // Every setting's value, to be brought back when the dialog is cancelled.
    struct Snapshot {
        QString year;
        bool yearly;
        QString taxClass;
        QString factor;
        int land;
        bool church;
        QString childAllowances;
        QString allowance;
        QString addition;
        QString children;
        bool parent;
        bool under23;
        QString additionalRate;
        QString privateHealth;
        QString privateCare;
        bool noSubsidy;
        QString net;
        QString levy1;
        QString levy2;
        bool rateChosen;
    };
    [[nodiscard]] Snapshot Taken() const;
    void Restore(const Snapshot& snapshot);

    // The year's average additional rate, unless the user chose one.
    void PresetAdditionalRate();
    // Works the figures out again from the settings as they are.
    void ShowFigures();
    // Whether premiums of a private insurance are given.
    [[nodiscard]] bool PrivatelyInsured() const;
    // The statutory insurance's settings, or the subsidy's, as the
    // insurance chosen asks for them.
    void EnableForInsurance();
    // Has the figures worked out again whenever the setting's control changes.
    void WatchForFigures(const StatutorySetting& setting, QWidget* control);

    NumberFormat format_;
    int currentYear_;
    QString gross_;
    QString other_;
    bool rateChosen_ = false;
    Snapshot opened_{};  // as the dialog opened
};

}  // namespace quotello::ui
