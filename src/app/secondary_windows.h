#pragma once

class AppContext;
class QObject;
class QWidget;
class TFHex;
class TFOptions;
class TFTemplate;
class TGColor;

/// Makes the windows besides the main window from what the context holds, wired to the session where
/// they set the main color. The caller makes each at its first use (nothing that is not on screen at
/// start is built before the first window shows), owns it through parent, and shows it.
class SecondaryWindows
{
public:
  explicit SecondaryWindows(AppContext& context) : Context(context) {}

  /// The web template window over the project's web template.
  TFTemplate* MakeTemplateWindow(QWidget* parent) const;
  /// The Color Picker dialog; the color it accepts becomes the main color.
  TFHex* MakePickerDialog(QWidget* parent) const;
  /// The screen color picker; the color it picks becomes the main color.
  TGColor* MakeScreenPicker(QObject* parent) const;
  /// The Options dialog over the copy formats.
  TFOptions* MakeOptions(QWidget* parent) const;

private:
  AppContext& Context;
};
