// The base of the program's own dialogs: a fixed border without control box or maximize box
// (unless the dialog asks for them), the normal mouse pointer while shown, the help keyword
// that its Help button and F1 open, the sunken frames drawn around its main fields, and its
// activation.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "ui/twips_layout.h"
#include "ui/ui_context.h"

namespace quorva {

class FormDialog : public QDialog {
  Q_OBJECT

 public:
  // The buttons of the title bar: none, the control box (close), or the control box with the
  // minimize and maximize boxes.
  enum class TitleButtons { None, Close, CloseMinMax };

  FormDialog(UiContext& context, std::string helpKeyword, QWidget* parent);
  ~FormDialog() override;

  UiContext& Context() const { return context_; }
  const std::string& HelpKeyword() const { return helpKeyword_; }

 public slots:
  // Opens the help at the dialog's keyword (its Help button and F1).
  void ShowHelp();

 protected:
  void SetTitleButtons(TitleButtons buttons);
  // Whether F1 opens the help keyword (it does unless the dialog turns it off).
  void SetF1Help(bool on) { f1Help_ = on; }
  // A dialog shown without waiting shows the normal pointer only while it is the active
  // window, and gives back the pointer there was when it loses the focus.
  void SetNormalPointerWhileActive(bool on) { pointerWhileActive_ = on; }
  // Draws a sunken frame around each of these controls when the dialog paints.
  void SetFramedControls(std::vector<QWidget*> controls) { framed_ = std::move(controls); }
  // Runs each time the dialog is shown, once its controls are in place.
  virtual void Activated() {}
  // The control the mouse pointer goes to when the shown dialog becomes active (once the
  // window system has placed its frame); none by default.
  virtual QWidget* PointerTarget() { return nullptr; }

  bool event(QEvent* event) override;
  // F1 over any control of the dialog opens its help keyword.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // A dialog without a minimize box that the window manager minimized anyway (some offer the
  // button whatever the dialog asks) comes back at once, with the window it belongs to.
  void changeEvent(QEvent* event) override;

 private:
  UiContext& context_;
  std::string helpKeyword_;
  std::vector<QWidget*> framed_;
  std::optional<NormalPointerScope> normalPointer_;
  bool pointPending_ = false;
  bool f1Help_ = true;
  bool pointerWhileActive_ = false;
  TitleButtons titleButtons_ = TitleButtons::None;
};

}  // namespace quorva
