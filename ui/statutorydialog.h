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

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVariant>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "announcer.h"
#include "numberspinbox.h"
#include "numbertext.h"
#include "statutory/answerrows.h"
#include "statutory/salarystatutory.h"
#include "statutory/settingstable.h"
#include "statutory/statutory.h"

namespace quotello::ui {

class StatutoryDialog : public QDialog {
    Q_OBJECT
    // First: event() reads it as the members are made, which send events.
    bool placedWithFrame_ = false;  // placed again, this opening, once framed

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
    // The gross the figures are for: the panel's, as it opened, which may
    // be changed here; a note below it where no one would be paid it.
    QLineEdit* const GrossInput;
    QLabel* const GrossNote;
    QRadioButton* const Monthly;
    QRadioButton* const Yearly;
    QListWidget* EmployedAs;  // the kinds of employment, in their setting's order
    // A one-off payment with the month's pay; its months only with it.
    NumberSpinBox* OneOff;
    NumberSpinBox* Severance;     // a severance for the loss of the job
    NumberSpinBox* EarlierPay;    // earlier employers' pay this year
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
    QLabel* const NetNote;  // beside the net, where "Sonstiges" comes off it afterwards
    // What the settings give for the panel's gross, or for the net wanted,
    // as they change.
    QLineEdit* const Gross;          // "Bruttogehalt", the one "Einsetzen" fills in
    QLineEdit* const Remaining;      // "Es verbleiben"
    QLineEdit* const EmployerTotal;  // "Gesamtkosten Arbeitgeber"
    QLineEdit* const OneOffKept;     // "Von der Einmalzahlung bleiben", shown with a payment
    QLineEdit* const SeveranceKept;  // "Von der Abfindung bleiben", shown with a severance
    QLineEdit* const Raise;          // "Von 100 € mehr bleiben", what remains of a raise
    // The law's seven deductions, "Lohnsteuer" to "Solidaritätszuschlag",
    // each with its share, beside the figures above.
    std::array<QLineEdit*, 7> Deductions{};
    QLabel* const MarchNote;    // what the figures assume: the March clause's rate, no earlier employer
    QPushButton* const Insert;  // "Einsetzen"
    QPushButton* const Cancel;  // "Abbrechen"

    // The settings as chosen, as the core reads them.
    [[nodiscard]] StatutoryTexts Texts() const;
    // The net wanted, as typed; empty where none is (0).
    [[nodiscard]] std::string WantedNet() const;
    // The law's answer the figures show and "Einsetzen" inserts: for the
    // panel's gross, or for the smallest that leaves the net wanted; or
    // why there is none. Worked out once for each change of a setting.
    [[nodiscard]] const std::variant<StatutoryPay, StatutoryRefusal>& Answer() const { return answer_; }
    // The answer as the figures show it, and what they ask for beside the
    // salary's rows; null where there is none.
    [[nodiscard]] const ShownAnswer* Shown() const { return shownAnswer_ ? &*shownAnswer_ : nullptr; }
    [[nodiscard]] const AnswerAsked& Asked() const { return asked_; }
    // The command line that prints the same answer:
    //   "quotello --gehalt 4000 --gesetzlich --jahr 2026 --arbeitgeber --mehr 100"
    [[nodiscard]] QString CommandLine() const;
    // The control of a setting of the settings' table.
    [[nodiscard]] QWidget* Control(const StatutorySetting& setting) const;
    // The panel's gross salary and "Sonstiges", as typed, for the figures.
    void SetPay(const QString& gross, const QString& other);
    // Puts the focus on the setting that `problem` is about, after a
    // message that said the problem.
    void FocusOn(StatutoryProblem problem);
    // The reason shown below a setting that does not read, or null where
    // the setting reads (or is not one of numbers and lists).
    [[nodiscard]] QLabel* Refusal(const StatutorySetting& setting) const;
    // Chooses a year, where Quotello knows it; the one chosen, or 0.
    void SetYear(int year);
    [[nodiscard]] int ChosenYear() const;
    // Forgets the net wanted, which counts for one "Einsetzen".
    void ForgetNet();
    // F1: what the dialog computes, where its figures come from, its keys.
    void ShowHelp();
    static QString HelpText();

    // "Abbrechen" and Escape: the settings as they were when the dialog opened.
    void reject() override;

Q_SIGNALS:
    // "Einsetzen" was pressed: the dialog stays open until it is accepted.
    void InsertRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    // One adapter for each kind of control (KindOf()): what makes it, lays
    // it out with its caption, reads its value into the settings' texts,
    // takes it and gives it back, and tells of its changes.
    struct Rows;
    struct Kinds;
    struct Kind {
        QWidget* (*make)(StatutoryDialog& d, const StatutorySetting& setting);
        void (*lay)(StatutoryDialog& d, const StatutorySetting& setting, QWidget* control, Rows& rows);
        void (*read)(const StatutoryDialog& d, const StatutorySetting& setting, const QWidget* control,
                     StatutoryTexts& texts);
        QVariant (*take)(const StatutoryDialog& d, const QWidget* control);
        void (*give)(StatutoryDialog& d, QWidget* control, const QVariant& value);
        void (*watch)(StatutoryDialog& d, QWidget* control);
    };
    static const Kind& KindOf(SettingControl control);

    // The parts the constructor builds.
    QWidget* BuildSettings();
    void NameControls();
    void Preset();
    QWidget* LayOutSettings();
    QLayout* BuildFigures();
    void OrderTabs();
    void FitTo(const QWidget* parent, const QWidget* pane);
    void OfferWhyNot(const QWidget* pane);
    // Centres the dialog, with its frame, over the main window, within the
    // screen; before the window manager has framed it, with the main
    // window's frame for its own.
    void PlaceOverMain();
    // The figures in two columns, side by side, or in one.
    void PlaceFigures(int columns);
    void FitFigures();
    // Puts each caption of the grid above its field, for a narrow screen.
    static void StackRows(QGridLayout* grid);
    void WatchFocus(QWidget* pane);
    // A number's or a Land's reason below it, while it does not read.
    void AddRefusal(QWidget* control, Rows& rows);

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
        QString gross;
    };
    [[nodiscard]] Snapshot Taken() const;
    void Restore(const Snapshot& snapshot);

    // Every setting as its control has it, whether it counts or not.
    [[nodiscard]] StatutoryTexts AllTexts() const;
    // The year's average additional rate, unless the user chose one.
    void PresetAdditionalRate();
    // A setting changed: what counts, and the figures, once.
    void SettingChanged();
    // Works the answer and its figures out again from the settings as they are.
    void ShowFigures();
    void ShowRefusal(const StatutoryRefusal& refusal);
    [[nodiscard]] std::variant<StatutoryPay, StatutoryRefusal> Calculate() const;
    // The figures, in the order of the answer's dialog figures.
    [[nodiscard]] std::vector<QLineEdit*> Figures() const;
    // Whether the figure at that place of Figures() is one of the deductions.
    [[nodiscard]] bool IsDeduction(std::size_t figure) const;
    // Says, once, beside the child allowances, that they do not make
    // children under 25, where there are allowances and no such children.
    void NoteChildren();
    // Names a gross no one would be paid, or one far from the last.
    void NoteGross();
    // "Sonstiges" as the panel has it, in cents; 0 where it is none or does
    // not read.
    [[nodiscard]] std::int64_t OtherCents() const;
    // Says beside the net wanted that "Sonstiges" comes off it, where it does.
    void NoteOther();
    // Shows or hides a note; one that appears is said.
    void ShowNote(QLabel* note, bool shown);
    // Shows what the March clause assumes, or nothing.
    void NoteMarch(const QString& note);

    NumberFormat format_;
    int currentYear_;
    // The application's focus, watched: to scroll to it, and to say a
    // refused setting's reason.
    std::array<QMetaObject::Connection, 2> focusWatches_;
    Announcer* announcer_;                // says a refused setting's reason as the focus leaves or reaches it
    std::vector<QWidget*> controls_;      // by row of the settings' table
    QScrollArea* settings_ = nullptr;     // the pane of the settings, which scrolls
    std::vector<QGridLayout*> grids_;     // the settings' groups' rows
    QGridLayout* figures_ = nullptr;      // the figures' rows, in one column or two
    QScrollArea* figuresPane_ = nullptr;  // which scroll where the screen is low
    int figureColumns_ = 2;
    int figuresMost_ = QWIDGETSIZE_MAX;                 // the height they may take
    std::map<const QWidget*, QLabel*> figureCaptions_;  // by figure
    QHBoxLayout* period_ = nullptr;                     // the two periods, side by side
    std::map<const QWidget*, QLabel*> refusals_;        // by control: why it does not read
    std::map<const QWidget*, QLabel*> captions_;        // by control: its caption, where it has one apart
    std::map<const QWidget*, QAction*> whyNot_;         // by control: its Alt key while it does not count
    QWidget* refused_ = nullptr;                        // the control marked
    QPalette unmarked_;                                 // its palette before
    QString other_;
    QString lastGross_;  // the gross worked with before, for the note
    bool rateChosen_ = false;
    // The refusal the focus goes to was just said by a message.
    bool saidByMessage_ = false;
    QString presetRate_;  // the year's average, as preset
    Snapshot opened_{};   // as the dialog opened
    // The answer the figures show, and "Einsetzen" inserts; how many have
    // been worked out.
    std::variant<StatutoryPay, StatutoryRefusal> answer_;
    std::optional<ShownAnswer> shownAnswer_;
    AnswerAsked asked_;
    int answers_ = 0;
    // What the answer was worked out from: the same again is the same answer.
    struct Inputs {
        StatutoryTexts texts;
        QString gross;
        QString other;
        std::string net;

        bool operator==(const Inputs&) const = default;
    };
    std::optional<Inputs> workedOutFor_;

public:
    // How many answers the figures have been worked out for, for tests.
    [[nodiscard]] int AnswersWorkedOut() const { return answers_; }
};

}  // namespace quotello::ui
