#include "ui/pic_form.h"

namespace quorva {

namespace {

constexpr FontSpec kListFont = {"MS Sans Serif", 9.75f, true};

constexpr ControlSpec kLayout[] = {
    {ControlKind::ListBox, "List1", {120, 90, 4200, 3390}, "", kListFont, kWhiteBackground},
    {ControlKind::CommandButton,
     "cmdOK",
     {4395, 120, 855, 405},
     "&OK",
     std::nullopt,
     kDefaultButton},
    {ControlKind::CommandButton, "cmdCancel", {4395, 615, 855, 405}, "&Cancel"},
    {ControlKind::CommandButton, "cmdHelp", {4395, 1110, 855, 405}, "&Help"},
};

}  // namespace

PicForm::PicForm(UiContext& context, QWidget* parent)
    : ListChoiceDialog(context, "pick form", parent) {
  setObjectName(QStringLiteral("PicForm"));
  Build("Pick from the list", kLayout);
}

}  // namespace quorva
