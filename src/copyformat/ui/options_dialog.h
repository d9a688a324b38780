#pragma once

#include "color/color_types.h"

#include <QDialog>
#include <QStringList>

class CopyFormatMenus;
class QLabel;
class QListWidget;
class QLineEdit;
class PlainTextEdit;
class QPushButton;
class QTabWidget;

/// The Options dialog: edits working copies of the copy formats; OK hands them to the main window's
/// state, rebuilds every Copy to Clipboard menu and saves the two format files.
class TFOptions : public QDialog
{
  Q_OBJECT

public:
  /// menus gives the state to edit and the menus to rebuild; dataFolder is where the format files go.
  TFOptions(CopyFormatMenus& menus, QString dataFolder, QWidget* parent = nullptr);

  void SetDataFolder(const QString& folder) { DataFolder = folder; }

  /// Makes fresh working copies of the format lists and selects the first entry; mainColor is the color
  /// the preview renders. Called by ShowModal; tests call it before show().
  void Prepare(RgbTriple mainColor);
  /// Prepare, then shows the dialog modally. Returns QDialog::Accepted after OK.
  int ShowModal(RgbTriple mainColor);

  const QStringList& EditNames() const { return Names; }
  const QStringList& EditTexts() const { return Texts; }

private:
  void BuildControls();
  int SelectedRow() const;
  void FillList(int selectRow);
  void LoadSelectedEntry();
  void UpdatePreview();
  /// The template field's help: the token language and one example of each style-sheet model,
  /// rendered for the preview color.
  QString TokenHelp() const;
  void SwapEntries(int first, int second);

  void AddClick();
  void RemoveClick();
  void UpClick();
  void DownClick();
  void ResetDefaultClick();
  void OkClick();

  bool ConfirmReplacingRefusedFiles();

  CopyFormatMenus& Menus;
  QString DataFolder;
  RgbTriple PreviewColor;
  QStringList Names;
  QStringList Texts;
  // Parallel to Names and Texts: true where the field was only added to pair the entry up (files of
  // different lengths). Such padding that is still empty at the end of its list is not handed back, so
  // a template without a name gets no menu entry and an OK without edits leaves both lists as they were.
  QList<bool> PaddedNames;
  QList<bool> PaddedTexts;
  // Set while the dialog itself writes the fields, so those writes are not stored back as edits.
  bool Loading = false;

  QTabWidget* PageControl = nullptr;
  QListWidget* FormatListBox = nullptr;
  QLineEdit* TxtEdit = nullptr;
  PlainTextEdit* TxtMemo = nullptr;
  QLabel* PreviewLabel = nullptr;
};
