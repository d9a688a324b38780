#pragma once

#include <QStringList>

class QWidget;

/// Every text a window shows, checked against the room it has: each visible label, button, check box,
/// radio button, group box title, tab and menu bar entry must show its whole text (or elide it and carry
/// the whole text in its tool tip), and visible sibling controls must not overlap. Returns one line per
/// fault, naming the control and the widths.
QStringList TextFitProblems(QWidget* window);

/// The same for the entries of a menu, shown for the check and hidden again.
QStringList MenuFitProblems(class QMenu* menu);

/// The keyboard accelerators (the letter after &) that more than one visible entry of a menu or menu
/// bar uses.
QStringList AcceleratorClashes(QWidget* menuOrBar);
