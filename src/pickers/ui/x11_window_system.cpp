#include "pickers/ui/x11_window_system.h"

#include <QGuiApplication>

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

#endif

} // namespace X11WindowSystem
