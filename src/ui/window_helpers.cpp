#include "ui/window_helpers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "basic/text.h"
#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

constexpr char kHelpTagProperty[] = "quorvaHelpTag";

// The screen a window is on, or the primary one.
QScreen* ScreenOf(const QWidget& window) {
  if (QScreen* screen = window.screen())
    return screen;
  return QGuiApplication::primaryScreen();
}

// The widget whose top left corner is a window's inner (0, 0): below the menu bar of the main
// window, the dialog itself otherwise.
const QWidget& InnerArea(const QWidget& window) {
  if (const auto* main = qobject_cast<const QMainWindow*>(&window)) {
    if (main->centralWidget() != nullptr)
      return *main->centralWidget();
  }
  return window;
}

// Draws a line as Basic's Line draws one: from the first point up to, but not including, the
// second (lines here are horizontal or vertical).
void DrawBasicLine(QPainter& painter, int x1, int y1, int x2, int y2) {
  const int dx = x2 > x1 ? -1 : (x2 < x1 ? 1 : 0);
  const int dy = y2 > y1 ? -1 : (y2 < y1 ? 1 : 0);
  painter.drawLine(x1, y1, x2 + dx, y2 + dy);
}

}  // namespace

void CenterWindow(QWidget& window) {
  const QRect screen = ScreenOf(window)->geometry();
  const QRect frame = window.frameGeometry();
  window.move(screen.x() + (screen.width() - frame.width()) / 2,
              screen.y() + (screen.height() - frame.height()) / 2);
}

void DrawSunkenFrame(QPainter& painter, const QWidget& control) {
  const int l = control.x();
  const int t = control.y();
  const int w = control.width();
  const int h = control.height();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  DrawBasicLine(painter, l - 1, t - 1, l + w + 1, t - 1);
  DrawBasicLine(painter, l - 1, t - 1, l - 1, t + h + 1);
  painter.setPen(QPen(Qt::white, 1));
  DrawBasicLine(painter, l + w + 1, t + 1, l + w + 1, t + h + 1);
  DrawBasicLine(painter, l + 1, t + h + 1, l + w + 1, t + h + 1);
  painter.restore();
}

QPoint MousePointFor(const QWidget& control, const QWidget& window, int captionAllowance,
                     float twipsPerPixel) {
  const QPoint inside = control.mapTo(&InnerArea(window), QPoint(0, 0));
  const QPoint windowAt = window.frameGeometry().topLeft();
  const float tpp = twipsPerPixel;
  const float x = (inside.x() * tpp + control.width() * tpp / 2 + windowAt.x() * tpp + 60) / tpp;
  const float y = (inside.y() * tpp + control.height() * tpp / 2 + windowAt.y() * tpp +
                   static_cast<float>(captionAllowance)) /
                  tpp;
  // Basic hands the pixel numbers over as Integers, rounding half to even.
  return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

void PointMouseAt(const QWidget& control, const QWidget& window, int captionAllowance,
                  float twipsPerPixel) {
  QCursor::setPos(ScreenOf(window),
                  MousePointFor(control, window, captionAllowance, twipsPerPixel));
}

bool PressFocusedButton(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress)
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
      (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  auto* button = qobject_cast<QPushButton*>(watched);
  if (button == nullptr || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
    return false;
  button->click();
  return true;
}

void SetHelpTag(QWidget& control, std::string_view keyword) {
  control.setProperty(kHelpTagProperty, FromWindows1252(keyword));
}

std::string HelpTag(const QWidget& control) {
  return ToWindows1252(control.property(kHelpTagProperty).toString());
}

std::string HelpKeywordFor(const QWidget* focused) {
  const std::string keyword = focused != nullptr ? Trim(HelpTag(*focused)) : std::string();
  return keyword.empty() ? std::string("Contents") : keyword;
}

}  // namespace quorva
