// The help of the windows: Quorva's help collection in one help window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/help.h"

class QWidget;

namespace quorva {

class HelpWindow;

// "Contents" opens the contents page; any other keyword, the empty one included, is looked up
// in the keyword index (ResolveKeyword). Every call reuses one help window, owned by the main
// window. A help that cannot be opened is ignored: the call shows nothing.
//
// The main window sets it up as the application's help with
//     app.help = new QtHelp(this);
// (the main window owns it as a child object).
class QtHelp : public QObject, public Help {
  Q_OBJECT
 public:
  // Help over the program's collection (found beside the program or in the installed data
  // directory), with its working copy in the per-user cache directory.
  explicit QtHelp(QWidget* mainWindow);
  // Help over a given collection, with its working copy in workDirectory (tests).
  QtHelp(QWidget* mainWindow, QString collection, QString workDirectory);
  ~QtHelp() override;

  void ShowContents() override;
  void ShowKeyword(std::string_view keyword) override;

  // The help window; null until a call has opened it.
  HelpWindow* window() const { return window_; }

 private:
  // The open help window, made at the first call; null when the help cannot be opened.
  HelpWindow* openWindow();

  QWidget* mainWindow_;
  QString collection_;
  QString workDirectory_;
  QPointer<HelpWindow> window_;
};

}  // namespace quorva
