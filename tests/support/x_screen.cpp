#include "support/x_screen.h"

#include <QDir>
#include <QImage>
#include <QString>

// Xlib last: its macros (Bool, Status, None) clash with the names of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace quorva::testing {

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

int StackingPosition(const std::string& title) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr)
    return -1;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  int position = -1;
  // Without a window manager the top-level windows are the root's children, bottom first.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      char* name = nullptr;
      if (XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable && XFetchName(display, children[i], &name) &&
          name != nullptr) {
        if (title == name)
          position = static_cast<int>(i);
        XFree(name);
      }
    }
    if (children != nullptr)
      XFree(children);
  }
  XCloseDisplay(display);
  return position;
}

}  // namespace quorva::testing
