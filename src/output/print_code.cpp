#include "output/print_code.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "basic/text.h"
#include "output/print_banners.h"
#include "output/print_job.h"
#include "output/print_text.h"
#include "output/section_failure.h"
#include "platform/lines.h"
#include "rewrite/reposition_blocks.h"
#include "settings/default_fonts.h"

namespace quorva {

namespace {

// Collected section text goes to the printer in pieces of about this size.
constexpr std::size_t kSectionChunk = 15000;
// A Reposition block is its marker line and the 11 lines after it.
constexpr std::size_t kRepositionBlockLines = 12;

// How a file printed as a section is named in its failure messages.
constexpr SectionFile kCaptionsSection = {
    "Unable to open caption file.",
    "Unable to read caption file successfully.",
    "Label caption(s) code will not be printed.",
};

constexpr SectionFile kThreeDSection = {
    "Unable to open 3D effects file.",
    "Unable to read 3D effects file successfully.",
    "3D effects code will not be printed.",
};

// Ends the print job; false, with the message, when the printer could not print it.
bool EndPrintJob(Application& app, Printer& printer) {
  const FileError error = printer.EndDoc();
  if (error == FileError::None)
    return true;
  ShowFailure(app.platform.dialogs, error,
              {"", "Unable to print code.", "", "Make sure your printer is online and OK,",
               "then try again."});
  return false;
}

PrintDialogRequest PrintRequest(const Application& app) {
  PrintDialogRequest request;
  request.title = std::string(ProductTitle) + " Printer Setup";
  request.helpFile = "quorva.hlp";
  request.helpKeyword = "File";
  request.allPages = true;
  request.noSelection = true;
  request.hidePrintToFile = true;
  request.showHelp = true;
  request.useDeviceCopies = true;
  const std::string& form = app.project.formFile;
  const std::size_t dot = form.rfind('.');
  request.documentFile =
      app.project.projectDir + (dot == std::string::npos ? form : form.substr(0, dot)) + ".pdf";
  return request;
}

template <typename Banner>
void AddLines(std::string& text, const Banner& banner) {
  for (std::string_view line : banner) {
    text += line;
    text += LB;
  }
}

enum class Outcome { Printed, Cancelled, Failed };

// Prints a piece of a section after an empty line.
Outcome PrintChunk(PrintJob& job, const std::string& text) {
  job.printer.Print(" ");
  job.printer.SetCurrentX(0);
  return PrintTextPages(job, text) ? Outcome::Printed : Outcome::Cancelled;
}

// A file printed under its banner, its lines trimmed, in pieces of about 15,000 characters.
template <typename Banner>
Outcome PrintSectionFile(PrintJob& job, const std::string& path, const SectionFile& section,
                         const Banner& banner) {
  Application& app = job.app;
  if (path.empty() || !app.platform.files.FileExists(path))
    return Outcome::Printed;
  FileResult<LineReader> file = OpenForLineInput(app.platform.files, path);
  if (!file.ok()) {
    ShowSectionFailure(app.platform.dialogs, file.error, path, section);
    return Outcome::Failed;
  }
  std::string text = std::string(LB) + std::string(LB) + std::string(LB);
  AddLines(text, banner);
  text += LB;
  for (const std::string& line : file.value.AllLines()) {
    text += Trim(line);
    text += LB;
    if (text.size() > kSectionChunk) {
      if (PrintChunk(job, text) == Outcome::Cancelled)
        return Outcome::Cancelled;
      text.clear();
    }
  }
  return text.empty() ? Outcome::Printed : PrintChunk(job, text);
}

// The Reposition procedures of every data control, printed a block at a time.
Outcome PrintReposition(PrintJob& job) {
  const ConversionState& state = job.app.conversion;
  if (state.repositionCode.size() <= 5)
    return Outcome::Printed;
  const std::string lb(LB);
  std::string text = lb + lb;
  AddLines(text, kPrintedRepositionBanner);
  text += lb;
  RepositionBlockCount count;
  const std::size_t controls = state.dataControlNames.size();
  for (std::size_t i = 0; i < controls; ++i) {
    const std::string& name = state.dataControlNames[i];
    const bool isArray = i < state.dataControlIsArray.size() && state.dataControlIsArray[i];
    const std::string header = isArray ? "SUB " + name + "_Reposition (Index As Integer)"
                                       : "SUB " + name + "_Reposition ()";
    text += lb + StripLineBreaks(header) + lb + "Dim NullTest As Variant, Temp$" + lb;
    const Lines lines = RepositionBlockLines(state.repositionCode, name, count);
    for (std::size_t line = 0; line < lines.size(); ++line) {
      text += lines[line] + lb;
      if ((line + 1) % kRepositionBlockLines == 0) {
        if (!PrintTextPages(job, text))
          return Outcome::Cancelled;
        text.clear();
      }
    }
    text += "End Sub" + lb;
    if (i + 1 < controls)
      text += lb;
  }
  return PrintTextPages(job, text) ? Outcome::Printed : Outcome::Cancelled;
}

// The first page's watermark, header and footer; the bottom limit leaves room for two
// footers.
void StartFirstPage(PrintJob& job) {
  Printer& printer = job.printer;
  const Settings& settings = job.app.settings;
  PrintWatermark(printer, settings);
  PrintPageHeader(printer, settings, job.title, 11);
  const int footerHeight = PrintPageFooter(printer, settings, job.footerText, 11);
  job.bottomLimit = printer.ScaleHeight() - 2.0f * static_cast<float>(footerHeight);
  printer.Print(" ");
  printer.Print(" ");
  printer.SetCurrentX(0);
}

// The heading with the converted controls beside it; false when cancelled.
bool PrintControlList(PrintJob& job) {
  Printer& printer = job.printer;
  const float top = printer.CurrentY();
  printer.SetFontSize(11);
  const float x = printer.TextWidth("Replacement code for the following control(s): ");
  printer.Print("Replacement code for the following control(s):");
  printer.SetFontSize(10);
  printer.SetCurrentY(top);
  for (const std::string& entry : job.app.conversion.selectedControls) {
    printer.SetCurrentX(x);
    printer.Print(entry);
    if (printer.CurrentY() >= job.bottomLimit) {
      StartNewPage(job);
      if (job.cancel.CheckCancelled())
        return false;
    }
    if (job.cancel.CheckCancelled())
      return false;
  }
  return true;
}

// Everything after the first page's frame; the print job is still open when it returns.
Outcome PrintDocument(PrintJob& job) {
  Printer& printer = job.printer;
  StartFirstPage(job);
  if (!PrintControlList(job))
    return Outcome::Cancelled;
  printer.SetDrawWidth(1);
  const float ruleY = printer.CurrentY() + 100;
  printer.Line(720, ruleY, printer.ScaleWidth() - 720, ruleY);
  printer.SetDrawWidth(7);
  printer.Print(" ");
  printer.Print(" ");
  printer.SetCurrentX(0);
  printer.SetFontSize(9);
  if (!PrintTextPages(job, job.app.conversion.generatedCode) || job.cancel.CheckCancelled())
    return Outcome::Cancelled;
  // Each section is followed by a test of the cancel flag.
  const auto afterSection = [&job](Outcome outcome) {
    return outcome == Outcome::Printed && job.cancel.CheckCancelled() ? Outcome::Cancelled
                                                                      : outcome;
  };
  const ConversionState& state = job.app.conversion;
  Outcome outcome = afterSection(
      PrintSectionFile(job, state.captionsFile, kCaptionsSection, kPrintedCaptionBanner));
  if (outcome == Outcome::Printed) {
    outcome =
        afterSection(PrintSectionFile(job, state.threeDFile, kThreeDSection, kPrintedThreeDBanner));
  }
  if (outcome == Outcome::Printed)
    outcome = afterSection(PrintReposition(job));
  return outcome;
}

// Makes the paper portrait; false when the print job that asking started could not be ended.
bool PortraitOrStop(Application& app, Printer& printer, bool& portrait) {
  // Printing something starts the job, so that the printer can be asked.
  printer.Print(" ");
  portrait = printer.SetPortrait() == Orientation::Portrait;
  if (portrait)
    return true;
  printer.SetPortrait();
  const std::string lb(LB);
  app.platform.dialogs.Message("The Printer paper orientation is not 'Portrait'" + lb + lb +
                               std::string(ProductTitle) + " will automatically adjust paper" + lb +
                               "orientation for output.");
  return EndPrintJob(app, printer);
}

}  // namespace

bool EnsurePortrait(Application& app, Printer& printer) {
  bool portrait = false;
  PortraitOrStop(app, printer, portrait);
  return portrait;
}

bool PrintOneCopy(Application& app, Printer& printer, PrintCancel& cancel) {
  cancel.Window().Show(cancel);
  const BusyScope busy(app.platform.dialogs);
  SelectPrinterFontOr(printer, app.settings.codeFont, "MS Sans Serif");
  printer.SetFontSize(8.25f);
  printer.SetFontBold(true);
  printer.SetDrawWidth(7);
  PrintJob job{
      app, printer, cancel,
      std::string(ProductTitle) + " Replacement Code - " + UCase(FormFileAsShown(app.project)),
      app.project.projectDir + app.project.formFile};
  const Outcome outcome = PrintDocument(job);
  if (outcome == Outcome::Cancelled)
    return false;
  cancel.Window().Close();
  const bool ended = EndPrintJob(app, printer);
  return outcome == Outcome::Printed && ended;
}

void PrintGeneratedCode(Application& app, Printer& printer, PrintDialog& dialog,
                        CancelPrintWindow& cancelWindow) {
  const std::optional<int> copies = dialog.ShowPrint(PrintRequest(app));
  if (!copies)
    return;
  bool portrait = false;
  if (!PortraitOrStop(app, printer, portrait))
    return;
  PrintCancel cancel(printer, app.platform.dialogs, cancelWindow);
  for (int copy = 0; copy < *copies; ++copy) {
    if (!PrintOneCopy(app, printer, cancel))
      return;
  }
}

}  // namespace quorva
