// The Visual Basic 3 view of a Visual Basic 4 to 6 form: its lines turned into the lines
// Visual Basic 3 would have written for the same form, so that every scan of a form reads one
// dialect. The view is for reading only; a new form is written from the file as it is.
//
// In the view the version line stays and the Object lines go; "VB." goes from the type of
// each Begin line; a Font block becomes FontName, FontSize, FontBold, FontItalic,
// FontUnderline, FontStrikethru and FontCharset lines at its place, and every other property
// block goes as a unit; a text kept in the .frx ($"FILE.frx":OFFSET) is written as a Basic
// string; the Attribute VB_ lines after the form's block go. Every other line stays as it is.
#pragma once

#include <string>

#include "platform/files.h"
#include "platform/lines.h"
#include "versions/visual_basic_version.h"

namespace quorva {

struct FormView {
  LineReader lines;
  // Why the view could not be made, naming the form file and the line of it; empty when made.
  std::string error;
  bool ok() const { return error.empty(); }
};

// True when the lines are a form that is read through its view: a Visual Basic 4 to 6 form
// (first line VERSION 4.00 or VERSION 5.00). Looks at the first line only.
bool IsViewedForm(const LineReader& file);
// The dialect of a form's lines, as written or its view: Visual Basic 4 to 6's when
// IsViewedForm, Visual Basic 3's otherwise.
FormDialect DialectOfForm(const LineReader& form);

// The view of the form file at formPath, whose lines are file; its .frx texts are read from
// the form's folder. A property block that never ends or a text that cannot be read from the
// .frx gives the error instead.
FormView MakeFormView(Files& files, const std::string& formPath, const LineReader& file);

// The same, made once for each text read: the form's lines read through caching files are one
// text however often the form is opened, and their view is made for the first of them.
FormView CachedFormView(Files& files, const std::string& formPath, const LineReader& file);

}  // namespace quorva
