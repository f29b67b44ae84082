// The desktop program's session for window tests: the real windows over scripted message boxes,
// a recording help, a temporary copy of the bundled sample project, a settings folder and a
// drive C: that holds VB.EXE, so that loading asks nothing.
#pragma once

#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "platform/caching_files.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "qtplatform/qt_dialogs.h"
#include "support/scripted_profile.h"
#include "support/temp_dir.h"
#include "ui/quorva_session.h"

namespace quorva::testing {

// Help that records what it was asked to show: "contents" or "keyword:" + the keyword.
struct RecordingHelp : Help {
  std::vector<std::string> calls;
  void ShowContents() override { calls.push_back("contents"); }
  void ShowKeyword(std::string_view keyword) override {
    calls.push_back("keyword:" + std::string(keyword));
  }
};

// A desktop whose top-level windows carry the titles given; nothing else can be reached.
struct TitlesDesktop : NoDesktop {
  std::vector<std::string> titles;
  std::vector<std::string> WindowTitles() override { return titles; }
};

// Time that passes at once.
struct InstantClock : Clock {
  void Sleep(int) override {}
};

class UiSession {
 public:
  // With settings, the settings file names the drive's VB.EXE (loading asks nothing); without,
  // loading is a first start.
  explicit UiSession(bool withSettings = true);
  ~UiSession();

  TrimMain& Window() { return session_->Window(); }
  Application& App() { return session_->App(); }
  UiContext& Context() { return session_->Context(); }
  ScriptedDialogs& Script() { return script_; }
  RecordingHelp& HelpCalls() { return help_; }
  TitlesDesktop& DesktopWindows() { return desktop_; }
  ScriptedPrinterFonts& PrinterFonts() { return printerFonts_; }
  QPrinter& Printer() { return printer_; }
  const TempDir& Projects() const { return projects_; }
  const TempDir& SettingsFolder() const { return settings_; }
  // The native path of the sample project, SAMPLE.MAK.
  std::string SampleProject() const { return projects_.Path() + "sample/SAMPLE.MAK"; }
  // Loads and shows the window, and waits until it is exposed.
  void LoadAndShow();

 private:
  TempDir projects_;
  TempDir settings_;
  TempDir driveC_;
  ScriptedDialogs script_;
  MousePointer pointer_;
  QtDialogs dialogs_{pointer_};
  DiskFiles disk_;
  CachingFiles files_{disk_};
  DriveTable drives_;
  ApplicationExit programExit_;
  Platform platform_{dialogs_, files_, drives_, programExit_};
  TitlesDesktop desktop_;
  InstantClock clock_;
  ScriptedProfile profile_;
  ScriptedPrinterFonts printerFonts_;
  QPrinter printer_;
  RecordingHelp help_;
  std::unique_ptr<QuorvaSession> session_;
};

}  // namespace quorva::testing
