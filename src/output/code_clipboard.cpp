#include "output/code_clipboard.h"

#include <string>
#include <string_view>

#include "basic/text.h"

namespace quorva {

void CopyCodeToClipboard(Application& app, Clipboard& clipboard, bool cut) {
  clipboard.Clear();
  clipboard.SetText(app.conversion.generatedCode);
  if (cut)
    app.mainWindow.ShowAdviceView();
  const std::string_view verb = cut ? "cut" : "copied";
  const std::string lb(LB);
  const std::string question =
      "Please note:" + lb + lb + "Not all code that Quorva generates" + lb +
      "is viewable on the Quorva window and" + lb + "therefore not all the code can be " +
      std::string(verb) + " to" + lb + "the Clipboard." + lb + lb +
      "Caption Function and Datacontrol_Reposition" + lb +
      "code is generated when Form and Project" + lb + "files are made automatically." + lb + lb +
      lb + "Would you like HELP?";
  if (app.platform.dialogs.Message(question, Icon::Question, Buttons::YesNo, 2) == Answer::Yes)
    app.help->ShowKeyword("Viewing the generated code");
}

}  // namespace quorva
