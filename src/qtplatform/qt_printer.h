// The printer on Qt's printing system: a CUPS printer, or Quorva's PDF printer, which writes
// each document to the file the Print dialog named.
#pragma once

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "qtplatform/qt_surface_drawing.h"

namespace quorva {

// Sets up the printer Quorva prints on: the system's default printer, else its first one,
// else the PDF printer (PDF output to a file named when printing).
void UseDefaultPrinter(QPrinter& printer);

// Widens the page's margins to at least the quarter inch a printer can print within (the PDF
// printer's pages are printed too).
void KeepPrintableMargins(QPrinter& printer);
// True for Quorva's PDF printer.
bool IsPdfPrinter(const QPrinter& printer);

// Draws on the pages of a QPrinter set up by the caller. A document begins with its first
// visible drawing (so that a blank printed to start a job prints nothing) and ends with
// EndDoc. The PDF printer makes the printer's copies itself: each page is written as many
// times as the printer's copy count says.
class QtPrinter : public Printer {
 public:
  explicit QtPrinter(QPrinter& printer);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  float ScaleWidth() const override;
  float ScaleHeight() const override;
  float TextWidth(std::string_view text) override;
  float TextHeight(std::string_view text) override;
  std::vector<std::string> Fonts() override;
  Orientation SetPortrait() override;

 protected:
  void DrawText(std::string_view text, float x, float y) override;
  void DrawLine(float x1, float y1, float x2, float y2, BasicColor color) override;
  void Clear() override {}
  void StartNextPage() override;
  FileError FinishDocument() override;
  bool AbortDocument() override;

 private:
  using Operation = std::function<void(QPainter&)>;
  // Draws on the document, beginning it first; drawing is dropped when it cannot begin.
  void Draw(const Operation& operation);
  bool Begin();
  void EndPainting();
  // The drawing at the printer's resolution, as the printer is set up when it is first needed
  // for a document.
  QtSurfaceDrawing& Drawing();

  QPrinter& printer_;
  std::optional<QtSurfaceDrawing> drawing_;
  bool begun_ = false;
  bool failed_ = false;                        // the document could not begin: EndDoc reports it
  int pendingPages_ = 0;                       // pages ended before anything visible was drawn
  int copies_ = 1;                             // the PDF printer's copies of each document
  std::vector<std::vector<Operation>> pages_;  // the document's pages, kept for its copies
  std::unique_ptr<QFile> file_;
  std::unique_ptr<QPdfWriter> pdf_;
  QPainter painter_;
  FileError fileError_ = FileError::None;
};

}  // namespace quorva
