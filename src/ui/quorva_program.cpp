#include "ui/quorva_program.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QTimer>
#include <memory>

#include "platform/caching_files.h"
#include "platform/clock.h"
#include "platform/disk_files.h"
#include "platform/wine_short_path_names.h"
#include "qtplatform/qt_dialogs.h"
#include "qtplatform/qt_printer.h"
#include "qtplatform/qt_printer_fonts.h"
#include "qtplatform/qt_profile.h"
#include "ui/help/help_viewer.h"
#include "ui/help/help_window.h"
#include "ui/help/qt_help.h"
#include "ui/program_desktop.h"
#include "ui/quorva_session.h"
#include "ui/single_instance.h"
#include "ui/splash.h"
#include "ui/status_log.h"
#include "ui/twips_layout.h"

namespace quorva {

namespace {

// Takes the splash away as soon as a dialog (a question of the start) comes up, so that the
// splash, which the desktop keeps on top, never hides it.
class SplashGuard : public QObject {
 public:
  explicit SplashGuard(QWidget& splash) : splash_(splash) { qApp->installEventFilter(this); }
  ~SplashGuard() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched != &splash_ &&
        qobject_cast<QDialog*>(watched) != nullptr)
      splash_.hide();
    return false;
  }

 private:
  QWidget& splash_;
};

}  // namespace

int RunQuorva(const ProgramPlaces& places) {
  InstallFontSubstitutes();
  MousePointer pointer;
  pointer.SetShape(PointerShape::Hourglass);
  auto splash = std::make_unique<Splash>();
  splash->ShowAtStart();
  QCoreApplication::processEvents();

  SingleInstance instance;
  if (instance.ClaimInstance() == SingleInstance::Claim::Duplicate)
    return 0;

  QtDialogs dialogs(pointer);
  DiskFiles disk(&ProcessUnfinishedFiles());
  CachingFiles files(disk);
  const DriveTable drives = LoadWineDriveTable();
  ApplicationExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  // Visual Basic is given the 8.3 names Wine knows for long paths.
  WineShortPathNames shortNames;
  platform.shortNames = &shortNames;
  std::unique_ptr<Desktop> desktop = MakeProgramDesktop();
  SystemClock clock;
  QtProfile profile;
  QtPrinterFonts printerFonts;
  QPrinter printer(QPrinter::HighResolution);
  UseDefaultPrinter(printer);
  QuorvaSession session(platform, dialogs, programExit, pointer,
                        {*desktop, clock, profile, printerFonts, printer}, places.examples,
                        splash->TwipsPerPixel());
  TrimMain& window = session.Window();
  auto* help = new QtHelp(&window);  // owned by the window
  session.App().help = help;
  // Help on screen when the program ends stays there, in a viewer of its own.
  QObject::connect(&window, &TrimMain::programEnding, help, [help] { help->handOver(); });
  ConnectStatusLog(window);
  QObject::connect(&window, &TrimMain::programEnded, QCoreApplication::instance(),
                   [] { QCoreApplication::exit(0); });
  QObject::connect(&instance, &SingleInstance::showRequested, &window, [&window] {
    if (window.isMinimized())
      window.showNormal();
    window.raise();
    window.activateWindow();
  });

  try {
    const SplashGuard guard(*splash);
    window.Load();
  } catch (const ProgramEnd&) {
    return 0;
  }
  window.show();
  pointer.SetShape(PointerShape::Normal);
  splash.reset();
  // The keyword index is read while the user starts working (once the window has been drawn),
  // so that the first keyword asked for finds its page at once.
  QTimer::singleShot(100, help, [help] { help->prepare(); });
  if (window.Ended())
    return 0;
  return QApplication::exec();
}

}  // namespace quorva
