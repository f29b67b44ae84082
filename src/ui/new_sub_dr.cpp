#include "ui/new_sub_dr.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "basic/text.h"
#include "conversion/picking.h"
#include "qtplatform/qt_windows1252.h"
#include "rewrite/backup_copy.h"
#include "rewrite/backup_name.h"
#include "ui/directory_list.h"
#include "ui/figures.h"
#include "ui/window_helpers.h"

namespace quorva {

namespace {

constexpr int kWidth = 8085;
constexpr int kHeight = 4020;

constexpr std::uint32_t kLightYellow = 0x80FFFF;
constexpr std::uint32_t kGrey = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0x000000;

constexpr FontSpec kProjectFont = {"MS Sans Serif", 9.75f, true};

constexpr std::string_view kProjectCaption = "Project to be copied:";
constexpr std::string_view kCopiedCaption = "Project copied:";

// The steps across the top: each label reaches to the next column (the layout places them by
// their left edges only).
constexpr ControlSpec kLayout[] = {
    {ControlKind::Label,
     "lblProjName",
     {150, 120, 4605, 285},
     kProjectCaption,
     kProjectFont,
     kTransparent | kOneLine},
    {ControlKind::Label,
     "Label1",
     {5370, 120, 2625, 405},
     "Default values already loaded. Use 'OK' to make quick copy.",
     std::nullopt,
     kTransparent},
    {ControlKind::Label,
     "Label2",
     {135, 690, 3315, 195},
     "1.  First, pick the existing directory",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label3",
     {420, 870, 3030, 195},
     "where you want the new subdirectory",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label4",
     {420, 1065, 3030, 195},
     "subdirectory placed.",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label5",
     {3510, 690, 2550, 195},
     "2.  Second, enter a name for the",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label6",
     {3795, 870, 2355, 195},
     "for the new subdirectory.",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label7",
     {6210, 690, 1815, 195},
     "3.  Hit OK to make",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label8",
     {6495, 870, 1530, 195},
     "subdirectory and",
     std::nullopt,
     kOneLine},
    {ControlKind::Label,
     "Label9",
     {6495, 1065, 1530, 195},
     "copy project to it.",
     std::nullopt,
     kOneLine},
    {ControlKind::TextBox,
     "txtNewSubDir",
     {3525, 1335, 2445, 345},
     "",
     std::nullopt,
     kWhiteBackground},
    {ControlKind::Label,
     "Label11",
     {3540, 1785, 4110, 225},
     "All project files will be copied into:",
     std::nullopt,
     kOneLine},
    {ControlKind::Label, "Label10", {3525, 2025, 2760, 255}, ""},
    {ControlKind::ListBox, "File1", {3525, 2430, 2760, 1395}, ""},
    {ControlKind::CommandButton,
     "cmdOK",
     {6570, 1335, 1110, 345},
     "OK",
     std::nullopt,
     kDefaultButton},
    {ControlKind::CommandButton, "cmdCancel", {6585, 2010, 1110, 345}, "Cancel"},
    {ControlKind::CommandButton, "cmdHelp", {6585, 2460, 1110, 345}, "Help"},
};
constexpr TwipsRect kDirectoryList = {150, 1335, 3060, 2505};

// The hint on its light-yellow card, with a small arrow pointing down to the third step.
constexpr ShapeSpec kShapes[] = {{"Shape1", {5340, 90, 2655, 465}, kBlack, kLightYellow, true}};
constexpr LineSpec kLines[] = {{"Line1", 7125, 555, 7125, 675, kBlack},
                               {"Line2", 7065, 615, 7125, 675, kBlack},
                               {"Line3", 7185, 615, 7125, 675, kBlack}};
constexpr const char* kHint[] = {"Shape1", "Label1", "Line1", "Line2", "Line3"};

std::string WithoutSlash(std::string directory) {
  if (directory.size() > 1 && directory.back() == '/')
    directory.pop_back();
  return directory;
}

}  // namespace

NewSubDr::NewSubDr(UiContext& context, QWidget* parent)
    : FormDialog(context, "Making a backup of your project", parent) {
  setObjectName(QStringLiteral("NewSubDr"));
  setWindowTitle(QStringLiteral("Create new subdirectory and copy project files"));
  SetTitleButtons(TitleButtons::CloseMinMax);
  SetF1Help(false);
  const float tpp = context.TwipsPerPixel();
  FixInnerSize(*this, kWidth, kHeight, tpp);
  controls_ = BuildControls(*this, kLayout, tpp);
  directories_ = new DirectoryList(context.app.platform.drives, this);
  directories_->setObjectName(QStringLiteral("Dir1"));
  directories_->setGeometry(TwipsToPixels(kDirectoryList, tpp));
  SetBackColour(*directories_, 0xFFFFFF);
  controls_.Add("Dir1", directories_);
  BuildFigures(*this, kShapes, kLines, tpp, controls_);

  name_ = controls_.Get<QLineEdit>("txtNewSubDir");
  preview_ = controls_.Get<QLabel>("Label10");
  preview_->setFrameShape(QFrame::Box);
  copiedFiles_ = controls_.Get<QListWidget>("File1");
  SetBackColour(*copiedFiles_, kGrey);
  copiedFiles_->hide();
  ok_ = controls_.Get<QPushButton>("cmdOK");

  SetTabOrder(controls_, {"cmdOK", "Dir1", "txtNewSubDir", "cmdCancel", "cmdHelp"});
  SetFramedControls({directories_, name_, preview_, controls_.Get("lblProjName")});

  connect(directories_, &DirectoryList::pathChanged, this, &NewSubDr::ParentChanged);
  connect(directories_, &DirectoryList::deletePressed, this, [this] {
    // The warning names the directory as the list shows it.
    const std::string highlighted = directories_->Highlighted();
    DeleteListedDirectory(Context().app, WithoutSlash(highlighted),
                          directories_->ShownPath(highlighted));
    directories_->Refresh();
  });
  connect(name_, &QLineEdit::textChanged, this, &NewSubDr::ShowPreview);
  connect(ok_, &QPushButton::clicked, this, &NewSubDr::OkPressed);
  connect(controls_.Get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &NewSubDr::reject);
  connect(controls_.Get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
          &FormDialog::ShowHelp);
}

void NewSubDr::Run() {
  const ProjectContext& project = Context().app.project;
  auto* projectName = controls_.Get<QLabel>("lblProjName");
  projectName->setText(
      FromWindows1252(std::string(kProjectCaption) + "  " + UCase(project.projectFile)));
  FitCaption(*projectName);
  const std::string name =
      ProposeBackupName(Context().app, project.projectDir, project.projectFile);
  if (name.empty()) {
    reject();
    return;
  }
  {
    const QSignalBlocker quiet(directories_);
    directories_->SetPath(project.projectDir);
  }
  name_->setText(FromWindows1252(name));
  ShowPreview();
  CenterWindow(*this);
  exec();
}

std::string NewSubDr::Parent() const {
  return directories_->Path();
}

void NewSubDr::ShowPreview() {
  backupDirectory_ = Parent() + Trim(ToWindows1252(name_->text()));
  // The path as Visual Basic names it, in small letters; a long one shows its end.
  const QString shown =
      FromWindows1252(NativeToDosPath(backupDirectory_, Context().app.platform.drives)).toLower();
  preview_->setToolTip(shown);
  preview_->setText(preview_->fontMetrics().elidedText(shown, Qt::ElideLeft,
                                                       preview_->contentsRect().width() - 4));
}

void NewSubDr::ParentChanged() {
  const std::string name =
      ProposeBackupName(Context().app, Parent(), Context().app.project.projectFile);
  if (name.empty()) {
    reject();
    return;
  }
  name_->setText(FromWindows1252(name));
  ShowPreview();
}

void NewSubDr::HideHint() {
  QRect area;
  for (const char* part : kHint) {
    QWidget* figure = controls_.Get(part);
    area |= figure->geometry();
    figure->hide();
  }
  repaint(area);  // the card is gone from the screen at once, not left for a later paint
}

bool NewSubDr::FilterKey(QKeyEvent& key) {
  const QString text = key.text();
  if (text.size() != 1 ||
      (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    return false;  // editing keys stay with the box; the check cleans what they paste
  }
  const char16_t code = text.front().unicode();
  if ((code < 32 && code != '\b' && code != '\n' && code != '\r') || code == 127)
    return false;  // Esc, Delete and the like are no characters of the name
  const char typed = code < 256 ? static_cast<char>(code) : '?';
  const std::optional<char> taken =
      FilterNameKey(typed, ToWindows1252(name_->text()), name_->hasSelectedText());
  if (!taken)
    return true;
  if (*taken != typed) {
    name_->insert(QString(QChar(*taken)));
    return true;
  }
  return false;
}

bool NewSubDr::CheckName() {
  if (done_)
    return true;
  const CheckedBackupName checked =
      CheckBackupName(Context().app, Parent(), ToWindows1252(name_->text()));
  if (checked.cancelled) {
    reject();
    return false;
  }
  name_->setText(FromWindows1252(checked.name));
  ShowPreview();
  return true;
}

void NewSubDr::OkPressed() {
  if (done_)
    reject();
  else
    Copy();
}

void NewSubDr::Copy() {
  // Enter in the name box copies without leaving it: the name is checked here as well.
  if (!CheckName())
    return;
  Application& app = Context().app;
  if (Trim(ToWindows1252(name_->text())).empty()) {
    app.platform.dialogs.Message(kEmptyBackupNameMessage);
    return;
  }
  HideHint();
  ShowPreview();
  copiedFiles_->clear();
  copiedFiles_->setEnabled(true);
  copiedFiles_->show();
  SetFramedControls({directories_, name_, preview_, controls_.Get("lblProjName"), copiedFiles_});
  std::vector<std::string> copied;
  Context().pointer.SetShape(PointerShape::Hourglass);
  const bool made = MakeBackupCopy(app, Trim(backupDirectory_), copied);
  Context().pointer.SetShape(PointerShape::Normal);
  for (const std::string& file : copied)
    copiedFiles_->addItem(FromWindows1252(file));
  if (made)
    ShowDone();
}

void NewSubDr::ShowDone() {
  done_ = true;
  for (QWidget* chosen : {static_cast<QWidget*>(directories_), static_cast<QWidget*>(name_)}) {
    SetBackColour(*chosen, kGrey);
    // Greyed text that stays readable on the grey.
    QPalette palette = chosen->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
      palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    chosen->setPalette(palette);
    chosen->setEnabled(false);
  }
  ok_->setText(QStringLiteral("Close"));
  controls_.Get<QLabel>("Label7")->setText(QStringLiteral("4.  Hit Close"));
  FitCaption(*controls_.Get<QLabel>("Label7"));
  controls_.Get<QLabel>("Label8")->clear();
  controls_.Get<QLabel>("Label9")->clear();
  for (const char* step : {"Label2", "Label3", "Label4", "Label5", "Label6"})
    controls_.Get(step)->hide();
  auto* projectName = controls_.Get<QLabel>("lblProjName");
  projectName->setText(FromWindows1252(std::string(kCopiedCaption) + "  " +
                                       UCase(Context().app.project.projectFile)));
  FitCaption(*projectName);
  controls_.Get<QLabel>("Label11")->setText(QStringLiteral("All project files were copied into:"));
  FitCaption(*controls_.Get<QLabel>("Label11"));
  SetTabOrder(controls_, {"cmdHelp", "File1"});
  update();
}

void NewSubDr::reject() {
  if (cancelled_)
    return;
  cancelled_ = true;
  FormDialog::reject();
  DeclineBackup(Context().app);
}

void NewSubDr::Activated() {
  ok_->setFocus();
}

QWidget* NewSubDr::PointerTarget() {
  return ok_;
}

bool NewSubDr::eventFilter(QObject* watched, QEvent* event) {
  // The dialog sees the events of every widget (FormDialog).
  const QEvent::Type type = event->type();
  if ((watched == directories_ || watched == name_) && type == QEvent::FocusIn)
    HideHint();
  if (watched == name_ && type == QEvent::KeyPress && FilterKey(*static_cast<QKeyEvent*>(event)))
    return true;
  if (watched == name_ && type == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      CheckName();
  }
  return FormDialog::eventFilter(watched, event);
}

}  // namespace quorva
