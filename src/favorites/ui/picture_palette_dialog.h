#pragma once

#include "favorites/picture_palette.h"

#include <QDialog>
#include <QImage>
#include <QModelIndex>
#include <QString>
#include <memory>
#include <vector>

class ProjectModel;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QSpinBox;
class QThread;
class QTimer;
class PictureMarkersView;

/// "Palette from Picture": the picture, a count of colors and the colors found in it, each marked where
/// it occurs; OK adds them to the colors tree as a new set named after the file, the color covering most
/// of the picture first. The picture is read and its colors found on a worker thread, so a large photo
/// never holds the window up; a progress bar shows how far it is, and a new count or closing the dialog
/// cancels the work in progress (closing waits for the worker to stop).
class PicturePaletteDialog : public QDialog
{
  Q_OBJECT

public:
  /// Opens the picture at path and starts finding its colors. Check the file with CheckPictureFile first.
  PicturePaletteDialog(ProjectModel& project, const QString& path, QWidget* parent = nullptr);
  ~PicturePaletteDialog() override;

  /// Why the picture at path cannot be used (it cannot be opened, is not a picture this program reads,
  /// or is larger than MaxPicturePixels), or an empty text when it looks readable. Reads only the file's
  /// header.
  static QString CheckPictureFile(const QString& path);

  int Count() const;
  /// Finds the palette again with count colors (2..32).
  void SetCount(int count);
  /// True while the picture is read or its colors found.
  bool IsWorking() const;
  /// The colors found, most coverage first; empty while working or when the picture could not be read.
  const std::vector<PictureColor>& Colors() const { return Found; }
  /// The name the new set gets: the file name without folder and extension.
  const QString& SetName() const { return NameOfSet; }
  /// The set OK added; invalid before.
  const QModelIndex& AddedSet() const { return Added; }

  void accept() override;
  void reject() override;

signals:
  /// The colors for the current count were found, or the picture could not be read (then Colors() is
  /// empty and the dialog says why).
  void PaletteReady();

private:
  struct Job;
  void Start();
  void StopWorker();
  void ShowProgress(int generation, int percent);
  void Finish(int generation, const QImage& picture, const QImage& preview, const QString& error,
              const PicturePalette& palette);
  void ShowColors();

  ProjectModel& Project;
  QString Path;
  QString NameOfSet;
  /// The picture once read, and its copy scaled for the dialog.
  QImage Picture;
  QImage Preview;
  std::vector<PictureColor> Found;
  QModelIndex Added;

  /// The worker of the latest request and what it shares with it; Generation tells a late answer of an
  /// earlier request from the answer awaited.
  std::unique_ptr<QThread> Worker;
  std::shared_ptr<Job> Running;
  int Generation = 0;

  PictureMarkersView* PictureView = nullptr;
  QSpinBox* CountBox = nullptr;
  QListWidget* ColorList = nullptr;
  QProgressBar* Progress = nullptr;
  QLabel* Status = nullptr;
  QDialogButtonBox* Buttons = nullptr;
  QTimer* CountDelay = nullptr;
};
