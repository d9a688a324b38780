#pragma once

#include "color/color_types.h"
#include "pickers/screen_grabber.h"
#include "settings/regular_file.h"

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QIODevice;

/// The largest side, in pixels, accepted for a picture of the desktop: beyond any real set of screens,
/// and small enough that a hostile file cannot make the program allocate gigabytes.
inline constexpr int MaxDesktopPictureSide = 32768;

/// Cuts a picture of the whole desktop into one photograph per screen. `screens` are the screens'
/// geometries in logical pixels on the virtual desktop, the primary screen first. The picture may be at
/// a higher resolution than the logical desktop (scaled screens): the scale is read from the picture's
/// size against the desktop's bounding box. When the picture's shape does not fit the desktop, the whole
/// picture is shown on the primary screen alone. Empty when the picture is empty or no screen has an
/// area.
std::vector<ScreenPhotograph> SplitDesktopPicture(const QImage& picture, const std::vector<QRect>& screens);

/// True when every pixel of every photograph is pure black: what some desktops hand out instead of
/// refusing a copy outright. Also true for no photographs at all.
bool IsBlankCopy(const std::vector<ScreenPhotograph>& photographs);

/// True on a Wayland desktop, where a program may not copy the screen itself, also for a program that
/// reaches the desktop through X11 (XWayland, whose copies come back black): `waylandDisplay` (the value
/// of WAYLAND_DISPLAY) is set, or `sessionType` (XDG_SESSION_TYPE) says "wayland".
bool IsWaylandSession(const QString& waylandDisplay, const QString& sessionType);
/// The same, read from this program's environment.
bool IsWaylandSession();

/// True when the photographs are the desktop's refusal rather than its picture, so that only the desktop
/// can help: no photographs at all, or, on a Wayland session, nothing but pure black (what it hands out
/// instead of refusing). On any other desktop a black screen is a picture like any other.
bool IsRefusedCopy(const std::vector<ScreenPhotograph>& photographs, bool waylandSession);

/// The color of three channels in 0..1 (as the desktop portal reports a picked color); values beyond
/// the range are clamped, each channel is rounded to the nearest of 0..255 (ties to even). Nothing for a
/// channel that is not a number.
std::optional<ColorRef> ColorFromUnitChannels(double red, double green, double blue);

/// The object path of the desktop portal's request that a call with `handleToken` will create, for the
/// connection whose unique bus name is `uniqueName` (":1.42" -> ".../request/1_42/<token>").
QString PortalRequestPath(const QString& uniqueName, const QString& handleToken);

/// The local file named by `uri` when it is a "file:" URI of an absolute local path, else empty.
QString LocalPictureFile(const QString& uri);

/// Reads a picture of the desktop from `device` (PNG, or whatever image format Qt reads), bounded by
/// MaxDesktopPictureSide; a null image with `errorText` set when it is not a readable picture.
QImage ReadDesktopPicture(QIODevice& device, QString* errorText);

/// Where desktop portals leave the screenshots they take for a program: the user's Pictures folder and
/// its Screenshots folder (GNOME), the temporary folder (wlroots and others), the runtime folder, and
/// the document portal's folders below it (a sandboxed program's view). Existing folders only, with
/// their links resolved.
struct PortalScreenshotPlaces
{
  /// Folders a screenshot lies directly in.
  QStringList Folders;
  /// Folders whose subfolders a screenshot lies directly in (the document portal's "doc" folder).
  QStringList DocumentFolders;

  /// The places of this session, from the standard locations and XDG_RUNTIME_DIR.
  static PortalScreenshotPlaces OfThisSession();
};

/// True when the screenshot file at path, which was read as `read`, may be deleted now: a picture of
/// the whole desktop should not be left behind, but nothing else may go. It must still be that very
/// file, a regular file and no link, owned by this user, lying directly in one of places' folders (or
/// in a subfolder of a document folder), and written no earlier than a moment before `requested`, the
/// time the screenshot was asked for. A file elsewhere, someone else's or an older one is kept.
bool MayDeletePortalScreenshot(const QString& path, const RegularFileStatus& read,
                               const PortalScreenshotPlaces& places, const QDateTime& requested);
