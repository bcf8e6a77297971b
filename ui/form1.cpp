// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "author.h"
#include "keys.h"
#include "look.h"

namespace quotello::ui {

Form1::Form1(NumberFormat format, Panels panels, QWidget* parent)
    : QWidget(parent), format_(std::move(format)), announcer_(new Announcer(this)), overlays_(this, *announcer_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quotello"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips(8175), Twips(8160));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCyan);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SansFont(kDefaultPoints));

    // Created back to front: the home screen, the top row, the panels, and
    // the instructions overlay in front of everything.
    BuildHomeScreen();
    const QRect button = TwipsRect(0, 360, 1215, 615);
    const auto topButton = [&](const char* name, const QString& caption, int x, int tabIndex) {
        auto* b = Named(new CaptionButton(this, caption, button.translated(Twips(x), 0), kYellow), name);
        topRowStops_.append({tabIndex, b});
        return b;
    };
    Command2 = topButton("Command2", QStringLiteral("Gehaltsabzüge"), 360, 1);
    Command1 = topButton("Command1", QStringLiteral("Nettopreis"), 1920, 0);
    Command12 = topButton("Command12", QStringLiteral("Anleitung"), 3480, 27);
    Command10 = topButton("Command10", QStringLiteral("Autor"), 5040, 26);
    Command4 = topButton("Command4", QStringLiteral("Ende"), 6600, 2);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command12, &QPushButton::clicked, this, &Form1::Command12_Click);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    Command1->setFocus();

    // The open calculator's keys, wherever the focus is in the window: the
    // top row included. A field that has Ctrl+Z for its own undo keeps it.
    auto* copy = new QShortcut(CopyCalculationKeys(), this);
    connect(copy, &QShortcut::activated, this, [this] {
        if (CalculatorPanel* open = OpenCalculator()) open->CopyCalculation();
    });
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] {
        if (CalculatorPanel* open = OpenCalculator()) open->UndoReset();
    });
    for (const QKeySequence& keys : CalculateKeys()) {
        auto* calculate = new QShortcut(keys, this);
        connect(calculate, &QShortcut::activated, this, [this] {
            if (CalculatorPanel* open = OpenCalculator()) open->PressCalculate();
        });
    }

    if (panels == Panels::Now) {
        BuildSalary();
        BuildNetPrice();
        BuildInstructions();
        Frame3->BuildHelp();
        Frame2->BuildHelp();
    }
    SetTabOrder();
}

Form1::~Form1() {
    // The panels refer to overlays_: they go before it does.
    delete Frame5;
    qDeleteAll(calculators_);
}

void Form1::BuildNetPrice() {
    if (Frame2 != nullptr) return;
    const Unannounced quiet;
    Frame2 = new NetPricePanel(this, overlays_, *announcer_, format_);
    AddCalculator(Frame2, Command1);
}

void Form1::BuildSalary() {
    if (Frame3 != nullptr) return;
    const Unannounced quiet;
    Frame3 = new SalaryPanel(this, overlays_, *announcer_, format_);
    AddCalculator(Frame3, Command2);
}

void Form1::BuildInstructions() {
    if (Frame5 != nullptr) return;
    // Made last of all, it lies in front of everything.
    const Unannounced quiet;
    Frame5 = new InstructionsOverlay(this, overlays_);
    SetTabOrder();
}

void Form1::AddCalculator(CalculatorPanel* calculator, QWidget* opener) {
    calculator->hide();
    if (Frame5 != nullptr) calculator->stackUnder(Frame5);
    calculators_.append(calculator);
    connect(calculator, &CalculatorPanel::HelpBuilt, this, &Form1::SetTabOrder);
    // Closing a panel gives the focus, if it was in the panel, to the top
    // row's button that opens it.
    connect(calculator, &CalculatorPanel::CloseRequested, this, [this, opener] { CloseCalculators(opener); });
    connect(calculator, &CalculatorPanel::CalculationCopied, this, [this, calculator] {
        if (copyNote_ == nullptr) {
            copyNote_ = new CopyNote(this);
            if (Frame5 != nullptr) copyNote_->stackUnder(Frame5);
        }
        copyNote_->ShowOver(calculator);
    });
    SetTabOrder();
}

void Form1::BuildHomeScreen() {
    // The labels inherit font and colour from one transparent layer over the
    // whole client area, which is much quicker to build than 67 of each.
    // Named before it joins the window: a screen reader is told of it by
    // its name (accessibility.cpp), and may ask as soon as it is there.
    auto* home = new QWidget;
    home->setObjectName(QStringLiteral("HomeScreen"));
    home->setParent(this);
    home->setGeometry(rect());
    home->setFont(SansFont(kHomePoints, FontStyle::BoldItalic));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, kRed);
    home->setPalette(pal);
    const auto add = [&](const QString& text, const QRect& geometry, Qt::Alignment alignment) {
        auto* label = new QLabel(text, home);
        label->setGeometry(geometry);
        label->setAlignment(alignment);
        Label1.append(label);
    };
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (r == 3 && c >= 2 && c <= 7) continue;  // where the title stands
            add(QStringLiteral("%"), TwipsRect(360 + (840 * c), 1440 + (840 * r), 735, 495),
                Qt::AlignLeft | Qt::AlignTop);
        }
    }
    // Its line is taller than its box: standing on the bottom edge keeps the
    // tail of the "Q" inside, with room to spare above the capitals.
    add(QStringLiteral("Quotello"), TwipsRect(1920, 3960, 4335, 495), Qt::AlignHCenter | Qt::AlignBottom);
}

void Form1::SetTabOrder() {
    // The order runs across both panels and the top row, as the window has
    // always had it: each part says where its controls stand in it.
    QList<TabStop> stops = topRowStops_;
    for (const CalculatorPanel* c : calculators_) stops += c->TabStops();
    if (Frame5 != nullptr) stops += Frame5->TabStops();
    std::ranges::sort(stops, {}, &TabStop::index);
    for (qsizetype i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1].control, stops[i].control);
}

QString Form1::AuthorLine() {
    return QStringLiteral(QUOTELLO_AUTHOR_NAME ",  " QUOTELLO_AUTHOR_STREET ",  " QUOTELLO_AUTHOR_TOWN);
}

void Form1::CenterOnScreen() {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) return;
    // The frame, title bar included, is what is centred; before the window
    // manager has framed the window, that is the window itself. Where the
    // screen is too small, the frame's top-left corner stays on it, so that
    // the title bar can be reached.
    const QRect area = s->availableGeometry();
    const QSize frame = frameGeometry().size();
    centreWithFrame_ = frame == size();
    const QPoint centred = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
}

bool Form1::event(QEvent* event) {
    // The frame's size is known once the window manager has put it round
    // the window: centre again with it, once, before the user moves it.
    if (centreWithFrame_ && isVisible() && frameGeometry().size() != size()) CenterOnScreen();
    return QWidget::event(event);
}

CalculatorPanel* Form1::OpenCalculator() const {
    if (Frame5 != nullptr && !Frame5->isHidden()) return nullptr;
    const auto open = std::ranges::find_if(calculators_, [](const CalculatorPanel* c) { return !c->isHidden(); });
    return open == calculators_.end() ? nullptr : *open;
}

void Form1::ShowCalculator(CalculatorPanel* shown) {
    // Either calculator opens without its help, and never both at once.
    if (copyNote_ != nullptr) copyNote_->hide();
    for (CalculatorPanel* c : calculators_) {
        c->CloseHelp();
        c->setVisible(c == shown);
    }
    overlays_.UpdateCoverage();
}

void Form1::Command1_Click() {
    BuildNetPrice();
    ShowCalculator(Frame2);
    Frame2->FocusFirstField();
}

void Form1::Command2_Click() {
    BuildSalary();
    ShowCalculator(Frame3);
    Frame3->FocusFirstField();
}

void Form1::Command12_Click() {
    BuildInstructions();
    Frame5->Open();
}

void Form1::CloseCalculators(QWidget* focusAfter) {
    const QWidget* focused = focusWidget();
    const bool focusInPanel = focused != nullptr && std::ranges::any_of(calculators_, [&](const CalculatorPanel* c) {
                                  return c->isAncestorOf(focused);
                              });
    for (CalculatorPanel* c : calculators_) c->hide();
    if (copyNote_ != nullptr) copyNote_->hide();
    overlays_.UpdateCoverage();
    if (focusInPanel) focusAfter->setFocus();
}

void Form1::Command10_Click() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quotello"), AuthorLine(), QMessageBox::Ok, this);
    // One line, however narrow the screen: the box grows to fit it rather
    // than breaking it.
    box.setStyleSheet(QStringLiteral("QLabel { min-width: %1px; }")
                          .arg(QFontMetrics(box.font()).horizontalAdvance(AuthorLine()) + 1));
    box.exec();
}

void Form1::Command4_Click() {
    close();
}

}  // namespace quotello::ui
