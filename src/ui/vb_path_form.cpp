#include "ui/vb_path_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "basic/text.h"
#include "host/visual_basic_programs.h"
#include "qtplatform/qt_windows1252.h"

namespace quorva {

namespace {

constexpr int kWidth = 7320;
constexpr int kHeight = 3120;

constexpr ControlSpec kLayout[] = {
    {ControlKind::Label,
     "lblIntro",
     {120, 90, 7080, 630},
     "The program Quorva starts with the new project, for each version of Visual Basic. "
     "Where a box of Visual Basic 4 to 6 is empty, its program is looked for where it is "
     "usually installed, then on drive C:.",
     std::nullopt,
     kTransparent},
    {ControlKind::Label, "lblVb3", {120, 885, 3180, 255}, "", std::nullopt, kOneLine},
    {ControlKind::TextBox, "txtVb3", {3360, 855, 3840, 300}, "", std::nullopt, kWhiteBackground},
    {ControlKind::Label, "lblVb4", {120, 1305, 3180, 255}, "", std::nullopt, kOneLine},
    {ControlKind::TextBox, "txtVb4", {3360, 1275, 3840, 300}, "", std::nullopt, kWhiteBackground},
    {ControlKind::Label, "lblVb6", {120, 1725, 3180, 255}, "", std::nullopt, kOneLine},
    {ControlKind::TextBox, "txtVb6", {3360, 1695, 3840, 300}, "", std::nullopt, kWhiteBackground},
    {ControlKind::Label, "lblProject", {120, 2145, 7080, 255}, "", std::nullopt, kOneLine},
    {ControlKind::CommandButton,
     "cmdOK",
     {3600, 2580, 1140, 375},
     "&OK",
     std::nullopt,
     kDefaultButton},
    {ControlKind::CommandButton, "cmdCancel", {4830, 2580, 1140, 375}, "&Cancel"},
    {ControlKind::CommandButton, "cmdHelp", {6060, 2580, 1140, 375}, "&Help"},
};

// The rows' controls, in the order of VisualBasicProgramSettings.
constexpr std::pair<std::string_view, std::string_view> kRows[] = {
    {"lblVb3", "txtVb3"}, {"lblVb4", "txtVb4"}, {"lblVb6", "txtVb6"}};

// "Visual Basic 5 and 6 (VB6.EXE, VB5.EXE):"
std::string RowCaption(const VisualBasicStart& start) {
  std::string programs;
  for (const std::string_view name : start.programNames)
    programs += (programs.empty() ? "" : ", ") + std::string(name);
  return std::string(start.environmentName) + " (" + programs + "):";
}

// Which version the open project is, so that the user knows which box counts for it.
std::string ProjectLine(const ProjectContext& project) {
  if (project.projectPath.empty())
    return "";
  return project.projectFile + " is a " + std::string(project.version->name) + " project.";
}

}  // namespace

VbPathForm::VbPathForm(UiContext& context, QWidget* parent)
    : FormDialog(context, std::string(VisualBasicProgramsHelpKeyword), parent) {
  setObjectName(QStringLiteral("VbPathForm"));
  setWindowTitle(QStringLiteral("Quorva (Visual Basic programs)"));
  SetTitleButtons(TitleButtons::Close);
  const float tpp = context.TwipsPerPixel();
  FixInnerSize(*this, kWidth, kHeight, tpp);
  controls_ = BuildControls(*this, kLayout, tpp);
  controls_.Get<QLabel>("lblIntro")->setWordWrap(true);

  Settings& settings = context.app.settings;
  const std::vector<VisualBasicProgramSetting>& rows = VisualBasicProgramSettings();
  for (std::size_t i = 0; i < rows.size() && i < std::size(kRows); ++i) {
    auto* label = controls_.Get<QLabel>(kRows[i].first);
    label->setText(FromWindows1252(RowCaption(rows[i].start)));
    FitCaption(*label);
    auto* path = controls_.Get<QLineEdit>(kRows[i].second);
    path->setText(FromWindows1252(settings.*rows[i].path));
    // Visual Basic 3 is located at start-up; the others when they are first needed.
    if (rows[i].start.projectOnCommandLine && !rows[i].start.usualHomes.empty())
      path->setPlaceholderText(FromWindows1252(rows[i].start.usualHomes.front()));
    label->setBuddy(path);
    paths_.push_back(path);
  }
  auto* project = controls_.Get<QLabel>("lblProject");
  project->setText(FromWindows1252(ProjectLine(context.app.project)));
  FitCaption(*project);

  SetTabOrder(controls_, {"txtVb3", "txtVb4", "txtVb6", "cmdOK", "cmdCancel", "cmdHelp"});
  SetFramedControls(std::vector<QWidget*>(paths_.begin(), paths_.end()));
  connect(controls_.Get<QPushButton>("cmdOK"), &QPushButton::clicked, this, [this] {
    TakePaths();
    accept();
  });
  connect(controls_.Get<QPushButton>("cmdCancel"), &QPushButton::clicked, this, &QDialog::reject);
  connect(controls_.Get<QPushButton>("cmdHelp"), &QPushButton::clicked, this,
          &FormDialog::ShowHelp);
}

void VbPathForm::Edit() {
  exec();
}

void VbPathForm::Activated() {
  // The box of the open project's version, where the user most likely wants to type.
  const std::vector<VisualBasicProgramSetting>& rows = VisualBasicProgramSettings();
  for (std::size_t i = 0; i < rows.size() && i < paths_.size(); ++i) {
    if (&rows[i].start == &Context().app.project.version->start) {
      paths_[i]->setFocus();
      return;
    }
  }
}

QWidget* VbPathForm::PointerTarget() {
  return controls_.Get("cmdOK");
}

void VbPathForm::TakePaths() {
  Settings& settings = Context().app.settings;
  const std::vector<VisualBasicProgramSetting>& rows = VisualBasicProgramSettings();
  for (std::size_t i = 0; i < rows.size() && i < paths_.size(); ++i)
    settings.*rows[i].path = Trim(ToWindows1252(paths_[i]->text()));
}

}  // namespace quorva
