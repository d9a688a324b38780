// Times a launch until a window with a given title is on the screen.
//
//   pick_timer TITLE TIMEOUT_MS COMMAND [ARGUMENT...]
//
// Watches the X server (DISPLAY) for windows being mapped, starts COMMAND, and prints one line:
// "<ms from the launch to a viewable window titled TITLE> <ms the launched process ran, or -1 when it
// was still running> <process id of the launch>". The launched process is left running when it has not ended
// by then. Exit code 1 when no such window appeared within TIMEOUT_MS.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start)
{
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool Titled(Display* display, Window window, const char* title)
{
  char* name = nullptr;
  const bool match =
      XFetchName(display, window, &name) != 0 && name != nullptr && std::strcmp(name, title) == 0;
  if (name)
    XFree(name);
  return match;
}

bool Viewable(Display* display, Window window)
{
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

// A window manager puts each top-level window into a frame of its own, so the titled window is looked for
// among the root's children and theirs.
bool TitledWindowShown(Display* display, Window root, const char* title)
{
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) == 0)
    return false;
  bool found = false;
  for (unsigned int index = 0; index < count && !found; ++index) {
    if (Titled(display, children[index], title)) {
      found = Viewable(display, children[index]);
      continue;
    }
    Window* inner = nullptr;
    unsigned int innerCount = 0;
    if (XQueryTree(display, children[index], &rootReturn, &parent, &inner, &innerCount) != 0) {
      for (unsigned int at = 0; at < innerCount && !found; ++at)
        found = Titled(display, inner[at], title) && Viewable(display, inner[at]) &&
                Viewable(display, children[index]);
      if (inner)
        XFree(inner);
    }
  }
  if (children)
    XFree(children);
  return found;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
  // Windows come and go while the tree is read; a window gone in between is simply not the one.
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TITLE TIMEOUT_MS COMMAND [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const char* title = argv[1];
  const double timeoutMs = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "pick_timer: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    // The launch may become the program itself and outlive the timer: it must not hold the timer's
    // output open, or whoever reads that output waits for the program to end.
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere >= 0) {
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
    }
    execvp(argv[3], argv + 3);
    _exit(127);
  }
  if (child < 0) {
    std::perror("pick_timer: fork");
    return 2;
  }

  double shownMs = -1;
  double ranMs = -1;
  while (MsSince(start) < timeoutMs && (shownMs < 0 || ranMs < 0)) {
    if (ranMs < 0) {
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child)
        ranMs = MsSince(start);
    }
    bool mapped = false;
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify)
        XSelectInput(display, event.xcreatewindow.window, SubstructureNotifyMask);
      mapped = mapped || event.type == MapNotify;
    }
    if (shownMs < 0 && mapped && TitledWindowShown(display, root, title))
      shownMs = MsSince(start);
    if (shownMs >= 0 && ranMs < 0 && MsSince(start) > shownMs + 2000)
      break; // the launch is the program itself and goes on running
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    poll(&descriptor, 1, ranMs < 0 ? 1 : 20);
  }
  XCloseDisplay(display);
  if (shownMs < 0) {
    std::fprintf(stderr, "pick_timer: no window titled \"%s\" within %.0f ms\n", title, timeoutMs);
    return 1;
  }
  std::printf("%.1f %.1f %d\n", shownMs, ranMs, static_cast<int>(child));
  return 0;
}
