// TrimMain: the dialogs its commands open: the backup dialog, the options, the exit reminder,
// technical support and About.
#include "ui/exit_rem.h"
#include "ui/new_sub_dr.h"
#include "ui/opt_form.h"
#include "ui/splash.h"
#include "ui/tech_supp.h"
#include "ui/trim_main.h"

namespace quorva {

void TrimMain::MakeBackupCommand() {
  RunCommand([this] {
    NewSubDr dialog(context_, this);
    dialog.Run();
    if (InAdviceView())
      ShowAdvice();
  });
}

void TrimMain::BackupMenuCommand() {
  RunCommand([this] {
    NewSubDr dialog(context_, this);
    dialog.Run();
  });
}

void TrimMain::OptionsCommand() {
  RunCommand([this] { ShowOptions(); });
}

void TrimMain::ShowOptions() {
  OptForm dialog(context_, services_.printerFonts, services_.printer, this);
  dialog.Edit();
}

void TrimMain::TechSupportCommand() {
  RunCommand([this] {
    // Made once and hidden by its OK, so that it stays loaded.
    if (!techSupp_)
      techSupp_ = std::make_unique<TechSupp>(context_, this);
    techSupp_->ShowSupport();
  });
}

void TrimMain::AboutCommand() {
  RunCommand([this] {
    Splash about(this);
    app_.twipsPerPixel = about.TwipsPerPixel();
    about.ShowAbout();
  });
}

void TrimMain::ShowExitReminder() {
  if (!exitRem_) {
    ExitRem::Choices choices{
        [this] {
          RunCommand([this] {
            if (app_.createNewFormAndProject)
              app_.createNewFormAndProject(app_);
          });
        },
        [this] { SaveCodeCommand(); },
        [this] { PrintCodeCommand(); },
        [this] { ExitCommand(); },
    };
    exitRem_ = std::make_unique<ExitRem>(context_, std::move(choices), this);
  }
  exitRem_->ShowReminder();
}

}  // namespace quorva
