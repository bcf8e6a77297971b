// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <type_traits>
#include <utility>

#include "accessibility.h"
#include "author.h"
#include "keys.h"
#include "look.h"
#include "taborder.h"

namespace quotello::ui {

Form1::Form1(NumberFormat format, QWidget* parent)
    : QWidget(parent),
      format_(std::move(format)),
      announcer_(new Announcer(this)),
      overlays_(this, *announcer_),
      CalculateAction(new QAction(QStringLiteral("&Berechnen"), this)),
      CopyAction(new QAction(QStringLiteral("&Rechnung kopieren"), this)),
      UndoAction(new QAction(QStringLiteral("&Rückgängig"), this)),
      StatutoryAction(new QAction(QStringLiteral("&Gesetzliche Abzüge …"), this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quotello"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kCyan);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SansFont(kDefaultPoints));
    content_ = BuildContent();

    // Created back to front: the home screen, the top row; the panels and
    // the instructions overlay follow as they first open.
    BuildHomeScreen();
    const QRect button = TwipsRect(0, 360, 1215, 615);
    const auto topButton = [&](const char* name, const QString& caption, int x) {
        return Named(new CaptionButton(content_, caption, button.translated(Twips(x), 0), kYellow), name);
    };
    Command2 = topButton("Command2", QStringLiteral("Gehaltsabzüge"), 360);
    Command1 = topButton("Command1", QStringLiteral("Nettopreis"), 1920);
    Command12 = topButton("Command12", QStringLiteral("Anleitung"), 3480);
    Command10 = topButton("Command10", QStringLiteral("Autor"), 5040);
    Command4 = topButton("Command4", QStringLiteral("Ende"), 6600);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command12, &QPushButton::clicked, this, &Form1::Command12_Click);
    connect(Command10, &QPushButton::clicked, this, &Form1::Command10_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    // The first button is in focus once the window is active.
    FocusFirstOnceActive(this, Command1);

    // The open calculator's commands, wherever the focus is in the window:
    // the top row included. A field that has Ctrl+Z for its own undo keeps
    // it (CalculatorPanel::eventFilter).
    CalculateAction->setShortcuts(CalculateKeys());
    CopyAction->setShortcut(CopyCalculationKeys());
    UndoAction->setShortcut(QKeySequence::Undo);
    const auto onOpen = [this](QAction* action, auto run) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, run] {
            if (CalculatorPanel* open = OpenCalculator()) (open->*run)();
        });
    };
    onOpen(CalculateAction, &CalculatorPanel::PressCalculate);
    onOpen(CopyAction, &CalculatorPanel::CopyCalculation);
    onOpen(UndoAction, &CalculatorPanel::UndoReset);
    StatutoryAction->setShortcut(StatutoryKeys());
    StatutoryAction->setShortcutContext(Qt::WindowShortcut);
    addAction(StatutoryAction);
    connect(StatutoryAction, &QAction::triggered, this, [this] {
        // As the button: nothing while the help covers it. Once a menu that
        // offered it has closed, since the dialog runs an event loop.
        if (Frame3 == nullptr || OpenCalculator() != Frame3) return;
        const auto press = [this] { Frame3->CommandStatutory->click(); };
        QMetaObject::invokeMethod(Frame3, press, Qt::QueuedConnection);
    });
    SetTabOrder();
}

QSize Form1::DesignedSize() {
    return {Twips(8175), Twips(8160)};
}

QSize Form1::Room() const {
    const QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) return DesignedSize();
    // Before the window manager has framed the window, its frame is taken
    // as a title bar and a thin border.
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty()) frame = QSize(2 * kGuessedBorder, kGuessedTitleBar + (2 * kGuessedBorder));
    return s->availableGeometry().size() - frame;
}

QWidget* Form1::BuildContent() {
    // Where the window fits the screen, everything lies in it directly.
    // Where it does not (a small screen, a large scale), it keeps its size
    // and layout on a canvas that scrolls, and the window is as large as
    // the screen lets it be.
    if (DesignedSize().boundedTo(Room()) == DesignedSize()) {
        setFixedSize(DesignedSize());
        return this;
    }
    view_ = new QScrollArea(this);
    view_->setObjectName(QStringLiteral("WindowView"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setFocusPolicy(Qt::NoFocus);
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("WindowCanvas"));
    canvas->setFixedSize(DesignedSize());
    canvas->setPalette(palette());
    canvas->setAutoFillBackground(true);
    view_->setWidget(canvas);
    FitToRoom();
    // What the focus reaches comes into sight, however it came there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && view_->widget()->isAncestorOf(now)) BringIntoSight(view_, now, 0);
    });
    return canvas;
}

void Form1::FitToRoom() {
    if (view_ == nullptr) return;
    const QSize room = Room();
    QSize wanted = DesignedSize();
    // A scroll bar one way takes room the other way.
    if (wanted.height() > room.height()) wanted.rwidth() += view_->verticalScrollBar()->sizeHint().width();
    if (wanted.width() > room.width()) wanted.rheight() += view_->horizontalScrollBar()->sizeHint().height();
    setFixedSize(wanted.boundedTo(room));
    view_->setGeometry(rect());
}

template <typename T, typename Make>
T* Form1::Built(Part<T>& part, Make make) {
    if (part == nullptr) {
        // A screen reader hears of a part as it opens, not as it is made.
        const Unannounced quiet;
        part.part_.reset(make());
        // The instructions lie in front of everything.
        if (Frame5 != nullptr) Frame5->raise();
        SetTabOrder();
    }
    return part;
}

template <typename Panel>
Panel* Form1::Calculator(Part<Panel>& panel, QWidget* opener) {
    return Built(panel, [this, opener] {
        const PanelCommands commands{CalculateAction, CopyAction,
                                     std::is_same_v<Panel, SalaryPanel> ? StatutoryAction : nullptr};
        auto* made = new Panel(content_, overlays_, *announcer_, format_, commands);
        made->hide();
        calculators_.append(made);
        // Closing a panel gives the focus, if it was in the panel, to the
        // top row's button that opens it.
        connect(made, &CalculatorPanel::CloseRequested, this, [this, opener] { CloseCalculators(opener); });
        connect(made, &CalculatorPanel::CalculationCopied, this, [this, made] {
            Built(copyNote_, [this] {
                return new StripNote(content_, QStringLiteral("CopyNote"));
            })->ShowOver(made, QStringLiteral("Rechnung kopiert."), StripNote::kCopyShownMs);
        });
        return made;
    });
}

void Form1::BuildHomeScreen() {
    // The labels inherit font and colour from one transparent layer over the
    // whole client area, which is much quicker to build than 67 of each.
    // Named before it joins the window: a screen reader is told of it by
    // its name (accessibility.cpp), and may ask as soon as it is there.
    auto* home = new QWidget;
    home->setObjectName(QStringLiteral("HomeScreen"));
    home->setParent(content_);
    home->setGeometry(content_->rect());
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
    QWidget* previous = nullptr;
    for (const char* name : kTabOrder) {
        auto* control = findChild<QWidget*>(QLatin1String(name));
        if (control == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, control);
        previous = control;
    }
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
    if (centreWithFrame_ && isVisible() && frameGeometry().size() != size()) {
        FitToRoom();
        CenterOnScreen();
    }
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
    ShowCalculator(Calculator(Frame2, Command1));
    Frame2->FocusFirstField();
}

void Form1::Command2_Click() {
    ShowCalculator(Calculator(Frame3, Command2));
    Frame3->FocusFirstField();
}

void Form1::Command12_Click() {
    Built(Frame5, [this] { return new InstructionsOverlay(content_, overlays_); })->Open();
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
