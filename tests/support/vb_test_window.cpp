// A stand-in for Visual Basic's main window: titled "Microsoft Visual Basic [design]", it
// closes when its window menu's Close is chosen from the keyboard (Alt+Space, Down four times,
// Enter). Characters typed otherwise are written to the file named by the first argument
// when it closes; a second argument is another title (Visual Basic 6 names its project
// first: "Project1 - Microsoft Visual Basic [design]"). It gives up after 30 seconds, so a
// failing test leaves nothing behind.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/select.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return 2;
  const int screen = DefaultScreen(display);
  const Window window =
      XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10, 320, 200, 1,
                          BlackPixel(display, screen), WhitePixel(display, screen));
  const char* title = argc > 2 ? argv[2] : "Microsoft Visual Basic [design]";
  XStoreName(display, window, title);
  XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title), std::strlen(title));
  XSelectInput(display, window, KeyPressMask);
  XMapWindow(display, window);
  XFlush(display);

  std::string typed;
  int step = 0;  // 1 after Alt+Space, 2 to 5 after each Down
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < deadline) {
    if (XPending(display) == 0) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(ConnectionNumber(display), &readable);
      timeval wait{0, 100000};
      select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &wait);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != KeyPress)
      continue;
    char text[8] = {};
    KeySym key = 0;
    const int length = XLookupString(&event.xkey, text, sizeof text, &key, nullptr);
    if (IsModifierKey(key))
      continue;
    const bool alt = (event.xkey.state & Mod1Mask) != 0;
    if (key == XK_space && alt) {
      step = 1;
    } else if (key == XK_Down && step >= 1 && step < 5) {
      ++step;
    } else if (key == XK_Return && step == 5) {
      if (argc > 1)
        std::ofstream(argv[1], std::ios::binary) << typed;
      XDestroyWindow(display, window);
      XCloseDisplay(display);
      return 0;
    } else {
      step = 0;
      if (!alt)
        typed.append(text, length);
    }
  }
  XCloseDisplay(display);
  return 1;
}
