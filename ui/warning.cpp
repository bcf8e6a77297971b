// SPDX-License-Identifier: GPL-3.0-or-later
#include "warning.h"

#include <QMessageBox>
#include <QTextDocument>
#include <QTextOption>

#include "accessibility.h"
#include "messages.h"
#include "utf8.h"

namespace quotello::ui {

void ShowWarning(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quotello"), message, QMessageBox::Ok, parent->window());
    // The message may quote what was typed: never read as markup, and never
    // turned right to left by it. A label lays out each paragraph in the
    // direction of its first strong character unless its document says
    // otherwise; its text is selectable, so that it has a document.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QTextDocument* document : box.findChildren<QTextDocument*>()) {
        QTextOption option = document->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        document->setDefaultTextOption(option);
    }
    RetellFocusOnActivation(&box);
    box.exec();
}

void ReportInputError(QLineEdit* control, const Field& field, Problem problem, const NumberFormat& format) {
    ShowWarning(control, TextOf(InputErrorMessage(field.name, field.unit, Utf8Of(control->text()), problem, format)));
    control->setFocus(Qt::OtherFocusReason);
    control->selectAll();
}

}  // namespace quotello::ui
