// The command line of quorva-convert.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorva {

struct BatchOptions {
  std::string project;                       // PROJECT.MAK or .VBP, or a FORM.FRM alone
  std::optional<std::string> form;           // --form ENTRY, as --list prints it; "all"
  std::optional<std::string> controls;       // --controls LIST; "all" or absent: every entry
  bool list = false;                         // --list
  std::optional<std::string> saveCode;       // --save-code FILE
  bool newProject = false;                   // --new-project
  bool untilDone = false;                    // --until-done
  bool quiet = false;                        // --quiet
  std::optional<std::string> visualBasic;    // --vb PATH
  float twipsPerPixel = 15;                  // --twips-per-pixel N
  bool threeDLabels = false;                 // --3d-labels
  bool noThreeDRects = false;                // --no-3d-rects
  bool noCaptionRewrite = false;             // --no-caption-rewrite
  std::optional<std::string> preview;        // --preview FILE.png
  std::optional<std::string> previewReport;  // --preview-report FILE.tsv
  bool help = false;
  bool version = false;

  bool AllForms() const { return form && *form == "all"; }
};

struct ParsedOptions {
  BatchOptions options;
  std::string error;  // empty when the command line is well formed
};

// Reads the arguments after the program name. "--name VALUE" and "--name=VALUE" both work.
ParsedOptions ParseBatchOptions(const std::vector<std::string>& args);

// The usage text printed by --help and after a usage error.
std::string BatchUsage();

// Splits a --controls list at its commas; each entry is trimmed of blanks.
std::vector<std::string> SplitControlList(const std::string& list);

}  // namespace quorva
