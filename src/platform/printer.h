// The printer: a drawing surface for the pages of one document at a time, with its fonts,
// page breaks, the end or abort of the document and the paper orientation.
#pragma once

#include "platform/file_error.h"
#include "platform/printer_fonts.h"
#include "platform/surface.h"

namespace quorva {

enum class Orientation { Unknown = 0, Portrait = 1, Landscape = 2 };

// A document starts with the first drawing after the previous one ended; ScaleWidth and
// ScaleHeight are the page's printable area.
class Printer : public Surface, public PrinterFonts {
 public:
  // The number of the page being drawn, from 1.
  int Page() const { return page_; }
  // Ends the page; drawing goes on on the next one.
  void NewPage() {
    StartNextPage();
    ++page_;
  }
  // Ends the document and hands it to the printer; the error that stopped it, if any.
  FileError EndDoc() {
    page_ = 1;
    return FinishDocument();
  }
  // Discards the document being drawn; true when it was aborted. An EndDoc that follows a
  // successful abort ends nothing.
  bool AbortDoc() {
    page_ = 1;
    return AbortDocument();
  }
  // Makes the paper portrait for what is printed from now on; the orientation it had before,
  // Unknown when the printer cannot tell.
  virtual Orientation SetPortrait() = 0;

  void SelectFont(const std::string& name) override { SetFontName(name); }

 protected:
  virtual void StartNextPage() = 0;
  virtual FileError FinishDocument() = 0;
  virtual bool AbortDocument() = 0;

 private:
  int page_ = 1;
};

}  // namespace quorva
