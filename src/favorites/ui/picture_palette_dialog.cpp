#include "favorites/ui/picture_palette_dialog.h"

#include "favorites/favorite_colors_model.h"
#include "favorites/hex_color_name.h"
#include "favorites/palette_files.h"
#include "project/project_model.h"
#include "settings/regular_file.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>

/// The picture scaled into the dialog, with a numbered ring on the place where each color occurs.
class PictureMarkersView : public QWidget
{
public:
  explicit PictureMarkersView(QWidget* parent) : QWidget(parent)
  {
    setMinimumSize(240, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

  void Show(const QImage& preview, QSize pictureSize, const std::vector<PictureColor>& colors)
  {
    Preview = preview;
    PictureSize = pictureSize;
    Colors = colors;
    update();
  }
  void SetSelected(int selected)
  {
    Selected = selected;
    update();
  }

  QSize sizeHint() const override { return {480, 360}; }

protected:
  void paintEvent(QPaintEvent*) override
  {
    QPainter painter(this);
    if (Preview.isNull() || PictureSize.isEmpty())
      return;
    const QSize shown = Preview.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect area(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, Preview);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont small = font();
    small.setPixelSize(9);
    painter.setFont(small);
    for (int i = 0; i < int(Colors.size()); ++i) {
      const PictureColor& color = Colors[std::size_t(i)];
      // The middle of the pixel, scaled from the picture onto the area shown.
      const QPointF at(area.left() + (color.Position.x() + 0.5) * area.width() / PictureSize.width(),
                       area.top() + (color.Position.y() + 0.5) * area.height() / PictureSize.height());
      const qreal radius = i == Selected ? 10.0 : 7.0;
      const QColor fill(RedOf(color.Color), GreenOf(color.Color), BlueOf(color.Color));
      // A dark and a light ring, so the marker shows on any color of the picture.
      painter.setPen(QPen(Qt::black, 3.0));
      painter.setBrush(fill);
      painter.drawEllipse(at, radius, radius);
      painter.setPen(QPen(Qt::white, 1.5));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(at, radius, radius);
      painter.setPen(fill.lightnessF() > 0.5 ? Qt::black : Qt::white);
      painter.drawText(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                       QString::number(i + 1));
    }
  }

private:
  QImage Preview;
  QSize PictureSize;
  std::vector<PictureColor> Colors;
  int Selected = -1;
};

struct PicturePaletteDialog::Job
{
  std::atomic<bool> Cancel{false};
};

namespace {

/// The largest picture shown in the dialog; the colors are always found on the whole picture.
constexpr QSize PreviewSize(640, 480);
/// A count typed digit by digit is taken when the typing pauses.
constexpr int CountDelayMs = 250;

/// Each decoded picture may take up to this many megabytes: a picture of MaxPicturePixels in 32 bits a
/// pixel, with room to spare.
constexpr int PictureAllocationLimitMb = int(MaxPicturePixels * 4 / (1024 * 1024)) + 64;

struct ReadPicture
{
  QImage Image;
  QString Error;
};

/// Opens path as a regular file (a pipe would hold the reader up) and checks what its header says.
QString OpenPicture(const QString& path, QFile& file, QImageReader& reader)
{
  QString refusal;
  if (!OpenRegularFile(file, &refusal))
    return PicturePaletteDialog::tr("“%1” could not be opened. %2").arg(QFileInfo(path).fileName(), refusal);
  reader.setDevice(&file);
  reader.setAutoTransform(true);
  if (!reader.canRead())
    return PicturePaletteDialog::tr("“%1” is not a picture this program reads.")
        .arg(QFileInfo(path).fileName());
  const QSize size = reader.size();
  if (!size.isValid() && reader.supportsOption(QImageIOHandler::Size))
    return PicturePaletteDialog::tr("“%1” could not be read as a picture: %2")
        .arg(QFileInfo(path).fileName(), reader.errorString());
  if (size.isValid() && qint64(size.width()) * size.height() > MaxPicturePixels)
    return PicturePaletteDialog::tr(
               "“%1” is too large: it has %L2 × %L3 pixels, and a picture may have at most "
               "%L4 megapixels.")
        .arg(QFileInfo(path).fileName())
        .arg(size.width())
        .arg(size.height())
        .arg(MaxPicturePixels / 1'000'000);
  return QString();
}

ReadPicture Read(const QString& path)
{
  ReadPicture read;
  QFile file(path);
  QImageReader reader;
  read.Error = OpenPicture(path, file, reader);
  if (!read.Error.isEmpty())
    return read;
  read.Image = reader.read();
  if (read.Image.isNull())
    read.Error = PicturePaletteDialog::tr("“%1” could not be read as a picture: %2")
                     .arg(QFileInfo(path).fileName(), reader.errorString());
  else if (qint64(read.Image.width()) * read.Image.height() > MaxPicturePixels)
    read.Error = PicturePaletteDialog::tr("“%1” is too large: a picture may have at most %L2 megapixels.")
                     .arg(QFileInfo(path).fileName())
                     .arg(MaxPicturePixels / 1'000'000);
  if (!read.Error.isEmpty())
    read.Image = QImage();
  return read;
}

QIcon SwatchIcon(ColorRef color)
{
  QPixmap swatch(32, 32);
  swatch.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
  QPainter painter(&swatch);
  painter.setPen(QColor(0, 0, 0, 96));
  painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  return QIcon(swatch);
}

} // namespace

PicturePaletteDialog::PicturePaletteDialog(ProjectModel& project, const QString& path, QWidget* parent)
    : QDialog(parent), Project(project), Path(path), NameOfSet(QFileInfo(path).completeBaseName())
{
  setObjectName(QStringLiteral("PicturePaletteDialog"));
  // Qt refuses pictures above 256 MB by default; a picture up to the limit of pixels is taken. The limit
  // is the whole program's, so it is raised here on the thread of the windows, never while a worker reads.
  if (QImageReader::allocationLimit() < PictureAllocationLimitMb)
    QImageReader::setAllocationLimit(PictureAllocationLimitMb);
  if (NameOfSet.trimmed().isEmpty())
    NameOfSet = FavoriteColorsModel::NewSetName();
  setWindowTitle(tr("Palette from Picture - %1").arg(QFileInfo(path).fileName()));

  PictureView = new PictureMarkersView(this);
  PictureView->setObjectName(QStringLiteral("PicturePaletteView"));
  PictureView->setAccessibleName(tr("Picture"));
  PictureView->setAccessibleDescription(tr("The picture, with each color found marked by its number"));

  CountBox = new QSpinBox(this);
  CountBox->setObjectName(QStringLiteral("PictureColorCount"));
  CountBox->setRange(MinPictureColors, MaxPictureColors);
  CountBox->setValue(DefaultPictureColors);
  CountBox->setAccessibleName(tr("Number of colors"));
  CountBox->setToolTip(tr("How many colors to find, %1 to %2").arg(MinPictureColors).arg(MaxPictureColors));
  auto* countLabel = new QLabel(tr("&Colors:"), this);
  countLabel->setBuddy(CountBox);

  ColorList = new QListWidget(this);
  ColorList->setObjectName(QStringLiteral("PictureColors"));
  ColorList->setAccessibleName(tr("Colors found"));
  ColorList->setViewMode(QListView::IconMode);
  ColorList->setIconSize(QSize(32, 32));
  ColorList->setGridSize(QSize(72, 70));
  ColorList->setMovement(QListView::Static);
  ColorList->setResizeMode(QListView::Adjust);
  ColorList->setWordWrap(true);
  ColorList->setMinimumHeight(160);
  ColorList->setSelectionMode(QAbstractItemView::SingleSelection);

  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("PictureProgress"));
  Progress->setAccessibleName(tr("Progress"));
  Progress->setRange(0, 100);

  Status = new QLabel(this);
  Status->setObjectName(QStringLiteral("PictureStatus"));
  Status->setTextFormat(Qt::PlainText);
  Status->setWordWrap(true);

  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("&Add as Set"));
  Buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Add the colors to the favorite colors as a new set"));
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* countRow = new QHBoxLayout;
  countRow->addWidget(countLabel);
  countRow->addWidget(CountBox);
  countRow->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PictureView, 1);
  layout->addLayout(countRow);
  layout->addWidget(ColorList);
  layout->addWidget(Progress);
  layout->addWidget(Status);
  layout->addWidget(Buttons);

  CountDelay = new QTimer(this);
  CountDelay->setSingleShot(true);
  CountDelay->setInterval(CountDelayMs);
  connect(CountDelay, &QTimer::timeout, this, &PicturePaletteDialog::Start);
  connect(CountBox, &QSpinBox::valueChanged, CountDelay, qOverload<>(&QTimer::start));
  connect(ColorList, &QListWidget::currentRowChanged, PictureView, &PictureMarkersView::SetSelected);

  CountBox->setFocus();
  Start();
}

PicturePaletteDialog::~PicturePaletteDialog()
{
  StopWorker();
}

QString PicturePaletteDialog::CheckPictureFile(const QString& path)
{
  QFile file(path);
  QImageReader reader;
  return OpenPicture(path, file, reader);
}

int PicturePaletteDialog::Count() const
{
  return CountBox->value();
}

void PicturePaletteDialog::SetCount(int count)
{
  CountBox->setValue(count);
  CountDelay->stop();
  Start();
}

bool PicturePaletteDialog::IsWorking() const
{
  return Running != nullptr;
}

void PicturePaletteDialog::StopWorker()
{
  if (Running)
    Running->Cancel = true;
  if (Worker) {
    Worker->wait();
    Worker.reset();
  }
  Running.reset();
}

void PicturePaletteDialog::Start()
{
  StopWorker();
  const int generation = ++Generation;
  auto job = std::make_shared<Job>();
  Running = job;
  Found.clear();
  ShowColors();
  Progress->setValue(0);
  Progress->setVisible(true);
  Status->setText(Picture.isNull() ? tr("Reading the picture…") : tr("Finding the colors…"));
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);

  // The worker gets copies of what it reads; it hands its results back through queued calls, which
  // die with the dialog if it goes first (and it waits for the worker when it goes).
  const QString path = Path;
  const QImage picture = Picture;
  const int count = CountBox->value();
  Worker.reset(QThread::create([this, job, generation, path, picture, count] {
    QImage image = picture;
    QImage preview;
    QString error;
    if (image.isNull()) {
      ReadPicture read = Read(path);
      image = read.Image;
      error = read.Error;
      if (!image.isNull() && !job->Cancel)
        preview = image.width() > PreviewSize.width() || image.height() > PreviewSize.height()
                      ? image.scaled(PreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      : image;
    }
    PicturePalette palette;
    if (!image.isNull())
      palette = FindPicturePalette(image, count, &job->Cancel, [this, generation](int percent) {
        QMetaObject::invokeMethod(
            this, [this, generation, percent] { ShowProgress(generation, percent); }, Qt::QueuedConnection);
      });
    if (job->Cancel)
      return;
    QMetaObject::invokeMethod(
        this,
        [this, generation, image, preview, error, palette] {
          Finish(generation, image, preview, error, palette);
        },
        Qt::QueuedConnection);
  }));
  Worker->start();
}

void PicturePaletteDialog::ShowProgress(int generation, int percent)
{
  if (generation == Generation && Running)
    Progress->setValue(percent);
}

void PicturePaletteDialog::Finish(int generation, const QImage& picture, const QImage& preview,
                                  const QString& error, const PicturePalette& palette)
{
  if (generation != Generation)
    return;
  if (Worker) {
    Worker->wait();
    Worker.reset();
  }
  Running.reset();
  Progress->setVisible(false);
  if (Picture.isNull() && !picture.isNull()) {
    Picture = picture;
    Preview = preview;
  }
  if (!error.isEmpty()) {
    Status->setText(error);
  } else if (palette.Status == PicturePaletteStatus::NoOpaquePixels) {
    Status->setText(tr("The picture is transparent everywhere: it has no colors to take."));
  } else {
    Found = palette.Colors;
    Status->setText(Found.size() < std::size_t(CountBox->value())
                        ? tr("The picture has only %n different colors.", nullptr, int(Found.size()))
                        : QString());
  }
  ShowColors();
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(!Found.empty());
  emit PaletteReady();
}

void PicturePaletteDialog::ShowColors()
{
  ColorList->clear();
  for (const PictureColor& color : Found) {
    const QString hex = HexColorName(color.Color);
    auto* item = new QListWidgetItem(
        SwatchIcon(color.Color), tr("%1\n%2 %").arg(hex).arg(color.Coverage * 100.0, 0, 'f', 1), ColorList);
    item->setToolTip(tr("%1 covers %2 % of the picture").arg(hex).arg(color.Coverage * 100.0, 0, 'f', 1));
    item->setData(Qt::AccessibleTextRole, item->toolTip());
  }
  PictureView->Show(Preview, Picture.size(), Found);
  PictureView->SetSelected(ColorList->currentRow());
}

void PicturePaletteDialog::accept()
{
  if (IsWorking() || Found.empty())
    return;
  std::vector<PaletteEntry> entries;
  for (const PictureColor& color : Found)
    entries.push_back(PaletteEntry{HexColorName(color.Color), color.Color});
  Added = Project.ImportPalette(NameOfSet, entries);
  QDialog::accept();
}

void PicturePaletteDialog::reject()
{
  StopWorker();
  QDialog::reject();
}
