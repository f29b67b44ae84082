#include "preview/vb_objects.h"

namespace quorva::preview {

void NoSuchMember() {
  throw BasicError("Object doesn't support this property or method");
}

Value VbObject::Get(const std::string&) {
  NoSuchMember();
}

void VbObject::Set(const std::string&, const Value&) {
  NoSuchMember();
}

Value VbObject::CallMethod(const std::string&, const std::vector<Value>&) {
  NoSuchMember();
}

Value VbObject::Element(const std::vector<Value>&) {
  NoSuchMember();
}

Value VbObject::Field(const std::string&) {
  NoSuchMember();
}

Value ScreenObject::Get(const std::string& member) {
  if (member == "TWIPSPERPIXELX" || member == "TWIPSPERPIXELY")
    return Value::Single(twipsPerPixel_);
  return VbObject::Get(member);
}

Value ControlArray::Element(const std::vector<Value>& args) {
  if (args.size() != 1)
    throw BasicError("Wrong number of arguments");
  const int index = static_cast<int>(RoundEven(ToNumber(args[0])));
  const auto found = elements_.find(index);
  if (found == elements_.end())
    throw BasicError("Control array element '" + std::to_string(index) + "' doesn't exist");
  return Value::Object(found->second);
}

Value RecordsetObject::Get(const std::string& member) {
  if (member == "EOF" || member == "BOF")
    return Value::Flag(true);
  if (member == "RECORDCOUNT")
    return Value::Long(0);
  return VbObject::Get(member);
}

Value RecordsetObject::Field(const std::string&) {
  return Value::Null();
}

Value DataControlObject::Get(const std::string& member) {
  if (member == "RECORDSET")
    return Value::Object(recordset_);
  return VbObject::Get(member);
}

}  // namespace quorva::preview
