// TrimMain: building the window's controls and menus.
#include "ui/trim_main.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "ui/backup_panel.h"
#include "ui/button_faces.h"
#include "ui/codeview/code_view.h"
#include "ui/exit_rem.h"
#include "ui/image_button.h"
#include "ui/picking_windows.h"
#include "ui/tech_supp.h"
#include "ui/trim_main_host.h"
#include "ui/window_helpers.h"

namespace quorva {

// The window's own surface, below the menu bar: light grey, with the sunken frames around the
// six buttons.
class TrimMain::WindowSurface : public QWidget {
 public:
  explicit WindowSurface(TrimMain& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("TrimMainSurface"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (const ImageButton* button :
         {window_.help_, window_.exit_, window_.execute_, window_.pickControls_, window_.pickForms_,
          window_.pickProject_}) {
      DrawSunkenFrame(painter, *button);
    }
  }

 private:
  TrimMain& window_;
};

namespace {

struct StepButtonSpec {
  const char* name;
  TwipsRect rect;
  ButtonFace face;
  ImageButton::Feedback feedback;
  const char* helpTag;
};

constexpr StepButtonSpec kButtons[] = {
    {"cmdPickProject",
     {0, 0, 1170, 795},
     ButtonFace::PickProject,
     ImageButton::Feedback::PressFlag,
     "Picking a project"},
    {"cmdPickForms",
     {1170, 0, 1170, 795},
     ButtonFace::PickForm,
     ImageButton::Feedback::PressFlag,
     "Pick form"},
    {"cmdPickControls",
     {2340, 0, 1170, 795},
     ButtonFace::PickControls,
     ImageButton::Feedback::PressFlag,
     "Pick controls"},
    {"cmdExecute",
     {4395, 0, 1440, 795},
     ButtonFace::Execute,
     ImageButton::Feedback::EveryEvent,
     "Execute"},
    {"cmdExit", {6390, 0, 1170, 795}, ButtonFace::Exit, ImageButton::Feedback::EveryEvent, ""},
    {"cmdHelp", {7560, 0, 1170, 795}, ButtonFace::Help, ImageButton::Feedback::EveryEvent, ""},
};

constexpr ControlSpec kControls[] = {
    {ControlKind::CommandButton, "cmdPrevPage", {7080, 810, 1365, 285}, "Previous Page"},
    {ControlKind::CommandButton, "cmdNextPage", {7080, 3720, 1365, 285}, "Next Page"},
};

}  // namespace

TrimMain::TrimMain(UiContext& context, MainWindowServices& services, const QString& firstDirectory)
    : context_(context),
      app_(context.app),
      services_(services),
      picking_(std::make_unique<PickingWindows>(context, this, firstDirectory)),
      host_(std::make_unique<TrimMainHost>(*this)),
      saveDialog_(this, [this](std::string_view keyword) { context_.ShowHelp(keyword); }) {
  setObjectName(QStringLiteral("TrimMain"));
  setWindowTitle(QStringLiteral("Quorva"));
  SetHelpTag(*this, "Quorva (Main Menu)");
  setFont(FontOf(DefaultWindowFont()));
  const float tpp = context_.TwipsPerPixel();
  resize(TwipsToPixels(kDesignedPlacement.width, tpp),
         TwipsToPixels(kDesignedPlacement.height, tpp));
  move(TwipsToPixels(kDesignedPlacement.left, tpp), TwipsToPixels(kDesignedPlacement.top, tpp));
  BuildControls();
  BuildMenus();
  picking_->SetOptionsCommand([this] { RunCommand([this] { ShowOptions(); }); });
  qApp->installEventFilter(this);
}

TrimMain::~TrimMain() {
  qApp->removeEventFilter(this);
}

void TrimMain::BuildControls() {
  surface_ = new WindowSurface(*this);
  setCentralWidget(surface_);
  const float tpp = context_.TwipsPerPixel();

  ImageButton* buttons[6] = {};
  for (std::size_t i = 0; i < std::size(kButtons); ++i) {
    const StepButtonSpec& spec = kButtons[i];
    auto* button = new ImageButton(spec.feedback, surface_);
    button->setObjectName(QString::fromLatin1(spec.name));
    button->setGeometry(TwipsToPixels(spec.rect, tpp));
    SetHelpTag(*button, spec.helpTag);
    controls_.Add(spec.name, button);
    buttons[i] = button;
  }
  pickProject_ = buttons[0];
  pickForms_ = buttons[1];
  pickControls_ = buttons[2];
  execute_ = buttons[3];
  exit_ = buttons[4];
  help_ = buttons[5];

  // Each step button's second face waits in a hidden image: at the start Pick Project shows its
  // normal face, the three others their greyed ones.
  const auto face = [](const ImageButton* button, ButtonFace kind, bool greyed) {
    return DrawButtonFace(kind, greyed, button->size());
  };
  const auto hiddenImage = [this](const char* name, const QPixmap& picture) {
    auto* image = new QLabel(surface_);
    image->setObjectName(QString::fromLatin1(name));
    image->setPixmap(picture);
    image->hide();
    controls_.Add(name, image);
    return image;
  };
  pickProject_->SetPicture(face(pickProject_, ButtonFace::PickProject, false));
  image4_ = hiddenImage("Image4", face(pickProject_, ButtonFace::PickProject, true));
  const std::pair<ImageButton*, ButtonFace> disabledSteps[] = {
      {pickForms_, ButtonFace::PickForm},
      {pickControls_, ButtonFace::PickControls},
      {execute_, ButtonFace::Execute}};
  const char* hiddenNames[] = {"Image1", "Image2", "Image3"};
  QLabel** hiddenImages[] = {&image1_, &image2_, &image3_};
  for (std::size_t i = 0; i < std::size(disabledSteps); ++i) {
    auto [button, kind] = disabledSteps[i];
    button->SetPicture(face(button, kind, true));
    *hiddenImages[i] = hiddenImage(hiddenNames[i], face(button, kind, false));
    button->setEnabled(false);
  }
  exit_->SetPicture(face(exit_, ButtonFace::Exit, false));
  help_->SetPicture(face(help_, ButtonFace::Help, false));

  // The display area and its scroll bars: the code view, under the buttons, which stand above
  // it when it scrolls up. Hidden until the first layout.
  codeView_ = new CodeView(tpp, static_cast<float>(kButtons[5].rect.height), surface_);
  codeView_->lower();
  CodeCanvas* display = codeView_->Canvas();
  SetHelpTag(*display, "contents");
  display->setFocusPolicy(Qt::StrongFocus);
  display->hide();
  codeView_->SetRepaintHandler([this] { Redraw(); });
  controls_.Add("Picture1", display);
  controls_.Add("VScroll1", codeView_->VerticalBar());
  controls_.Add("HScroll1", codeView_->HorizontalBar());
  SetHelpTag(*codeView_->VerticalBar(), "Scrolling");
  SetHelpTag(*codeView_->HorizontalBar(), "scrolling");

  panel_ = new BackupPanel(display, tpp);
  panel_->hide();
  controls_.Add("Picture2", panel_);
  for (const char* name : {"Label2", "Label1", "cmdMakeProj", "cmdClose", "cmdHelp2"})
    controls_.Add(name, panel_->Parts().Get(name));

  const Controls pages = quorva::BuildControls(*surface_, kControls, tpp);
  prevPage_ = pages.Get<QPushButton>("cmdPrevPage");
  nextPage_ = pages.Get<QPushButton>("cmdNextPage");
  for (QPushButton* page : {prevPage_, nextPage_}) {
    controls_.Add(page->objectName().toLatin1().constData(), page);
    page->hide();
  }
  SetHelpTag(*prevPage_, "previous page");
  SetHelpTag(*nextPage_, "next page");

  connect(pickProject_, &ImageButton::clicked, this, &TrimMain::PickProjectCommand);
  connect(pickForms_, &ImageButton::clicked, this, &TrimMain::PickFormCommand);
  connect(pickControls_, &ImageButton::clicked, this, &TrimMain::PickControlsCommand);
  connect(execute_, &ImageButton::clicked, this, &TrimMain::ExecuteCommand);
  connect(exit_, &ImageButton::clicked, this, &TrimMain::ExitCommand);
  connect(help_, &ImageButton::clicked, this, &TrimMain::HelpContentsCommand);
  connect(panel_->Parts().Get<QPushButton>("cmdMakeProj"), &QPushButton::clicked, this,
          &TrimMain::MakeBackupCommand);
  connect(panel_->Parts().Get<QPushButton>("cmdClose"), &QPushButton::clicked, this,
          &TrimMain::DeclineBackupCommand);
  connect(panel_->Parts().Get<QPushButton>("cmdHelp2"), &QPushButton::clicked, this,
          &TrimMain::BackupHelpCommand);
  connect(prevPage_, &QPushButton::clicked, this, &TrimMain::PreviousPageCommand);
  connect(nextPage_, &QPushButton::clicked, this, &TrimMain::NextPageCommand);
}

QAction* TrimMain::AddItem(QMenu* menu, const char* name, const char* text,
                           void (TrimMain::*slot)(), const char* shortcut) {
  QAction* action = menu->addAction(QString::fromLatin1(text));
  action->setObjectName(QString::fromLatin1(name));
  if (shortcut != nullptr)
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  connect(action, &QAction::triggered, this, slot);
  return action;
}

void TrimMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  const auto separator = [](QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
  };

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("menuFilecmd"));
  AddItem(file, "menuOpenProj", "&Open Project... ", &TrimMain::PickProjectCommand);
  AddItem(file, "menuBackupProj", "&Backup project in new subdirectory",
          &TrimMain::BackupMenuCommand)
      ->setEnabled(false);
  // Every form of the project, each with all its controls, into one new project.
  AddItem(file, "menuConvertAll", "Convert A&ll Forms...", &TrimMain::ConvertAllFormsCommand)
      ->setEnabled(false);
  separator(file, "s1");
  AddItem(file, "menuSaveCode", "Save Code &As...", &TrimMain::SaveCodeCommand, "Ctrl+A")
      ->setEnabled(false);
  separator(file, "s2");
  printCode_ = AddItem(file, "", "&Print Code...", &TrimMain::PrintCodeCommand, "Ctrl+P");
  printCode_->setEnabled(false);
  AddItem(file, "menuPrintSetup", "Print Setup", &TrimMain::PrintSetupCommand);
  separator(file, "s3");
  AddItem(file, "menuExit", "E&xit", &TrimMain::ExitCommand);

  editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
  editMenu_->setObjectName(QStringLiteral("menuEditcmd"));
  // Enabled with the code, after Execute; disabled as a widget, so that disabling and enabling
  // the whole window leaves it so.
  editMenu_->setEnabled(false);
  AddItem(editMenu_, "menuCut", "Cu&t", &TrimMain::CutCommand, "Ctrl+X")->setEnabled(false);
  AddItem(editMenu_, "menuCopy", "&Copy", &TrimMain::CopyCommand, "Ctrl+C")->setEnabled(false);

  QMenu* view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("menuViewcmd"));
  QAction* advice =
      AddItem(view, "menuAdvice", "&On-Screen Status and Advice", &TrimMain::AdviceViewCommand);
  advice->setCheckable(true);
  advice->setChecked(true);
  QAction* code = AddItem(view, "menuCode", "&Code", &TrimMain::CodeViewCommand);
  code->setCheckable(true);
  code->setEnabled(false);
  // The controls and the code's drawing side by side in a window of their own, once the code
  // is generated.
  AddItem(view, "menuPreview", "P&review", &TrimMain::PreviewViewCommand)->setEnabled(false);
  separator(view, "s5");
  AddItem(view, "menuPrevPage", "&Previous Page of code", &TrimMain::PreviousPageCommand)
      ->setEnabled(false);
  AddItem(view, "MenuNextPage", "&Next Page of code", &TrimMain::NextPageCommand)
      ->setEnabled(false);

  QAction* options = bar->addAction(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("menuOptionscmd"));
  connect(options, &QAction::triggered, this, &TrimMain::OptionsCommand);

  QMenu* helpMenu = bar->addMenu(QStringLiteral("&Help"));
  helpMenu->setObjectName(QStringLiteral("menuHelpcmd"));
  AddItem(helpMenu, "menuContents", "&Contents", &TrimMain::HelpContentsCommand);
  AddItem(helpMenu, "menuOverview", "&Quick Overview", &TrimMain::OverviewCommand);
  AddItem(helpMenu, "menuSearch", "&Search for Help on...", &TrimMain::SearchCommand);
  separator(helpMenu, "ybar");
  AddItem(helpMenu, "menuTech", "&Obtaining Technical Support", &TrimMain::TechSupportCommand);
  AddItem(helpMenu, "menuDeep", "&Deep Thoughts", &TrimMain::DeepThoughtsCommand);
  separator(helpMenu, "s4");
  AddItem(helpMenu, "menuAbout", "&About Quorva", &TrimMain::AboutCommand);
}

ImageButton* TrimMain::StepButton(Command command) const {
  switch (command) {
    case Command::PickProject:
      return pickProject_;
    case Command::PickForm:
      return pickForms_;
    case Command::PickControls:
      return pickControls_;
    case Command::Execute:
      return execute_;
    default:
      return nullptr;
  }
}

QAction* TrimMain::Action(const char* name) const {
  return findChild<QAction*>(QString::fromLatin1(name));
}

HostWindow& TrimMain::Host() const {
  return *host_;
}

bool TrimMain::InAdviceView() const {
  return Action("menuAdvice")->isChecked();
}

CodeCanvas* TrimMain::Display() const {
  return codeView_->Canvas();
}

}  // namespace quorva
