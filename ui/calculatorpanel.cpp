// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculatorpanel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <utility>

#include "texts.h"

namespace quotello::ui {

CalculatorPanel::CalculatorPanel(QWidget* parent, Overlays& overlays, Announcer& announcer, NumberFormat format,
                                 const QRect& geometry)
    : QFrame(parent), announcer_(announcer), format_(std::move(format)), overlays_(overlays) {
    SetUpPanel(this, geometry, kYellow);
}

namespace {

// Where a panel's buttons and help overlay stand, and what they are called.
struct Parts {
    const char* name;                         // the panel's, for screen readers
    int buttonsY;                             // the button row's top, in twips
    std::array<const char*, 4> buttons;       // "Berechnen", "Neu", "Hilfe", "Fenster schließen"
    QRect helpGeometry;                       // the help overlay's
    const char16_t* helpText;                 // and its text, with
    QRect helpTextGeometry;                   //   the text's place
    QRect helpCloseGeometry;                  //   and its "Schließen" button's
    const char* helpName;                     // the help's, for screen readers
    std::array<const char*, 3> helpControls;  // overlay, text, "Schließen"
};

const Parts& PartsOf(CalculatorPanel::Kind kind) {
    // clang-format off
    static const std::array<Parts, 2> parts{{
        {"Nettopreis", 3720, {"Command5", "Command13", "Command14", "Command8"}, TwipsRect(240, 240, 5535, 3255),
         kNetPriceHelp, TwipsRect(360, 360, 4935, 1695), TwipsRect(2160, 2280, 1335, 495), "Hilfe zum Nettopreis",
         {"Frame4", "Text13", "Command15"}},
        {"Gehaltsabzüge", 5760, {"Command6", "Command3", "Command9", "Command7"}, TwipsRect(240, 240, 5535, 3375),
         kSalaryHelp, TwipsRect(720, 480, 4335, 1695), TwipsRect(2160, 2520, 1455, 495), "Hilfe zu den Gehaltsabzügen",
         {"Frame1", "Text12", "Command11"}},
    }};
    // clang-format on
    return parts[kind == CalculatorPanel::Kind::NetPrice ? 0 : 1];
}

}  // namespace

CalculatorPanel::Built CalculatorPanel::AddButtonsAndHelp(Kind kind, std::function<bool()> calculate,
                                                          const std::array<std::function<void()>, 3>& handlers) {
    const Parts& parts = PartsOf(kind);
    const QString name = QString::fromUtf8(parts.name);
    const QString helpName = QString::fromUtf8(parts.helpName);
    setAccessibleName(name);
    calculate_ = std::move(calculate);
    reset_ = handlers[0];

    const std::array<QString, 4> captions{QStringLiteral("Berechnen"), QStringLiteral("Neu"), QStringLiteral("Hilfe"),
                                          QStringLiteral("Fenster schließen")};
    std::array<CaptionButton*, 4> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int x = 240 + (1440 * static_cast<int>(i));
        buttons[i] = Named(new CaptionButton(this, captions[i], TwipsRect(x, parts.buttonsY, 1215, 495), kCyan),
                           parts.buttons[i]);
        buttons[i]->setAccessibleDescription(name);
    }
    connect(buttons[0], &QPushButton::clicked, this, [this] { calculate_(); });
    connect(buttons[1], &QPushButton::clicked, this, &CalculatorPanel::Reset);
    connect(buttons[2], &QPushButton::clicked, this, handlers[1]);

    help_ = Named(new OverlayPanel(this, overlays_, parts.helpGeometry, kCyan), parts.helpControls[0]);
    help_->setAccessibleName(helpName);
    QTextEdit* text = Named(help_->AddText(QString::fromUtf16(parts.helpText), parts.helpTextGeometry,
                                           SansFont(kTextPoints), kCyan, helpName),
                            parts.helpControls[1]);
    CaptionButton* close = Named(help_->AddCloseButton(parts.helpCloseGeometry, kYellow, helpName, this, handlers[2]),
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

void CalculatorPanel::Calculated(const QString& said) {
    Settled();
    if (heldAnnouncement_) {
        heldAnnouncement_ = said;
    } else {
        announcer_.Say(said);
    }
}

bool CalculatorPanel::CopyCalculation() {
    QString said;
    if (InputTexts() != settledInputs_) {
        heldAnnouncement_ = QString();
        const bool calculated = calculate_();
        said = std::exchange(heldAnnouncement_, std::nullopt).value_or(QString());
        // An input error was shown, and nothing calculated.
        if (!calculated) return false;
        said += QLatin1Char(' ');
    }
    const std::vector<CalculationRow> rows = Rows();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(RowsAsText(rows)));
    data->setHtml(QString::fromStdString(RowsAsHtml(rows)));
    QGuiApplication::clipboard()->setMimeData(data);
    announcer_.Say(said + QStringLiteral("Rechnung kopiert."));
    Q_EMIT CalculationCopied();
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
    const BeforeReset before = std::move(*beforeReset_);
    beforeReset_.reset();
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
