#include "support/ui_session.h"

#include <QTest>
#include <filesystem>

#include "settings/settings_file.h"
#include "ui/twips_layout.h"

namespace quorva::testing {

namespace fs = std::filesystem;

UiSession::UiSession(bool withSettings) {
  InstallFontSubstitutes();
  dialogs_.SetScript(&script_);
  fs::copy(QUORVA_EXAMPLES_SOURCE_DIR, projects_.Path(), fs::copy_options::recursive);
  driveC_.Write("VB/VB.EXE", "MZ");
  drives_.Set('C', driveC_.Path());
  profile_.printerDescription = "PDF on FILE:";
  profile_.settingsDirectory = settings_.Path();
  printerFonts_.fonts = {"Courier", "Times New Roman", "Arial"};
  if (withSettings) {
    Settings settings;
    settings.normalLeft = 1440;
    settings.normalTop = 1440;
    settings.normalWidth = 8730;
    settings.normalHeight = 4020;
    settings.headerFont = settings.watermarkFont = "Arial";
    settings.codeFont = "Times New Roman";
    settings.printerDescription = profile_.printerDescription;
    settings_.Write(std::string(kSettingsFileName), FormatSettingsRecord(settings));
  }
  session_ = std::make_unique<QuorvaSession>(
      platform_, dialogs_, programExit_, pointer_,
      MainWindowServices{desktop_, clock_, profile_, printerFonts_, printer_},
      QString::fromStdString(projects_.Path() + "sample"), 15.0f);
  session_->App().help = &help_;
}

UiSession::~UiSession() {
  session_.reset();
}

void UiSession::LoadAndShow() {
  Window().Load();
  Window().show();
  Window().activateWindow();
  if (!QTest::qWaitForWindowActive(&Window()))
    qWarning("the main window did not become active");
  QCoreApplication::processEvents();
}

}  // namespace quorva::testing
