#pragma once

#include "color/channel_space.h"

#include <QLineEdit>
#include <QValidator>
#include <QWidget>
#include <array>
#include <optional>

class ChannelSlider;
class QToolButton;

/// Accepts up to MaxLength hexadecimal digits and turns typed or pasted letters into upper case.
class UpperHexValidator : public QValidator
{
public:
  UpperHexValidator(int maxLength, QObject* parent) : QValidator(parent), MaxLength(maxLength) {}
  State validate(QString& input, int& pos) const override;

private:
  int MaxLength;
};

/// Accepts up to MaxLength decimal digits; the range is checked by the window's handlers, so a value
/// above the handler's limit can be typed and stays visible until the next refresh.
class DigitsValidator : public QValidator
{
public:
  DigitsValidator(int maxLength, QObject* parent) : QValidator(parent), MaxLength(maxLength) {}
  State validate(QString& input, int& pos) const override;

private:
  int MaxLength;
};

/// A line edit written by the refresh. It remembers what the refresh wrote last and gives that text back
/// on Esc, without reporting a change (the text then matches the main color again).
class RefreshedLineEdit : public QLineEdit
{
  Q_OBJECT

public:
  explicit RefreshedLineEdit(const QString& name, QWidget* parent = nullptr);
  /// Writes the text only when it differs from what the field shows, so an unchanged value costs no
  /// relayout, repaint or change signal.
  void ShowRefreshed(const QString& text);
  const QString& RefreshedText() const { return LastRefreshed; }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  QString LastRefreshed;
};

/// What differs between the five editor tabs: captions, control names and which axis each row edits.
struct ChannelEditorModel
{
  ChannelSpace Space;
  const char* Caption;
  std::array<const char*, 3> RowLabels;
  std::array<const char*, 3> SliderNames;
  std::array<const char*, 3> DecNames;
  std::array<const char*, 3> HexNames;
  const char* StepDownName;
  const char* StepUpName;
  /// The channels' names a person reads for rows 0, 1, 2 ("Red", "Hue"), untranslated.
  std::array<const char*, 3> ChannelNames;
};

/// The editor models in tab order: "RGB", "CMY", "HSV", "HSL", "XYZ".
const std::array<ChannelEditorModel, 5>& ChannelEditorModels();

/// One tab of the channel editors: three sliders, three decimal and three hexadecimal fields, and the
/// "<" and ">" step buttons. It shows what it is given and reports what the user did; the window decides
/// what an edit means. Every slider and field carries its channel's name for assistive technology, the
/// step buttons their action ("Decrease Red, Green and Blue by 10") as name and tool tip; Tab goes
/// through the sliders, then the fields row by row, then the step buttons.
class ChannelEditorTab : public QWidget
{
  Q_OBJECT

public:
  ChannelEditorTab(const ChannelEditorModel& model, QWidget* parent = nullptr);

  const ChannelEditorModel& Model() const { return EditorModel; }
  ChannelSlider* Slider(int row) const { return Sliders[size_t(row)]; }
  RefreshedLineEdit* DecField(int row) const { return DecFields[size_t(row)]; }
  RefreshedLineEdit* HexField(int row) const { return HexFields[size_t(row)]; }
  QToolButton* StepDownButton() const { return StepDown; }
  QToolButton* StepUpButton() const { return StepUp; }

  /// The channel values all three sliders hold (they always hold the same).
  ChannelColor Channels() const;
  /// Writes the same channel values into the three sliders.
  void SetSliderChannels(ChannelColor channels);
  /// The name of row 0, 1, 2's channel in the user's language.
  QString ChannelName(int row) const;

  /// Writes the values of row 0, 1, 2 into the DEC and HEX fields.
  void ShowValues(const std::array<int, 3>& rowValues);

  /// The rows' values as typed: nothing for an empty field.
  std::array<std::optional<int>, 3> DecValues() const;
  std::array<std::optional<int>, 3> HexValues() const;

signals:
  void DecEdited();
  void HexEdited();
  void SliderMoved(ChannelSlider* slider);
  void StepClicked(bool up);

private:
  const ChannelEditorModel& EditorModel;
  std::array<ChannelSlider*, 3> Sliders{};
  std::array<RefreshedLineEdit*, 3> DecFields{};
  std::array<RefreshedLineEdit*, 3> HexFields{};
  QToolButton* StepDown = nullptr;
  QToolButton* StepUp = nullptr;
};
