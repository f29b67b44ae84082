#include "support/test_surface.h"

#include <utility>

namespace quorva::testing {

float FixedTextWidth(const SurfaceFont& font, std::string_view text) {
  float width = 0;
  for (const char c : text) {
    if (c != '\t' && c != '\r' && c != '\n')
      width += font.size * 10;
  }
  return width;
}

float FixedTextHeight(const SurfaceFont& font) {
  return font.size * 20;
}

std::vector<std::string> TestSurface::TextsSinceClear() const {
  std::vector<std::string> texts;
  for (const Drawn& item : drawn) {
    if (item.kind == Drawn::Kind::Clear)
      texts.clear();
    else if (item.kind == Drawn::Kind::Text)
      texts.push_back(item.text);
  }
  return texts;
}

void TestSurface::DrawText(std::string_view text, float x, float y) {
  Drawn item;
  item.text = std::string(text);
  item.x = x;
  item.y = y;
  item.color = ForeColor();
  item.font = Font();
  drawn.push_back(std::move(item));
}

void TestSurface::DrawLine(float x1, float y1, float x2, float y2, BasicColor color) {
  Drawn item;
  item.kind = Drawn::Kind::Line;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  item.color = color;
  item.drawWidth = DrawWidth();
  drawn.push_back(std::move(item));
}

void TestSurface::Clear() {
  Drawn item;
  item.kind = Drawn::Kind::Clear;
  drawn.push_back(std::move(item));
}

Orientation TestPrinter::SetPortrait() {
  calls.push_back("SetPortrait");
  const Orientation before = orientation;
  if (orientation != Orientation::Unknown)
    orientation = Orientation::Portrait;
  return before;
}

std::vector<std::string> TestPrinter::PageTexts(int document, int page) const {
  std::vector<std::string> texts;
  for (const Drawn& item : drawn) {
    if (item.kind == Drawn::Kind::Text && item.document == document && item.page == page &&
        item.text.find_first_not_of(' ') != std::string::npos)
      texts.push_back(item.text);
  }
  return texts;
}

std::vector<std::string> TestPrinter::AllTexts() const {
  std::vector<std::string> texts;
  int document = 0;
  int page = 0;
  for (const Drawn& item : drawn) {
    if (item.kind != Drawn::Kind::Text || item.text.find_first_not_of(' ') == std::string::npos)
      continue;
    if (item.document != document || item.page != page) {
      document = item.document;
      page = item.page;
      texts.push_back("--- page " + std::to_string(document) + "." + std::to_string(page));
    }
    texts.push_back(item.text);
  }
  return texts;
}

void TestPrinter::Record(Drawn item) {
  // Drawing after an abort starts the next document.
  aborted_ = false;
  pageStarted_ = true;
  item.document = document_;
  item.page = Page();
  item.color = ForeColor();
  item.font = Font();
  item.drawWidth = DrawWidth();
  drawn.push_back(std::move(item));
}

void TestPrinter::DrawText(std::string_view text, float x, float y) {
  Drawn item;
  item.text = std::string(text);
  item.x = x;
  item.y = y;
  Record(std::move(item));
}

void TestPrinter::DrawLine(float x1, float y1, float x2, float y2, BasicColor color) {
  Drawn item;
  item.kind = Drawn::Kind::Line;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  Record(std::move(item));
  drawn.back().color = color;
}

void TestPrinter::StartNextPage() {
  calls.push_back("NewPage");
}

FileError TestPrinter::FinishDocument() {
  calls.push_back("EndDoc");
  if (aborted_) {
    aborted_ = false;
    return FileError::None;
  }
  if (pageStarted_) {
    ++document_;
    pageStarted_ = false;
  }
  return endDocError;
}

bool TestPrinter::AbortDocument() {
  calls.push_back("AbortDoc");
  if (!abortSucceeds)
    return false;
  if (pageStarted_) {
    ++document_;
    pageStarted_ = false;
  }
  aborted_ = true;
  return true;
}

}  // namespace quorva::testing
