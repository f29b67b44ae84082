#include "desktop/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace quorva {

namespace {

int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

// A property of 32-bit items (windows, atoms) of the given type.
std::vector<unsigned long> LongProperty(Display* display, Window window, const char* name,
                                        Atom type) {
  std::vector<unsigned long> values;
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 65536, False, type,
                         &actualType, &format, &count, &after, &data) == Success &&
      data != nullptr) {
    if (actualType == type && format == 32) {
      const auto* items = reinterpret_cast<const unsigned long*>(data);
      values.assign(items, items + count);
    }
  }
  if (data != nullptr)
    XFree(data);
  return values;
}

// UTF-8 to one byte per character: Latin-1 characters as themselves, others as '?'.
std::string SingleByteText(const std::string& utf8) {
  std::string result;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > utf8.size())
      length = 1;
    if (length == 2) {
      const unsigned code =
          ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      result += code < 0x100 ? static_cast<char>(code) : '?';
    } else {
      result += length == 1 && lead < 0x80 ? static_cast<char>(lead) : '?';
    }
    i += length;
  }
  return result;
}

std::string WindowTitle(Display* display, Window window) {
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom actualType = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 4096,
                         False, utf8, &actualType, &format, &count, &after, &data) == Success &&
      data != nullptr && actualType == utf8 && format == 8) {
    title = SingleByteText(std::string(reinterpret_cast<const char*>(data), count));
  }
  if (data != nullptr)
    XFree(data);
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
      title = name;  // STRING: Latin-1 already
      XFree(name);
    }
  }
  return title;
}

bool IsMapped(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

std::vector<Window> Children(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> result;
  if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 && children) {
    result.assign(children, children + count);  // bottom to top
  }
  if (children != nullptr)
    XFree(children);
  return result;
}

}  // namespace

std::string FocusedWindowTitle(Display* display) {
  XErrorTrap trap(display);
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  // A program may give the focus to a child of its top-level window: walk up to a titled one.
  for (Window window = focus; window > PointerRoot;) {
    std::string title = WindowTitle(display, window);
    if (!title.empty())
      return title;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0)
      break;
    if (children != nullptr)
      XFree(children);
    window = parent == root ? 0 : parent;
  }
  return {};
}

XErrorTrap::XErrorTrap(Display* display) : display_(display) {
  XSync(display_, False);
  previous_ = XSetErrorHandler(IgnoreXError);
}

XErrorTrap::~XErrorTrap() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool WindowManagerSupports(Display* display, const char* hint) {
  const Atom wanted = XInternAtom(display, hint, False);
  const std::vector<unsigned long> supported =
      LongProperty(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM);
  return std::find(supported.begin(), supported.end(), wanted) != supported.end();
}

std::vector<TitledWindow> TopLevelWindows(Display* display) {
  XErrorTrap trap(display);
  const Window root = DefaultRootWindow(display);
  std::vector<TitledWindow> windows;
  const std::vector<unsigned long> clients =
      LongProperty(display, root, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
  if (!clients.empty()) {
    for (auto it = clients.rbegin(); it != clients.rend(); ++it) {
      std::string title = WindowTitle(display, *it);
      if (!title.empty())
        windows.push_back({*it, std::move(title)});
    }
    return windows;
  }
  const std::vector<Window> children = Children(display, root);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (!IsMapped(display, *it))
      continue;
    Window window = *it;
    std::string title = WindowTitle(display, window);
    if (title.empty()) {
      // A frame of a window manager that keeps no client list: the title is its client's.
      for (const Window child : Children(display, window)) {
        title = WindowTitle(display, child);
        if (!title.empty()) {
          window = child;
          break;
        }
      }
    }
    if (!title.empty())
      windows.push_back({window, std::move(title)});
  }
  return windows;
}

}  // namespace quorva
