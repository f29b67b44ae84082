#include <gtest/gtest.h>

#include "platform/forwarding_files.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "basic/text.h"
#include "conversion/application.h"
#include "platform/config_directory.h"
#include "platform/disk_files.h"
#include "platform/scripted_dialogs.h"
#include "settings/default_fonts.h"
#include "settings/settings_file.h"
#include "settings/start_settings.h"
#include "support/scripted_profile.h"
#include "support/temp_dir.h"

namespace quorva {
namespace {

using testing::TempDir;

const std::string lb(LB);
const std::string kStoreFailure = "Unable to store program initialization data";

// The disk, except that on demand every write stores half its bytes and reports a full disk.
class HalfWritingFiles : public ForwardingFiles {
 public:
  explicit HalfWritingFiles(Files& inner) : ForwardingFiles(inner) {}
  bool failWrites = false;

  FileResult<std::unique_ptr<OutputFile>> OpenOutput(const std::string& path,
                                                     WriteMode mode) override {
    FileResult<std::unique_ptr<OutputFile>> file = Inner().OpenOutput(path, mode);
    if (file.ok() && failWrites)
      file.value = std::make_unique<HalfOutput>(std::move(file.value));
    return file;
  }

 private:
  class HalfOutput : public OutputFile {
   public:
    explicit HalfOutput(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}
    FileError Write(std::string_view bytes) override {
      file_->Write(bytes.substr(0, bytes.size() / 2));
      return FileError::DiskFull;
    }
    FileError Close() override { return file_->Close(); }

   private:
    std::unique_ptr<OutputFile> file_;
  };
};

// An application whose settings directory is a temporary one, ending through ApplicationExit
// as the window's program does.
struct SettingsFixture {
  TempDir dir;
  ScriptedDialogs dialogs;
  DiskFiles disk;
  HalfWritingFiles files{disk};
  DriveTable drives;
  ApplicationExit programExit;
  Platform platform{dialogs, files, drives, programExit};
  NoMainWindow window;
  Application app{platform, window};
  testing::ScriptedProfile profile;
  testing::ScriptedPrinterFonts printer;
  TwipsSize screen{28800, 16200};
  TwipsSize windowSize{7410, 3385};

  SettingsFixture() {
    programExit.Attach(app);
    profile.printerDescription = "LaserWriter on LPT1:";
    profile.settingsDirectory = dir.Path();
    printer.fonts = {"Wingdings", "Courier", "Times"};
  }
  StartSettingsResult Start() { return StartSettings(app, profile, printer, screen, windowSize); }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const RecordedMessage& m : dialogs.Messages())
      texts.push_back(m.text);
    return texts;
  }
};

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const char* name) : name_(name) {
    if (const char* value = std::getenv(name))
      old_ = value;
  }
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  void Set(const std::string& value) { setenv(name_, value.c_str(), 1); }
  void Unset() { unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsRecord, FormatsAsWriteAndReadsBack) {
  Settings s;
  s.normalLeft = 10695;
  s.normalWidth = 7410;
  s.normalTop = -120;
  s.normalHeight = 3385;
  s.savedLeft = 1200.5f;
  s.savedWidth = 8000;
  s.savedTop = -0.25f;
  s.savedHeight = 4215;
  s.headerFont = "Arial";
  s.codeFont = "Courier New";
  s.watermarkFont = "Times New Roman";
  s.reserved15 = "not kept";
  s.printerDescription = "HP LaserJet on LPT1:";
  s.startNormalSize = true;
  s.convertCaptionCode = false;
  s.threeDAllLabels = true;
  s.threeDAllRects = false;
  const std::string record = FormatSettingsRecord(s);
  EXPECT_EQ(record,
            "10695,7410,-120,3385,1200.5,8000,-.25,4215,\"Arial\",\"Courier New\","
            "\"Times New Roman\",\"Marrowby\",\"Projects\",\"C:\\VB\\VB.EXE\",\"\",\"\",\"\","
            "\"HP LaserJet on LPT1:\",-1,0,-1,0\r\n");
  s.reserved15.clear();
  EXPECT_EQ(ParseSettingsRecord(record), s);
}

TEST(SettingsRecord, ReadsQuotedCommasBareTextsAndBlanks) {
  const std::optional<Settings> s = ParseSettingsRecord(
      " 100 , 7410,200,3385,.5,1E+03,-2,3,\"Times, Bold\", Courier New ,\"Arial\",\"Jo's\",,"
      "\"C:\\VB3\\VB.EXE\",\"a\",\"b\",\"c\",\"P on LPT2:\",0,-1,1,0,\"extra\"\r\n"
      "a second line");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->normalLeft, 100);
  EXPECT_EQ(s->normalTop, 200);
  EXPECT_EQ(s->savedLeft, 0.5f);
  EXPECT_EQ(s->savedWidth, 1000.0f);
  EXPECT_EQ(s->savedTop, -2.0f);
  EXPECT_EQ(s->headerFont, "Times, Bold");
  EXPECT_EQ(s->codeFont, "Courier New");
  EXPECT_EQ(s->watermarkWord1, "Jo's");
  EXPECT_EQ(s->watermarkWord2, "");
  EXPECT_EQ(s->visualBasicPath, "C:\\VB3\\VB.EXE");
  EXPECT_EQ(s->reserved15, "");
  EXPECT_EQ(s->reserved17, "");
  EXPECT_EQ(s->printerDescription, "P on LPT2:");
  EXPECT_FALSE(s->startNormalSize);
  EXPECT_TRUE(s->convertCaptionCode);
  EXPECT_TRUE(s->threeDAllLabels);  // any number but 0 is true
  EXPECT_FALSE(s->threeDAllRects);
}

TEST(SettingsRecord, RejectsShortAndMalformedRecords) {
  const std::string tail = ",\"\",\"\",\"\",\"P on LPT1:\",-1,-1,0,-1";
  const std::string head = "0,7410,0,3385,0,0,0,0,\"A\",\"B\",\"C\",\"W1\",\"W2\",\"VB\"";
  ASSERT_TRUE(ParseSettingsRecord(head + tail));
  const std::vector<std::string> bad = {
      "",
      head + ",\"\",\"\",\"\",\"P on LPT1:\",-1,-1,0",         // 21 fields
      head + ",\"\",\"\",\"\",\"P on LPT1:\",-1,-1,0,\r\n-1",  // the 22nd on the next line
      "abc" + head.substr(1) + tail,                           // text for a number
      "\"0\"" + head.substr(1) + tail,                         // a quoted number
      "0.5.1" + head.substr(1) + tail,
      "1E" + head.substr(1) + tail,
      "99999999999" + head.substr(1) + tail,                // beyond an integer
      head + ",\"\",\"\",\"\",\"P on LPT1:\"x,-1,-1,0,-1",  // text after the closing quote
      head + ",\"\",\"\",\"\",\"P on LPT1:,-1,-1,0,-1",     // no closing quote
  };
  for (const std::string& record : bad)
    EXPECT_FALSE(ParseSettingsRecord(record)) << record;
}

TEST(LoadSettings, FailsQuietlyWithoutFileOrDirectory) {
  SettingsFixture f;
  EXPECT_FALSE(LoadSettings(f.app, f.profile));
  f.profile.settingsDirectory = "  ";
  EXPECT_FALSE(LoadSettings(f.app, f.profile));
  EXPECT_EQ(f.app.settings, Settings{});
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

// The programs of Visual Basic 5 and 6 and of Visual Basic 4 go into fields 15 and 16, which
// older files hold empty: such a file reads as it always did, with neither program known yet,
// and a file written now keeps both across a save and a load.
TEST(LoadSettings, KeepsEachVersionsProgramAndReadsAnOlderFileUnchanged) {
  const std::string older =
      "10695,7410,6408,3385,1200.5,7410,-15,3385,\"Arial\",\"Courier New\",\"Arial\","
      "\"Marrowby\",\"Projects\",\"C:\\VB\\VB.EXE\",\"\",\"\",\"\","
      "\"LaserWriter on LPT1:\",-1,-1,0,-1\r\n";
  SettingsFixture f;
  f.dir.Write("Quorva.Dat", older);
  ASSERT_TRUE(LoadSettings(f.app, f.profile));
  Settings expected;
  expected.normalLeft = 10695;
  expected.normalTop = 6408;
  expected.savedLeft = 1200.5f;
  expected.savedWidth = 7410;
  expected.savedTop = -15;
  expected.savedHeight = 3385;
  expected.headerFont = "Arial";
  expected.codeFont = "Courier New";
  expected.watermarkFont = "Arial";
  expected.printerDescription = "LaserWriter on LPT1:";
  EXPECT_EQ(f.app.settings, expected);
  EXPECT_EQ(f.app.settings.visualBasic6Path, "");
  EXPECT_EQ(f.app.settings.visualBasic4Path, "");
  // Saved unchanged, it is the same file.
  ASSERT_TRUE(SaveSettings(f.app, f.profile, {1200.5f, -15, 7410, 3385}));
  EXPECT_EQ(f.dir.Read("Quorva.Dat"), older);

  f.app.settings.visualBasic6Path = " C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE ";
  f.app.settings.visualBasic4Path = "C:\\VB4\\VB32.EXE";
  ASSERT_TRUE(SaveSettings(f.app, f.profile, {1200.5f, -15, 7410, 3385}));
  EXPECT_EQ(f.dir.Read("Quorva.Dat"),
            "10695,7410,6408,3385,1200.5,7410,-15,3385,\"Arial\",\"Courier New\",\"Arial\","
            "\"Marrowby\",\"Projects\",\"C:\\VB\\VB.EXE\","
            "\"C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE\","
            "\"C:\\VB4\\VB32.EXE\",\"\",\"LaserWriter on LPT1:\",-1,-1,0,-1\r\n");
  SettingsFixture g;
  g.dir.Write("Quorva.Dat", f.dir.Read("Quorva.Dat"));
  ASSERT_TRUE(LoadSettings(g.app, g.profile));
  EXPECT_EQ(g.app.settings.visualBasic6Path,
            "C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE");
  EXPECT_EQ(g.app.settings.visualBasic4Path, "C:\\VB4\\VB32.EXE");
  EXPECT_EQ(g.app.settings.visualBasicPath, "C:\\VB\\VB.EXE");
  EXPECT_EQ(g.app.settings.reserved17, "");
}

TEST(StartSettings, FirstStartAppliesTheDefaults) {
  SettingsFixture f;
  Settings& s = f.app.settings;
  s.watermarkWord1 = "Acme";
  s.startNormalSize = false;
  s.convertCaptionCode = false;
  s.threeDAllLabels = true;
  s.threeDAllRects = false;
  s.visualBasicPath.clear();
  const StartSettingsResult result = f.Start();
  EXPECT_FALSE(result.loaded);
  EXPECT_EQ(s.headerFont, "Courier");
  EXPECT_EQ(s.codeFont, "Times");
  EXPECT_EQ(s.watermarkFont, "Courier");
  EXPECT_EQ(s.watermarkWord1, "Marrowby");
  EXPECT_EQ(s.watermarkWord2, "Projects");
  EXPECT_TRUE(s.startNormalSize);
  EXPECT_TRUE(s.convertCaptionCode);
  EXPECT_FALSE(s.threeDAllLabels);
  EXPECT_TRUE(s.threeDAllRects);
  EXPECT_EQ(s.visualBasicPath, "C:\\VB\\VB.EXE");
  EXPECT_EQ(s.printerDescription, "LaserWriter on LPT1:");
  // Centred: (28800 - 7410) / 2 and (16200 - 3385) / 2; the stored Top rounds half to even.
  EXPECT_EQ(result.window, (WindowPlacement{10695, 6407.5f, 7410, 3385}));
  EXPECT_EQ(s.normalLeft, 10695);
  EXPECT_EQ(s.normalTop, 6408);
  EXPECT_EQ(s.normalWidth, 7410);
  EXPECT_EQ(s.normalHeight, 3385);
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

// A first start and its end: the record holds the centred normal size, the window as it was,
// the fonts chosen from the two lists, the first-run words and flags, the printer.
TEST(StartSettings, FirstStartThenExitWritesTheWholeRecord) {
  SettingsFixture f;
  const StartSettingsResult result = f.Start();
  ASSERT_FALSE(result.loaded);
  ASSERT_TRUE(SaveSettings(f.app, f.profile, result.window));
  const std::string record =
      "10695,7410,6408,3385,10695,7410,6407.5,3385,\"Courier\",\"Times\",\"Courier\","
      "\"Marrowby\",\"Projects\",\"C:\\VB\\VB.EXE\",\"\",\"\",\"\",\"LaserWriter on LPT1:\","
      "-1,-1,0,-1\r\n";
  EXPECT_EQ(f.dir.Read("Quorva.Dat"), record);

  SettingsFixture next;
  next.dir.Write("Quorva.Dat", record);
  const StartSettingsResult again = next.Start();
  EXPECT_TRUE(again.loaded);
  EXPECT_EQ(again.window, (WindowPlacement{10695, 6408, 7410, 3385}));
  EXPECT_EQ(next.app.settings, f.app.settings);
}

TEST(StartSettings, ShortFileKeepsWhatWasReadAndAppliesTheDefaults) {
  SettingsFixture f;
  f.dir.Write("Quorva.Dat", "500,7000,400,3000,0,0,0,0,\"Old\",\"Old\",\"Old\",\"Word\"\r\n");
  const StartSettingsResult result = f.Start();
  EXPECT_FALSE(result.loaded);
  EXPECT_EQ(result.window, (WindowPlacement{500, 400, 7000, 3000}));
  EXPECT_EQ(f.app.settings.headerFont, "Courier");
  EXPECT_EQ(f.app.settings.codeFont, "Times");
  EXPECT_EQ(f.app.settings.watermarkFont, "Courier");
  EXPECT_EQ(f.app.settings.watermarkWord1, "Marrowby");
  EXPECT_EQ(f.app.settings.watermarkWord2, "Projects");
}

TEST(StartSettings, ChangedPrinterRechoosesTheFonts) {
  struct Case {
    std::string currentPrinter;
    std::string header, code;
  };
  const std::vector<Case> cases = {
      {"LaserWriter on LPT1:", "Old Font", "Old Code"},  // saved with trailing blanks
      {"DeskJet on LPT2:", "Courier", "Times"},
  };
  for (const Case& c : cases) {
    SettingsFixture f;
    f.dir.Write("Quorva.Dat",
                "1000,7410,2000,3385,1500,8000,2500,4000,\" Old Font \",\"Old Code\",\"Old Font\","
                "\"Acme\",\"Tools\",\"\",\"\",\"\",\"\",\"LaserWriter on LPT1:   \",0,0,-1,0\r\n");
    f.profile.printerDescription = c.currentPrinter;
    const StartSettingsResult result = f.Start();
    const Settings& s = f.app.settings;
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(s.headerFont, c.header) << c.currentPrinter;
    EXPECT_EQ(s.codeFont, c.code) << c.currentPrinter;
    EXPECT_EQ(s.watermarkFont, c.header) << c.currentPrinter;
    EXPECT_EQ(s.printerDescription, c.currentPrinter);
    EXPECT_EQ(s.watermarkWord1, "Acme");
    EXPECT_EQ(s.watermarkWord2, "Tools");
    EXPECT_FALSE(s.startNormalSize);
    EXPECT_FALSE(s.convertCaptionCode);
    EXPECT_TRUE(s.threeDAllLabels);
    EXPECT_FALSE(s.threeDAllRects);
    EXPECT_EQ(s.visualBasicPath, "C:\\VB\\VB.EXE");  // empty in the file
    EXPECT_EQ(result.window, (WindowPlacement{1500, 2500, 8000, 4000}));
  }
}

TEST(StartSettings, NoDefaultPrinterEndsWithoutSaving) {
  SettingsFixture f;
  f.dir.Write("Quorva.Dat", "kept");
  bool saved = false;
  f.app.saveSettings = [&](Application&) { return saved = true; };
  f.profile.printerDescription.clear();
  EXPECT_THROW(f.Start(), ProgramEnd);
  EXPECT_EQ(f.MessageTexts(),
            std::vector<std::string>{"No default printer" + lb + lb +
                                     "Use the Windows control panel to select a" + lb +
                                     "default printer. Then restart Quorva"});
  EXPECT_FALSE(saved);
  EXPECT_EQ(f.dir.Read("Quorva.Dat"), "kept");
}

TEST(PlaceMainWindow, NormalSizeOrPreviousSession) {
  struct Case {
    bool startNormalSize;
    int normalWidth;
    float savedWidth;
    WindowPlacement expected;
    int normalLeft, normalTop, storedWidth, normalHeight;  // fields 1 to 4 afterwards
  };
  const std::vector<Case> cases = {
      {true, 7000, 8000, {900, 800, 7000, 3000}, 900, 800, 7000, 3000},
      // (28800 - 6000) / 2, (16201 - 3000) / 2 = 6600.5, stored as 6600.
      {true, 0, 8000, {11400, 6600.5f, 6000, 3000}, 11400, 6600, 7410, 3385},
      {false, 7000, 8000, {1200, 1300, 8000, 4500}, 900, 800, 7000, 3000},
      // (28800 - 7410) / 2, (16201 - 3385) / 2.
      {false, 7000, 0, {10695, 6408, 7410, 3385}, 900, 800, 7000, 3000},
  };
  for (const Case& c : cases) {
    Settings s;
    s.normalLeft = 900;
    s.normalWidth = c.normalWidth;
    s.normalTop = 800;
    s.normalHeight = 3000;
    s.savedLeft = 1200;
    s.savedWidth = c.savedWidth;
    s.savedTop = 1300;
    s.savedHeight = 4500;
    s.startNormalSize = c.startNormalSize;
    const WindowPlacement placement = PlaceMainWindow(s, {28800, 16201}, {6000, 3000});
    const std::string label = std::to_string(c.startNormalSize) + " " +
                              std::to_string(c.normalWidth) + " " + std::to_string(c.savedWidth);
    EXPECT_EQ(placement, c.expected) << label;
    EXPECT_EQ(s.normalLeft, c.normalLeft) << label;
    EXPECT_EQ(s.normalTop, c.normalTop) << label;
    EXPECT_EQ(s.normalWidth, c.storedWidth) << label;
    EXPECT_EQ(s.normalHeight, c.normalHeight) << label;
  }
}

TEST(ChooseDefaultFonts, TakesTheFirstOfEachListThePrinterHas) {
  struct Case {
    std::vector<std::string> fonts;
    std::string header, code;
  };
  const std::vector<Case> cases = {
      {{"Times New Roman", "Arial"}, "Arial", "Times New Roman"},
      {{" Fixedsys ", "Terminal"}, "Terminal", "Fixedsys"},
      {{"MS Serif", "Courier New", "Courier"}, "Courier", "Courier New"},
      {{"arial", "  Symbol"}, "arial", "arial"},  // names compare exactly, letter case too
      {{"  Symbol", "Wingdings"}, "Symbol", "Symbol"},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    testing::ScriptedPrinterFonts printer;
    printer.fonts = c.fonts;
    Settings s;
    ChooseDefaultFonts(s, printer);
    const std::string label = c.fonts.empty() ? "none" : c.fonts.front();
    EXPECT_EQ(s.headerFont, c.header) << label;
    EXPECT_EQ(s.codeFont, c.code) << label;
    EXPECT_EQ(s.watermarkFont, c.header) << label;
  }
}

TEST(SelectPrinterFont, MakesAnExactlyNamedFontCurrent) {
  testing::ScriptedPrinterFonts printer;
  printer.fonts = {"Arial", " Times New Roman "};
  EXPECT_TRUE(SelectPrinterFont(printer, "Times New Roman  "));
  EXPECT_EQ(printer.selected, " Times New Roman ");
  EXPECT_FALSE(SelectPrinterFont(printer, "Times"));
  EXPECT_FALSE(SelectPrinterFont(printer, "ARIAL"));
  EXPECT_EQ(printer.selected, " Times New Roman ");
}

TEST(SaveSettings, ReplacesTheFileWithTidiedFields) {
  SettingsFixture f;
  f.dir.Write("Quorva.Dat", "old record\r\n");
  Settings& s = f.app.settings;
  s.normalLeft = 10695;
  s.normalTop = 6408;
  s.headerFont = "  Arial  ";
  s.codeFont = "Courier \"New\"";
  s.watermarkFont = "Arial";
  s.watermarkWord1 = " Marrowby";
  s.watermarkWord2 = "Pro\"jects\"";
  s.visualBasicPath = "C:\\VB\\VB.EXE ";
  s.reserved16 = "junk";
  s.printerDescription = "Stale on LPT9:";
  ASSERT_TRUE(SaveSettings(f.app, f.profile, {1200.5f, -15, 7410, 3385}));
  EXPECT_EQ(f.dir.Read("Quorva.Dat"),
            "10695,7410,6408,3385,1200.5,7410,-15,3385,\"Arial\",\"Courier New\",\"Arial\","
            "\"Marrowby\",\"Projects\",\"C:\\VB\\VB.EXE\",\"\",\"\",\"\","
            "\"LaserWriter on LPT1:\",-1,-1,0,-1\r\n");
  EXPECT_EQ(s.headerFont, "Arial");
  EXPECT_FALSE(std::filesystem::exists(f.dir.Path() + "Quorva.Dat.new"));
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

// Line breaks and other control characters in a text would split the record, and the next
// start would fall back to the first-run defaults: they are left out as the quotes are.
TEST(SaveSettings, ControlCharactersInTextsKeepTheRecordOneLine) {
  SettingsFixture f;
  Settings& s = f.app.settings;
  s.normalLeft = 10695;
  s.headerFont = "Ari\ral";
  s.codeFont = "Courier\tNew";
  s.watermarkFont = "Times\x01\x1F";
  s.watermarkWord1 = "Mar\r\nrow\nby";
  s.watermarkWord2 = "Pr\xF6jects\x7F";  // Windows-1252 letters and DEL are printable here
  s.visualBasicPath = "C:\\VB\r\\VB.EXE";
  s.startNormalSize = false;
  s.threeDAllLabels = true;
  f.profile.printerDescription = "Laser\n on LPT1:";
  ASSERT_TRUE(SaveSettings(f.app, f.profile, {1200, 45, 8000, 4000}));
  const std::string record =
      "10695,7410,0,3385,1200,8000,45,4000,\"Arial\",\"CourierNew\",\"Times\",\"Marrowby\","
      "\"Pr\xF6jects\x7F\",\"C:\\VB\\VB.EXE\",\"\",\"\",\"\",\"Laser on LPT1:\",0,-1,-1,-1\r\n";
  EXPECT_EQ(f.dir.Read("Quorva.Dat"), record);

  SettingsFixture next;
  next.profile.settingsDirectory = f.dir.Path();
  ASSERT_TRUE(LoadSettings(next.app, next.profile));
  EXPECT_EQ(FormatSettingsRecord(next.app.settings), record);
  EXPECT_FALSE(next.app.settings.startNormalSize);
  EXPECT_EQ(next.app.settings.watermarkWord1, "Marrowby");
}

TEST(SaveSettings, FailedWriteKeepsTheOldFile) {
  SettingsFixture f;
  f.dir.Write("Quorva.Dat", "old record\r\n");
  f.files.failWrites = true;
  EXPECT_FALSE(SaveSettings(f.app, f.profile, {0, 0, 7410, 3385}));
  EXPECT_EQ(f.dir.Read("Quorva.Dat"), "old record\r\n");
  EXPECT_FALSE(std::filesystem::exists(f.dir.Path() + "Quorva.Dat.new"));
  EXPECT_EQ(f.MessageTexts(), std::vector<std::string>{"Disk full" + lb + lb + kStoreFailure});
}

TEST(SettingsDirectory, BlankInTheNameIsKept) {
  SettingsFixture f;
  ScopedEnvironment config("XDG_CONFIG_HOME");
  config.Set(f.dir.Path() + "Jo Ann");
  const std::string directory = UserConfigDirectory();
  EXPECT_EQ(directory, f.dir.Path() + "Jo Ann/quorva/");
  ASSERT_TRUE(std::filesystem::is_directory(directory));

  f.profile.settingsDirectory = directory;
  f.app.settings.headerFont = "MS Sans Serif";
  ASSERT_TRUE(SaveSettings(f.app, f.profile, {100, 200, 7410, 3385}));
  EXPECT_TRUE(std::filesystem::exists(directory + "Quorva.Dat"));
  NoMainWindow window;
  Application other{f.platform, window};
  ASSERT_TRUE(LoadSettings(other, f.profile));
  EXPECT_EQ(other.settings, f.app.settings);
}

TEST(UserConfigDirectory, FallsBackToHome) {
  TempDir dir;
  ScopedEnvironment config("XDG_CONFIG_HOME");
  ScopedEnvironment home("HOME");
  home.Set(dir.Path() + "home");
  for (const char* ignored : {"", "relative/config"}) {
    config.Set(ignored);
    EXPECT_EQ(UserConfigDirectory(), dir.Path() + "home/.config/quorva/") << ignored;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() + "home/.config/quorva"));
  config.Unset();
  home.Unset();
  EXPECT_EQ(UserConfigDirectory(), "");
}

TEST(ExitProgram, SavesTheSettings) {
  SettingsFixture f;
  f.app.saveSettings = [&](Application& app) {
    return SaveSettings(app, f.profile, {100, 200, 7410, 3385});
  };
  EXPECT_THROW(ExitProgram(f.app), ProgramEnd);
  EXPECT_EQ(f.dir.Read("Quorva.Dat"),
            "0,7410,0,3385,100,7410,200,3385,\"\",\"\",\"\",\"Marrowby\",\"Projects\","
            "\"C:\\VB\\VB.EXE\",\"\",\"\",\"\",\"LaserWriter on LPT1:\",-1,-1,0,-1\r\n");
  EXPECT_TRUE(f.dialogs.Messages().empty());
}

TEST(ExitProgram, ReportsAFailedSaveAndEndsAllTheSame) {
  SettingsFixture f;
  f.profile.settingsDirectory = f.dir.Path() + "missing/";
  f.app.conversion.captionsFile = f.dir.Write("CAPTION0.TMP", "c");
  f.app.saveSettings = [&](Application& app) {
    return SaveSettings(app, f.profile, {100, 200, 7410, 3385});
  };
  EXPECT_THROW(f.programExit.ExitProgram(), ProgramEnd);
  EXPECT_EQ(f.MessageTexts(), (std::vector<std::string>{"Path not found" + lb + lb + kStoreFailure,
                                                        "Unable to save initialization data"}));
  EXPECT_EQ(f.dialogs.Messages().back().icon, Icon::Information);
  EXPECT_FALSE(std::filesystem::exists(f.app.conversion.captionsFile));
}

}  // namespace
}  // namespace quorva
