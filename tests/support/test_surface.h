// Drawing surfaces for tests: fixed character metrics, and a record of everything drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"
#include "platform/surface.h"

namespace quorva::testing {

// Every character but Tab, CR and LF is size x 10 twips wide; a line is size x 20 twips high.
float FixedTextWidth(const SurfaceFont& font, std::string_view text);
float FixedTextHeight(const SurfaceFont& font);

struct Drawn {
  enum class Kind { Text, Line, Clear };
  Kind kind = Kind::Text;
  std::string text;  // as given to the surface
  float x = 0, y = 0, x2 = 0, y2 = 0;
  BasicColor color = 0;
  SurfaceFont font;
  int drawWidth = 1;
  int document = 1;  // printers: the document, from 1
  int page = 1;      // printers: the page within it, from 1
};

class TestSurface : public Surface {
 public:
  TestSurface(float width, float height) : width_(width), height_(height) {}

  float ScaleWidth() const override { return width_; }
  float ScaleHeight() const override { return height_; }
  float TextWidth(std::string_view text) override { return FixedTextWidth(Font(), text); }
  float TextHeight(std::string_view) override { return FixedTextHeight(Font()); }

  std::vector<Drawn> drawn;
  // The texts drawn since the last Cls, in order.
  std::vector<std::string> TextsSinceClear() const;

 protected:
  void DrawText(std::string_view text, float x, float y) override;
  void DrawLine(float x1, float y1, float x2, float y2, BasicColor color) override;
  void Clear() override;

 private:
  float width_;
  float height_;
};

class TestPrinter : public Printer {
 public:
  TestPrinter(float width, float height) : width_(width), height_(height) {}

  float ScaleWidth() const override { return width_; }
  float ScaleHeight() const override { return height_; }
  float TextWidth(std::string_view text) override { return FixedTextWidth(Font(), text); }
  float TextHeight(std::string_view) override { return FixedTextHeight(Font()); }
  std::vector<std::string> Fonts() override { return fonts; }
  Orientation SetPortrait() override;

  // What the printer offers and answers.
  std::vector<std::string> fonts{"Arial", "Courier New", "Times New Roman"};
  Orientation orientation = Orientation::Portrait;
  FileError endDocError = FileError::None;
  bool abortSucceeds = true;

  // What it was asked to do: "NewPage", "EndDoc", "AbortDoc", "SetPortrait", in order.
  std::vector<std::string> calls;
  std::vector<Drawn> drawn;
  // The visible texts (blanks left out) of a page of a document, in the order printed.
  std::vector<std::string> PageTexts(int document, int page) const;
  // The visible texts of every page, in order, each page's after "--- page d.p".
  std::vector<std::string> AllTexts() const;
  // The number of the last document anything was drawn in (0 when nothing was).
  int Documents() const { return drawn.empty() ? 0 : drawn.back().document; }

 protected:
  void DrawText(std::string_view text, float x, float y) override;
  void DrawLine(float x1, float y1, float x2, float y2, BasicColor color) override;
  void Clear() override {}
  void StartNextPage() override;
  FileError FinishDocument() override;
  bool AbortDocument() override;

 private:
  void Record(Drawn item);

  float width_;
  float height_;
  int document_ = 1;
  bool pageStarted_ = false;  // something was drawn in the current document
  bool aborted_ = false;      // the last document was aborted: EndDoc ends nothing
};

}  // namespace quorva::testing
