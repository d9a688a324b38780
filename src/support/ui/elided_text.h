#pragma once

class QAbstractButton;
class QLabel;

/// Keeps the whole text of a label or a button where it fits; where the widget is narrower than its text
/// (a longer language, a narrow panel), the text shows cut with "…" and the tool tip gives the whole text
/// above the tool tip the widget had. Follows every resize; set the text before the call.
void ElideToWidth(QLabel* label);
void ElideToWidth(QAbstractButton* button);
