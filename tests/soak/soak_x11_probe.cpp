// What the soak test's random user needs to know from the X server about one program, without asking
// the program for anything but what a window manager asks:
//   soak_x11_probe windows CLASS
//     one line per viewable window of the program (top-level windows, dialogs, menus, tool tips):
//     "kind id x y width height title", kind "top" (managed by the window manager) or "popup"
//     (override-redirect: menus, tool tips, drop-down lists), the position on the screen, and the
//     title (may be empty); exit status 0.
//   soak_x11_probe ping CLASS MILLISECONDS
//     sends _NET_WM_PING, as window managers do to find a program that no longer responds, to every
//     top-level window of the program that takes it, and waits for the first answer. Exit status 0 when
//     one answered in time, 1 when none did (the program's event loop is stuck), 2 when the program has
//     no window that takes pings (not started yet, or ended).
// A window belongs to the program when its WM_CLASS names CLASS (either part, ignoring case).
// Exit status 3: the display could not be opened or the arguments are wrong.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <strings.h>
#include <vector>

namespace {

// Windows come and go while the tree is walked: a request about a window destroyed meanwhile fails
// with BadWindow or BadMatch, which only means that window is no longer there.
int IgnoreErrors(Display*, XErrorEvent*)
{
  return 0;
}

bool SameText(const char* text, const std::string& wanted)
{
  return text != nullptr && strcasecmp(text, wanted.c_str()) == 0;
}

bool BelongsToProgram(Display* display, Window window, const std::string& programClass)
{
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0)
    return false;
  const bool matches = SameText(hint.res_name, programClass) || SameText(hint.res_class, programClass);
  XFree(hint.res_name);
  XFree(hint.res_class);
  return matches;
}

/// Every window below parent, depth first, parents before their children.
void CollectWindows(Display* display, Window parent, std::vector<Window>& windows)
{
  Window root = 0;
  Window parentOfParent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &parentOfParent, &children, &count) == 0)
    return;
  const std::vector<Window> found(children, children + count);
  if (children != nullptr)
    XFree(children);
  for (const Window child : found) {
    windows.push_back(child);
    CollectWindows(display, child, windows);
  }
}

std::vector<Window> ProgramWindows(Display* display, const std::string& programClass)
{
  std::vector<Window> all;
  CollectWindows(display, DefaultRootWindow(display), all);
  std::vector<Window> program;
  std::copy_if(all.begin(), all.end(), std::back_inserter(program),
               [&](Window window) { return BelongsToProgram(display, window, programClass); });
  return program;
}

/// The window's title on one line: _NET_WM_NAME (UTF-8), else WM_NAME.
std::string Title(Display* display, Window window)
{
  std::string title;
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                         &type, &format, &count, &after, &data) == Success &&
      data != nullptr && type == utf8 && format == 8)
    title.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr)
    XFree(data);
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
      title = name;
      XFree(name);
    }
  }
  std::replace(title.begin(), title.end(), '\n', ' ');
  return title;
}

int ListWindows(Display* display, const std::string& programClass)
{
  for (const Window window : ProgramWindows(display, programClass)) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable ||
        attributes.c_class != InputOutput || attributes.width < 2 || attributes.height < 2)
      continue;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child) == 0)
      continue;
    std::printf("%s %lu %d %d %d %d %s\n", attributes.override_redirect ? "popup" : "top",
                static_cast<unsigned long>(window), x, y, attributes.width, attributes.height,
                Title(display, window).c_str());
  }
  return 0;
}

bool TakesPings(Display* display, Window window, Atom pingAtom)
{
  Atom* protocols = nullptr;
  int count = 0;
  if (XGetWMProtocols(display, window, &protocols, &count) == 0)
    return false;
  const bool takes = std::find(protocols, protocols + count, pingAtom) != protocols + count;
  XFree(protocols);
  return takes;
}

int Ping(Display* display, const std::string& programClass, int milliseconds)
{
  const Atom protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
  const Window root = DefaultRootWindow(display);
  // The answer comes back as the same message sent to the root window (for the window manager), which
  // any client listening for structure changes there receives too.
  XSelectInput(display, root, StructureNotifyMask);

  std::vector<Window> pinged;
  // A stamp of our own, so an answer to the window manager's pings is not taken for ours.
  const long stamp =
      static_cast<long>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x3fffffff);
  for (const Window window : ProgramWindows(display, programClass)) {
    if (!TakesPings(display, window, pingAtom))
      continue;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocolsAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(pingAtom);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    if (XSendEvent(display, window, False, NoEventMask, &event) != 0)
      pinged.push_back(window);
  }
  XSync(display, False);
  if (pinged.empty())
    return 2;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event{};
      XNextEvent(display, &event);
      if (event.type != ClientMessage || event.xclient.message_type != protocolsAtom ||
          event.xclient.format != 32 || static_cast<Atom>(event.xclient.data.l[0]) != pingAtom ||
          event.xclient.data.l[1] != stamp)
        continue;
      const auto window = static_cast<Window>(event.xclient.data.l[2]);
      if (std::find(pinged.begin(), pinged.end(), window) != pinged.end())
        return 0;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
      return 1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    if (poll(&connection, 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
      return 3;
  }
}

int Usage()
{
  std::fputs("usage: soak_x11_probe windows CLASS | soak_x11_probe ping CLASS MILLISECONDS\n", stderr);
  return 3;
}

} // namespace

int main(int argc, char** argv)
{
  if (argc < 3)
    return Usage();
  const std::string mode = argv[1];
  const std::string programClass = argv[2];
  if ((mode == "windows" && argc != 3) || (mode == "ping" && argc != 4) ||
      (mode != "windows" && mode != "ping"))
    return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("soak_x11_probe: cannot open the display\n", stderr);
    return 3;
  }
  XSetErrorHandler(IgnoreErrors);
  const int status = mode == "windows" ? ListWindows(display, programClass)
                                       : Ping(display, programClass, std::atoi(argv[3]));
  XCloseDisplay(display);
  return status;
}
