// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutorydialog.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "accessibility.h"
#include "announcer.h"
#include "controls.h"
#include "inputfield.h"
#include "keys.h"
#include "look.h"
#include "statutory/answerrows.h"
#include "statutory/readsettings.h"
#include "statutory/refusals.h"
#include "statutory/salarystatutory.h"
#include "statutory/settingstable.h"
#include "statutory/yearcatalog.h"
#include "utf8.h"

namespace quotello::ui {

namespace {

// The raise whose remainder the figures show.
constexpr std::int64_t kRaiseCents = 10000;

// Gives the control the name a screen reader says for it.
template <typename T>
T* Spoken(T* control, const QString& name) {
    // Hands the same control back with its own type, so that a call can stand as the argument of
    // addRow.
    control->setAccessibleName(name);
    return control;
}

// What a setting means: its tooltip, its What's This (Shift+F1), and the
// description a screen reader says after its name. The tooltip is rich
// text, so that a long one wraps; What's This, which a screen reader may
// say as the control's help, is plain, as the description is.
void Explain(QWidget* control, std::string_view explanation) {
    const QString text = TextOf(explanation);
    // Escaped because Qt reads this text as rich text: a "<" in the explanation then shows as
    // itself instead of opening a tag. The other two texts are set as they are.
    control->setToolTip(QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
    control->setWhatsThis(text);
    control->setAccessibleDescription(text);
}

// A list of choices, each in sight, with each item's word; the one at
// `chosen` chosen (the last where it is -1).
QListWidget* ListOf(QWidget* parent, const std::vector<std::pair<QString, QString>>& items, int chosen, int shown) {
    auto* list = new QListWidget(parent);
    for (const auto& [name, word] : items) {
        auto* item = new QListWidgetItem(name, list);
        if (!word.isNull()) item->setData(Qt::UserRole, word);
    }
    list->setCurrentRow(chosen < 0 ? list->count() - 1 : chosen);
    list->setFixedHeight((list->sizeHintForRow(0) * (shown > 0 ? shown : list->count())) + (2 * list->frameWidth()));
    return list;
}

// What the dialog's figures show beside the settings: the employer's
// total, what remains of 100 € more, and of a payment where there is one.
}  // namespace

// The rows of a group's grid, as the settings fill them.
struct StatutoryDialog::Rows {
    QGridLayout* grid = nullptr;
    int row = 0;

    // A caption beside its field's line, at the top of a list.
    void Add(QWidget* caption, QWidget* field) {
        const Qt::Alignment beside = qobject_cast<QListWidget*>(field) != nullptr ? Qt::AlignTop : Qt::AlignVCenter;
        if (caption != nullptr) grid->addWidget(caption, row, 0, Qt::AlignRight | beside);
        grid->addWidget(field, row++, 1);
    }
    void Add(QWidget* caption, QLayout* field) {
        grid->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignVCenter);
        grid->addLayout(field, row++, 1);
    }
};

namespace {

using Dialog = StatutoryDialog;

// A figure: read-only, and reached by Tab without its text selected, so
// that a screen reader says it once, whole, not as a selection.
// An input field as the panel's are, for what a screen reader is told of
// its text: Qt's own line edit loses the last letter ("4000,00 Eur").
class FigureField : public InputField {
public:
    FigureField(const NumberFormat& format, QWidget* parent) : InputField(QString(), Unit::Euro, format, parent) {
        setReadOnly(true);
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        // The line edit's own, without the selection of a program's text.
        QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&unselected);  // NOLINT(bugprone-parent-virtual-call)
    }
};

// A pane that scrolls what it holds up and down, on the dialog's own
// background. It is no stop of Tab itself: what it holds is.
QScrollArea* PaneThatScrolls(QWidget* parent, QWidget* content, const char* name) {
    auto* pane = new QScrollArea(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setWidget(content);
    pane->setWidgetResizable(true);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setFocusPolicy(Qt::NoFocus);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pane->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return pane;
}

// A caption that names its field, with the field's Alt key.
QLabel* CaptionOf(const StatutorySetting& setting, QWidget* control, QWidget* parent) {
    auto* caption = new QLabel(TextOf(setting.label), parent);
    caption->setBuddy(control);
    return caption;
}

// A list's value is its item's word; it changes with the current row.
void ReadList(const Dialog& /*d*/, const StatutorySetting& setting, const QWidget* control, StatutoryTexts& texts) {
    const QListWidgetItem* item = static_cast<const QListWidget*>(control)->currentItem();
    texts.*setting.text = item == nullptr ? std::string() : Utf8Of(item->data(Qt::UserRole).toString());
}
QVariant TakeList(const Dialog& /*d*/, const QWidget* control) {
    return static_cast<const QListWidget*>(control)->currentRow();
}
void GiveList(Dialog& /*d*/, QWidget* control, const QVariant& value) {
    static_cast<QListWidget*>(control)->setCurrentRow(value.toInt());
}

}  // namespace

// The adapters' parts that are more than a line, and their table.
struct StatutoryDialog::Kinds {
    // A number, read by the core's reader, stepped and bounded by its row's rule.
    static QWidget* MakeNumber(Dialog& d, const StatutorySetting& setting) {
        auto* number = new NumberSpinBox(&d, d.format_);
        const NumberRule& rule = setting.rule;
        const auto real = [](const Decimal& x) { return QString::fromStdString(x.Text()).toDouble(); };
        number->setRange(real(rule.min), real(rule.max));
        number->setDecimals(rule.decimals);
        number->setSingleStep(real(rule.step));
        if (rule.unit == Unit::Percent) number->setSuffix(QStringLiteral(" %"));
        // Each starts at what stands for none: 0, or 1 for class I and a factor.
        number->setValue(real(rule.none));
        return number;
    }
    // A number or a Land: its caption beside it, its reason below it.
    static void LayWithRefusal(Dialog& d, const StatutorySetting& setting, QWidget* control, Rows& rows) {
        rows.Add(CaptionOf(setting, control, rows.grid->parentWidget()), Spoken(control, TextOf(SettingName(setting))));
        d.AddRefusal(control, rows);
    }
    static void ReadNumber(const Dialog& /*d*/, const StatutorySetting& setting, const QWidget* control,
                           StatutoryTexts& texts) {
        texts.*setting.text = Utf8Of(static_cast<const NumberSpinBox*>(control)->text());
    }
    static QVariant TakeNumber(const Dialog& /*d*/, const QWidget* control) {
        return static_cast<const NumberSpinBox*>(control)->text();
    }
    static void GiveNumber(Dialog& /*d*/, QWidget* control, const QVariant& value) {
        static_cast<NumberSpinBox*>(control)->setText(value.toString());
    }
    static void WatchNumber(Dialog& d, QWidget* control) {
        connect(static_cast<NumberSpinBox*>(control), &NumberSpinBox::Changed, &d, &Dialog::SettingChanged);
    }

    // "Monatsgehalt" or "Jahresgehalt", and the net wanted beside them.
    static QWidget* MakePeriod(Dialog& d, const StatutorySetting& /*setting*/) {
        d.Monthly->setChecked(true);
        return d.Monthly;
    }
    static void LayPeriod(Dialog& d, const StatutorySetting& setting, QWidget* /*control*/, Rows& rows) {
        Explain(d.Yearly, setting.explanation);
        rows.Add(new QLabel(TextOf(setting.label), rows.grid->parentWidget()), d.period_);
        auto* netCaption = new QLabel(QStringLiteral("Statt Brutto ein &Netto von:"), rows.grid->parentWidget());
        netCaption->setBuddy(d.Net);
        rows.Add(netCaption, Spoken(d.Net, QStringLiteral("Statt Brutto ein Netto von")));
        d.NetNote->setWordWrap(true);
        d.NetNote->hide();
        rows.Add(nullptr, d.NetNote);
    }
    static void ReadPeriod(const Dialog& d, const StatutorySetting& setting, const QWidget* /*control*/,
                           StatutoryTexts& texts) {
        texts.*setting.text = PeriodWord(d.Yearly->isChecked() ? PayPeriod::Year : PayPeriod::Month);
    }
    static QVariant TakePeriod(const Dialog& d, const QWidget* /*control*/) { return d.Yearly->isChecked(); }
    static void GivePeriod(Dialog& d, QWidget* /*control*/, const QVariant& value) {
        (value.toBool() ? d.Yearly : d.Monthly)->setChecked(true);
    }
    static void WatchPeriod(Dialog& d, QWidget* /*control*/) {
        connect(d.Yearly, &QRadioButton::toggled, &d, &Dialog::SettingChanged);
    }

    // Yes or no, its label its own.
    static QWidget* MakeCheck(Dialog& d, const StatutorySetting& /*setting*/) { return new QCheckBox(&d); }
    static void LayCheck(Dialog& /*d*/, const StatutorySetting& setting, QWidget* control, Rows& rows) {
        static_cast<QCheckBox*>(control)->setText(TextOf(setting.label));
        rows.Add(nullptr, Spoken(control, TextOf(SettingName(setting))));
    }
    static void ReadCheck(const Dialog& /*d*/, const StatutorySetting& setting, const QWidget* control,
                          StatutoryTexts& texts) {
        texts.*setting.flag = static_cast<const QCheckBox*>(control)->isChecked();
    }
    static QVariant TakeCheck(const Dialog& /*d*/, const QWidget* control) {
        return static_cast<const QCheckBox*>(control)->isChecked();
    }
    static void GiveCheck(Dialog& /*d*/, QWidget* control, const QVariant& value) {
        static_cast<QCheckBox*>(control)->setChecked(value.toBool());
    }
    static void WatchCheck(Dialog& d, QWidget* control) {
        connect(static_cast<QCheckBox*>(control), &QCheckBox::toggled, &d, &Dialog::SettingChanged);
    }

    // Lists: "keines" and the Länder, five rows in sight; every choice in
    // sight, the first chosen; the years Quotello knows, the last chosen.
    static QWidget* MakeLand(Dialog& d, const StatutorySetting& /*setting*/) {
        std::vector<std::pair<QString, QString>> items{{QStringLiteral("keines"), QString()}};
        for (const quotello::Land& land : Lands()) items.emplace_back(TextOf(land.name), TextOf(land.code));
        return ListOf(&d, items, 0, 5);
    }
    static QWidget* MakeChoice(Dialog& d, const StatutorySetting& setting) {
        std::vector<std::pair<QString, QString>> items;
        const std::vector<std::string_view> names = Alternatives(setting.choices);
        const std::vector<std::string_view> words = Alternatives(setting.argument);
        for (std::size_t k = 0; k < names.size() && k < words.size(); ++k) {
            items.emplace_back(TextOf(names[k]), TextOf(words[k]));
        }
        return ListOf(&d, items, 0, 0);
    }
    // Each year Quotello finds, as its listing on the command line shows
    // it: the plan's "Stand", whether it came with Quotello or is the
    // user's own, its folder; a year whose folder does not read, with why.
    static QWidget* MakeYear(Dialog& d, const StatutorySetting& /*setting*/) {
        std::vector<std::pair<QString, QString>> items;
        const std::vector<YearEntry> years = ListYears(Years());
        for (const YearEntry& year : years) {
            const QString whose = year.user ? QStringLiteral("eigenes") : QStringLiteral("mitgeliefert");
            const QString stand =
                year.stand.empty() ? QString() : QStringLiteral(", Stand ") + TextOf(year.stand).left(10);
            items.emplace_back(QString::number(year.year) + QStringLiteral(" (") + whose + stand + QStringLiteral(")"),
                               QString::number(year.year));
        }
        QListWidget* list = ListOf(&d, items, -1, 0);
        for (int row = 0; row < list->count(); ++row) {
            const YearEntry& year = years[static_cast<std::size_t>(row)];
            QListWidgetItem* item = list->item(row);
            item->setData(Qt::AccessibleTextRole, QString::number(year.year));
            const QString where =
                TextOf(year.folder) +
                (year.problem ? QStringLiteral(": nicht lesbar: ") + TextOf(*year.problem) : QString());
            item->setToolTip(where);
            item->setData(Qt::AccessibleDescriptionRole, item->text() + QStringLiteral(", ") + where);
        }
        return list;
    }
    // A screen reader says a list's name as the focus comes, and its items
    // only as they change: the name says the choice.
    static void SayChoice(Dialog& d, const StatutorySetting& setting, QListWidget* list) {
        const QString name = TextOf(SettingName(setting));
        const auto speak = [list, name] {
            const QListWidgetItem* item = list->currentItem();
            const QString said = item == nullptr ? QString() : item->data(Qt::AccessibleTextRole).toString();
            list->setAccessibleName(
                item == nullptr ? name : name + QStringLiteral(": ") + (said.isEmpty() ? item->text() : said));
        };
        speak();
        connect(list, &QListWidget::currentRowChanged, &d, speak);
    }
    static void LayList(Dialog& d, const StatutorySetting& setting, QWidget* control, Rows& rows) {
        SayChoice(d, setting, static_cast<QListWidget*>(control));
        rows.Add(CaptionOf(setting, control, rows.grid->parentWidget()), control);
    }
    // The Länder as every list, with the reason below while it is refused.
    static void LayLand(Dialog& d, const StatutorySetting& setting, QWidget* control, Rows& rows) {
        LayList(d, setting, control, rows);
        d.AddRefusal(control, rows);
    }
    static void WatchList(Dialog& d, QWidget* control) {
        connect(static_cast<QListWidget*>(control), &QListWidget::currentRowChanged, &d, &Dialog::SettingChanged);
    }

    static const std::array<Kind, 6> kTable;
};

// In the order of SettingControl.
const std::array<StatutoryDialog::Kind, 6> StatutoryDialog::Kinds::kTable{{
    {MakeNumber, LayWithRefusal, ReadNumber, TakeNumber, GiveNumber, WatchNumber},
    {MakePeriod, LayPeriod, ReadPeriod, TakePeriod, GivePeriod, WatchPeriod},
    {MakeLand, LayLand, ReadList, TakeList, GiveList, WatchList},
    {MakeCheck, LayCheck, ReadCheck, TakeCheck, GiveCheck, WatchCheck},
    {MakeChoice, LayList, ReadList, TakeList, GiveList, WatchList},
    {MakeYear, LayList, ReadList, TakeList, GiveList, WatchList},
}};

const StatutoryDialog::Kind& StatutoryDialog::KindOf(SettingControl control) {
    return Kinds::kTable.at(static_cast<std::size_t>(control));
}

StatutoryDialog::StatutoryDialog(QWidget* parent, NumberFormat format, int currentYear)
    : QDialog(parent),
      YearNote(new QLabel(this)),
      GrossInput(new InputField(QString(), Unit::Euro, format, this)),
      GrossNote(new QLabel(this)),
      Monthly(new QRadioButton(QStringLiteral("&Monatsgehalt"), this)),
      // Reached by the arrow keys from "Monatsgehalt": its Alt key is
      // the payment's month's.
      Yearly(new QRadioButton(QStringLiteral("Jahresgehalt"), this)),
      ChildrenNote(new QLabel(this)),
      Net(new NumberSpinBox(this, format)),
      NetNote(new QLabel(this)),
      Gross(new FigureField(format, this)),
      Remaining(new FigureField(format, this)),
      EmployerTotal(new FigureField(format, this)),
      OneOffKept(new FigureField(format, this)),
      SeveranceKept(new FigureField(format, this)),
      Raise(new FigureField(format, this)),
      MarchNote(new QLabel(this)),
      Insert(new QPushButton(QStringLiteral("&Einsetzen"), this)),
      Cancel(new QPushButton(QStringLiteral("Abbrechen"), this)),
      format_(std::move(format)),
      currentYear_(currentYear),
      announcer_(new Announcer(this)),
      answer_(StatutoryRefusal{}) {
    setObjectName(QStringLiteral("StatutoryDialog"));
    setWindowTitle(QStringLiteral("Gesetzliche Abzüge"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kYellow);
    pal.setColor(QPalette::Button, kCyan);
    setPalette(pal);
    setAutoFillBackground(true);
    QWidget* pane = BuildSettings();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings_, 1);
    layout->addLayout(BuildFigures(), 0);
    layout->addSpacing(Twips(60));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Insert);
    buttons->addWidget(Cancel);
    layout->addLayout(buttons);
    Insert->setDefault(true);
    connect(Insert, &QPushButton::clicked, this, &StatutoryDialog::InsertRequested);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Ctrl+Enter inserts too, as it calculates in the main window, also
    // where Enter is a field's own (a list's).
    auto* insert = new QAction(this);
    insert->setShortcuts(CalculateKeys());
    addAction(insert);
    connect(insert, &QAction::triggered, Insert, &QPushButton::click);
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    addAction(help);
    connect(help, &QAction::triggered, this, &StatutoryDialog::ShowHelp);
    OfferWhyNot(pane);
    // What counts, and the figures it gives.
    SettingChanged();
    OrderTabs();
    FitTo(parent, pane);
    // Each opening starts on the first setting.
    FocusFirstOnceActive(this, Year);
}

QWidget* StatutoryDialog::BuildSettings() {
    // Each setting's control, in the order of the settings' table.
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        controls_.push_back(KindOf(setting.control).make(*this, setting));
    }
    NameControls();
    Preset();
    QWidget* pane = LayOutSettings();
    settings_ = PaneThatScrolls(this, pane, "Settings");
    WatchFocus(pane);
    return pane;
}

void StatutoryDialog::NameControls() {
    Year = ControlFor<QListWidget>(&StatutoryTexts::year);
    EmployedAs = ControlFor<QListWidget>(&StatutoryTexts::employment);
    OneOff = ControlFor<NumberSpinBox>(&StatutoryTexts::oneOff);
    Severance = ControlFor<NumberSpinBox>(&StatutoryTexts::severance);
    EarlierPay = ControlFor<NumberSpinBox>(&StatutoryTexts::earlierPay);
    PaidMonth = ControlFor<NumberSpinBox>(&StatutoryTexts::paidMonth);
    StartMonth = ControlFor<NumberSpinBox>(&StatutoryTexts::startMonth);
    PreviousRate = ControlFor<NumberSpinBox>(&StatutoryTexts::previousRate);
    TaxClass = ControlFor<NumberSpinBox>(&StatutoryTexts::taxClass);
    Factor = ControlFor<NumberSpinBox>(&StatutoryTexts::factor);
    Land = ControlFor<QListWidget>(&StatutoryTexts::land);
    Church = ControlFor<QCheckBox>(&StatutoryTexts::church);
    ChildAllowances = ControlFor<NumberSpinBox>(&StatutoryTexts::childAllowances);
    Allowance = ControlFor<NumberSpinBox>(&StatutoryTexts::allowance);
    Addition = ControlFor<NumberSpinBox>(&StatutoryTexts::addition);
    Children = ControlFor<NumberSpinBox>(&StatutoryTexts::children);
    Parent = ControlFor<QCheckBox>(&StatutoryTexts::parent);
    Under23 = ControlFor<QCheckBox>(&StatutoryTexts::under23);
    AdditionalRate = ControlFor<NumberSpinBox>(&StatutoryTexts::additionalRate);
    NoPension = ControlFor<QCheckBox>(&StatutoryTexts::noPension);
    NoUnemployment = ControlFor<QCheckBox>(&StatutoryTexts::noUnemployment);
    PrivateHealth = ControlFor<NumberSpinBox>(&StatutoryTexts::privateHealth);
    PrivateCare = ControlFor<NumberSpinBox>(&StatutoryTexts::privateCare);
    NoSubsidy = ControlFor<QCheckBox>(&StatutoryTexts::noSubsidy);
    Levy1 = ControlFor<NumberSpinBox>(&StatutoryTexts::levy1);
    Levy2 = ControlFor<NumberSpinBox>(&StatutoryTexts::levy2);
}

void StatutoryDialog::Preset() {
    const DefaultYear preset = DefaultStatutoryYear(currentYear_);
    SetYear(preset.year);
    YearNote->setWordWrap(true);
    if (!preset.planned) {
        YearNote->setText(QStringLiteral("Für %1 kennt Quotello die Abzüge noch nicht; gerechnet wird mit %2. %3")
                              .arg(currentYear_)
                              .arg(preset.year)
                              .arg(TextOf(WhereAYearGoes(currentYear_))));
    }
    YearNote->setVisible(!YearNote->text().isEmpty());
    ChildrenNote->setWordWrap(true);
    ChildrenNote->setText(
        QStringLiteral("Kinderfreibeträge, aber keine Kinder unter 25: In der Pflegeversicherung zählen nur die "
                       "Kinder, die dort angegeben sind."));
    // Its room is kept while it is hidden: the settings below it stay
    // where the pointer is, as it comes and goes.
    QSizePolicy kept = ChildrenNote->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    ChildrenNote->setSizePolicy(kept);
    PresetAdditionalRate();
    // The note holds while the year it is about stands chosen, whenever
    // the dialog opens again.
    connect(Year, &QListWidget::currentRowChanged, this, [this, preset] {
        ShowNote(YearNote, !YearNote->text().isEmpty() && ChosenYear() == preset.year);
        PresetAdditionalRate();
    });
    connect(AdditionalRate, &NumberSpinBox::Edited, this, [this] { rateChosen_ = true; });
    connect(ChildAllowances, &NumberSpinBox::Changed, this, &StatutoryDialog::NoteChildren);
    connect(Children, &NumberSpinBox::Changed, this, &StatutoryDialog::NoteChildren);
    NoteChildren();
    Net->setRange(0, static_cast<double>(kGrossLimitCents) / 100);
    Net->setDecimals(2);
    Net->setValue(0);
    Net->setToolTip(
        QStringLiteral("<p>Statt des Bruttogehalts das Netto, das bleiben soll: „Einsetzen“ setzt dann das "
                       "kleinste Bruttogehalt ein, von dem es bleibt. 0 heißt: das Bruttogehalt des "
                       "Rechners.</p>"));
    NoteOther();
    Net->setWhatsThis(Net->accessibleDescription());
    connect(Net, &NumberSpinBox::Changed, this, &StatutoryDialog::ShowFigures);
    GrossNote->setWordWrap(true);
    GrossNote->hide();
    // The gross typed here is the one the figures, and "Einsetzen", are for.
    connect(GrossInput, &QLineEdit::textEdited, this, [this] {
        NoteGross();
        ShowFigures();
    });
    connect(Yearly, &QRadioButton::toggled, this, &StatutoryDialog::NoteGross);
}

QWidget* StatutoryDialog::LayOutSettings() {
    // The settings in their groups, one below the other, each setting's row
    // in the order and with the label of the settings' table; the net wanted
    // beside the period, as the other choice of what the gross is. They lie
    // in a pane that scrolls, so that the dialog is no larger than the main
    // window at any scale, its figures and buttons always in sight.
    period_ = new QHBoxLayout;
    period_->addWidget(Monthly);
    period_->addWidget(Yearly);
    period_->addStretch();
    auto* pane = new QWidget(this);
    auto* groups = new QVBoxLayout(pane);
    std::vector<QGridLayout*> grids;
    Rows rows;
    std::optional<SettingGroup> group;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        if (setting.group != group) {
            group = setting.group;
            auto* box = new QGroupBox(TextOf(GroupTitle(setting.group)), pane);
            rows = Rows{new QGridLayout(box), 0};
            rows.grid->setColumnStretch(1, 1);
            grids.push_back(rows.grid);
            groups->addWidget(box);
        }
        QWidget* control = Control(setting);
        const Kind& kind = KindOf(setting.control);
        kind.lay(*this, setting, control, rows);
        Explain(control, setting.explanation);
        if (control == Year) {
            rows.grid->addWidget(YearNote, rows.row++, 0, 1, 2);
            auto* caption = new QLabel(QStringLiteral("Bruttogehalt:"), rows.grid->parentWidget());
            caption->setBuddy(GrossInput);
            rows.Add(caption, Spoken(GrossInput, QStringLiteral("Bruttogehalt")));
            rows.Add(nullptr, GrossNote);
        }
        if (control == ChildAllowances) rows.Add(nullptr, ChildrenNote);
        kind.watch(*this, control);
    }
    groups->addStretch();
    // The captions of every group in one column, so that the fields line up.
    int captions = 0;
    for (const QLabel* caption : pane->findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr) captions = std::max(captions, caption->sizeHint().width());
    }
    for (QGridLayout* each : grids) each->setColumnMinimumWidth(0, captions);
    grids_ = std::move(grids);
    return pane;
}

void StatutoryDialog::StackRows(QGridLayout* grid) {
    // Each row's caption above its field, both the grid's width.
    struct Placed {
        QLayoutItem* item;
        int row;
        int column;
    };
    std::vector<Placed> placed;
    while (grid->count() > 0) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(grid->count() - 1, &row, &column, &rows, &columns);
        placed.push_back({grid->takeAt(grid->count() - 1), row, column});
    }
    std::ranges::sort(placed, {}, [](const Placed& p) { return std::pair(p.row, p.column); });
    int row = 0;
    for (const Placed& p : placed) {
        if (p.column == 0) p.item->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        grid->addItem(p.item, row++, 0, 1, 2);
    }
    grid->setColumnMinimumWidth(0, 0);
}

void StatutoryDialog::AddRefusal(QWidget* control, Rows& rows) {
    // Below it, why it does not read, while it does not.
    auto* why = new QLabel(rows.grid->parentWidget());
    why->setObjectName(QStringLiteral("Refusal"));
    why->setWordWrap(true);
    QPalette red = why->palette();
    red.setColor(QPalette::WindowText, kRefusedText);
    why->setPalette(red);
    why->hide();
    rows.Add(nullptr, why);
    refusals_[control] = why;
}

void StatutoryDialog::WatchFocus(QWidget* pane) {
    // Tab scrolls to the setting it reaches; so does its Alt key, and a
    // refusal's focus.
    // So does Tab in the figures, where they scroll.
    focusWatches_[0] = connect(qApp, &QApplication::focusChanged, this, [this, pane](QWidget*, QWidget* now) {
        if (now != nullptr && pane->isAncestorOf(now)) BringIntoSight(settings_, now, Twips(150));
        if (now != nullptr && figuresPane_ != nullptr && figuresPane_->widget()->isAncestorOf(now)) {
            BringIntoSight(figuresPane_, now, 0);
        }
    });
    // A screen reader that keeps what it was told of a control hears a
    // setting's reason as the focus leaves it and as the focus comes back.
    focusWatches_[1] = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        if (refused_ == nullptr || (before != refused_ && now != refused_)) return;
        // Back from the message that said it, it is not said again.
        if (now == refused_ && (before == nullptr || !isAncestorOf(before) || saidByMessage_)) {
            saidByMessage_ = false;
            return;
        }
        announcer_->Say(refusals_.at(refused_)->text());
    });
}

QLayout* StatutoryDialog::BuildFigures() {
    // The figures, read-only, each a row of the answer's with its caption:
    // reached by Tab, and not said at each change. They scroll where the
    // screen is too low for them and the settings.
    for (QLineEdit*& deduction : Deductions) deduction = new FigureField(format_, this);
    const std::vector<const AnswerRow*> rows = DialogFigures();
    const std::vector<QLineEdit*> figures = Figures();
    auto* pane = new QWidget(this);
    figures_ = new QGridLayout(pane);
    figures_->setContentsMargins(0, 0, 0, 0);
    for (std::size_t k = 0; k < figures.size() && k < rows.size(); ++k) {
        const QString caption =
            TextOf(AnswerCaption(*rows[k], AnswerAsked{.employer = true, .raise = kRaiseCents}, format_));
        figures[k]->setReadOnly(true);
        figures[k]->setAlignment(Qt::AlignRight);
        // Wide enough for a gross of millions, a deduction with its share.
        const bool deduction = IsDeduction(k);
        const QString widest =
            deduction ? QStringLiteral("100000,00 Euro (100,00 %)") : QStringLiteral("1000000,00 Euro");
        figures[k]->setMinimumWidth(figures[k]->fontMetrics().horizontalAdvance(widest) + Twips(180));
        Spoken(figures[k], caption.chopped(1));
        auto* label = new QLabel(caption, pane);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(figures[k]);
        figureCaptions_[figures[k]] = label;
    }
    // What the figures assume, below them, while it holds.
    MarchNote->setWordWrap(true);
    MarchNote->hide();
    PlaceFigures(2);
    figuresPane_ = PaneThatScrolls(this, pane, "Figures");
    auto* box = new QVBoxLayout;
    box->addWidget(figuresPane_);
    return box;
}

void StatutoryDialog::PlaceFigures(int columns) {
    // The six of the answer's whole on the left, the seven deductions on
    // the right; or all one below the other.
    // A figure hidden (a payment's, while there is none) leaves no gap.
    figureColumns_ = columns;
    const std::vector<QLineEdit*> figures = Figures();
    while (figures_->count() > 0) delete figures_->takeAt(0);
    std::array<int, 2> rows{};
    for (std::size_t k = 0; k < figures.size(); ++k) {
        if (figures[k]->isHidden()) continue;
        const std::size_t side = columns == 2 && IsDeduction(k) ? 1 : 0;
        const int column = static_cast<int>(side) * 2;
        figures_->addWidget(figureCaptions_.at(figures[k]), rows.at(side), column);
        figures_->addWidget(figures[k], rows.at(side)++, column + 1);
    }
    figures_->addWidget(MarchNote, std::max(rows[0], rows[1]), 0, 1, columns * 2);
    figures_->setColumnStretch(1, 1);
    figures_->setColumnStretch(3, columns == 2 ? 1 : 0);
    FitFigures();
}

void StatutoryDialog::FitFigures() {
    // As high as the figures are, up to the most they may take.
    figures_->activate();
    const int content = figuresPane_ != nullptr ? figuresPane_->widget()->sizeHint().height() : 0;
    if (figuresPane_ != nullptr) figuresPane_->setFixedHeight(std::min(content, figuresMost_));
}

void StatutoryDialog::OrderTabs() {
    // Tab goes through the settings in the table's order, the net after
    // the period, then the figures and the buttons.
    std::vector<QWidget*> order;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        order.push_back(Control(setting));
        if (Control(setting) == Year) order.push_back(GrossInput);
        if (setting.control == SettingControl::Period) order.insert(order.end(), {Yearly, Net});
    }
    for (QLineEdit* figure : Figures()) order.push_back(figure);
    order.insert(order.end(), {Insert, Cancel});
    for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

void StatutoryDialog::FitTo(const QWidget* parent, const QWidget* pane) {
    // As wide as the settings need, as high as the main window, and never
    // larger than it; nor, with its frame, than the screen it opens on,
    // where the main window is larger than that (a small screen, a large
    // scale).
    const QWidget* main = parent != nullptr ? parent->window() : nullptr;
    QSize most(QWIDGETSIZE_MAX, main != nullptr ? main->height() : Twips(8160));
    if (const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen()) {
        const QSize frame = main != nullptr ? main->frameGeometry().size() - main->size() : QSize();
        most = most.boundedTo(screen->availableGeometry().size() - frame);
    }
    // As wide as the settings need, within the screen; where the screen is
    // too narrow for each caption beside its setting, the captions stand
    // above them, so that nothing scrolls sideways.
    // The figures two columns wide where that fits, else one; the settings'
    // captions above them where even that does not.
    const QMargins margins = layout()->contentsMargins();
    const int bar = settings_->verticalScrollBar()->sizeHint().width();
    const auto wide = [&] {
        return std::max(pane->sizeHint().width(), figuresPane_->widget()->sizeHint().width()) + bar + margins.left() +
               margins.right();
    };
    if (wide() > most.width()) PlaceFigures(1);
    if (wide() > most.width()) {
        for (QGridLayout* grid : grids_) StackRows(grid);
    }
    // The figures take at most half the height, the settings the rest.
    figuresMost_ = most.height() / 2;
    FitFigures();
    setFixedSize(std::min(wide(), most.width()), most.height());
}

QLabel* StatutoryDialog::Refusal(const StatutorySetting& setting) const {
    const auto found = refusals_.find(Control(setting));
    return found != refusals_.end() && !found->second->isHidden() ? found->second : nullptr;
}

void StatutoryDialog::MarkRefused(const StatutorySetting* setting, const QString& why) {
    QWidget* control = setting != nullptr ? Control(*setting) : nullptr;
    if (refused_ != nullptr && refused_ != control) {
        // As it was: its own background and what it means.
        QWidget* before = refused_;
        before->setPalette(unmarked_);
        for (const StatutorySetting& row : StatutorySettingsTable()) {
            if (Control(row) == before) before->setAccessibleDescription(TextOf(row.explanation));
        }
        refusals_.at(before)->hide();
        refused_ = nullptr;
    }
    if (control == nullptr || !refusals_.contains(control)) return;
    // Marked for the eye where it stands, the reason beside it, and for a
    // screen reader in what it says of the setting.
    if (refused_ != control) unmarked_ = control->palette();
    QPalette marked = unmarked_;
    marked.setColor(QPalette::Base, kRefusedBase);
    control->setPalette(marked);
    control->setAccessibleDescription(why);
    QLabel* reason = refusals_.at(control);
    reason->setText(why);
    reason->show();
    refused_ = control;
    // While it is typed in, its reason comes into sight below it, once laid out.
    if (control->hasFocus()) {
        QMetaObject::invokeMethod(
            this, [this, reason] { settings_->ensureWidgetVisible(reason, 0, 0); }, Qt::QueuedConnection);
    }
}

void StatutoryDialog::SetYear(int year) {
    for (int row = 0; row < Year->count(); ++row) {
        if (Year->item(row)->data(Qt::UserRole).toInt() == year) Year->setCurrentRow(row);
    }
}

int StatutoryDialog::ChosenYear() const {
    const QListWidgetItem* item = Year->currentItem();
    return item != nullptr ? item->data(Qt::UserRole).toInt() : 0;
}

QString StatutoryDialog::HelpText() {
    return QStringLiteral(
        "Aus dem Bruttogehalt des Gehaltsrechners und diesen Angaben rechnet Quotello die gesetzlichen Abzüge: "
        "die Lohnsteuer, den Solidaritätszuschlag und die Kirchensteuer nach dem Programmablaufplan des "
        "Bundesfinanzministeriums für das gewählte Jahr, und die Beiträge zur Kranken-, Renten-, Arbeitslosen- "
        "und Pflegeversicherung nach den Werten dieses Jahres. Unten steht, was vom Gehalt bleibt und was der "
        "Arbeitgeber zahlt; „Einsetzen“ trägt die Abzüge in den Gehaltsrechner ein.\n\n"
        "Tab und Umschalt+Tab: von Angabe zu Angabe.\n"
        "Alt und der unterstrichene Buchstabe: zu dieser Angabe; bei einer grauen, warum sie nicht zählt.\n"
        "Umschalt+F1: was die Angabe mit dem Fokus bedeutet.\n"
        "Eingabe oder Strg+Eingabe: „Einsetzen“.\n"
        "Escape: schließen, ohne etwas zu ändern.");
}

void StatutoryDialog::ShowHelp() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Gesetzliche Abzüge: Hilfe"), HelpText(), QMessageBox::Ok,
                    this);
    box.exec();
}

void StatutoryDialog::ForgetNet() {
    Net->setValue(0);
}

void StatutoryDialog::NoteMarch(const QString& note) {
    if (note == MarchNote->text() && MarchNote->isHidden() == note.isEmpty()) return;
    MarchNote->setText(note);
    MarchNote->setVisible(!note.isEmpty());
    FitFigures();
    // Said as it comes, once: it belongs to the figures just shown.
    if (!note.isEmpty()) announcer_->Say(note);
}

void StatutoryDialog::NoteChildren() {
    ShowNote(ChildrenNote, ChildAllowances->value() > 0 && Children->value() == 0);
}

void StatutoryDialog::ShowNote(QLabel* note, bool shown) {
    if (note->isHidden() != shown) return;
    note->setVisible(shown);
    // Said as it appears, once the dialog is there to be heard.
    if (shown && isVisible()) announcer_->Say(note->text());
}

StatutoryDialog::~StatutoryDialog() {
    // The focus moves while the dialog's widgets go, when it is no longer
    // a dialog of this kind to be told.
    for (const QMetaObject::Connection& watch : focusWatches_) disconnect(watch);
}

// Finds a control by the StatutoryTexts member its row fills. The member's type decides at compile
// time whether the text or the flag column is compared, as the other comparison would mix unlike
// pointer types. Null if no row matches. The cast is unchecked, so T has to fit the row's control.
template <typename T, typename Member>
T* StatutoryDialog::ControlFor(Member member) const {
    const std::span<const StatutorySetting> table = StatutorySettingsTable();
    for (std::size_t k = 0; k < table.size(); ++k) {
        if constexpr (std::is_same_v<Member, SettingText>) {
            if (table[k].text == member) return static_cast<T*>(controls_[k]);
        } else {
            if (table[k].flag == member) return static_cast<T*>(controls_[k]);
        }
    }
    return nullptr;
}

// The row's index is the distance of the reference from the start of the table: the third row
// gives 2, and so controls_[2]. The argument therefore has to refer to the table's own element;
// with a copy, as from a loop by value, the subtraction would be undefined. Null if there is no
// control for the row yet.
QWidget* StatutoryDialog::Control(const StatutorySetting& setting) const {
    const std::span<const StatutorySetting> table = StatutorySettingsTable();
    const auto k = static_cast<std::size_t>(&setting - table.data());
    return k < controls_.size() ? controls_[k] : nullptr;
}

void StatutoryDialog::SetPay(const QString& gross, const QString& other) {
    // A one-off payment and a severance belong to the answer for one
    // gross: opened for another, the dialog starts without them, so that
    // none is added unseen to a pay weeks later.
    const QString before = GrossInput->text();
    if (!before.isEmpty() && ReadGrossCents(Utf8Of(gross), format_) != ReadGrossCents(Utf8Of(before), format_)) {
        OneOff->setValue(0);
        Severance->setValue(0);
    }
    lastGross_ = before.isEmpty() ? gross : before;
    other_ = other;
    GrossInput->setText(gross);
    // The program's text, which a click selects, as in the panel.
    static_cast<InputField*>(GrossInput)->SetProgramText(true);
    NoteOther();
    NoteGross();
    ShowFigures();
}

void StatutoryDialog::NoteGross() {
    // A gross of a million a month, or a hundred times the one before, is
    // rather a slip of the keys than a pay: said before "Einsetzen".
    constexpr std::int64_t kMillionCents = 100'000'000;
    const auto cents = ReadGrossCents(Utf8Of(GrossInput->text()), format_);
    const auto last = ReadGrossCents(Utf8Of(lastGross_), format_);
    const auto* now = std::get_if<std::int64_t>(&cents);
    const auto* before = std::get_if<std::int64_t>(&last);
    std::int64_t monthly = now == nullptr ? 0 : *now;
    if (Yearly->isChecked()) monthly /= 12;
    QString note;
    if (now != nullptr && before != nullptr && *before > 0 && *now >= 100 * *before) {
        note = QStringLiteral("%1 Euro brutto sind mehr als hundertmal so viel wie zuvor, %2 Euro: so gemeint?")
                   .arg(TextOf(CentsText(*now, format_)), TextOf(CentsText(*before, format_)));
    } else if (monthly >= kMillionCents) {
        note = QStringLiteral("%1 Euro brutto sind mehr als eine Million Euro im Monat: so gemeint?")
                   .arg(TextOf(CentsText(*now, format_)));
    }
    GrossNote->setText(note);
    ShowNote(GrossNote, !note.isEmpty());
    GrossInput->setAccessibleDescription(note);
}

void StatutoryDialog::NoteOther() {
    // The net wanted is what the law leaves; "Sonstiges" comes off it in
    // the panel, after the dialog.
    const std::int64_t other = OtherCents();
    const QString note = other != 0 ? QStringLiteral("„Sonstiges“ mit %1 Euro geht danach noch vom Netto ab.")
                                          .arg(TextOf(CentsText(other, format_)))
                                    : QString();
    NetNote->setText(note);
    NetNote->setVisible(!note.isEmpty());
    const QString meant =
        QStringLiteral("Statt des Bruttogehalts das Netto, das bleiben soll; 0 heißt: das Bruttogehalt des Rechners.");
    Net->setAccessibleDescription(note.isEmpty() ? meant : meant + QLatin1Char(' ') + note);
}

std::int64_t StatutoryDialog::OtherCents() const {
    const auto cents = ReadGrossCents(Utf8Of(other_), format_);
    const auto* other = std::get_if<std::int64_t>(&cents);
    return other != nullptr ? *other : 0;
}

QString StatutoryDialog::CommandLine() const {
    // The command that prints the same lines: the gross as the panel has
    // it, or the net wanted, and what the figures ask for beside them.
    const std::string net = WantedNet();
    QString line = net.empty() ? QStringLiteral("quotello --gehalt ") + GrossInput->text().trimmed()
                               : QStringLiteral("quotello --netto ") + TextOf(net).trimmed();
    line += QLatin1Char(' ') + TextOf(StatutoryOptions(Texts(), format_));
    if (OtherCents() != 0) line += QStringLiteral(" --sonstiges ") + other_.trimmed();
    if (asked_.employer) line += QStringLiteral(" --arbeitgeber");
    if (asked_.raise) line += QStringLiteral(" --mehr ") + TextOf(CentsText(*asked_.raise, format_));
    return line;
}

// Empty means that no net is wanted: the field is empty or reads as zero, as "0,00" does with a
// decimal comma. Text that cannot be read is returned as it is, so that Answer() passes it to
// GrossForNet instead of quietly falling back to the gross salary.
std::string StatutoryDialog::WantedNet() const {
    const std::string text = Utf8Of(Net->text());
    const ReadResult read = ReadInput(text, format_, Unit::Euro);
    return read.ok() && read.digits.zero() ? std::string() : text;
}

std::variant<StatutoryPay, StatutoryRefusal> StatutoryDialog::Calculate() const {
    const std::string net = WantedNet();
    if (net.empty()) return StatutoryFor(Utf8Of(GrossInput->text()), Texts(), currentYear_, format_);
    return GrossForNet(net, Texts(), currentYear_, format_);
}

void StatutoryDialog::ShowFigures() {
    // A change that leaves every setting as it was, as a year's preset rate
    // does that follows the year, changes nothing.
    Inputs inputs{Texts(), GrossInput->text(), other_, WantedNet()};
    if (inputs == workedOutFor_) return;
    workedOutFor_ = std::move(inputs);
    answer_ = Calculate();
    ++answers_;
    const auto* pay = std::get_if<StatutoryPay>(&answer_);
    // What the figures show beside the settings: the employer's total, what
    // remains of 100 € more, and of a payment or severance where there is one.
    const AnswerAsked asked = pay != nullptr ? AskedFor(*pay, true, kRaiseCents) : AnswerAsked{};
    const auto shown = pay != nullptr
                           ? ShowAnswer(*pay, Utf8Of(other_), asked, format_)
                           : std::variant<ShownAnswer, StatutoryRefusal>(std::get<StatutoryRefusal>(answer_));
    shownAnswer_.reset();
    if (const auto* refusal = std::get_if<StatutoryRefusal>(&shown)) {
        ShowRefusal(*refusal);
        return;
    }
    shownAnswer_ = std::get<ShownAnswer>(shown);
    asked_ = asked;
    const std::vector<const AnswerRow*> rows = DialogFigures();
    const std::vector<QLineEdit*> figures = Figures();
    for (std::size_t k = 0; k < figures.size() && k < rows.size(); ++k) {
        if (!AnswerShown(*rows[k], asked)) continue;
        const AnswerCells cells = rows[k]->cells(*rows[k], std::get<ShownAnswer>(shown), format_);
        // A deduction with its share of the gross, as the panel shows it.
        const bool deduction = IsDeduction(k);
        figures[k]->setText(
            TextOf(cells.amount) + (cells.unit.empty() ? QString() : QStringLiteral(" ") + TextOf(cells.unit)) +
            (deduction && !cells.share.empty() ? QStringLiteral(" (%1 %)").arg(TextOf(cells.share)) : QString()));
        figures[k]->setToolTip(QString());
        figures[k]->setAccessibleDescription(QString());
    }
    MarkRefused(nullptr, QString());
    NoteMarch(TextOf(AnswerNotes(*pay, format_, Audience::Window)));
}

void StatutoryDialog::ShowRefusal(const StatutoryRefusal& refusal) {
    // What stands in the way is said when "Einsetzen" is pressed; here, on
    // pointing at the dash, and below the setting that does not read.
    const QString why = TextOf(refusal.message);
    NoteMarch(QString());
    for (QLineEdit* figure : Figures()) {
        figure->setText(QStringLiteral("\u2013"));
        figure->setToolTip(QStringLiteral("<p>") + why.toHtmlEscaped() + QStringLiteral("</p>"));
        // Said plain, not as the tooltip's markup.
        figure->setAccessibleDescription(why);
    }
    MarkRefused(refusal.setting ? SettingOf(*refusal.setting) : nullptr, why);
    // Church tax without a Land leaves the employer's cost as it is: it
    // does not depend on either.
    if (refusal.setting == StatutoryProblem::ChurchWithoutLand && WantedNet().empty()) {
        StatutoryTexts texts = Texts();
        texts.church = false;
        const auto without = StatutoryFor(Utf8Of(GrossInput->text()), texts, currentYear_, format_);
        if (const auto* pay = std::get_if<StatutoryPay>(&without)) {
            Gross->setText(TextOf(CentsText(pay->answer.gross, format_)) + QStringLiteral(" Euro"));
            EmployerTotal->setText(TextOf(CentsText(pay->answer.EmployerTotal(), format_)) + QStringLiteral(" Euro"));
            for (QLineEdit* figure : {Gross, EmployerTotal}) {
                figure->setToolTip(QString());
                figure->setAccessibleDescription(QString());
            }
        }
    }
}

void StatutoryDialog::PresetAdditionalRate() {
    if (rateChosen_) return;
    const StatutoryYear* year = FindStatutoryYear(ChosenYear());
    if (year == nullptr) return;
    const auto hundredths =
        static_cast<std::int64_t>(year->averageAdditionalRate.Scaled(2, Rounding::HalfUp).unscaled());
    presetRate_ = TextOf(CentsText(hundredths, format_)) + QStringLiteral(" %");
    AdditionalRate->setText(presetRate_);
}

StatutoryTexts StatutoryDialog::AllTexts() const {
    StatutoryTexts texts;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        KindOf(setting.control).read(*this, setting, Control(setting), texts);
    }
    return texts;
}

StatutoryTexts StatutoryDialog::Texts() const {
    // What does not count is not chosen: the core's rules say which.
    const StatutoryTexts all = AllTexts();
    StatutoryTexts texts = all;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        if (SettingCountsWith(setting, all, format_)) continue;
        if (setting.text != nullptr) texts.*setting.text = std::string();
        if (setting.flag != nullptr) texts.*setting.flag = false;
    }
    // The year's average, as preset, is the core's own default: left to it.
    if (AdditionalRate->text() == presetRate_) texts.additionalRate.clear();
    return texts;
}

void StatutoryDialog::OfferWhyNot(const QWidget* pane) {
    // A setting that does not count keeps its Alt key: it says why, in a
    // box that takes what is typed next, so that nothing typed for the
    // setting goes to another.
    for (QLabel* caption : pane->findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr) captions_[caption->buddy()] = caption;
    }
    const std::span<const StatutorySetting> table = StatutorySettingsTable();
    for (std::size_t row = 0; row < table.size(); ++row) {
        QWidget* control = controls_[row];
        const QKeySequence key = QKeySequence::mnemonic(TextOf(table[row].label));
        if (key.isEmpty()) continue;
        auto* why = new QAction(this);
        why->setShortcut(key);
        why->setEnabled(false);
        addAction(why);
        const StatutorySetting* setting = &table[row];
        connect(why, &QAction::triggered, this, [this, setting] {
            QMessageBox::information(this, windowTitle(), TextOf(WhyItDoesNotCount(*setting, AllTexts(), format_)));
        });
        whyNot_[control] = why;
    }
}

void StatutoryDialog::SettingChanged() {
    // Whatever does not count beside the others, as the core has it, is
    // disabled with its caption, whose Alt key then says why.
    const StatutoryTexts all = AllTexts();
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        QWidget* control = Control(setting);
        const bool counts = SettingCountsWith(setting, all, format_);
        control->setEnabled(counts);
        if (const auto caption = captions_.find(control); caption != captions_.end())
            caption->second->setEnabled(counts);
        if (const auto why = whyNot_.find(control); why != whyNot_.end()) why->second->setEnabled(!counts);
    }
    bool moved = false;
    for (const auto& [figure, shown] :
         {std::pair(OneOffKept, OneOff->value() > 0), std::pair(SeveranceKept, Severance->value() > 0)}) {
        moved = moved || figure->isHidden() == shown;
        figure->setVisible(shown);
        figureCaptions_.at(figure)->setVisible(shown);
    }
    if (moved) PlaceFigures(figureColumns_);
    // What counts decides the figures, worked out once.
    ShowFigures();
}

bool StatutoryDialog::IsDeduction(std::size_t figure) const {
    return figure >= Figures().size() - Deductions.size();
}

std::vector<QLineEdit*> StatutoryDialog::Figures() const {
    std::vector<QLineEdit*> figures{Gross, Remaining, EmployerTotal, OneOffKept, SeveranceKept, Raise};
    figures.insert(figures.end(), Deductions.begin(), Deductions.end());
    return figures;
}

void StatutoryDialog::FocusOn(StatutoryProblem problem) {
    // The setting the refusal is about, after the message that said why:
    // the reason is not said once more as the focus reaches it.
    if (const StatutorySetting* setting = SettingOf(problem)) {
        saidByMessage_ = Control(*setting) == refused_ && !Control(*setting)->hasFocus();
        Control(*setting)->setFocus(Qt::OtherFocusReason);
    }
}

StatutoryDialog::Snapshot StatutoryDialog::Taken() const {
    Snapshot snapshot{{}, Net->text(), rateChosen_, GrossInput->text()};
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        snapshot.settings.push_back(KindOf(setting.control).take(*this, Control(setting)));
    }
    return snapshot;
}

void StatutoryDialog::Restore(const Snapshot& snapshot) {
    const std::span<const StatutorySetting> table = StatutorySettingsTable();
    for (std::size_t k = 0; k < table.size() && k < snapshot.settings.size(); ++k) {
        KindOf(table[k].control).give(*this, controls_[k], snapshot.settings[k]);
    }
    Net->setText(snapshot.net);
    rateChosen_ = snapshot.rateChosen;
    GrossInput->setText(snapshot.gross);
    NoteGross();
    ShowFigures();
}

// Cancel, Escape and closing the window all come through here and undo the changes made since the
// opening. The panel calls done(QDialog::Rejected) when it wants to close and keep them, as that
// does not pass through this override.
void StatutoryDialog::reject() {
    Restore(opened_);
    QDialog::reject();
}

void StatutoryDialog::PlaceOverMain() {
    const QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (main == nullptr) return;
    const bool framed = frameGeometry().size() != size();
    const QRect mainFrame = main->frameGeometry();
    const QSize frame = framed ? frameGeometry().size() : size() + (mainFrame.size() - main->size());
    QPoint at = mainFrame.center() - QPoint(frame.width() / 2, frame.height() / 2);
    if (const QScreen* screen = main->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - frame.width())));
        at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - frame.height())));
    }
    move(at);
}

bool StatutoryDialog::event(QEvent* event) {
    // Once the window manager has framed it, where its own frame puts it.
    if (isVisible() && !placedWithFrame_ && frameGeometry().size() != size()) {
        placedWithFrame_ = true;
        PlaceOverMain();
    }
    return QDialog::event(event);
}

void StatutoryDialog::hideEvent(QHideEvent* event) {
    // What was said while it was open is not said again as it opens.
    announcer_->Forget();
    QDialog::hideEvent(event);
}

void StatutoryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Where the main window is, each time it opens, wherever it stood before.
    placedWithFrame_ = frameGeometry().size() != size();
    PlaceOverMain();
    opened_ = Taken();
    // A note that stands as the dialog opens is said after its title.
    for (const QLabel* note : {YearNote, ChildrenNote}) {
        if (!note->isHidden()) announcer_->Say(note->text());
    }
}

}  // namespace quotello::ui
