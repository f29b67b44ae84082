#include "output/code_pages.h"

#include <algorithm>
#include <string>

#include "basic/text.h"

namespace quorva {

namespace {

// The code view draws only what a line shows: its line breaks end it.
std::string VisiblePart(std::string_view part) {
  std::string visible;
  for (const char c : part) {
    if (c != '\r' && c != '\n')
      visible += c;
  }
  return Trim(visible);
}

// The blanks the comment of a line stands after its code: 9 for a line that begins with a
// Tab, as far again as each further Tab moves the code on.
std::size_t CodeIndent(const std::string& code, int tabBlanks) {
  const std::size_t tabs = std::min(code.find_first_not_of(Tab), code.size());
  return tabs == 0 ? 0 : 9 + (tabs - 1) * static_cast<std::size_t>(tabBlanks);
}

// A frame along the bottom and the right edge, 15 twips inside the area; the page is then
// drawn from the top.
void DrawPageFrame(Surface& surface) {
  const float right = surface.ScaleWidth() - 15;
  const float bottom = surface.ScaleHeight() - 15;
  surface.Line(0, bottom, right, bottom, kWindowText);
  surface.Line(right, 0, right, bottom, kWindowText);
  surface.SetCurrentX(0);
  surface.SetCurrentY(0);
}

// The view's check marks, a cleared area with its frame, and the scroll bars at the start.
void StartPage(Application& app, Surface& surface) {
  app.mainWindow.CheckView(View::Code);
  surface.Cls();
  DrawPageFrame(surface);
  app.mainWindow.ResetCodeScrollBars();
}

std::string_view CodeFrom(const Application& app, std::size_t start) {
  const std::string& code = app.conversion.generatedCode;
  return std::string_view(code).substr(std::min(start, code.size()));
}

}  // namespace

std::size_t DrawCodePage(Surface& surface, std::string_view text) {
  const float lineHeight = surface.TextHeight("T");
  std::string code;
  std::string comment;
  bool inComment = false;
  bool inString = false;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A comment starts at the first apostrophe outside a string literal.
    if (!inComment && c == '"')
      inString = !inString;
    else if (!inComment && !inString && c == '\'')
      inComment = true;
    (inComment ? comment : code) += c;
    if (c != '\r')
      continue;
    const float top = surface.CurrentY();
    // A line that reaches past the bottom would be cut off there and never seen whole: it
    // begins the next page instead. The first line of a page is drawn all the same, so that
    // every page moves on.
    const bool full = top + lineHeight > surface.ScaleHeight();
    if (full && lineStart > 0)
      return lineStart;
    DrawCodeLine(surface, code, comment);
    if (full)
      return i + 1;
    surface.SetCurrentY(top + lineHeight);
    lineStart = i + 1;
    code.clear();
    comment.clear();
    inComment = false;
    inString = false;
  }
  return 0;
}

void DrawCodeLine(Surface& surface, std::string_view codePart, std::string_view commentPart) {
  const std::string code = VisiblePart(codePart);
  const std::string comment = VisiblePart(commentPart);
  surface.SetCurrentX(0);
  float top = surface.CurrentY();
  if (!code.empty()) {
    const std::size_t indent = CodeIndent(code, surface.TabBlanks());
    surface.SetForeColor(kWindowText);
    top = surface.CurrentY();
    surface.Print(code);
    surface.SetCurrentX(surface.TextWidth(std::string(indent, ' ') + code));
  }
  if (!comment.empty()) {
    surface.SetForeColor(kDarkGreen);
    if (!code.empty())
      surface.SetCurrentY(top);
    surface.Print(comment);
  }
}

void ShowFirstCodePage(Application& app, CodePages& pages) {
  Surface* surface = app.mainWindow.CodeArea();
  if (!surface)
    return;
  const BasicColor color = surface->ForeColor();
  const SurfaceFont font = surface->Font();
  DrawPageFrame(*surface);
  app.mainWindow.CheckView(View::Code);
  pages.shown = {0};
  const std::string& code = app.conversion.generatedCode;
  if (code.size() > 5) {
    pages.nextStart = DrawCodePage(*surface, code);
    if (pages.nextStart > 0)
      app.mainWindow.ShowPageCommand(PageCommand::Next, true);
  }
  surface->SetForeColor(color);
  surface->SetFont(font);
}

void ShowNextCodePage(Application& app, CodePages& pages) {
  Surface* surface = app.mainWindow.CodeArea();
  if (!surface)
    return;
  app.mainWindow.ShowPageCommand(PageCommand::Previous, true);
  StartPage(app, *surface);
  if (pages.nextStart > 0)
    pages.shown.insert(pages.shown.begin(), pages.nextStart);
  else
    pages.shown.clear();
  const std::size_t ended = DrawCodePage(*surface, CodeFrom(app, pages.nextStart));
  pages.nextStart += ended;
  if (ended == 0)
    app.mainWindow.ShowPageCommand(PageCommand::Next, false);
}

void ShowPreviousCodePage(Application& app, CodePages& pages) {
  Surface* surface = app.mainWindow.CodeArea();
  if (!surface)
    return;
  app.mainWindow.ShowPageCommand(PageCommand::Next, true);
  StartPage(app, *surface);
  if (pages.shown.size() < 2 || pages.shown[1] == 0) {
    pages.shown.clear();
    app.mainWindow.ShowPageCommand(PageCommand::Previous, false);
    ShowFirstCodePage(app, pages);
    return;
  }
  pages.shown.erase(pages.shown.begin());
  const std::size_t start = pages.shown.front();
  const std::size_t ended = DrawCodePage(*surface, CodeFrom(app, start));
  pages.nextStart = start + ended;
  if (ended == 0)
    app.mainWindow.ShowPageCommand(PageCommand::Next, false);
}

void ShowCodeView(Application& app, CodePages& pages) {
  std::string errorText;
  if (app.mainWindow.ShowCodeView(errorText)) {
    ShowFirstCodePage(app, pages);
    return;
  }
  const std::string lb(LB);
  app.platform.dialogs.Message("Due to lack of memory in this system," + lb +
                               "Quorva is unable to display the code." + lb + lb +
                               "You can copy it to the Windows Clipboard.");
}

}  // namespace quorva
