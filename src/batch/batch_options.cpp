#include "batch/batch_options.h"

#include <cstdlib>

#include "basic/text.h"

namespace quorva {

std::string BatchUsage() {
  return "usage: quorva-convert PROJECT.MAK|PROJECT.VBP|FORM.FRM [--form ENTRY|all]\n"
         "                      [--controls LIST] [--list] [--save-code FILE]\n"
         "                      [--new-project [--until-done]]\n"
         "                      [--vb PATH] [--twips-per-pixel N] [--3d-labels]\n"
         "                      [--no-3d-rects] [--no-caption-rewrite] [--preview FILE.png]\n"
         "                      [--preview-report FILE.tsv] [--quiet]\n"
         "       quorva-convert --help | --version\n"
         "\n"
         "Converts the label, line and shape controls of a Visual Basic 3 form (a .MAK project)\n"
         "or a Visual Basic 4, 5 or 6 form (a .vbp project) into Basic code that draws them at\n"
         "paint time.\n"
         "\n"
         "  --form ENTRY          the form as --list prints it (default: the first);\n"
         "                        all: every form of the project, in one new project\n"
         "  --controls LIST       comma-separated entries as offered, or all (the default)\n"
         "  --list                list the project's forms, or with --form the form's controls\n"
         "  --save-code FILE      save the generated code, caption functions, 3D and\n"
         "                        Reposition code to FILE (not one of the project's files)\n"
         "  --new-project         create the new form and project beside the original\n"
         "  --until-done          convert the controls the string-space limit leaves over too,\n"
         "                        pass after pass, into the one new form\n"
         "  --vb PATH             start Visual Basic (PATH: VB.EXE, VB32.EXE, VB5.EXE or\n"
         "                        VB6.EXE) with the new project\n"
         "  --twips-per-pixel N   the screen's twips per pixel (default 15)\n"
         "  --3d-labels           add 3D effects to all labels\n"
         "  --no-3d-rects         no 3D effects for all squares and rectangles\n"
         "  --no-caption-rewrite  leave code that uses the labels' captions as it is\n"
         "  --preview FILE.png    draw the controls, the generated code's picture and their\n"
         "                        difference into FILE.png; print the pixel difference\n"
         "                        and the controls that differ most\n"
         "  --preview-report FILE.tsv\n"
         "                        write every control's pixel difference into FILE.tsv\n"
         "  --quiet               write nothing but errors (and the messages of a failed step)\n"
         "\n"
         "A FORM.FRM given alone is converted as if a project listed it alone.\n"
         "Without --list, --save-code and --new-project the generated code is printed.\n"
         "Messages go to standard error. Exit status: 0 done, 1 ended by a fatal error or a\n"
         "failed step, 2 usage error.\n";
}

ParsedOptions ParseBatchOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  BatchOptions& o = parsed.options;
  const auto fail = [&](std::string message) {
    if (parsed.error.empty())
      parsed.error = std::move(message);
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    if (arg.starts_with("--")) {
      if (const auto equals = arg.find('='); equals != std::string::npos) {
        inlineValue = arg.substr(equals + 1);
        arg.resize(equals);
      }
    }
    const auto value = [&]() -> std::string {
      if (inlineValue)
        return *inlineValue;
      if (i + 1 < args.size())
        return args[++i];
      fail(arg + " needs a value");
      return {};
    };
    const auto flag = [&](bool& target) {
      if (inlineValue)
        fail(arg + " takes no value");
      target = true;
    };
    if (arg == "--form") {
      o.form = value();
    } else if (arg == "--controls") {
      o.controls = value();
    } else if (arg == "--save-code") {
      o.saveCode = value();
    } else if (arg == "--preview") {
      o.preview = value();
    } else if (arg == "--preview-report") {
      o.previewReport = value();
    } else if (arg == "--vb") {
      o.visualBasic = value();
    } else if (arg == "--twips-per-pixel") {
      const std::string text = value();
      char* end = nullptr;
      const double number = std::strtod(text.c_str(), &end);
      if (text.empty() || *end != '\0' || !(number > 0) || number > 1000) {
        fail("--twips-per-pixel needs a positive number, not \"" + text + "\"");
      } else {
        o.twipsPerPixel = static_cast<float>(number);
      }
    } else if (arg == "--list") {
      flag(o.list);
    } else if (arg == "--new-project") {
      flag(o.newProject);
    } else if (arg == "--until-done") {
      flag(o.untilDone);
    } else if (arg == "--quiet") {
      flag(o.quiet);
    } else if (arg == "--3d-labels") {
      flag(o.threeDLabels);
    } else if (arg == "--no-3d-rects") {
      flag(o.noThreeDRects);
    } else if (arg == "--no-caption-rewrite") {
      flag(o.noCaptionRewrite);
    } else if (arg == "--help" || arg == "-h") {
      flag(o.help);
    } else if (arg == "--version") {
      flag(o.version);
    } else if (arg.starts_with("-") && arg != "-") {
      fail("unknown option " + arg);
    } else if (o.project.empty()) {
      o.project = arg;
    } else {
      fail("more than one project: " + arg);
    }
  }
  if (!o.help && !o.version && o.project.empty())
    fail("no project file given");
  // Listing changes nothing: an action asked for beside it would be left undone, unsaid.
  if (o.list && (o.saveCode || o.newProject || o.preview || o.previewReport)) {
    const char* action = o.saveCode     ? "--save-code"
                         : o.newProject ? "--new-project"
                         : o.preview    ? "--preview"
                                        : "--preview-report";
    fail(std::string("--list only lists, so it does not go with ") + action);
  }
  if (o.untilDone && !o.newProject)
    fail("--until-done needs --new-project: the controls left are converted on the new form");
  if (o.AllForms() && !o.list && !o.newProject)
    fail("--form all needs --new-project (or --list): its forms make one new project");
  if (o.AllForms() && !o.list && (o.saveCode || o.preview || o.previewReport)) {
    fail(std::string(o.saveCode  ? "--save-code"
                     : o.preview ? "--preview"
                                 : "--preview-report") +
         " takes one form, not --form all");
  }
  return parsed;
}

std::vector<std::string> SplitControlList(const std::string& list) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    // Blanks around a comma are the list's, never an entry's: entries are trimmed.
    entries.push_back(Trim(std::string_view(list).substr(start, comma - start)));
    start = comma + 1;
  }
  return entries;
}

}  // namespace quorva
