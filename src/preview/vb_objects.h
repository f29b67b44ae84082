// The objects the generated code reaches: forms and picture boxes (vb_surface.h), the
// Screen, control arrays, data controls and their record sets.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "preview/basic_value.h"

namespace quorva::preview {

class VbObject {
 public:
  virtual ~VbObject() = default;
  // Reads a property (upper-case name). Throws BasicError when the object has none.
  virtual Value Get(const std::string& member);
  virtual void Set(const std::string& member, const Value& value);
  // Calls a method that gives a value, or reaches a control of a form (Form1.Picture2(1)).
  virtual Value CallMethod(const std::string& member, const std::vector<Value>& args);
  // The element of a control array (Data1(2)).
  virtual Value Element(const std::vector<Value>& args);
  // A field of a record set (Data1.Recordset!Name).
  virtual Value Field(const std::string& name);
};

[[noreturn]] void NoSuchMember();

class ScreenObject : public VbObject {
 public:
  explicit ScreenObject(double twipsPerPixel) : twipsPerPixel_(twipsPerPixel) {}
  Value Get(const std::string& member) override;

 private:
  double twipsPerPixel_;
};

// The elements of a control array, by index.
class ControlArray : public VbObject {
 public:
  void Add(int index, std::shared_ptr<VbObject> element) { elements_[index] = std::move(element); }
  Value Element(const std::vector<Value>& args) override;

 private:
  std::map<int, std::shared_ptr<VbObject>> elements_;
};

// A record set with no current record: the preview has no database, so every field is Null.
class RecordsetObject : public VbObject {
 public:
  Value Get(const std::string& member) override;
  Value Field(const std::string& name) override;
};

class DataControlObject : public VbObject {
 public:
  DataControlObject() : recordset_(std::make_shared<RecordsetObject>()) {}
  Value Get(const std::string& member) override;

 private:
  std::shared_ptr<RecordsetObject> recordset_;
};

}  // namespace quorva::preview
