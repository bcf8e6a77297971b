// SPDX-License-Identifier: GPL-3.0-or-later
// The window's longer texts, exactly as shown. Every line ends in CR LF,
// the last one included; blanks at the ends of lines belong to the text.
#pragma once

namespace quotello::ui {

// Help overlay of the net price panel.
inline constexpr char16_t kNetPriceHelp[] =
    u"Nach Eingabe des Kaufpreises und betätigen \r\n"
    u"der Taste \"Berechnen\" werden der Nettopreis\r\n"
    u"und die darin enthaltene MwSt. dargestellt.\r\n"
    u"Die vorgegebenen 19% MwSt. lassen sich\r\n"
    u"durch Überschreiben ändern.\r\n";

// Help overlay of the salary deductions panel.
inline constexpr char16_t kSalaryHelp[] =
    u"Geben Sie zunächst Ihr Bruttogehalt\r\n"
    u"und Ihre Abzüge ein. Nach betätigen\r\n"
    u"der \"Berechnen\" Taste erscheinen auf \r\n"
    u"der rechten Seite Ihre Abzüge in\r\n"
    u"Prozenten dargestellt.\r\n";

// Welcome heading of the instructions overlay.
inline constexpr char16_t kWelcome[] = u"Herzlich willkommen\r\n";

// The instructions: what the program is for.
inline constexpr char16_t kInstructions[] =
    u" Mit der Prozentautomatik eines Taschenrechners \r\n"
    u"ist es umständlich, anteilige Prozentwerte zu ermitteln. \r\n"
    u"Vielfach schafft hier nur der gute alte Dreisatz Abhilfe.\r\n"
    u"Dabei besteht allerdings die Gefahr, von einer falschen \r\n"
    u"Voraussetzung auszugehen.\r\n"
    u"Mit diesem kleinen Programm können Sie die anteiligen \r\n"
    u"Prozentwerte schnell und übersichtlich berechnen.\r\n"
    u"So haben Sie beispielsweise die Möglichkeit, bei einem \r\n"
    u"wechselnden Bruttogehalt zu überprüfen, ob Sie in eine \r\n"
    u"höhere oder niedrigere Steuerprogression geraten sind. \r\n"
    u"Auf die gleiche Weise erfahren Sie, wie hoch Ihr \r\n"
    u"Krankenkassenbeitrag wirklich ist, oder wieviel Prozent der \r\n"
    u"Solidaritätszuschlag beträgt.\r\n"
    u"Wenn Sie wissen wollen, wieviel Euro die MwSt. eines \r\n"
    u"Produktes ausmacht, so können Sie es mit diesem  \r\n"
    u"Programm herausfinden.\r\n";

}  // namespace quotello::ui
