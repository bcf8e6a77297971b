// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculatorpanel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <utility>

namespace quotello::ui {

CalculatorPanel::CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                                 const QRect& geometry)
    : QFrame(parent), overlays_(overlays), announcer_(announcer), format_(std::move(format)) {
    SetUpPanel(this, geometry, kYellow);
    auto* copy = new QShortcut(CopyCalculationKeys(), this);
    copy->setContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &CalculatorPanel::CopyCalculation);
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, &CalculatorPanel::UndoReset);
}

CalculatorPanel::Built CalculatorPanel::AddButtonsAndHelp(const Parts& parts,
                                                          const std::array<std::function<void()>, 4>& handlers) {
    setAccessibleName(parts.name);
    calculate_ = handlers[0];
    reset_ = handlers[1];

    const std::array<QString, 4> captions{QStringLiteral("Berechnen"), QStringLiteral("Neu"), QStringLiteral("Hilfe"),
                                          QStringLiteral("Fenster schließen")};
    std::array<CaptionButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int x = 240 + 1440 * static_cast<int>(i);
        buttons[i] = Named(new CaptionButton(this, captions[i], TwipsRect(x, parts.buttonsY, 1215, 495), kCyan),
                           parts.buttons[i]);
        buttons[i]->setAccessibleDescription(parts.name);
    }
    connect(buttons[0], &QPushButton::clicked, this, [this] { calculate_(); });
    connect(buttons[1], &QPushButton::clicked, this, &CalculatorPanel::Reset);
    connect(buttons[2], &QPushButton::clicked, this, handlers[2]);

    help_ = Named(new OverlayPanel(this, overlays_, parts.helpGeometry, kCyan), parts.helpControls[0]);
    help_->setAccessibleName(parts.helpName);
    QTextEdit* text =
        Named(help_->AddText(parts.helpText, parts.helpTextGeometry, SansFont(kTextPoints), kCyan, parts.helpName),
              parts.helpControls[1]);
    CaptionButton* close =
        Named(help_->AddCloseButton(parts.helpCloseGeometry, kYellow, parts.helpName, this, handlers[3]),
              parts.helpControls[2]);

    for (QLineEdit* input : Inputs()) {
        input->installEventFilter(this);
        // Once the user edits a field, "Neu" is no longer to be undone.
        connect(input, &QLineEdit::textEdited, this, [this] { beforeReset_.reset(); });
    }
    for (ResultLabel* result : Results()) {
        connect(result, &ResultLabel::CalculationCopyRequested, this, &CalculatorPanel::CopyCalculation);
    }
    Settled();
    return {buttons[0], buttons[1], buttons[2], buttons[3], help_, text, close};
}

QStringList CalculatorPanel::InputTexts() const {
    QStringList texts;
    for (const QLineEdit* input : Inputs()) texts << input->text();
    return texts;
}

QStringList CalculatorPanel::ResultTexts() const {
    QStringList texts;
    for (const ResultLabel* result : Results()) texts << result->Result();
    return texts;
}

void CalculatorPanel::Settled() {
    settledInputs_ = InputTexts();
    beforeReset_.reset();
}

bool CalculatorPanel::CopyCalculation() {
    if (InputTexts() != settledInputs_) {
        calculate_();
        // An input error was shown, and nothing calculated.
        if (InputTexts() != settledInputs_) return false;
    }
    const std::vector<CalculationRow> rows = Rows();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(RowsAsText(rows)));
    data->setHtml(QString::fromStdString(RowsAsHtml(rows)));
    QGuiApplication::clipboard()->setMimeData(data);
    announcer_.Say(QStringLiteral("Rechnung kopiert."));
    return true;
}

void CalculatorPanel::Reset() {
    BeforeReset before{InputTexts(), ResultTexts(), settledInputs_};
    std::optional<BeforeReset> earlier = std::move(beforeReset_);
    reset_();
    Settled();
    // A "Neu" that changed nothing leaves an earlier one to be undone.
    const bool changed = before.inputs != InputTexts() || before.results != ResultTexts();
    beforeReset_ = changed ? std::optional(std::move(before)) : std::move(earlier);
}

bool CalculatorPanel::UndoReset() {
    if (!beforeReset_) return false;
    const BeforeReset before = *std::exchange(beforeReset_, std::nullopt);
    const QList<QLineEdit*> inputs = Inputs();
    const QList<ResultLabel*> results = Results();
    for (qsizetype i = 0; i < inputs.size(); ++i) WriteField(inputs[i], before.inputs[i].toStdString());
    for (qsizetype i = 0; i < results.size(); ++i) results[i]->SetResult(before.results[i]);
    settledInputs_ = before.settledInputs;
    announcer_.Say(QStringLiteral("„Neu“ rückgängig gemacht: alle Felder wie zuvor."));
    return true;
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
    const QAction* copy = menu.addAction(MenuText(QStringLiteral("&Rechnung kopieren"), CopyCalculationKeys()));
    if (menu.exec(event->globalPos()) == copy) CopyCalculation();
}

}  // namespace quotello::ui
