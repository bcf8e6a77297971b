// SPDX-License-Identifier: GPL-3.0-or-later
// "Gesetzliche Abzüge": what the statutory deductions need to know besides
// the gross salary, asked for by the salary panel. Each setting has a
// visible label, which is also its name for a screen reader; the focus
// starts on the first. The settings are spin boxes, radio buttons, check
// boxes and lists, whose changes a screen reader speaks as they happen.
// Each number is the user's own text, read by the core as the fields are
// read. The settings inserted are kept while the program runs and written
// nowhere: church membership and a salary are personal data.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVariant>
#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "announcer.h"
#include "numberspinbox.h"
#include "numbertext.h"
#include "statutory/salarystatutory.h"
#include "statutory/settingstable.h"
#include "statutory/statutory.h"

namespace quotello::ui {

class StatutoryDialog : public QDialog {
    Q_OBJECT
public:
    // `currentYear` is preset where Quotello has a plan for it; otherwise
    // the latest year it has one for, and a sentence says so.
    StatutoryDialog(QWidget* parent, NumberFormat format, int currentYear);
    ~StatutoryDialog() override;
    StatutoryDialog(const StatutoryDialog&) = delete;
    StatutoryDialog& operator=(const StatutoryDialog&) = delete;

    // Each setting's control, built from its row of the settings' table.
    QListWidget* Year;       // the known years
    QLabel* const YearNote;  // hidden where the current year has a plan
    QRadioButton* const Monthly;
    QRadioButton* const Yearly;
    QListWidget* EmployedAs;  // the kinds of employment, in their setting's order
    // A one-off payment with the month's pay; its months only with it.
    NumberSpinBox* OneOff;
    NumberSpinBox* PaidMonth;     // 12 unless changed
    NumberSpinBox* StartMonth;    // 0: the job began before this year
    NumberSpinBox* PreviousRate;  // the additional rate of December the year before, for the March clause
    NumberSpinBox* TaxClass;
    NumberSpinBox* Factor;  // 1,000: none; only in class IV
    QListWidget* Land;      // "keines" first, then the Länder
    QCheckBox* Church;
    NumberSpinBox* ChildAllowances;
    QLabel* const ChildrenNote;  // shown where there are allowances but no children under 25
    NumberSpinBox* Allowance;    // the tax office's, for the period
    NumberSpinBox* Addition;
    NumberSpinBox* Children;
    QCheckBox* Parent;  // of a child of any age
    QCheckBox* Under23;
    NumberSpinBox* AdditionalRate;
    QCheckBox* NoPension;  // a regular employee outside the pension insurance
    QCheckBox* NoUnemployment;
    // A private insurance's monthly premiums: above 0, the statutory
    // insurance's own settings give way.
    NumberSpinBox* PrivateHealth;
    NumberSpinBox* PrivateCare;
    QCheckBox* NoSubsidy;
    NumberSpinBox* Levy1;  // the employer's, for its costs alone
    NumberSpinBox* Levy2;
    // Instead of the panel's gross, the net wanted: "Einsetzen" then fills
    // in the smallest gross that leaves it. 0: none.
    NumberSpinBox* const Net;
    // What the settings give for the panel's gross, or for the net wanted,
    // as they change.
    QLineEdit* const Gross;          // "Bruttogehalt", the one "Einsetzen" fills in
    QLineEdit* const Remaining;      // "Es verbleiben"
    QLineEdit* const EmployerTotal;  // "Gesamtkosten Arbeitgeber"
    QLineEdit* const OneOffKept;     // "Von der Einmalzahlung bleiben", shown with a payment
    QLineEdit* const Raise;          // "Von 100 € mehr bleiben", what remains of a raise
    QLabel* const MarchNote;         // the additional rate the March clause takes, where it applies
    QPushButton* const Insert;       // "Einsetzen"
    QPushButton* const Cancel;       // "Abbrechen"

    // The settings as chosen, as the core reads them.
    [[nodiscard]] StatutoryTexts Texts() const;
    // The net wanted, as typed; empty where none is (0).
    [[nodiscard]] std::string WantedNet() const;
    // The law's answer the figures and "Einsetzen" are for: for the
    // panel's gross, or for the smallest that leaves the net wanted; or
    // why there is none.
    [[nodiscard]] std::variant<StatutoryPay, StatutoryRefusal> Answer() const;
    // The control of a setting of the settings' table.
    [[nodiscard]] QWidget* Control(const StatutorySetting& setting) const;
    // The panel's gross salary and "Sonstiges", as typed, for the figures.
    void SetPay(const QString& gross, const QString& other);
    // Puts the focus on the setting that `problem` is about.
    void FocusOn(StatutoryProblem problem);
    // The reason shown below a setting that does not read, or null where
    // the setting reads (or is not one of numbers and lists).
    [[nodiscard]] QLabel* Refusal(const StatutorySetting& setting) const;
    // Chooses a year, where Quotello knows it; the one chosen, or 0.
    void SetYear(int year);
    [[nodiscard]] int ChosenYear() const;
    // Forgets the net wanted, which counts for one "Einsetzen".
    void ForgetNet();

    // "Abbrechen" and Escape: the settings as they were when the dialog opened.
    void reject() override;

Q_SIGNALS:
    // "Einsetzen" was pressed: the dialog stays open until it is accepted.
    void InsertRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A control for the setting's row, as its kind and rule ask.
    QWidget* MakeControl(const StatutorySetting& setting);
    // Marks the setting that does not read, where it stands, with the
    // reason; or none (null).
    void MarkRefused(const StatutorySetting* setting, const QString& why);
    // The control of the setting whose text or flag goes to `member`.
    template <typename T, typename Member>
    T* ControlFor(Member member) const;

    // Every setting's value, in the table's order, with the net and
    // whether the rate was chosen, to be brought back when the dialog is
    // cancelled.
    struct Snapshot {
        std::vector<QVariant> settings;
        QString net;
        bool rateChosen = false;
    };
    [[nodiscard]] Snapshot Taken() const;
    void Restore(const Snapshot& snapshot);

    // The year's average additional rate, unless the user chose one.
    void PresetAdditionalRate();
    // Works the figures out again from the settings as they are.
    void ShowFigures();
    // Whether premiums of a private insurance are given, or the kind of
    // employment is privately insured by its nature.
    [[nodiscard]] bool PrivatelyInsured() const;
    [[nodiscard]] quotello::Employment Employment() const;
    // The statutory insurance's settings, or the subsidy's, as the
    // insurance and the kind of employment chosen ask for them.
    void EnableForInsurance();
    // Has the figures worked out again whenever the setting's control changes.
    void WatchForFigures(const StatutorySetting& setting, QWidget* control);
    // The figures, in their order.
    [[nodiscard]] std::array<QLineEdit*, 5> Figures() const;
    // Says, once, beside the child allowances, that they do not make
    // children under 25, where there are allowances and no such children.
    void NoteChildren();
    // Shows what the March clause assumes, or nothing.
    void NoteMarch(const QString& note);

    NumberFormat format_;
    int currentYear_;
    // The application's focus, watched: to scroll to it, and to say a
    // refused setting's reason.
    std::array<QMetaObject::Connection, 2> focusWatches_;
    Announcer* announcer_;                        // says a refused setting's reason as the focus leaves or reaches it
    std::vector<QWidget*> controls_;              // by row of the settings' table
    QScrollArea* settings_ = nullptr;             // the pane of the settings, which scrolls
    QFormLayout* figures_ = nullptr;              // the figures' rows
    std::map<const QWidget*, QLabel*> refusals_;  // by control: why it does not read
    QWidget* refused_ = nullptr;                  // the control marked
    QPalette unmarked_;                           // its palette before
    QString gross_;
    QString other_;
    bool rateChosen_ = false;
    QString presetRate_;  // the year's average, as preset
    Snapshot opened_{};   // as the dialog opened
};

}  // namespace quotello::ui
