#include "support/x_screen.h"

#include <QDir>
#include <QImage>
#include <QString>

// Xlib last: its macros (Bool, Status, None) clash with the names of the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quorva::testing {

int CountScreenPixels(unsigned long rgb) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return -1;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  int count = -1;
  if (XImage* image =
          XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)) {
    count = 0;
    for (int y = 0; y < attributes.height; ++y) {
      for (int x = 0; x < attributes.width; ++x)
        count += (XGetPixel(image, x, y) & 0xFFFFFFu) == rgb ? 1 : 0;
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return count;
}

void SaveScreen(const std::string& name) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image =
      XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image != nullptr) {
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
      for (int x = 0; x < attributes.width; ++x)
        picture.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y)) | 0xFF000000u);
    }
    QDir().mkpath(QUORVA_SCREENSHOT_DIR);
    picture.save(QString::fromStdString(std::string(QUORVA_SCREENSHOT_DIR) + "/" + name + ".png"));
    XDestroyImage(image);
  }
  XCloseDisplay(display);
}

std::string FocusedTitle() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return {};
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  std::string title;
  // Qt gives the focus to its top-level window or to a child of it: walk up to a titled one.
  for (Window window = focus; window > PointerRoot && title.empty();) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
      title = name;
      XFree(name);
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
      break;
    if (children != nullptr)
      XFree(children);
    window = parent == root ? 0 : parent;
  }
  XCloseDisplay(display);
  return title;
}

struct CoverWindow::Connection {
  Display* display = nullptr;
  Window window = 0;
};

CoverWindow::CoverWindow(const std::string& title) : x_(new Connection) {
  x_->display = XOpenDisplay(nullptr);
  if (x_->display == nullptr)
    return;
  const int screen = DefaultScreen(x_->display);
  x_->window =
      XCreateSimpleWindow(x_->display, RootWindow(x_->display, screen), 0, 0,
                          static_cast<unsigned>(DisplayWidth(x_->display, screen)),
                          static_cast<unsigned>(DisplayHeight(x_->display, screen)), 0,
                          BlackPixel(x_->display, screen), WhitePixel(x_->display, screen));
  XStoreName(x_->display, x_->window, title.c_str());
  XMapRaised(x_->display, x_->window);
  XSync(x_->display, False);
}

CoverWindow::~CoverWindow() {
  if (x_->display != nullptr) {
    XDestroyWindow(x_->display, x_->window);
    XCloseDisplay(x_->display);
  }
  delete x_;
}

namespace {

// The client window with the title: the window manager's client list, else the root's children.
Window FindTitled(Display* display, const std::string& title) {
  std::vector<Window> windows;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display),
                         XInternAtom(display, "_NET_CLIENT_LIST", False), 0, 65536, False,
                         XA_WINDOW, &type, &format, &items, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* list = reinterpret_cast<const unsigned long*>(data);
    windows.assign(list, list + items);
  }
  if (data != nullptr)
    XFree(data);
  for (const Window window : windows) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
      const bool found = title == name;
      XFree(name);
      if (found)
        return window;
    }
  }
  return 0;
}

}  // namespace

void MinimizeWindow(const std::string& title) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return;
  if (const Window window = FindTitled(display, title)) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_CHANGE_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = IconicState;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display, False);
  }
  XCloseDisplay(display);
}

bool WindowViewable(const std::string& title) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return false;
  XWindowAttributes attributes{};
  const Window window = FindTitled(display, title);
  const bool viewable = window != 0 && XGetWindowAttributes(display, window, &attributes) &&
                        attributes.map_state == IsViewable;
  XCloseDisplay(display);
  return viewable;
}

int StackingPosition(const std::string& title) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return -1;
  // A window manager lists its clients bottom first; without one the top-level windows are
  // the root's children, bottom first.
  std::vector<Window> windows;
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display),
                         XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False), 0, 65536, False,
                         XA_WINDOW, &type, &format, &items, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* list = reinterpret_cast<const unsigned long*>(data);
    windows.assign(list, list + items);
  }
  if (data != nullptr)
    XFree(data);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (windows.empty() &&
      XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    windows.assign(children, children + count);
    if (children != nullptr)
      XFree(children);
  }
  int position = -1;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    XWindowAttributes attributes;
    char* name = nullptr;
    if (XGetWindowAttributes(display, windows[i], &attributes) &&
        attributes.map_state == IsViewable && XFetchName(display, windows[i], &name) &&
        name != nullptr) {
      if (title == name)
        position = static_cast<int>(i);
      XFree(name);
    }
  }
  XCloseDisplay(display);
  return position;
}

}  // namespace quorva::testing
