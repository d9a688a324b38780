#include "copyformat/ui/options_dialog.h"

#include "copyformat/copy_format_list.h"
#include "copyformat/copy_format_renderer.h"
#include "copyformat/ui/copy_menu.h"
#include "support/ui/plain_message_box.h"
#include "text/ui/plain_text_edit.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>

namespace {

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* objectName, QRect geometry,
                        const QString& toolTip)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setGeometry(geometry);
  button->setToolTip(toolTip);
  button->setAutoDefault(false);
  return button;
}

/// The width a button's caption needs inside its frame.
int CaptionWidth(const QPushButton* button)
{
  return button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 12;
}

/// list without the padding that is still empty at its end: what the files held before the dialog
/// paired the entries up.
QStringList WithoutTrailingPadding(const QStringList& list, const QList<bool>& padded)
{
  qsizetype count = list.size();
  while (count > 0 && padded.at(count - 1) && list.at(count - 1).isEmpty()) {
    --count;
  }
  return list.first(count);
}

} // namespace

TFOptions::TFOptions(CopyFormatMenus& menus, QString dataFolder, QWidget* parent)
    : QDialog(parent), Menus(menus), DataFolder(std::move(dataFolder))
{
  setObjectName(QStringLiteral("TFOptions"));
  setWindowTitle(tr("Options"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(392, 268);
  move(271, 201);
  BuildControls();
}

void TFOptions::BuildControls()
{
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(0, 0, 392, 268 - 27);
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsCopyFormat"));
  PageControl->addTab(page, tr("Copy Format"));

  FormatListBox = new QListWidget(page);
  FormatListBox->setObjectName(QStringLiteral("FormatListBox"));
  FormatListBox->setGeometry(8, 5, 121, 204);
  FormatListBox->setSelectionMode(QAbstractItemView::SingleSelection);
  FormatListBox->setUniformItemSizes(true);
  FormatListBox->setToolTip(tr("The copy formats, in the order of the Copy to Clipboard menu"));

  QPushButton* add = MakeButton(page, tr("Add"), "btnAdd", {208, 5, 121, 21}, tr("Append a new copy format"));
  QPushButton* remove =
      MakeButton(page, tr("Remove"), "btnRemove", {208, 29, 121, 21}, tr("Delete the selected copy format"));
  QPushButton* up = MakeButton(page, tr("Up"), "btnUp", {208, 53, 57, 21},
                               tr("Move the selected copy format one place up"));
  QPushButton* down = MakeButton(page, tr("Down"), "btnDown", {272, 53, 57, 21},
                                 tr("Move the selected copy format one place down"));
  QPushButton* reset = MakeButton(page, tr("Reset Default"), "btnResetDefault", {208, 80, 121, 21},
                                  tr("Replace all copy formats by the default formats"));

  TxtEdit = new QLineEdit(page);
  TxtEdit->setObjectName(QStringLiteral("txtEdit"));
  TxtEdit->setGeometry(136, 105, 249, 21);
  TxtEdit->setToolTip(tr("Name of the copy format, shown in the Copy to Clipboard menu"));

  TxtMemo = new PlainTextEdit(page);
  TxtMemo->setObjectName(QStringLiteral("txtMemo"));
  TxtMemo->setGeometry(136, 130, 249, 79);
  TxtMemo->setTabChangesFocus(true);
  // An empty template (a new entry) shows how a style-sheet color is written.
  TxtMemo->setPlaceholderText(tr("For example ") + StyleSheetFormatExamples().front().Template);

  // The preview shares the button strip, the only free room beside the fixed controls.
  PreviewLabel = new QLabel(this);
  PreviewLabel->setObjectName(QStringLiteral("lblPreview"));
  PreviewLabel->setGeometry(8, 268 - 27 + 3, 224, 21);
  PreviewLabel->setTextFormat(Qt::PlainText);

  QPushButton* ok = MakeButton(this, tr("OK"), "btnOK", {240, 268 - 27 + 3, 73, 21},
                               tr("Use these copy formats and save them"));
  QPushButton* cancel = MakeButton(this, tr("Cancel"), "btnCancel", {320, 268 - 27 + 3, 65, 21},
                                   tr("Close without changing the copy formats"));
  ok->setDefault(false);

  // A longer language widens the button column into the free room left of it, and the buttons at the
  // bottom into the preview's room; the English captions keep the design's sizes.
  const int column = std::min(std::max({121, CaptionWidth(add), CaptionWidth(remove), CaptionWidth(reset),
                                        2 * std::max(CaptionWidth(up), CaptionWidth(down)) + 7}),
                              385 - 136);
  const int columnLeft = std::max(136, std::min(208, 385 - column));
  add->setGeometry(columnLeft, 5, column, 21);
  remove->setGeometry(columnLeft, 29, column, 21);
  const int half = (column - 7) / 2;
  up->setGeometry(columnLeft, 53, half, 21);
  down->setGeometry(columnLeft + column - half, 53, half, 21);
  reset->setGeometry(columnLeft, 80, column, 21);
  const int cancelWidth = std::max(65, CaptionWidth(cancel));
  const int okWidth = std::max(73, CaptionWidth(ok));
  cancel->setGeometry(385 - cancelWidth, 268 - 27 + 3, cancelWidth, 21);
  ok->setGeometry(cancel->x() - 7 - okWidth, 268 - 27 + 3, okWidth, 21);
  PreviewLabel->setFixedWidth(std::min(224, ok->x() - 8 - 8));

  TxtMemo->setToolTip(TokenHelp());

  setTabOrder(FormatListBox, TxtEdit);
  setTabOrder(TxtEdit, TxtMemo);
  setTabOrder(TxtMemo, add);
  setTabOrder(add, remove);
  setTabOrder(remove, up);
  setTabOrder(up, down);
  setTabOrder(down, reset);
  setTabOrder(reset, ok);
  setTabOrder(ok, cancel);

  connect(FormatListBox, &QListWidget::currentRowChanged, this, [this] {
    if (!Loading) {
      LoadSelectedEntry();
    }
  });
  // Every keystroke is stored at once, so nothing typed is lost whichever button is pressed next.
  connect(TxtEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    const int row = SelectedRow();
    if (Loading || row < 0) {
      return;
    }
    Names[row] = text;
    FormatListBox->item(row)->setText(text);
  });
  connect(TxtMemo, &QPlainTextEdit::textChanged, this, [this] {
    const int row = SelectedRow();
    if (!Loading && row >= 0) {
      Texts[row] = TxtMemo->toPlainText();
    }
    UpdatePreview();
  });
  connect(add, &QPushButton::clicked, this, &TFOptions::AddClick);
  connect(remove, &QPushButton::clicked, this, &TFOptions::RemoveClick);
  connect(up, &QPushButton::clicked, this, &TFOptions::UpClick);
  connect(down, &QPushButton::clicked, this, &TFOptions::DownClick);
  connect(reset, &QPushButton::clicked, this, &TFOptions::ResetDefaultClick);
  connect(ok, &QPushButton::clicked, this, &TFOptions::OkClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFOptions::Prepare(RgbTriple mainColor)
{
  PreviewColor = mainColor;
  // The examples follow the color the preview renders, so they read as what a copy would give.
  TxtMemo->setToolTip(TokenHelp());
  const CopyFormatList& formats = Menus.Formats();
  Names = formats.FormatNames;
  Texts = formats.FormatTexts;
  // Files of different lengths give lists of different lengths; the dialog edits pairs, so the shorter
  // list gets empty entries and every entry can be seen, edited or removed.
  PaddedNames = QList<bool>(Names.size(), false);
  PaddedTexts = QList<bool>(Texts.size(), false);
  while (Names.size() < Texts.size()) {
    Names.append(QString());
    PaddedNames.append(true);
  }
  while (Texts.size() < Names.size()) {
    Texts.append(QString());
    PaddedTexts.append(true);
  }
  FillList(0);
}

int TFOptions::ShowModal(RgbTriple mainColor)
{
  Prepare(mainColor);
  return exec();
}

int TFOptions::SelectedRow() const
{
  const int row = FormatListBox->currentRow();
  return (row >= 0 && row < Names.size()) ? row : -1;
}

void TFOptions::FillList(int selectRow)
{
  Loading = true;
  FormatListBox->clear();
  FormatListBox->addItems(Names);
  const int rowHeight = std::max(13, FormatListBox->fontMetrics().height());
  for (int row = 0; row < FormatListBox->count(); ++row) {
    FormatListBox->item(row)->setSizeHint(QSize(0, rowHeight));
  }
  FormatListBox->setCurrentRow(selectRow < FormatListBox->count() ? selectRow : -1);
  Loading = false;
  LoadSelectedEntry();
}

void TFOptions::LoadSelectedEntry()
{
  Loading = true;
  TxtEdit->clear();
  TxtMemo->clear();
  const int row = SelectedRow();
  if (row >= 0) {
    TxtEdit->setText(Names.at(row));
    TxtMemo->setPlainText(Texts.at(row));
  }
  Loading = false;
  UpdatePreview();
  if (row >= 0) {
    TxtEdit->setFocus();
  }
}

QString TFOptions::TokenHelp() const
{
  QString help = tr("Template, for example #{RGB.H.255.R}{RGB.H.255.G}{RGB.H.255.B}\n"
                    "Tokens: {MODEL.NOTATION.SCALE.CHANNEL} with MODEL RGB, CMY, HSV, HSL, XYZ,\n"
                    "OKLCH, OKLAB, CIELAB, CIELCH or HWB; NOTATION H or h for hexadecimal, anything\n"
                    "else for decimal; SCALE the value the channel's full range becomes, followed by\n"
                    ":2 for two decimals. A grey has chroma 0 and hue 0.\n\nFor this color:");
  for (const CopyFormatExample& example : StyleSheetFormatExamples()) {
    help += tr("\n%1\n    gives %2\n    %3")
                .arg(example.Template,
                     RenderCopyFormat(example.Template, PreviewColor, Menus.CopyDecimalSeparator()),
                     example.Meaning);
  }
  help += u'\n' + tr("{NAME}\n    gives %1\n    the nearest CSS color name")
                      .arg(RenderCopyFormat(u"{NAME}", PreviewColor, Menus.CopyDecimalSeparator()));
  return help;
}

void TFOptions::UpdatePreview()
{
  if (SelectedRow() < 0) {
    PreviewLabel->clear();
    PreviewLabel->setToolTip(QString());
    return;
  }
  const QString rendered =
      RenderCopyFormat(TxtMemo->toPlainText(), PreviewColor, Menus.CopyDecimalSeparator());
  QString shown = rendered;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral(" \u21B5 "));
  shown.replace(u'\r', QStringLiteral(" \u21B5 "));
  shown.replace(u'\n', QStringLiteral(" \u21B5 "));
  const QString prefix = tr("Copies: ");
  const int room = PreviewLabel->width() - PreviewLabel->fontMetrics().horizontalAdvance(prefix);
  PreviewLabel->setText(prefix + PreviewLabel->fontMetrics().elidedText(shown, Qt::ElideRight, room));
  // A template read from a file may hold markup: the tip shows the text exactly as it is copied.
  PreviewLabel->setToolTip(rendered.isEmpty() ? QString()
                                              : Qt::convertFromPlainText(rendered, Qt::WhiteSpacePre));
}

void TFOptions::SwapEntries(int first, int second)
{
  Names.swapItemsAt(first, second);
  Texts.swapItemsAt(first, second);
  PaddedNames.swapItemsAt(first, second);
  PaddedTexts.swapItemsAt(first, second);
  Loading = true;
  FormatListBox->item(first)->setText(Names.at(first));
  FormatListBox->item(second)->setText(Names.at(second));
  FormatListBox->setCurrentRow(second);
  Loading = false;
  LoadSelectedEntry();
}

void TFOptions::AddClick()
{
  Names.append(QString());
  Texts.append(QString());
  PaddedNames.append(false);
  PaddedTexts.append(false);
  Loading = true;
  auto* item = new QListWidgetItem(QString(), FormatListBox);
  item->setSizeHint(QSize(0, std::max(13, FormatListBox->fontMetrics().height())));
  FormatListBox->setCurrentRow(FormatListBox->count() - 1);
  Loading = false;
  LoadSelectedEntry();
}

void TFOptions::RemoveClick()
{
  const int row = SelectedRow();
  if (row < 0) {
    return;
  }
  Names.removeAt(row);
  Texts.removeAt(row);
  PaddedNames.removeAt(row);
  PaddedTexts.removeAt(row);
  Loading = true;
  delete FormatListBox->takeItem(row);
  FormatListBox->setCurrentRow(-1);
  FormatListBox->clearSelection();
  Loading = false;
  LoadSelectedEntry();
}

void TFOptions::UpClick()
{
  const int row = SelectedRow();
  if (row >= 1) {
    SwapEntries(row, row - 1);
  }
}

void TFOptions::DownClick()
{
  const int row = SelectedRow();
  if (row >= 0 && row + 1 < Names.size()) {
    SwapEntries(row, row + 1);
  }
}

void TFOptions::ResetDefaultClick()
{
  // No owner window, as the question is about the whole list rather than this dialog's layout.
  QMessageBox question(QMessageBox::Warning, tr("Warning"),
                       tr("Do you want to reset all format to default?\r\n"
                          "Your defined formats will remove too."),
                       QMessageBox::Yes | QMessageBox::No);
  question.setDefaultButton(QMessageBox::No);
  if (question.exec() != QMessageBox::Yes) {
    return;
  }
  const CopyFormatList defaults = DefaultCopyFormats();
  Names = defaults.FormatNames;
  Texts = defaults.FormatTexts;
  PaddedNames = QList<bool>(Names.size(), false);
  PaddedTexts = QList<bool>(Texts.size(), false);
  FillList(0);
}

// A format file that loading refused (too large, too many entries, unreadable) still holds whatever the
// user kept there; the formats shown instead must not silently replace it.
bool TFOptions::ConfirmReplacingRefusedFiles()
{
  const QList<RefusedFormatFile> refused = RefusedCopyFormatFiles(DataFolder);
  if (refused.isEmpty()) {
    return true;
  }
  QStringList lines;
  for (const RefusedFormatFile& file : refused) {
    lines.append(tr("The file \"%1\" %2.").arg(QDir::toNativeSeparators(file.Path), RefusalText(file)));
  }
  const bool oneFile = refused.size() == 1;
  lines.append(oneFile ? tr("Its copy formats were not read, and saving replaces it.")
                       : tr("Their copy formats were not read, and saving replaces them."));
  // The files' names are shown as they are.
  PlainMessageBox question(QMessageBox::Warning, tr("Options"), lines.join(u'\n'),
                           QMessageBox::Yes | QMessageBox::No, this);
  question.SetPlainInformativeText(
      oneFile ? tr("Replace it with the copy formats shown here? If you answer No, the copy formats shown "
                   "here are used until the program ends, and the file is left as it is.")
              : tr("Replace them with the copy formats shown here? If you answer No, the copy formats shown "
                   "here are used until the program ends, and the files are left as they are."));
  question.setDefaultButton(QMessageBox::No);
  return question.exec() == QMessageBox::Yes;
}

void TFOptions::OkClick()
{
  // Fields store every keystroke already; moving the focus keeps the usual order of a field being left
  // before its dialog closes.
  FormatListBox->setFocus();
  Menus.SetFormats(
      CopyFormatList{WithoutTrailingPadding(Names, PaddedNames), WithoutTrailingPadding(Texts, PaddedTexts)});
  if (!ConfirmReplacingRefusedFiles()) {
    accept();
    return;
  }
  if (!SaveCopyFormats(DataFolder, Menus.Formats())) {
    PlainMessageBox failure(QMessageBox::Warning, tr("Options"), tr("The copy formats could not be saved."),
                            QMessageBox::Ok, this);
    failure.SetPlainInformativeText(
        tr("They are in use until the program ends, but the next start will not have them. "
           "Check that the folder %1 can be written to.")
            .arg(QDir::toNativeSeparators(DataFolder)));
    failure.exec();
  }
  accept();
}
