// The application's mouse pointer as one setting (the normal pointer or the hourglass), shown
// over every window of the program.
#pragma once

namespace quorva {

enum class PointerShape { Normal, Hourglass };

class MousePointer {
 public:
  MousePointer() = default;
  ~MousePointer();
  MousePointer(const MousePointer&) = delete;
  MousePointer& operator=(const MousePointer&) = delete;

  PointerShape Shape() const { return shape_; }
  // Shows the shape; it keeps at most one entry of its own on Qt's override-cursor stack.
  void SetShape(PointerShape shape);

 private:
  PointerShape shape_ = PointerShape::Normal;
  bool overriding_ = false;
};

// Shows the normal pointer for its lifetime (while a dialog waits for the user), then puts
// back the shape there was.
class NormalPointerScope {
 public:
  explicit NormalPointerScope(MousePointer& pointer) : pointer_(pointer), saved_(pointer.Shape()) {
    pointer_.SetShape(PointerShape::Normal);
  }
  ~NormalPointerScope() { pointer_.SetShape(saved_); }
  NormalPointerScope(const NormalPointerScope&) = delete;
  NormalPointerScope& operator=(const NormalPointerScope&) = delete;

 private:
  MousePointer& pointer_;
  PointerShape saved_;
};

}  // namespace quorva
