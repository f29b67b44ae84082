/*
 * Pushes a wait cursor on Qt's stack for Hourglass and pops it for Normal; overriding_ pairs the
 * two, so repeated calls change nothing.
 */
#include "qtplatform/mouse_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace quorva {

MousePointer::~MousePointer() {
  // The application object may already be gone at exit.
  if (overriding_ && QGuiApplication::instance() != nullptr)
    QGuiApplication::restoreOverrideCursor();
}

void MousePointer::SetShape(PointerShape shape) {
  shape_ = shape;
  if (shape == PointerShape::Hourglass && !overriding_) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    overriding_ = true;
  } else if (shape == PointerShape::Normal && overriding_) {
    QGuiApplication::restoreOverrideCursor();
    overriding_ = false;
  }
}

}  // namespace quorva
