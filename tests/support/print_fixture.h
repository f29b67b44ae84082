// A printing set-up for tests: the test printer, a Print dialog and a cancel window that
// record what they are asked, and dialogs whose pending events a test can fill.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "conversion/application.h"
#include "output/print_cancel.h"
#include "output/print_dialog.h"
#include "output/print_job.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_surface.h"

namespace quorva::testing {

// Dialogs whose DoEvents runs what the test gives it, as a click waiting in the queue would.
struct EventDialogs : ScriptedDialogs {
  std::function<void()> pendingEvents;
  int eventRounds = 0;
  void DoEvents() override {
    ++eventRounds;
    if (pendingEvents)
      pendingEvents();
  }
};

struct RecordingCancelWindow : CancelPrintWindow {
  PrintCancel* cancel = nullptr;
  std::vector<std::string> calls;
  void Show(PrintCancel& c) override {
    cancel = &c;
    calls.push_back("show");
    c.Activated();
  }
  void Close() override { calls.push_back("close"); }
};

struct ScriptedPrintDialog : PrintDialog {
  std::optional<int> copies = 1;
  std::vector<PrintDialogRequest> requests;
  std::optional<int> ShowPrint(const PrintDialogRequest& request) override {
    requests.push_back(request);
    return copies;
  }
};

// A 12000 x 16000 twips page; at size s a character is 10 s twips wide and a line 20 s high.
struct PrintFixture {
  PrintFixture() {
    app.project.projectDir = dir.Path();
    app.project.formFile = "Form1.frm";
    app.settings.headerFont = "Arial";
    app.settings.codeFont = "Times New Roman";
    app.settings.watermarkFont = "Courier New";
  }

  TempDir dir;
  EventDialogs dialogs;
  DiskFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app{platform, window};
  TestPrinter printer{12000, 16000};
  RecordingCancelWindow cancelWindow;
  ScriptedPrintDialog printDialog;
  PrintCancel cancel{printer, dialogs, cancelWindow};
  PrintJob job{app, printer, cancel, "Title", "Footer", 16000};
};

}  // namespace quorva::testing
