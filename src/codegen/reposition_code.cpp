#include "codegen/reposition_code.h"

#include <string_view>

#include "basic/number_text.h"
#include "basic/text.h"
#include "basic/val.h"
#include "codegen/statement_text.h"

namespace quorva {

namespace {

const std::string kEmptyString = "\"\"";

// The data control's Reposition code, as the block and the call that runs it.
struct RepositionParts {
  std::string block;
  std::string call;          // Tab + the Call statement
  std::string recordedName;  // the control's name; "+" marks an array element
};

// Copies the field into Temp$ (an empty text for Null) and hands it to the caption function.
void AddFieldToCaption(std::string& text, int tabs, const std::string& recordset,
                       const DataBinding& b) {
  const std::string& df = b.dataField;
  AddStatement(text, tabs,
               "NullTest = " + recordset + ".Recordset!" + df + " 'put " + df +
                   " value into variant to test for Null");
  AddStatement(text, tabs, "If Not IsNull(NullTest) Then 'if NOT Null...");
  AddStatement(text, tabs + 1, "Temp$ = " + recordset + ".Recordset!" + df);
  AddLineAsIs(text, tabs, "Else");
  AddStatement(text, tabs + 1, "Temp$ = " + kEmptyString);
  AddLineAsIs(text, tabs, "End If");
  AddEmptyLine(text);
  AddStatement(
      text, tabs,
      "Temp$ = " + b.captionFunction + "(Temp$) 'put " + df + " value in graphical caption");
}

void AddComment(std::string& text, std::string_view control, const DataBinding& b) {
  AddStatement(text, 0,
               "'" + std::string(control) + " Reposition code for " + b.dataField + " field.");
}

// An element of a data control array: the code runs for its Index only.
RepositionParts ArrayElementParts(const DataBinding& b, std::size_t paren) {
  const std::string& ds = b.dataSource;
  const std::string name(Left(ds, paren - 1));
  const std::string recordset = std::string(Left(ds, paren)) + "Index)";
  const std::string index = NumberText(Val(Mid(ds, paren + 1)));
  RepositionParts parts;
  AddComment(parts.block, name, b);
  AddStatement(parts.block, 1, "If Index = " + index + " Then");
  AddFieldToCaption(parts.block, 2, recordset, b);
  AddLineAsIs(parts.block, 1, "End If");
  AddEmptyLine(parts.block);
  AddEmptyLine(parts.block);
  parts.call = Tab + StripLineBreaks("Call " + name + "_Reposition(" + LTrim(index) + ")");
  parts.recordedName = name + "+";
  return parts;
}

RepositionParts SingleControlParts(const DataBinding& b) {
  const std::string& ds = b.dataSource;
  RepositionParts parts;
  AddComment(parts.block, ds, b);
  AddFieldToCaption(parts.block, 1, ds, b);
  AddEmptyLine(parts.block);
  AddEmptyLine(parts.block);
  AddEmptyLine(parts.block);
  parts.call = Tab + StripLineBreaks("Call " + ds + "_Reposition");
  parts.recordedName = ds;
  return parts;
}

// True when an entry of the comma-separated list is the name (trimmed, ignoring case).
bool ListHasEntry(std::string_view list, std::string_view name) {
  const std::string wanted = Trim(name);
  for (std::size_t start = 0; start <= list.size();) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos)
      comma = list.size();
    if (EqualsIgnoreCase(Trim(list.substr(start, comma - start)), wanted))
      return true;
    start = comma + 1;
  }
  return false;
}

// True when one of the LB-separated lines of text is exactly line.
bool TextHasLine(std::string_view text, std::string_view line) {
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(LB, start);
    if (end == std::string_view::npos)
      end = text.size();
    if (text.substr(start, end - start) == line)
      return true;
    start = end + LB.size();
  }
  return false;
}

void RecordDataControl(ConversionState& state, const std::string& recordedName) {
  std::string& list = state.dataControlList;
  if (list.empty()) {
    list = recordedName + ",";
    state.dataControlCount = 1;
  } else if (!ListHasEntry(list, recordedName)) {
    list = Trim(list) + recordedName + ",";
    ++state.dataControlCount;
  }
}

void RecordCall(ConversionState& state, const std::string& call) {
  std::string& calls = state.repositionCalls;
  // Whole lines are compared, so Data1_Reposition(1) is not taken for Data1_Reposition(10).
  if (!TextHasLine(calls, call)) {
    calls += call;
    calls += LB;
  }
}

}  // namespace

void GenerateRepositionCode(Application& app, const DataBinding& binding) {
  if (binding.dataSource.empty() || binding.dataField.empty())
    return;
  const std::size_t paren = InStr(binding.dataSource, "(");
  const RepositionParts parts =
      paren > 0 ? ArrayElementParts(binding, paren) : SingleControlParts(binding);
  app.conversion.repositionCode += parts.block;
  if (!binding.dataBound)
    return;
  RecordDataControl(app.conversion, parts.recordedName);
  RecordCall(app.conversion, parts.call);
}

}  // namespace quorva
