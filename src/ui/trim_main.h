// TrimMain, the main window: six bitmap buttons for the four steps, Exit and Help, the menus,
// the display area with the advice (or the code view) and the backup question, the scroll bars
// and page buttons. The engine's steps decide what is enabled; the window shows it.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "conversion/main_window.h"
#include "conversion/selection_lists.h"
#include "output/code_pages.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/printer_fonts.h"
#include "platform/profile.h"
#include "qtplatform/qt_clipboard.h"
#include "qtplatform/qt_save_dialog.h"
#include "settings/window_placement.h"
#include "ui/advice_layout.h"
#include "ui/twips_layout.h"
#include "ui/ui_context.h"

class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollBar;

namespace quorva {

class BackupPanel;
class CodeCanvas;
class CodeView;
class ExitRem;
class ImageButton;
class HostWindow;
class PickingWindows;
class PreviewForm;
class TechSupp;
class TrimMainHost;

// What the main window reaches besides the application record.
struct MainWindowServices {
  Desktop& desktop;
  Clock& clock;
  Profile& profile;
  PrinterFonts& printerFonts;
  QPrinter& printer;
};

class TrimMain : public QMainWindow, public MainWindow {
  Q_OBJECT

 public:
  // The window as Basic designed it: 8730 x 4020 twips at 1440, 2505.
  static constexpr TwipsRect kDesignedPlacement = {1440, 2505, 8730, 4020};

  // firstDirectory: where the first Open dialog starts (the bundled examples).
  TrimMain(UiContext& context, MainWindowServices& services, const QString& firstDirectory);
  ~TrimMain() override;

  // Loads the window: the settings and the window's placement, the location of Visual Basic
  // (its questions may end the program: ProgramEnd), the minimum size, the twips per pixel
  // and the start state.
  void Load();

  // MainWindow: what the engine's steps ask of the window.
  void SetCommandEnabled(Command command, bool enabled) override;
  void PointMouseAt(Command command) override;
  void ShowBackupQuestion() override;
  void HideBackupQuestion() override;
  bool ShowCodeView(std::string& errorText) override;
  void ShowFirstCodePage() override;
  void EnableCodeCommands() override;
  void DisableStepCommands() override;
  void ShowExitReminder() override;
  void StatusChanged() override;
  Surface* CodeArea() override;
  void ShowPageCommand(PageCommand command, bool shown) override;
  void CheckView(View view) override;
  void ResetCodeScrollBars() override;
  void ShowAdviceView() override;

  // Enables or disables the window for the user (its own dialogs stay usable).
  void SetWindowEnabled(bool enabled);
  bool WindowEnabled() const { return windowEnabled_; }

  // The window's placement as the settings keep it, in twips: the frame's position and the
  // window's size (its normal size while it is minimized or maximized).
  WindowPlacement PlacementInTwips() const;
  void PlaceInTwips(const WindowPlacement& placement);
  // The compact size, in pixels: the minimum width and height.
  QSize CompactSize() const { return minimumSize(); }

  // Parts for the code view's wiring and for tests.
  const Controls& Parts() const { return controls_; }
  ImageButton* StepButton(Command command) const;
  // Whether the steps left the button enabled (a disabled window keeps that state).
  static bool StepEnabled(const ImageButton* button);
  // The display area (Picture1): the advice or the code, inside the code view with its scroll
  // bars.
  CodeCanvas* Display() const;
  CodeView* Code() const { return codeView_; }
  // The preview window, once View > Preview has opened it; null before.
  PreviewForm* Preview() const { return preview_; }
  // The advice lines drawn last, and where.
  const std::vector<AdviceLine>& AdviceShown() const { return adviceShown_; }
  BackupPanel* Panel() const { return panel_; }
  QAction* Action(const char* name) const;
  QAction* PrintCodeAction() const { return printCode_; }
  PickingWindows& Picking() const { return *picking_; }
  // The exit reminder once a conversion has shown it; null before.
  ExitRem* Reminder() const { return exitRem_.get(); }
  // The window as driving Visual Basic moves it.
  HostWindow& Host() const;
  bool InAdviceView() const;

  // Called with the status lines and whether the window takes the user's input, each time
  // either changes.
  using StatusObserver = std::function<void(const std::array<std::string, 6>&, bool enabled)>;
  void SetStatusObserver(StatusObserver observer) { statusObserver_ = std::move(observer); }
  // The program has ended (Exit, a fatal failure, closing the window): its windows are closed.
  bool Ended() const { return ended_; }

 signals:
  // The program is ending: its windows are about to close.
  void programEnding();
  // The program has ended: the event loop is to stop.
  void programEnded();

 public slots:
  void PickProjectCommand();
  void PickFormCommand();
  void PickControlsCommand();
  void ExecuteCommand();
  void ConvertAllFormsCommand();
  void ExitCommand();
  void HelpContentsCommand();
  void MakeBackupCommand();
  void BackupMenuCommand();
  void DeclineBackupCommand();
  void BackupHelpCommand();
  void SaveCodeCommand();
  void PrintCodeCommand();
  void PrintSetupCommand();
  void CutCommand();
  void CopyCommand();
  void AdviceViewCommand();
  void CodeViewCommand();
  void PreviewViewCommand();
  void PreviousPageCommand();
  void NextPageCommand();
  void OptionsCommand();
  void OverviewCommand();
  void SearchCommand();
  void TechSupportCommand();
  void DeepThoughtsCommand();
  void AboutCommand();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class WindowSurface;

  void BuildControls();
  void BuildMenus();
  QAction* AddItem(QMenu* menu, const char* name, const char* text, void (TrimMain::*slot)(),
                   const char* shortcut = nullptr);

  // Runs a command unless the window is disabled or the program is ending; the program's end
  // inside it closes the windows.
  void RunCommand(const std::function<void()>& command);
  void EndProgramNow();
  // The options dialog, modal (the Options command and the controls dialog's Options...).
  void ShowOptions();
  // Draws the outline of a button, runs its command, draws the outline again (Alt+letter).
  void PressByKey(ImageButton* button, void (TrimMain::*command)());
  bool HandleKey(QKeyEvent* key);

  void SetStepEnabled(ImageButton* button, QLabel* hiddenImage, bool enabled);
  void LayOut();
  void ShowAdvice();
  // Draws the display area again when it does not keep its drawing: the advice, or the first
  // code page.
  void Redraw();
  void Activated();
  void FirstActivation();
  int InnerWidthTwips() const;
  int InnerHeightTwips() const;
  int Pixels(int twips) const;

  UiContext& context_;
  Application& app_;
  MainWindowServices& services_;
  std::unique_ptr<PickingWindows> picking_;
  std::unique_ptr<TrimMainHost> host_;
  std::unique_ptr<ExitRem> exitRem_;
  std::unique_ptr<TechSupp> techSupp_;
  QtSaveDialog saveDialog_;
  QtClipboard clipboard_;
  SelectionLists lists_;
  CodePages pages_;
  std::vector<AdviceLine> adviceShown_;
  Controls controls_;

  WindowSurface* surface_ = nullptr;
  ImageButton* pickProject_ = nullptr;
  ImageButton* pickForms_ = nullptr;
  ImageButton* pickControls_ = nullptr;
  ImageButton* execute_ = nullptr;
  ImageButton* exit_ = nullptr;
  ImageButton* help_ = nullptr;
  QLabel* image4_ = nullptr;
  QLabel* image1_ = nullptr;
  QLabel* image2_ = nullptr;
  QLabel* image3_ = nullptr;
  CodeView* codeView_ = nullptr;
  BackupPanel* panel_ = nullptr;
  PreviewForm* preview_ = nullptr;
  QPushButton* prevPage_ = nullptr;
  QPushButton* nextPage_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QAction* printCode_ = nullptr;

  bool windowEnabled_ = true;
  bool firstActivationDone_ = false;
  bool ended_ = false;
  StatusObserver statusObserver_;
};

}  // namespace quorva
