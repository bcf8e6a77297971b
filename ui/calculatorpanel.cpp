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
#include "inputfield.h"
#include "look.h"
#include "utf8.h"
#include "warning.h"

namespace quotello::ui {

namespace {

// What a screen reader hears after a calculation: each result and share, by
// the name of its row.
//   "Nettopreis: 2100,84 Euro. Mehrwertsteuer: 399,16 Euro."
//   "Lohnsteuer: 15,00 Prozent. ... Es verbleiben: 2550,00 Euro, 85,00 Prozent."
QString ResultsSaid(std::span<const Field> table, const FieldTexts& texts, bool inputsToo = false) {
    // Any unit other than Euro is spoken as "Prozent", so a third unit would need its own case
    // here.
    const auto spoken = [&](std::size_t i) {
        return TextOf(texts[i]) + (table[i].unit == Unit::Euro ? QStringLiteral(" Euro") : QStringLiteral(" Prozent"));
    };
    QStringList sentences;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A share gets no sentence of its own; it is read within its amount's sentence below.
        if (table[i].IsShare()) continue;
        QStringList parts;
        // An input's own amount is left out unless inputsToo is set, but its share is still read.
        // That gives "Lohnsteuer: 15,00 Prozent." for an input and "Es verbleiben: 2550,00 Euro,
        // 85,00 Prozent." for a result.
        if (table[i].role == FieldRole::Result || inputsToo) parts << spoken(i);
        if (const std::size_t share = ShareOf(table, i); share != kNoField) parts << spoken(share);
        if (!parts.isEmpty())
            sentences << TextOf(table[i].name) + QStringLiteral(": ") + parts.join(QStringLiteral(", ")) +
                             QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

// Rows as a screen reader hears them:  {"Von 100 € mehr bleiben:", "53,67",
// "Euro", "53,67", "%"} -> "Von 100 € mehr bleiben: 53,67 Euro, 53,67 Prozent."
QString RowsSaid(const std::vector<CalculationRow>& rows) {
    QStringList sentences;
    for (const CalculationRow& row : rows) {
        const std::vector<std::string>& c = row.cells;
        // Caption, amount and unit are all read below, so a shorter row is passed over instead of
        // being read out of range.
        if (c.size() < 3) continue;
        QString said = TextOf(c[0]) + QLatin1Char(' ') + TextOf(c[1]) + QLatin1Char(' ') + TextOf(c[2]);
        // The percentage needs both its number and its sign, cells 3 and 4; the sign itself is
        // replaced by the word. A row of four cells is read as if it had three.
        if (c.size() >= 5) said += QStringLiteral(", ") + TextOf(c[3]) + QStringLiteral(" Prozent");
        sentences << said + QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

// Beside an amount that has a share stands "Euro =", the share following.
QString UnitCaption(std::span<const Field> table, std::size_t field) {
    const QString caption = TextOf(UnitWord(table[field].unit));
    return ShareOf(table, field) == kNoField ? caption : caption + QStringLiteral(" =");
}

}  // namespace

// shown_ is worked out with format_, because the parameter has been moved from by then; format_
// must therefore stay declared before shown_ in the class. controls_ starts as one null per field,
// so that BuildFields can fill it by field index in whatever order the layout lists its places.
CalculatorPanel::CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                                 const Calculator& calculator, const PanelLayout& layout, const PanelCommands& commands)
    : QFrame(parent),
      announcer_(announcer),
      format_(std::move(format)),
      calculator_(calculator),
      resetSaid_(layout.resetSaid),
      controls_(calculator.fields.size(), nullptr),
      shown_(Uncalculated(calculator.fields, calculator.initial(format_), format_)) {
    setObjectName(QLatin1String(layout.control));
    setAccessibleName(QString::fromUtf8(layout.name));
    SetUpPanel(this, layout.geometry, kYellow);
    BuildFields(layout, commands);
    BuildButtons(layout);
    // Made after every other control of the panel, the help lies in front
    // of them.
    BuildHelp(layout, overlays);
    addActions({commands.calculate, commands.copy});
    if (commands.statutory != nullptr) {
        addAction(commands.statutory);
        // No null check here: each field must have been given a place in the layout, or its entry
        // in controls_ is still null.
        for (QWidget* control : controls_) control->addAction(commands.statutory);
    }
}

// Makes the controls in the order of layout.places but files each under its field's index, which
// is how the rest of the panel finds them. The texts come from shown_, so that must be filled
// before this runs.
void CalculatorPanel::BuildFields(const PanelLayout& layout, const PanelCommands& commands) {
    const std::span<const Field> table = calculator_.fields;
    for (const FieldPlace& place : layout.places) {
        const Field& field = table[place.field];
        const QString name = TextOf(field.name);
        const QString text = TextOf(shown_.texts[place.field]);
        if (place.caption != nullptr) {
            Named(MakeCaption(this, TextOf(field.caption), place.captionBox, Qt::AlignRight), place.caption);
        }
        QWidget* control = nullptr;
        if (field.role == FieldRole::Input) {
            QLineEdit* input = MakeInput(this, text, place.box, name, field.unit, format_);
            // The filter is what lets eventFilter keep Ctrl+Z from the field while a change of the
            // panel can be undone.
            input->installEventFilter(this);
            // Once the user edits a field, "Neu" is no longer to be undone.
            connect(input, &QLineEdit::textEdited, this, [this] { beforeChange_.reset(); });
            control = input;
        } else {
            auto* result = new ResultLabel(this, text, place.box, name);
            result->addAction(commands.copy);
            control = result;
        }
        controls_[place.field] = Named(control, place.control);
        Named(MakeCaption(this, UnitCaption(table, place.field), place.unitBox, Qt::AlignLeft), place.unit);
    }
    // Each share follows from its amount, for a screen reader.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A second pass, because a share may be placed before its amount, and both controls must
        // exist before they can be linked.
        const std::size_t share = ShareOf(table, i);
        if (share != kNoField && controls_[share] != nullptr && controls_[i] != nullptr) {
            // Stored as a QObject*, the type that ResultAccessible::relations asks the property
            // for; under another pointer type the lookup there could come back null.
            controls_[share]->setProperty(kShareOfProperty, QVariant::fromValue<QObject*>(controls_[i]));
        }
    }
}

void CalculatorPanel::BuildButtons(const PanelLayout& layout) {
    const QString name = QString::fromUtf8(layout.name);
    const std::array<QString, 4> captions{QStringLiteral("Berechnen"), QStringLiteral("Neu"), QStringLiteral("Hilfe"),
                                          QStringLiteral("Fenster schließen")};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Each button starts 1440 twips after the last: left edges at 240, 1680, 3120 and 4560.
        // With a width of 1215 that leaves 225 between neighbours.
        const QRect box = TwipsRect(240 + (1440 * static_cast<int>(i)), layout.buttonsY, 1215, 495);
        buttons_[i] = Named(new CaptionButton(this, captions[i], box, kCyan), layout.buttons[i]);
        // The captions are the same in every panel, so the panel's name as description tells a
        // screen reader user which "Berechnen" this is.
        buttons_[i]->setAccessibleDescription(name);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { Pressed(i); });
    }
}

void CalculatorPanel::BuildHelp(const PanelLayout& layout, Overlays& overlays) {
    const QString helpName = QString::fromUtf8(layout.helpName);
    // helpBoxes and helpControls share one order: the overlay first, then its text, then its close
    // button.
    help_ = Named(new OverlayPanel(this, overlays, layout.helpBoxes[0], kCyan), layout.helpControls[0]);
    help_->setAccessibleName(helpName);
    helpText_ = Named(help_->AddText(QString::fromUtf16(layout.helpText), layout.helpBoxes[1], SansFont(kTextPoints),
                                     kCyan, helpName),
                      layout.helpControls[1]);
    helpClose_ = Named(help_->AddCloseButton(layout.helpBoxes[2], kYellow, helpName), layout.helpControls[2]);
    // The help's close button reports the index after the last of buttons_, so Pressed can tell it
    // from the panel's own buttons.
    connect(helpClose_, &QPushButton::clicked, this, [this] { Pressed(buttons_.size()); });
}

void CalculatorPanel::OpenHelp() {
    help_->Open();
}

void CalculatorPanel::CloseHelp() {
    help_->Close();
}

QLineEdit* CalculatorPanel::InputAt(std::size_t field) const {
    // The cast is unchecked: call this only for a field whose role is Input, as the loops below
    // make sure of. ResultAt holds likewise for the other fields.
    return static_cast<QLineEdit*>(controls_[field]);
}

ResultLabel* CalculatorPanel::ResultAt(std::size_t field) const {
    return static_cast<ResultLabel*>(controls_[field]);
}

FieldTexts CalculatorPanel::Typed() const {
    // Starting from the shown texts keeps the results as they are; only the inputs are read back
    // from their controls. A comparison with shown_.texts can therefore differ only in the inputs.
    FieldTexts texts = shown_.texts;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (calculator_.fields[i].role == FieldRole::Input) texts[i] = Utf8Of(InputAt(i)->text());
    }
    return texts;
}

bool CalculatorPanel::InputsChanged() const {
    // Texts are compared, not numbers: "100" typed over a shown "100,00" counts as a change.
    return Typed() != shown_.texts;
}

// Writes to the controls only. The caller must bring shown_ into line, or InputsChanged compares
// against the texts of an earlier state.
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

void CalculatorPanel::ReportError(const FieldError& error) {
    ReportInputError(InputAt(error.field), calculator_.fields[error.field], error.problem, format_);
}

CalculatorPanel::Outcome CalculatorPanel::Calculate() {
    return CalculateFrom(Typed());
}

// Every calculation of the panel passes through here. On an error it returns before anything is
// touched, so the fields, shown_, beyond_ and a change still to be undone all stay as they were.
CalculatorPanel::Outcome CalculatorPanel::CalculateFrom(const FieldTexts& texts) {
    Outcome outcome{calculator_.calculate(texts, format_), QString()};
    if (outcome.calculation.error) return outcome;
    Show(outcome.calculation.texts);
    shown_ = outcome.calculation;
    // The extra rows belonged to the calculation just replaced; FillAndCalculate puts its own in
    // afterwards.
    beyond_ = {};
    beforeChange_.reset();
    outcome.said = ResultsSaid(calculator_.fields, shown_.texts);
    return outcome;
}

void CalculatorPanel::CalculateAndReport() {
    const Outcome outcome = Calculate();
    if (outcome.calculation.error) {
        ReportError(*outcome.calculation.error);
    } else {
        announcer_.Say(outcome.said);
    }
}

void CalculatorPanel::PressCalculate() {
    // Goes through the button's clicked signal, so a key press takes the same path through Pressed
    // as the mouse.
    buttons_[0]->click();
}

void CalculatorPanel::FocusFirstField() {
    // Field 0 of every calculator must be an input, since InputAt does not check.
    QLineEdit* first = InputAt(0);
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

bool CalculatorPanel::CopyCalculation() {
    QString said;
    // Inputs edited since the last calculation are calculated first, so that the copied results
    // belong to the inputs on view. If that fails, the error is reported and the clipboard keeps
    // what it had.
    if (InputsChanged()) {
        const Outcome outcome = Calculate();
        if (outcome.calculation.error) {
            ReportError(*outcome.calculation.error);
            return false;
        }
        // The new results and the notice of the copy go out as one message; without a
        // recalculation only the notice is said.
        said = outcome.said + QLatin1Char(' ');
    }
    std::vector<CalculationRow> rows = CalculationRows(calculator_.fields, shown_.values);
    // A recalculation above has already emptied beyond_, so extra rows are copied only along with
    // the calculation they came with.
    rows.insert(rows.end(), beyond_.rows.begin(), beyond_.rows.end());
    if (beyond_.workedOutWith) rows.push_back(*beyond_.workedOutWith);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(RowsAsText(rows)));
    data->setHtml(QString::fromStdString(RowsAsHtml(rows)));
    // The clipboard takes ownership of data, so it is not deleted here. It carries both forms, and
    // the program pasted into picks the one it can use.
    QGuiApplication::clipboard()->setMimeData(data);
    announcer_.Say(said + QStringLiteral("Rechnung kopiert."));
    Q_EMIT CalculationCopied();
    return true;
}

bool CalculatorPanel::FillAndCalculate(const FieldTexts& texts, const QString& undoneSaid, Beyond beyond) {
    // Taken before CalculateFrom, which on success overwrites shown_ and empties both beyond_ and
    // beforeChange_.
    BeforeChange before{Typed(), shown_, undoneSaid, beyond_};
    const Outcome outcome = CalculateFrom(texts);
    if (outcome.calculation.error) {
        ReportError(*outcome.calculation.error);
        return false;
    }
    // What the program filled in is heard with its amounts, as it is written.
    QString said = ResultsSaid(calculator_.fields, shown_.texts, true);
    if (!beyond.rows.empty()) said += QLatin1Char(' ') + RowsSaid(beyond.rows);
    // Only now, after CalculateFrom has cleared beyond_ and RowsSaid has read the rows that are
    // moved away here.
    beyond_ = std::move(beyond);
    announcer_.Say(said);
    // Set last, since CalculateFrom drops any change to be undone. If the fields already held
    // these very texts, there is nothing to undo, and the earlier change is gone as well.
    if (before.typed != shown_.texts) beforeChange_ = std::move(before);
    return true;
}

void CalculatorPanel::ResetFields() {
    BeforeChange before{Typed(), shown_, QStringLiteral("„Neu“ rückgängig gemacht: alle Felder wie zuvor."), beyond_};
    // Set aside rather than dropped, so that it can be put back at the end if this reset turns out
    // to change nothing.
    std::optional<BeforeChange> earlier = std::move(beforeChange_);
    // The reset is given the texts as typed, not as last calculated, so it can take account of an
    // edit not yet calculated.
    const FieldTexts texts = calculator_.reset(before.typed, format_);
    Show(texts);
    MarkInputs(true);
    shown_ = Uncalculated(calculator_.fields, texts, format_);
    beyond_ = {};
    announcer_.Say(QString::fromUtf8(resetSaid_).arg(TextOf(texts[0])));
    // A "Neu" that changed nothing leaves an earlier one to be undone.
    const bool changed = before.typed != texts;
    // Typed texts include the results, so clearing only the results of a calculation also counts
    // as a change.
    beforeChange_ = changed ? std::optional(std::move(before)) : std::move(earlier);
}

// Takes back the last reset or the last FillAndCalculate, whichever left beforeChange_. It works
// once: the state is moved out and cleared first, and a second call returns false.
bool CalculatorPanel::UndoReset() {
    if (!beforeChange_) return false;
    BeforeChange before = std::move(*beforeChange_);
    beforeChange_.reset();
    Show(before.typed);
    MarkInputs(false);
    // Typed texts and shown calculation are restored separately: an input that was edited but not
    // yet calculated before the change is again seen by InputsChanged, and copying calculates it
    // first.
    shown_ = std::move(before.shown);
    beyond_ = std::move(before.beyond);
    announcer_.Say(before.undoneSaid);
    Q_EMIT ChangeUndone();
    return true;
}

void CalculatorPanel::Close() {
    // The panel does not hide itself; it closes its help and leaves the rest to whoever receives
    // the signal.
    CloseHelp();
    Q_EMIT CloseRequested();
}

bool CalculatorPanel::eventFilter(QObject* watched, QEvent* event) {
    // A field takes Ctrl+Z for its own undo, before any shortcut sees it;
    // right after "Neu" it leaves the key to the panel.
    if (event->type() == QEvent::ShortcutOverride && beforeChange_ &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
        // Returning true keeps the event from the line edit, which would accept it and undo its
        // own typing. Left ignored, the key goes on to the shortcuts.
        event->ignore();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void CalculatorPanel::contextMenuEvent(QContextMenuEvent* event) {
    // The menu offers the panel's own actions, added in the constructor: calculate, copy and,
    // where the panel has it, statutory.
    QMenu::exec(actions(), event->globalPos(), nullptr, this);
}

}  // namespace quotello::ui
