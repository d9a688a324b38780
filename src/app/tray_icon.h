#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

/// The notification-area icon and its menu `PopupMenu`. It only reports what the user chose; the main
/// window decides what that means.
///
/// Menu, in order: "Open Pigmentra Pro" (default entry, bold), "Screen Color Picker", separator, the
/// home-page entry (caption: the maker's web site), separator, "Stay on top" (`mnStayOnTop`, checkable),
/// "Close  Program".
class TrayIcon : public QObject
{
  Q_OBJECT

public:
  explicit TrayIcon(const QIcon& icon, QObject* parent = nullptr);
  ~TrayIcon() override;

  /// False where the desktop offers no notification area: there the close box must minimise instead of
  /// hiding the window, or it could never be brought back.
  static bool Available();

  /// The caption of the home-page entry: the host of the maker's home page.
  static QString HomePageCaption();

  /// Shows the icon (where a tray exists). It stays until the program ends.
  void Show();

  /// Keeps `mnStayOnTop` in step with the toolbar button, without reporting a toggle.
  void SetStayOnTop(bool on);

  /// The hint shown over the icon: the main window's caption.
  void SetToolTip(const QString& caption);

  QMenu* PopupMenu() const { return Menu; }
  QSystemTrayIcon* Icon() const { return Tray; }
  QAction* StayOnTopAction() const { return StayOnTop; }

signals:
  void OpenRequested();
  void ScreenPickerRequested();
  void HomePageRequested();
  void StayOnTopToggled(bool on);
  void CloseProgramRequested();

private:
  QMenu* Menu = nullptr;
  QSystemTrayIcon* Tray = nullptr;
  QAction* StayOnTop = nullptr;
};
