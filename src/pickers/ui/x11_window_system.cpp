#include "pickers/ui/x11_window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#if defined(PIGMENTRA_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#define PIGMENTRA_ASK_X11 1
#endif

namespace X11WindowSystem {

#ifdef PIGMENTRA_ASK_X11

namespace {

xcb_connection_t* Connection()
{
  const auto* application = qGuiApp;
  if (!application)
    return nullptr;
  const auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Replies of xcb are allocated with malloc and given to the caller.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPointer<Reply> Owned(Reply* reply)
{
  return ReplyPointer<Reply>(reply, &std::free);
}

} // namespace

bool Available()
{
  return Connection() != nullptr;
}

std::optional<bool> IsOnScreen(WId window)
{
  xcb_connection_t* connection = Connection();
  if (!connection || window == 0)
    return std::nullopt;
  // A window manager puts the window into a frame of its own and takes the frame off the screen only
  // after it has heard of the window's unmap; until then the frame still shows there. So the window
  // that counts is the one right below the root.
  xcb_window_t topLevel = xcb_window_t(window);
  for (int depth = 0; depth < 32; ++depth) {
    const auto tree = Owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, topLevel), nullptr));
    if (!tree)
      return std::nullopt;
    if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
      break;
    topLevel = tree->parent;
  }
  const auto attributes = Owned(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, topLevel), nullptr));
  if (!attributes)
    return std::nullopt;
  return attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QPoint> PointerIn(WId window)
{
  xcb_connection_t* connection = Connection();
  if (!connection || window == 0)
    return std::nullopt;
  const auto pointer = Owned(
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, xcb_window_t(window)), nullptr));
  if (!pointer || !pointer->same_screen)
    return std::nullopt;
  return QPoint(pointer->win_x, pointer->win_y);
}

bool WarpPointer(WId window, QPoint position)
{
  xcb_connection_t* connection = Connection();
  if (!connection || window == 0)
    return false;
  xcb_warp_pointer(connection, XCB_WINDOW_NONE, xcb_window_t(window), 0, 0, 0, 0, qint16(position.x()),
                   qint16(position.y()));
  xcb_flush(connection);
  return true;
}

QImage CopyScreen(QRect area)
{
  xcb_connection_t* connection = Connection();
  if (!connection || area.isEmpty())
    return QImage();
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
  if (!screen || area.left() < 0 || area.top() < 0 || area.right() >= screen->width_in_pixels ||
      area.bottom() >= screen->height_in_pixels || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
    return QImage();
  // The words must be 0x??RRGGBB, as QImage's RGB32 has them: a true-color visual with 8 bits each, kept
  // in 32 bits per pixel.
  bool wordsFit = false;
  for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem && !wordsFit;
       xcb_depth_next(&depths)) {
    if (depths.data->depth != screen->root_depth)
      continue;
    for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
      const xcb_visualtype_t* visual = visuals.data;
      if (visual->visual_id == screen->root_visual)
        wordsFit = visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && visual->red_mask == 0xFF0000 &&
                   visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
    }
  }
  for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem && wordsFit;
       xcb_format_next(&formats)) {
    if (formats.data->depth == screen->root_depth)
      wordsFit = formats.data->bits_per_pixel == 32;
  }
  if (!wordsFit)
    return QImage();

  xcb_get_image_reply_t* reply =
      xcb_get_image_reply(connection,
                          xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, qint16(area.x()),
                                        qint16(area.y()), quint16(area.width()), quint16(area.height()), ~0U),
                          nullptr);
  const qsizetype bytesPerLine = qsizetype(area.width()) * 4;
  if (!reply || qsizetype(xcb_get_image_data_length(reply)) != bytesPerLine * area.height()) {
    std::free(reply);
    return QImage();
  }
  // The server leaves the top byte of each word as it likes; RGB32 wants it full. The picture lives in
  // the reply itself, which goes when the last copy of the picture does.
  auto* words = reinterpret_cast<quint32*>(xcb_get_image_data(reply));
  const qsizetype count = qsizetype(area.width()) * area.height();
  for (qsizetype index = 0; index < count; ++index)
    words[index] |= 0xFF000000U;
  return QImage(
      reinterpret_cast<uchar*>(words), area.width(), area.height(), bytesPerLine, QImage::Format_RGB32,
      [](void* owned) { std::free(owned); }, reply);
}

#else

bool Available()
{
  return false;
}

std::optional<bool> IsOnScreen(WId)
{
  return std::nullopt;
}

std::optional<QPoint> PointerIn(WId)
{
  return std::nullopt;
}

bool WarpPointer(WId, QPoint)
{
  return false;
}

QImage CopyScreen(QRect)
{
  return QImage();
}

#endif

} // namespace X11WindowSystem

QImage X11ScreenGrabber::GrabScreen(QScreen* screen)
{
  // Qt keeps a screen's top-left corner in device pixels and scales only its size.
  const QRect geometry = screen->geometry();
  const double ratio = screen->devicePixelRatio();
  const QRect area(geometry.topLeft(), QSize(int(std::lround(geometry.width() * ratio)),
                                             int(std::lround(geometry.height() * ratio))));
  QImage picture = X11WindowSystem::CopyScreen(area);
  return picture.isNull() ? QtScreenGrabber::GrabScreen(screen) : picture;
}
