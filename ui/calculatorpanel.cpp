// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculatorpanel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStringList>
#include <utility>

#include "accessibility.h"
#include "calculationrows.h"
#include "keys.h"
#include "look.h"
#include "utf8.h"
#include "warning.h"

namespace quotello::ui {

namespace {

// What a screen reader hears after a calculation: each result and share, by
// the name of its row.
//   "Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro."
//   "Lohnsteuer: 15,00 Prozent. ... Es verbleiben: 2550,00 Euro, 85,00 Prozent."
QString ResultsSaid(std::span<const Field> table, const FieldTexts& texts) {
    const auto spoken = [&](std::size_t i) {
        return TextOf(texts[i]) + (table[i].unit == Unit::Euro ? QStringLiteral(" Euro") : QStringLiteral(" Prozent"));
    };
    QStringList sentences;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].IsShare()) continue;
        QStringList parts;
        if (table[i].role == FieldRole::Result) parts << spoken(i);
        if (const std::size_t share = ShareOf(table, i); share != kNoField) parts << spoken(share);
        if (!parts.isEmpty())
            sentences << TextOf(table[i].name) + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) +
                             QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

// Beside an amount that has a share stands "Euro =", the share following.
QString UnitCaption(std::span<const Field> table, std::size_t field) {
    const QString caption = TextOf(UnitWord(table[field].unit));
    return ShareOf(table, field) == kNoField ? caption : caption + QStringLiteral(" =");
}

}  // namespace

CalculatorPanel::CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                                 const Calculator& calculator, const PanelLayout& layout)
    : QFrame(parent),
      announcer_(announcer),
      format_(std::move(format)),
      calculator_(calculator),
      overlays_(overlays),
      layout_(layout),
      controls_(calculator.fields.size(), nullptr) {
    setObjectName(QLatin1String(layout.control));
    setAccessibleName(QString::fromUtf8(layout.name));
    SetUpPanel(this, layout.geometry, kYellow);
    BuildFields(layout);
    BuildButtons(layout);
    Settled(Read());
}

void CalculatorPanel::BuildFields(const PanelLayout& layout) {
    const std::span<const Field> table = calculator_.fields;
    const FieldTexts initial = calculator_.initial(format_);
    for (const FieldPlace& place : layout.places) {
        const Field& field = table[place.field];
        const QString name = TextOf(field.name);
        const QString text = TextOf(initial[place.field]);
        if (place.caption != nullptr) {
            Named(MakeCaption(this, TextOf(field.caption), place.captionBox, Qt::AlignRight), place.caption);
        }
        QWidget* control = nullptr;
        if (field.role == FieldRole::Input) {
            QLineEdit* input = MakeInput(this, text, place.box, name, field.unit, format_);
            input->installEventFilter(this);
            // Once the user edits a field, "Neu" is no longer to be undone.
            connect(input, &QLineEdit::textEdited, this, [this] { beforeReset_.reset(); });
            control = input;
        } else {
            auto* result = new ResultLabel(this, text, place.box, name);
            connect(result, &ResultLabel::CalculationCopyRequested, this, &CalculatorPanel::CopyCalculation);
            control = result;
        }
        controls_[place.field] = Named(control, place.control);
        if (place.tabIndex >= 0) tabStops_.append({place.tabIndex, control});
        Named(MakeCaption(this, UnitCaption(table, place.field), place.unitBox, Qt::AlignLeft), place.unit);
    }
}

void CalculatorPanel::BuildButtons(const PanelLayout& layout) {
    const QString name = QString::fromUtf8(layout.name);
    const std::array<QString, 4> captions{QStringLiteral("Berechnen"), QStringLiteral("Neu"), QStringLiteral("Hilfe"),
                                          QStringLiteral("Fenster schließen")};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const QRect box = TwipsRect(240 + (1440 * static_cast<int>(i)), layout.buttonsY, 1215, 495);
        buttons_[i] = Named(new CaptionButton(this, captions[i], box, kCyan), layout.buttons[i]);
        buttons_[i]->setAccessibleDescription(name);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { Pressed(i); });
        tabStops_.append({layout.buttonTabs[i], buttons_[i]});
    }
}

void CalculatorPanel::BuildHelp() {
    if (help_ != nullptr) return;
    // Made after every other control of the panel, it lies in front of them.
    const Unannounced quiet;
    const QString helpName = QString::fromUtf8(layout_.helpName);
    help_ = Named(new OverlayPanel(this, overlays_, layout_.helpBoxes[0], kCyan), layout_.helpControls[0]);
    help_->setAccessibleName(helpName);
    helpText_ = Named(help_->AddText(QString::fromUtf16(layout_.helpText), layout_.helpBoxes[1], SansFont(kTextPoints),
                                     kCyan, helpName),
                      layout_.helpControls[1]);
    helpClose_ = Named(help_->AddCloseButton(layout_.helpBoxes[2], kYellow, helpName), layout_.helpControls[2]);
    connect(helpClose_, &QPushButton::clicked, this, [this] { Pressed(buttons_.size()); });
    tabStops_.append({layout_.helpTabs[0], helpClose_});
    tabStops_.append({layout_.helpTabs[1], helpText_});
    Q_EMIT HelpBuilt();
}

void CalculatorPanel::OpenHelp() {
    BuildHelp();
    help_->Open();
}

void CalculatorPanel::CloseHelp() {
    if (help_ != nullptr) help_->Close();
}

QLineEdit* CalculatorPanel::InputAt(std::size_t field) const {
    return static_cast<QLineEdit*>(controls_[field]);
}

ResultLabel* CalculatorPanel::ResultAt(std::size_t field) const {
    return static_cast<ResultLabel*>(controls_[field]);
}

FieldTexts CalculatorPanel::Read() const {
    FieldTexts texts;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const bool input = calculator_.fields[i].role == FieldRole::Input;
        texts.push_back(Utf8Of(input ? InputAt(i)->text() : ResultAt(i)->Result()));
    }
    return texts;
}

FieldTexts CalculatorPanel::InputsOf(const FieldTexts& texts) const {
    FieldTexts inputs;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (calculator_.fields[i].role == FieldRole::Input) inputs.push_back(texts[i]);
    }
    return inputs;
}

void CalculatorPanel::Show(const FieldTexts& texts) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (calculator_.fields[i].role == FieldRole::Input) {
            WriteField(InputAt(i), texts[i]);
        } else {
            ResultAt(i)->SetResult(TextOf(texts[i]));
        }
    }
}

void CalculatorPanel::MarkInputs(bool programText) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (calculator_.fields[i].role == FieldRole::Input)
            static_cast<InputField*>(InputAt(i))->SetProgramText(programText);
    }
}

void CalculatorPanel::Settled(const FieldTexts& texts) {
    settledInputs_ = InputsOf(texts);
    beforeReset_.reset();
}

CalculatorPanel::Outcome CalculatorPanel::Calculate() {
    return Calculate(Read());
}

CalculatorPanel::Outcome CalculatorPanel::Calculate(FieldTexts texts) {
    Outcome outcome{std::move(texts), std::nullopt};
    outcome.error = calculator_.calculate(outcome.texts, format_);
    if (outcome.error) {
        ReportInputError(InputAt(outcome.error->field), calculator_.fields[outcome.error->field],
                         outcome.error->problem, format_);
        return outcome;
    }
    Show(outcome.texts);
    Settled(outcome.texts);
    const QString said = ResultsSaid(calculator_.fields, outcome.texts);
    if (heldAnnouncement_) {
        heldAnnouncement_ = said;
    } else {
        announcer_.Say(said);
    }
    return outcome;
}

void CalculatorPanel::PressCalculate() {
    buttons_[0]->click();
}

void CalculatorPanel::FocusFirstField() {
    QLineEdit* first = InputAt(0);
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

bool CalculatorPanel::CopyCalculation() {
    QString said;
    FieldTexts texts = Read();
    if (InputsOf(texts) != settledInputs_) {
        heldAnnouncement_ = QString();
        Outcome outcome = Calculate(std::move(texts));
        said = std::exchange(heldAnnouncement_, std::nullopt).value_or(QString());
        // An input error was shown, and nothing calculated.
        if (outcome.error) return false;
        texts = std::move(outcome.texts);
        said += QLatin1Char(' ');
    }
    const std::vector<CalculationRow> rows = CalculationRows(calculator_.fields, texts, format_);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(RowsAsText(rows)));
    data->setHtml(QString::fromStdString(RowsAsHtml(rows)));
    QGuiApplication::clipboard()->setMimeData(data);
    announcer_.Say(said + QStringLiteral("Rechnung kopiert."));
    Q_EMIT CalculationCopied();
    return true;
}

void CalculatorPanel::ResetFields() {
    BeforeReset before{Read(), settledInputs_};
    std::optional<BeforeReset> earlier = std::move(beforeReset_);
    FieldTexts texts = before.texts;
    calculator_.reset(texts, format_);
    Show(texts);
    MarkInputs(true);
    Settled(texts);
    announcer_.Say(QString::fromUtf8(layout_.resetSaid).arg(TextOf(texts[0])));
    // A "Neu" that changed nothing leaves an earlier one to be undone.
    const bool changed = before.texts != texts;
    beforeReset_ = changed ? std::optional(std::move(before)) : std::move(earlier);
}

bool CalculatorPanel::UndoReset() {
    if (!beforeReset_) return false;
    const BeforeReset before = std::move(*beforeReset_);
    beforeReset_.reset();
    Show(before.texts);
    MarkInputs(false);
    settledInputs_ = before.settledInputs;
    announcer_.Say(QStringLiteral("„Neu“ rückgängig gemacht: alle Felder wie zuvor."));
    return true;
}

void CalculatorPanel::Close() {
    CloseHelp();
    Q_EMIT CloseRequested();
}

bool CalculatorPanel::eventFilter(QObject* watched, QEvent* event) {
    // A field takes Ctrl+Z for its own undo, before any shortcut sees it;
    // right after "Neu" it leaves the key to the panel.
    if (event->type() == QEvent::ShortcutOverride && beforeReset_ &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        event->ignore();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void CalculatorPanel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const QAction* calculate = menu.addAction(MenuText(QStringLiteral("&Berechnen"), CalculateKeys().constFirst()));
    const QAction* copy = menu.addAction(MenuText(QStringLiteral("&Rechnung kopieren"), CopyCalculationKeys()));
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen == calculate) PressCalculate();
    if (chosen == copy) CopyCalculation();
}

}  // namespace quotello::ui
