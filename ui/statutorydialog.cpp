// SPDX-License-Identifier: GPL-3.0-or-later
#include "statutorydialog.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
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
#include "look.h"
#include "statutory/readsettings.h"
#include "statutory/salarystatutory.h"
#include "statutory/settingstable.h"
#include "utf8.h"

namespace quotello::ui {

namespace {

// The raise whose remainder the figures show.
constexpr std::int64_t kRaiseCents = 10000;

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
      YearNote(new QLabel(this)),
      Monthly(new QRadioButton(QStringLiteral("&Monatsgehalt"), this)),
      // Reached by the arrow keys from "Monatsgehalt": its Alt key is
      // the payment's month's.
      Yearly(new QRadioButton(QStringLiteral("Jahresgehalt"), this)),
      ChildrenNote(new QLabel(this)),
      Net(new NumberSpinBox(this, format)),
      Gross(new QLineEdit(this)),
      Remaining(new QLineEdit(this)),
      EmployerTotal(new QLineEdit(this)),
      OneOffKept(new QLineEdit(this)),
      Raise(new QLineEdit(this)),
      MarchNote(new QLabel(this)),
      Insert(new QPushButton(QStringLiteral("&Einsetzen"), this)),
      Cancel(new QPushButton(QStringLiteral("Abbrechen"), this)),
      format_(std::move(format)),
      currentYear_(currentYear),
      announcer_(new Announcer(this)) {
    setObjectName(QStringLiteral("StatutoryDialog"));
    setWindowTitle(QStringLiteral("Gesetzliche Abzüge"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kYellow);
    pal.setColor(QPalette::Button, kCyan);
    setPalette(pal);
    setAutoFillBackground(true);

    // Each setting's control, in the order of the settings' table.
    for (const StatutorySetting& setting : StatutorySettingsTable()) controls_.push_back(MakeControl(setting));
    Year = ControlFor<QListWidget>(&StatutoryTexts::year);
    EmployedAs = ControlFor<QListWidget>(&StatutoryTexts::employment);
    OneOff = ControlFor<NumberSpinBox>(&StatutoryTexts::oneOff);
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

    const DefaultYear preset = DefaultStatutoryYear(currentYear);
    SetYear(preset.year);
    YearNote->setWordWrap(true);
    if (!preset.planned) {
        YearNote->setText(QStringLiteral("Für %1 kennt Quotello die Abzüge noch nicht; gerechnet wird mit %2.")
                              .arg(currentYear)
                              .arg(preset.year));
    }
    YearNote->setVisible(!YearNote->text().isEmpty());
    ChildrenNote->setWordWrap(true);
    ChildrenNote->setText(
        QStringLiteral("Kinderfreibeträge, aber keine Kinder unter 25: In der Pflegeversicherung zählen nur die "
                       "Kinder, die dort angegeben sind."));
    PresetAdditionalRate();
    connect(Year, &QListWidget::currentRowChanged, this, [this] {
        YearNote->hide();
        PresetAdditionalRate();
    });
    connect(AdditionalRate, &NumberSpinBox::Edited, this, [this] { rateChosen_ = true; });

    // The settings in their groups, one below the other, each setting's row
    // in the order and with the label of the settings' table; the net wanted
    // beside the period, as the other choice of what the gross is. They lie
    // in a pane that scrolls, so that the dialog is no larger than the main
    // window at any scale, its figures and buttons always in sight.
    auto* period = new QHBoxLayout;
    period->addWidget(Monthly);
    period->addWidget(Yearly);
    period->addStretch();
    auto* pane = new QWidget(this);
    auto* groups = new QVBoxLayout(pane);
    QGridLayout* grid = nullptr;
    std::vector<QGridLayout*> grids;
    int row = 0;
    // A caption beside its field's line, at the top of a list.
    const auto addRow = [&grid, &row](QWidget* caption, QWidget* field) {
        const Qt::Alignment beside = qobject_cast<QListWidget*>(field) != nullptr ? Qt::AlignTop : Qt::AlignVCenter;
        if (caption != nullptr) grid->addWidget(caption, row, 0, Qt::AlignRight | beside);
        grid->addWidget(field, row++, 1);
    };
    std::optional<SettingGroup> group;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        if (setting.group != group) {
            group = setting.group;
            auto* box = new QGroupBox(TextOf(GroupTitle(setting.group)), pane);
            grid = new QGridLayout(box);
            grid->setColumnStretch(1, 1);
            grids.push_back(grid);
            row = 0;
            groups->addWidget(box);
        }
        const QString label = TextOf(setting.label);
        const QString name = TextOf(SettingName(setting));
        QWidget* control = Control(setting);
        switch (setting.control) {
            case SettingControl::Check:
                static_cast<QCheckBox*>(control)->setText(label);
                addRow(nullptr, Spoken(control, name));
                break;
            case SettingControl::Period: {
                Explain(Yearly, setting.explanation);
                grid->addWidget(new QLabel(label, pane), row, 0, Qt::AlignRight | Qt::AlignVCenter);
                grid->addLayout(period, row++, 1);
                auto* netCaption = new QLabel(QStringLiteral("Statt Brutto ein &Netto von:"), pane);
                netCaption->setBuddy(Net);
                addRow(netCaption, Spoken(Net, QStringLiteral("Statt Brutto ein Netto von")));
                break;
            }
            case SettingControl::Number:
            case SettingControl::Land: {
                auto* caption = new QLabel(label, pane);
                caption->setBuddy(control);
                addRow(caption, Spoken(control, name));
                // Below it, why it does not read, while it does not.
                auto* why = new QLabel(pane);
                why->setObjectName(QStringLiteral("Refusal"));
                why->setWordWrap(true);
                QPalette red = why->palette();
                red.setColor(QPalette::WindowText, kRefusedText);
                why->setPalette(red);
                why->hide();
                addRow(nullptr, why);
                refusals_[control] = why;
                break;
            }
            case SettingControl::Choice:
            case SettingControl::Year: {
                // A screen reader says a list's name as the focus comes, and
                // its items only as they change: the name says the choice.
                auto* list = static_cast<QListWidget*>(control);
                const auto speak = [list, name] {
                    const QListWidgetItem* item = list->currentItem();
                    list->setAccessibleName(item == nullptr ? name : name + QStringLiteral(": ") + item->text());
                };
                speak();
                connect(list, &QListWidget::currentRowChanged, this, speak);
                auto* caption = new QLabel(label, pane);
                caption->setBuddy(control);
                addRow(caption, control);
                break;
            }
        }
        Explain(control, setting.explanation);
        if (control == Year) grid->addWidget(YearNote, row++, 0, 1, 2);
        if (control == ChildAllowances) addRow(nullptr, ChildrenNote);
        WatchForFigures(setting, control);
    }
    groups->addStretch();
    // The captions of every group in one column, so that the fields line up.
    int captions = 0;
    for (const QLabel* caption : pane->findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr) captions = std::max(captions, caption->sizeHint().width());
    }
    for (QGridLayout* each : grids) each->setColumnMinimumWidth(0, captions);
    auto* settings = settings_ = new QScrollArea(this);
    settings->setObjectName(QStringLiteral("Settings"));
    settings->setWidget(pane);
    settings->setWidgetResizable(true);
    settings->setFrameShape(QFrame::NoFrame);
    settings->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    settings->viewport()->setAutoFillBackground(false);
    pane->setAutoFillBackground(false);
    // Tab scrolls to the setting it reaches; so does its Alt key, and a
    // refusal's focus.
    focusWatches_[0] = connect(qApp, &QApplication::focusChanged, settings, [settings, pane](QWidget*, QWidget* now) {
        if (now != nullptr && pane->isAncestorOf(now)) settings->ensureWidgetVisible(now);
    });
    // A screen reader that keeps what it was told of a control hears a
    // setting's reason as the focus leaves it and as the focus comes back.
    focusWatches_[1] = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        if (refused_ == nullptr || (before != refused_ && now != refused_)) return;
        announcer_->Say(refusals_.at(refused_)->text());
    });
    auto* result = new QFormLayout;
    result->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    // The premiums and the kind of employment decide the insurance, and so
    // which settings count; the class decides whether a factor does.
    connect(PrivateHealth, &NumberSpinBox::Changed, this, &StatutoryDialog::EnableForInsurance);
    connect(PrivateCare, &NumberSpinBox::Changed, this, &StatutoryDialog::EnableForInsurance);
    connect(EmployedAs, &QListWidget::currentRowChanged, this, &StatutoryDialog::EnableForInsurance);
    connect(TaxClass, &NumberSpinBox::Changed, this, &StatutoryDialog::EnableForInsurance);
    connect(OneOff, &NumberSpinBox::Changed, this, &StatutoryDialog::EnableForInsurance);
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
    Net->setAccessibleDescription(
        QStringLiteral("Statt des Bruttogehalts das Netto, das bleiben soll; 0 heißt: das "
                       "Bruttogehalt des Rechners."));
    Net->setWhatsThis(Net->accessibleDescription());
    connect(Net, &NumberSpinBox::Changed, this, &StatutoryDialog::ShowFigures);
    // The figures, read-only: reached by Tab, and not said at each change.
    for (QLineEdit* figure : Figures()) {
        figure->setReadOnly(true);
        figure->setAlignment(Qt::AlignRight);
    }
    result->addRow(QStringLiteral("Bruttogehalt:"), Spoken(Gross, QStringLiteral("Bruttogehalt")));
    result->addRow(QStringLiteral("Es verbleiben:"), Spoken(Remaining, QStringLiteral("Es verbleiben")));
    result->addRow(QStringLiteral("Gesamtkosten Arbeitgeber:"),
                   Spoken(EmployerTotal, QStringLiteral("Gesamtkosten Arbeitgeber")));
    // What remains of a payment, where there is one, and of a raise, the
    // question after what remains.
    const QString oneOff = TextOf(OneOffCaption());
    result->addRow(oneOff, Spoken(OneOffKept, oneOff.chopped(1)));
    const QString raise = TextOf(RaiseCaption(kRaiseCents, format_));
    result->addRow(raise, Spoken(Raise, raise.chopped(1)));
    // What the figures assume, below them, while it holds.
    MarchNote->setWordWrap(true);
    MarchNote->hide();
    result->addRow(MarchNote);
    figures_ = result;
    // What counts, and the figures it gives.
    EnableForInsurance();
    // Tab goes through the settings in the table's order, the net after
    // the period, then the figures and the buttons.
    std::vector<QWidget*> order;
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        order.push_back(Control(setting));
        if (setting.control == SettingControl::Period) order.insert(order.end(), {Yearly, Net});
    }
    order.insert(order.end(), {Gross, Remaining, EmployerTotal, OneOffKept, Raise, Insert, Cancel});
    for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);

    Insert->setDefault(true);
    connect(Insert, &QPushButton::clicked, this, &StatutoryDialog::InsertRequested);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Insert);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings, 1);
    layout->addLayout(result);
    layout->addSpacing(Twips(60));
    layout->addLayout(buttons);
    // As wide as the settings need, as high as the main window, and never
    // larger than it; nor, with its frame, than the screen it opens on,
    // where the main window is larger than that (a small screen, a large
    // scale).
    const QWidget* main = parent != nullptr ? parent->window() : nullptr;
    QSize most = main != nullptr ? main->size() : QSize(Twips(8175), Twips(8160));
    if (const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen()) {
        const QSize frame = main != nullptr ? main->frameGeometry().size() - main->size() : QSize();
        most = most.boundedTo(screen->availableGeometry().size() - frame);
    }
    const int wide = pane->sizeHint().width() + settings->verticalScrollBar()->sizeHint().width() +
                     layout->contentsMargins().left() + layout->contentsMargins().right();
    setFixedSize(std::min(wide, most.width()), most.height());
    // Each opening starts on the first setting.
    FocusFirstOnceActive(this, Year);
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
    const QList<QListWidgetItem*> found = Year->findItems(QString::number(year), Qt::MatchExactly);
    if (!found.isEmpty()) Year->setCurrentItem(found.front());
}

int StatutoryDialog::ChosenYear() const {
    const QListWidgetItem* item = Year->currentItem();
    return item != nullptr ? item->text().toInt() : 0;
}

void StatutoryDialog::ForgetNet() {
    Net->setValue(0);
}

void StatutoryDialog::NoteMarch(const QString& note) {
    if (note == MarchNote->text() && MarchNote->isHidden() == note.isEmpty()) return;
    MarchNote->setText(note);
    MarchNote->setVisible(!note.isEmpty());
    // Said as it comes, once: it belongs to the figures just shown.
    if (!note.isEmpty()) announcer_->Say(note);
}

void StatutoryDialog::NoteChildren() {
    ChildrenNote->setVisible(ChildAllowances->value() > 0 && Children->value() == 0);
}

StatutoryDialog::~StatutoryDialog() {
    // The focus moves while the dialog's widgets go, when it is no longer
    // a dialog of this kind to be told.
    for (const QMetaObject::Connection& watch : focusWatches_) disconnect(watch);
}

QWidget* StatutoryDialog::MakeControl(const StatutorySetting& setting) {
    switch (setting.control) {
        case SettingControl::Check:
            return new QCheckBox(this);
        case SettingControl::Period:
            Monthly->setChecked(true);
            return Monthly;
        case SettingControl::Land: {
            auto* list = new QListWidget(this);
            list->addItem(QStringLiteral("keines"));
            for (const quotello::Land& land : Lands()) {
                auto* item = new QListWidgetItem(TextOf(land.name), list);
                item->setData(Qt::UserRole, TextOf(land.code));
            }
            list->setCurrentRow(0);
            // Five rows show at once; the list scrolls to the rest.
            list->setFixedHeight((list->sizeHintForRow(0) * 5) + (2 * list->frameWidth()));
            return list;
        }
        case SettingControl::Choice: {
            // Every choice in sight, the first chosen.
            auto* list = new QListWidget(this);
            const std::vector<std::string_view> names = Alternatives(setting.choices);
            const std::vector<std::string_view> words = Alternatives(setting.argument);
            for (std::size_t k = 0; k < names.size() && k < words.size(); ++k) {
                auto* item = new QListWidgetItem(TextOf(names[k]), list);
                item->setData(Qt::UserRole, TextOf(words[k]));
            }
            list->setCurrentRow(0);
            list->setFixedHeight((list->sizeHintForRow(0) * list->count()) + (2 * list->frameWidth()));
            return list;
        }
        case SettingControl::Year: {
            // The years Quotello knows, each in sight.
            auto* list = new QListWidget(this);
            for (const StatutoryYear& year : StatutoryYears()) {
                auto* item = new QListWidgetItem(QString::number(year.year), list);
                item->setData(Qt::UserRole, QString::number(year.year));
            }
            list->setCurrentRow(list->count() - 1);
            list->setFixedHeight((list->sizeHintForRow(0) * list->count()) + (2 * list->frameWidth()));
            return list;
        }
        case SettingControl::Number:
            break;
    }
    auto* number = new NumberSpinBox(this, format_);
    const NumberRule& rule = setting.rule;
    const auto real = [](const Decimal& d) { return QString::fromStdString(d.Text()).toDouble(); };
    number->setRange(real(rule.min), real(rule.max));
    number->setDecimals(rule.decimals);
    number->setSingleStep(real(rule.step));
    if (rule.unit == Unit::Percent) number->setSuffix(QStringLiteral(" %"));
    // Each starts at what stands for none: 0, or 1 for class I and a factor.
    number->setValue(real(rule.none));
    return number;
}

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

QWidget* StatutoryDialog::Control(const StatutorySetting& setting) const {
    const std::span<const StatutorySetting> table = StatutorySettingsTable();
    const auto k = static_cast<std::size_t>(&setting - table.data());
    return k < controls_.size() ? controls_[k] : nullptr;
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
        case SettingControl::Choice:
        case SettingControl::Year:
            connect(static_cast<QListWidget*>(control), &QListWidget::currentRowChanged, this,
                    &StatutoryDialog::ShowFigures);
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

std::variant<StatutoryPay, StatutoryRefusal> StatutoryDialog::Answer() const {
    const std::string net = WantedNet();
    if (net.empty()) return StatutoryFor(Utf8Of(gross_), Texts(), currentYear_, format_);
    return GrossForNet(net, Texts(), currentYear_, format_);
}

void StatutoryDialog::ShowFigures() {
    const auto answer = Answer();
    const auto summary = std::holds_alternative<StatutoryPay>(answer)
                             ? SummarizeStatutory(std::get<StatutoryPay>(answer), Utf8Of(other_), format_)
                             : std::variant<StatutorySummary, StatutoryRefusal>(std::get<StatutoryRefusal>(answer));
    const auto euro = [](const std::string& amount) { return TextOf(amount) + QStringLiteral(" Euro"); };
    if (const auto* figures = std::get_if<StatutorySummary>(&summary)) {
        Gross->setText(euro(CentsText(std::get<StatutoryPay>(answer).answer.gross, format_)));
        Remaining->setText(euro(figures->remaining));
        EmployerTotal->setText(euro(figures->employerTotal));
        const StatutoryAnswer& pay = std::get<StatutoryPay>(answer).answer;
        OneOffKept->setText(euro(CentsText(pay.OneOffKept(), format_)));
        const std::optional<std::int64_t> kept = RemainingOfRaise(std::get<StatutoryPay>(answer), kRaiseCents);
        Raise->setText(kept ? euro(CentsText(*kept, format_)) : QStringLiteral("\u2013"));
        for (QLineEdit* figure : Figures()) figure->setToolTip(QString());
        MarkRefused(nullptr, QString());
        NoteMarch(TextOf(MarchClauseNote(std::get<StatutoryPay>(answer), format_, Audience::Window)));
        return;
    }
    // What stands in the way is said when "Einsetzen" is pressed; here, on
    // pointing at the dash, and below the setting that does not read.
    const auto& refusal = std::get<StatutoryRefusal>(summary);
    const QString why = TextOf(refusal.message);
    NoteMarch(QString());
    for (QLineEdit* figure : Figures()) {
        figure->setText(QStringLiteral("\u2013"));
        figure->setToolTip(QStringLiteral("<p>") + why.toHtmlEscaped() + QStringLiteral("</p>"));
    }
    MarkRefused(refusal.setting ? SettingOf(*refusal.setting) : nullptr, why);
    // Church tax without a Land leaves the employer's cost as it is: it
    // does not depend on either.
    if (refusal.setting == StatutoryProblem::ChurchWithoutLand && WantedNet().empty()) {
        StatutoryTexts texts = Texts();
        texts.church = false;
        const auto without = StatutoryFor(Utf8Of(gross_), texts, currentYear_, format_);
        if (const auto* pay = std::get_if<StatutoryPay>(&without)) {
            Gross->setText(euro(CentsText(pay->answer.gross, format_)));
            EmployerTotal->setText(euro(CentsText(pay->answer.EmployerTotal(), format_)));
            Gross->setToolTip(QString());
            EmployerTotal->setToolTip(QString());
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

StatutoryTexts StatutoryDialog::Texts() const {
    StatutoryTexts texts;
    const bool privately = PrivatelyInsured();
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        // What is disabled is not chosen: the statutory insurance's settings
        // beside a private one, the subsidy beside the statutory one, what
        // the kind of employment has no place for.
        if (!SettingCounts(setting, Employment(), privately)) continue;
        QWidget* control = Control(setting);
        if (!control->isEnabledTo(this)) continue;
        switch (setting.control) {
            case SettingControl::Number:
                texts.*setting.text = Utf8Of(static_cast<NumberSpinBox*>(control)->text());
                break;
            case SettingControl::Check:
                texts.*setting.flag = static_cast<QCheckBox*>(control)->isChecked();
                break;
            case SettingControl::Period:
                texts.*setting.text = PeriodWord(Yearly->isChecked() ? PayPeriod::Year : PayPeriod::Month);
                break;
            case SettingControl::Land:
            case SettingControl::Choice:
            case SettingControl::Year: {
                const QListWidgetItem* item = static_cast<QListWidget*>(control)->currentItem();
                texts.*setting.text = item == nullptr ? std::string() : Utf8Of(item->data(Qt::UserRole).toString());
                break;
            }
        }
    }
    // The year's average, as preset, is the core's own default: left to it.
    if (AdditionalRate->text() == presetRate_) texts.additionalRate.clear();
    return texts;
}

bool StatutoryDialog::PrivatelyInsured() const {
    return PrivateHealth->value() > 0 || PrivateCare->value() > 0 || Employment() == quotello::Employment::CivilServant;
}

quotello::Employment StatutoryDialog::Employment() const {
    return static_cast<quotello::Employment>(std::max(0, EmployedAs->currentRow()));
}

void StatutoryDialog::EnableForInsurance() {
    const bool privately = PrivatelyInsured();
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        Control(setting)->setEnabled(SettingCounts(setting, Employment(), privately));
    }
    // A factor only in class IV, as the tax office grants it.
    Factor->setEnabled(TaxClassNumber(Utf8Of(TaxClass->text()), format_) == 4);
    // The payment's months, and what remains of it, only with one.
    const bool oneOff = OneOff->value() > 0;
    PaidMonth->setEnabled(oneOff);
    StartMonth->setEnabled(oneOff);
    PreviousRate->setEnabled(oneOff &&
                             SettingCounts(*SettingOf(StatutoryProblem::PreviousRate), Employment(), privately));
    figures_->setRowVisible(OneOffKept, oneOff);
    // What counts decides the figures too.
    ShowFigures();
}

std::array<QLineEdit*, 5> StatutoryDialog::Figures() const {
    return {Gross, Remaining, EmployerTotal, OneOffKept, Raise};
}

void StatutoryDialog::FocusOn(StatutoryProblem problem) {
    // The setting the refusal is about; the gross salary's, the panel reports.
    if (const StatutorySetting* setting = SettingOf(problem)) Control(*setting)->setFocus(Qt::OtherFocusReason);
}

StatutoryDialog::Snapshot StatutoryDialog::Taken() const {
    Snapshot snapshot{{}, Net->text(), rateChosen_};
    for (const StatutorySetting& setting : StatutorySettingsTable()) {
        QWidget* control = Control(setting);
        switch (setting.control) {
            case SettingControl::Number:
                snapshot.settings.emplace_back(static_cast<NumberSpinBox*>(control)->text());
                break;
            case SettingControl::Check:
                snapshot.settings.emplace_back(static_cast<QCheckBox*>(control)->isChecked());
                break;
            case SettingControl::Period:
                snapshot.settings.emplace_back(Yearly->isChecked());
                break;
            case SettingControl::Land:
            case SettingControl::Choice:
            case SettingControl::Year:
                snapshot.settings.emplace_back(static_cast<QListWidget*>(control)->currentRow());
                break;
        }
    }
    return snapshot;
}

void StatutoryDialog::Restore(const Snapshot& snapshot) {
    const std::span<const StatutorySetting> table = StatutorySettingsTable();
    for (std::size_t k = 0; k < table.size() && k < snapshot.settings.size(); ++k) {
        const QVariant& value = snapshot.settings[k];
        QWidget* control = controls_[k];
        switch (table[k].control) {
            case SettingControl::Number:
                static_cast<NumberSpinBox*>(control)->setText(value.toString());
                break;
            case SettingControl::Check:
                static_cast<QCheckBox*>(control)->setChecked(value.toBool());
                break;
            case SettingControl::Period:
                (value.toBool() ? Yearly : Monthly)->setChecked(true);
                break;
            case SettingControl::Land:
            case SettingControl::Choice:
            case SettingControl::Year:
                static_cast<QListWidget*>(control)->setCurrentRow(value.toInt());
                break;
        }
    }
    Net->setText(snapshot.net);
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
