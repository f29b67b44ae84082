#include "ui/pic_form2.h"

#include "host/locate_visual_basic.h"

namespace quorva {

namespace {

constexpr FontSpec kListFont = {"MS Sans Serif", 9.75f, true};
constexpr FontSpec kWorkingFont = {"MS Sans Serif", 8.25f, true, true, true};

constexpr ControlSpec kLayout[] = {
    {ControlKind::Label,
     "Label1",
     {120, 180, 3390, 285},
     "Choose the copy of VB.EXE that is your",
     std::nullopt,
     kTransparent},
    {ControlKind::Label, "Label2", {3510, 180, 765, 285}, "working", kWorkingFont, kTransparent},
    {ControlKind::Label, "Label3", {4275, 180, 480, 285}, "copy.", std::nullopt, kTransparent},
    {ControlKind::ListBox, "List1", {120, 615, 4200, 2910}, "", kListFont, kWhiteBackground},
    {ControlKind::CommandButton,
     "cmdOK",
     {4395, 600, 855, 405},
     "&OK",
     std::nullopt,
     kDefaultButton},
    {ControlKind::CommandButton, "cmdCancel", {4395, 1095, 855, 405}, "&Cancel"},
    {ControlKind::CommandButton, "cmdHelp", {4395, 1590, 855, 405}, "&Help"},
};

}  // namespace

PicForm2::PicForm2(UiContext& context, QWidget* parent)
    : ListChoiceDialog(context, std::string(ChooseCopyHelpKeyword), parent) {
  setObjectName(QStringLiteral("PicForm2"));
  Build("Multiple copies of VB on your system", kLayout);
}

}  // namespace quorva
