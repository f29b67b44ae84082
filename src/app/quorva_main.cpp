// quorva: the desktop program.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <cstring>

#include "platform/interrupt_handling.h"
#include "ui/help/help_viewer.h"
#include "ui/quorva_program.h"

namespace {

constexpr char kUsage[] =
    "Usage: quorva [--help | --version]\n"
    "\n"
    "Quorva replaces the label, line and shape controls of a Visual Basic 3 form with generated\n"
    "Basic code that draws the same picture at paint time, and builds a new form and project\n"
    "beside the original, which it never changes. quorva opens its main window; pick the\n"
    "project, the form and the controls, then Execute. For scripts, see quorva-convert --help.\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n";

}  // namespace

int main(int argc, char** argv) {
  // Sent SIGTERM or SIGHUP (a desktop logging out), the program removes the files it had not
  // finished. Installed before any thread starts, so that the handler runs where the table is
  // changed.
  quorva::InstallInterruptHandling(quorva::ProcessUnfinishedFiles());
  // Answered before any display is needed.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("quorva %s\n", QUORVA_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quorva"));
  QApplication::setApplicationVersion(QStringLiteral(QUORVA_VERSION));
  // The program ends through its own end, not when the splash closes before the window shows.
  QApplication::setQuitOnLastWindowClosed(false);
  // The icon of the installed program's theme, else the one drawn by the build.
  QIcon icon = QIcon::fromTheme(QStringLiteral("quorva"));
  if (icon.isNull() && QFileInfo::exists(QStringLiteral(QUORVA_BUILD_ICON)))
    icon = QIcon(QStringLiteral(QUORVA_BUILD_ICON));
  QApplication::setWindowIcon(icon);
  // The help handed over by an ending Quorva: the help window alone.
  if (argc == 3 && std::strcmp(argv[1], quorva::kHelpPageOption) == 0)
    return quorva::RunHelpViewer(QUrl(QString::fromUtf8(argv[2])));
  return quorva::RunQuorva({QString::fromUtf8(QUORVA_EXAMPLES_DIR)});
}
