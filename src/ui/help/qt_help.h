// The help of the windows: Quorva's help collection in one help window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "platform/help.h"

class QWidget;

namespace quorva {

class HelpWindow;

// "Contents" opens the contents page; any other keyword, the empty one included, is looked up
// in the keyword index (ResolveKeyword). Every call reuses one help window, owned by the main
// window. A help that cannot be opened is ignored: the call shows nothing.
//
// While a modal dialog is up the program's own windows take no input, so the help is then
// shown by a viewer of its own process (`quorva --help-page ADDRESS`), which the dialog does
// not block and which comes up above it.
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

  // Opens the help window without showing it, so that its keyword index is read before the
  // first keyword is asked for.
  void prepare();
  // When the help window is on screen, starts the viewer at what it shows (the page, or the
  // keyword it is still looking up); true when it was started.
  bool handOver() const;

  // Starts the viewer with these arguments (after the program's path); true when it started.
  // By default the program itself, detached, with an argument vector and no shell.
  using ViewerStart = std::function<bool(const QStringList& arguments)>;
  void setViewerStart(ViewerStart start) { viewerStart_ = std::move(start); }

  // The help window; null until a call has opened it.
  HelpWindow* window() const { return window_; }

 private:
  // Shows the address in the viewer; true when it was started.
  bool startViewer(const QUrl& address) const;

  // The open help window, made at the first call; null when the help cannot be opened.
  HelpWindow* openWindow();

  QWidget* mainWindow_;
  QString collection_;
  QString workDirectory_;
  QPointer<HelpWindow> window_;
  ViewerStart viewerStart_;
};

}  // namespace quorva
