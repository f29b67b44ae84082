// The parts the windows are built from: the twips layout, the bitmap button and its faces, the
// advice layouts, the display font, the window helpers and the one-instance rule.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocalServer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "support/screenshots.h"
#include "support/temp_dir.h"
#include "support/test_surface.h"
#include "ui/advice_layout.h"
#include "ui/button_faces.h"
#include "ui/display_font.h"
#include "ui/image_button.h"
#include "ui/single_instance.h"
#include "ui/twips_layout.h"
#include "ui/window_helpers.h"

namespace quorva {
namespace {

using Lines = std::array<std::string, 6>;

enum class Mouse { Press, Release, DoubleClick };

class WindowPartsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void twipsBecomePixelsRounded() {
    QCOMPARE(TwipsToPixels(1170, 15.0f), 78);
    QCOMPARE(TwipsToPixels(17000, 15.0f), 1133);  // 1133.3
    QCOMPARE(TwipsToPixels(855, 15.0f), 57);      // 57
    QCOMPARE(TwipsToPixels(7, 15.0f), 0);
    QCOMPARE(TwipsToPixels(8, 15.0f), 1);  // 0.53
    QCOMPARE(TwipsToPixels(-1860, 15.0f), -124);
    QCOMPARE(TwipsToPixels(1440, 12.0f), 120);  // 120 dots to the inch
    QCOMPARE(TwipsToPixels(TwipsRect{120, 90, 4200, 3390}, 15.0f), QRect(8, 6, 280, 226));
  }

  void aTableBuildsNamedControlsWithTheirCaptionsAndFonts() {
    QDialog parent;
    parent.resize(300, 100);
    constexpr FontSpec kSmall = {"Small Fonts", 6.75f, true};
    constexpr ControlSpec kTable[] = {
        {ControlKind::CommandButton,
         "cmdAdd",
         {3120, 570, 990, 405},
         "&Add >>",
         kSmall,
         kDefaultButton},
        {ControlKind::Label,
         "lblName",
         {0, 0, 0, 0},
         "FORM: \xC4",
         std::nullopt,
         kAutoSize | kCentred | kTransparent},
        {ControlKind::ListBox, "List1", {120, 570, 2895, 3345}, "", std::nullopt, kWhiteBackground},
    };
    const Controls controls = BuildControls(parent, kTable, 15.0f);
    auto* add = controls.Get<QPushButton>("cmdAdd");
    QVERIFY(add != nullptr);
    QCOMPARE(add->objectName(), QStringLiteral("cmdAdd"));
    QCOMPARE(add->text(), QStringLiteral("&Add >>"));
    QCOMPARE(add->geometry(), QRect(208, 38, 66, 27));
    QCOMPARE(add->font().family(), QStringLiteral("Small Fonts"));
    QCOMPARE(add->font().pointSizeF(), 6.75);
    QVERIFY(add->font().bold());
    QVERIFY(add->isDefault());
    auto* label = controls.Get<QLabel>("lblName");
    QCOMPARE(label->text(), QString::fromUtf8("FORM: \u00C4"));
    QCOMPARE(label->size(), label->sizeHint());  // autosized to its caption
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QVERIFY(!label->autoFillBackground());
    // A list reaching below the parent is kept inside it, with room for its sunken frame.
    auto* list = controls.Get<QListWidget>("List1");
    QCOMPARE(list->geometry(), QRect(8, 38, 193, 100 - 3 - 38 + 1));
    QCOMPARE(list->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(controls.Get<QPushButton>("List1") == nullptr);  // another kind
    QVERIFY(controls.Get("nothing") == nullptr);

    QDialog fixed;
    PlaceFixedDialog(fixed, {45, 3120, 5310, 3705}, 15.0f);
    QCOMPARE(fixed.size(), QSize(352, 226));  // a pixel of border, the caption bar
    QCOMPARE(fixed.minimumSize(), fixed.maximumSize());
    QCOMPARE(fixed.pos(), QPoint(3, 208));
  }

  void theBitmapButtonDrawsItsOutlineAsEachKindOfButtonSays() {
    using Feedback = ImageButton::Feedback;
    const struct {
      const char* what;
      Feedback feedback;
      std::vector<Mouse> events;
      bool outlined;
      int clicks;
    } cases[] = {
        {"press", Feedback::EveryEvent, {Mouse::Press}, true, 0},
        {"click", Feedback::EveryEvent, {Mouse::Press, Mouse::Release}, false, 1},
        {"double click",
         Feedback::EveryEvent,
         {Mouse::Press, Mouse::Release, Mouse::DoubleClick, Mouse::Release},
         false,
         1},
        {"pick: click", Feedback::PressFlag, {Mouse::Press, Mouse::Release}, false, 1},
        // The double click draws it once more and the last release, without a press, does not.
        {"pick: double click",
         Feedback::PressFlag,
         {Mouse::Press, Mouse::Release, Mouse::DoubleClick, Mouse::Release},
         true,
         1},
        {"pick: release alone", Feedback::PressFlag, {Mouse::Release}, false, 0},
        {"release alone", Feedback::EveryEvent, {Mouse::Release}, true, 0},
    };
    const QPixmap face = DrawButtonFace(ButtonFace::Execute, false, QSize(96, 53));
    for (const auto& c : cases) {
      QWidget window;
      window.resize(200, 100);
      auto* button = new ImageButton(c.feedback, &window);
      button->setGeometry(10, 10, 96, 53);
      button->SetPicture(face);
      QSignalSpy clicked(button, &ImageButton::clicked);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      for (const Mouse event : c.events) {
        const QPointF at(30, 30);
        const QPointF global = button->mapToGlobal(at);
        const QEvent::Type type = event == Mouse::Press     ? QEvent::MouseButtonPress
                                  : event == Mouse::Release ? QEvent::MouseButtonRelease
                                                            : QEvent::MouseButtonDblClick;
        QMouseEvent mouse(type, at, global, Qt::LeftButton,
                          event == Mouse::Release ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(button, &mouse);
      }
      QVERIFY2(button->Outlined() == c.outlined, c.what);
      QVERIFY2(clicked.count() == c.clicks, c.what);
      // The outline inverts the face's edge pixels, and drawing it again restores the face.
      const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage plain = face.toImage().convertToFormat(QImage::Format_RGB32);
      const QRgb expectedCorner =
          c.outlined ? (plain.pixel(0, 0) ^ 0x00FFFFFFu) : plain.pixel(0, 0);
      QVERIFY2((shown.pixel(0, 0) & 0x00FFFFFFu) == (expectedCorner & 0x00FFFFFFu), c.what);
      QVERIFY2(shown.pixel(40, 20) == plain.pixel(40, 20), c.what);  // the inside untouched
    }
    // Keys reaching the button do nothing.
    QWidget window;
    auto* button = new ImageButton(ImageButton::Feedback::EveryEvent, &window);
    QSignalSpy clicked(button, &ImageButton::clicked);
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button->Outlined());
  }

  void facesAreDrawnAtTheirSizeNormalAndGreyed() {
    for (ButtonFace face : {ButtonFace::PickProject, ButtonFace::PickForm, ButtonFace::PickControls,
                            ButtonFace::Execute, ButtonFace::Exit, ButtonFace::Help}) {
      const QImage normal = DrawButtonFace(face, false, QSize(78, 53)).toImage();
      const QImage greyed = DrawButtonFace(face, true, QSize(78, 53)).toImage();
      QCOMPARE(normal.size(), QSize(78, 53));
      QVERIFY(normal != greyed);
      // A raised grey face: white light at the top left, black edge, grey face inside.
      QCOMPARE(QColor(normal.pixel(1, 1)), QColor(Qt::white));
      QCOMPARE(QColor(normal.pixel(0, 0)), QColor(Qt::black));
      QCOMPARE(QColor(normal.pixel(5, 26)), QColor(0xC0, 0xC0, 0xC0));
    }
  }

  void theAdviceLayoutsFollowTheLinesThatAreSet() {
    const float h = 200;
    const float w = 9000;  // x = 900
    const struct {
      const char* what;
      Lines lines;
      AdviceLayout layout;
      std::vector<AdviceLine> drawn;
    } cases[] = {
        {"nothing set", {"", "ab", "", "", "", ""}, AdviceLayout::None, {}},
        {"line 1 alone starts at a fifth",
         {"Start", "", "", "", "", ""},
         AdviceLayout::TwoLine,
         {{1, 1800, h, std::nullopt}, {2, 1800, 2 * h, std::nullopt}}},
        {"lines 1 and 2 start at a tenth",
         {"Project", "Pick Form", "", "", "", ""},
         AdviceLayout::TwoLine,
         {{1, 900, h, std::nullopt}, {2, 900, 2 * h, std::nullopt}}},
        {"line 2 of two characters counts as empty",
         {"Project", "ab", "", "", "", ""},
         AdviceLayout::TwoLine,
         {{1, 1800, h, std::nullopt}, {2, 1800, 2 * h, std::nullopt}}},
        {"line 3 set",
         {"Project", "Pick Form", "Form", "Pick Controls", "", ""},
         AdviceLayout::ThreeLine,
         {{1, 900, h, kAdviceDarkGrey}, {3, 900, 4 * h, kBlack}, {4, 900, 5 * h, kBlack}}},
        {"line 5 set",
         {"Project", "Pick Form", "Form", "Pick Controls", "chosen", "Execute"},
         AdviceLayout::FourLine,
         {{1, 900, h, kAdviceDarkGrey},
          {3, 900, 4 * h, kAdviceDarkGrey},
          {5, 900, 7 * h, kBlack},
          {6, 900, 8 * h, kBlack}}},
    };
    for (const auto& c : cases) {
      QVERIFY2(ChooseAdviceLayout(c.lines) == c.layout, c.what);
      QVERIFY2(LayOutAdvice(c.lines, w, h) == c.drawn, c.what);
    }
  }

  void drawingTheAdviceClearsTheAreaAndPrintsTheLines() {
    testing::TestSurface surface(17000, 32160);
    surface.SetFont({"MS Sans Serif", 8.25f, true, false});  // a line is 165 twips high
    const Lines lines = {"Project", "", "Form", "Pick", "You have chosen  1 control.", "Go"};
    const std::vector<AdviceLine> drawn = DrawAdvice(surface, lines, 7000);
    QCOMPARE(drawn.size(), std::size_t{4});
    QCOMPARE(surface.TextsSinceClear(),
             (std::vector<std::string>{"Project", "Form", "You have chosen  1 control.", "Go"}));
    QCOMPARE(surface.drawn.front().kind, testing::Drawn::Kind::Clear);
    const testing::Drawn& last = surface.drawn.back();
    QCOMPARE(last.x, 700.0f);
    QCOMPARE(last.y, 8 * 165.0f);
    QCOMPARE(last.color, kBlack);
    QCOMPARE(surface.drawn[1].color, kAdviceDarkGrey);
    // A path too long for the window is cut in its middle so that the sentence stays whole,
    // in every layout that names it; a short one, and the other lines, are drawn as they are.
    const std::string path = "/home/user/projects/visual basic/accounts/ledger/LEDGER.MAK";
    const std::string chosen = path + " has been selected as the project.";
    for (const Lines& withPath :
         {Lines{chosen, "You can select the Form by using the 'Pick Form' button.", "", "", "", ""},
          Lines{chosen, "", "MAIN.FRM is the form you have chosen.", "Use 'Pick Controls'", "", ""},
          Lines{chosen, "", "MAIN.FRM is the form you have chosen.", "", "You have chosen",
                "Go"}}) {
      testing::TestSurface area(17000, 32160);
      area.SetFont({"MS Sans Serif", 8.25f, true, false});  // 82.5 twips a character
      // 7000 twips: 700 in, 120 before the edge: 6180 twips, 74 characters.
      const std::vector<AdviceLine> shown = DrawAdvice(area, withPath, 7000, path);
      const std::string first = area.TextsSinceClear().front();
      QCOMPARE(first,
               std::string("/home/user/projects.../ledger/LEDGER.MAK has been selected as the "
                           "project."));
      QVERIFY(area.TextWidth(first) <= 7000 - 700 - 120);
      QVERIFY(area.TextWidth(first) + 82.5f > 7000 - 700 - 120);  // as much of it as fits
      QVERIFY(shown.front().elided);
      QCOMPARE(
          std::count_if(shown.begin(), shown.end(), [](const AdviceLine& l) { return l.elided; }),
          std::ptrdiff_t{1});
      // Wide enough, the line is whole.
      testing::TestSurface wide(17000, 32160);
      wide.SetFont({"MS Sans Serif", 8.25f, true, false});
      DrawAdvice(wide, withPath, 12000, path);
      QCOMPARE(wide.TextsSinceClear().front(), chosen);
    }

    // With nothing set the area is left as it was.
    testing::TestSurface untouched(17000, 32160);
    QVERIFY(DrawAdvice(untouched, Lines{}, 7000).empty());
    QVERIFY(untouched.drawn.empty());
  }

  void theDisplayFontFollowsTheInnerWidth() {
    const struct {
      int width;
      const char* name;
      float size;
      bool bold;
    } cases[] = {
        {9000, "MS Sans Serif", 8.25f, true}, {8446, "MS Sans Serif", 8.25f, true},
        {7000, "MS Sans Serif", 8.25f, true}, {6990, "MS Sans Serif", 8.25f, true},
        {6989, "Small Fonts", 6.75f, true},   {6800, "Small Fonts", 6.75f, true},
        {4500, "Small Fonts", 6.75f, true},   {3000, "Small Fonts", 4.5f, false},
    };
    for (const auto& c : cases) {
      const FontSpec font = DisplayFontForWidth(c.width);
      QCOMPARE(font.name, std::string_view(c.name));
      QCOMPARE(font.size, c.size);
      QCOMPARE(font.bold, c.bold);
    }
  }

  void thePointerGoesToTheControlsCentrePlusTheAllowances() {
    QDialog dialog;
    dialog.resize(300, 200);
    auto* ok = new QPushButton(&dialog);
    ok->setGeometry(293, 8, 57, 27);
    dialog.move(100, 200);
    // x = (293 + 28.5) px + 100 px + 60 twips (4 px); y = (8 + 13.5) + 200 + 300 twips (20 px).
    QCOMPARE(MousePointFor(*ok, dialog, kDialogCaptionAllowance, 15.0f), QPoint(426, 242));
    // In the main window the control stands in the area below the menu bar.
    QMainWindow main;
    auto* inner = new QWidget;
    main.setCentralWidget(inner);
    main.menuBar()->addMenu(QStringLiteral("&File"));
    auto* button = new QWidget(inner);
    button->setGeometry(0, 0, 78, 53);
    main.move(10, 20);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QPoint frame = main.frameGeometry().topLeft();
    // (0 + 39) + frame x + 4; (0 + 26.5) + frame y + 40, 26.5 + 40 rounding half to even.
    QCOMPARE(MousePointFor(*button, main, kMainWindowCaptionAllowance, 15.0f),
             QPoint(43 + frame.x(), static_cast<int>(std::nearbyint(66.5 + frame.y()))));
    PointMouseAt(*button, main, kMainWindowCaptionAllowance, 15.0f);
    QCOMPARE(QCursor::pos(), MousePointFor(*button, main, kMainWindowCaptionAllowance, 15.0f));
  }

  void theSunkenFrameStandsJustOutsideTheControl() {
    QWidget parent;
    parent.resize(40, 40);
    auto* control = new QWidget(&parent);
    control->setGeometry(10, 10, 10, 10);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      QPainter painter(&image);
      DrawSunkenFrame(painter, *control);
    }
    const QColor grey(0x80, 0x80, 0x80);
    QCOMPARE(image.pixelColor(9, 9), grey);   // top and left from (L-1, T-1)
    QCOMPARE(image.pixelColor(20, 9), grey);  // the top ends before L+W+1
    QCOMPARE(image.pixelColor(21, 9), QColor(Qt::black));
    QCOMPARE(image.pixelColor(9, 20), grey);
    QCOMPARE(image.pixelColor(21, 11), QColor(Qt::white));  // right from T+1
    QCOMPARE(image.pixelColor(21, 10), QColor(Qt::black));
    QCOMPARE(image.pixelColor(11, 21), QColor(Qt::white));  // bottom from L+1
    QCOMPARE(image.pixelColor(15, 15), QColor(Qt::black));  // the control itself untouched
  }

  void centringPutsTheWindowInTheMiddleOfTheScreen() {
    QWidget window;
    window.resize(200, 100);
    CenterWindow(window);
    const QRect screen = window.screen()->geometry();
    QCOMPARE(window.frameGeometry().center().x(), screen.center().x());
  }

  void oneInstancePerUser() {
    testing::TempDir dir;
    const QString name = QString::fromStdString(dir.Path() + "quorva.socket");
    SingleInstance first(name);
    QSignalSpy asked(&first, &SingleInstance::showRequested);
    QCOMPARE(first.ClaimInstance(), SingleInstance::Claim::First);
    SingleInstance second(name);
    QCOMPARE(second.ClaimInstance(), SingleInstance::Claim::Duplicate);
    QTRY_COMPARE(asked.count(), 1);

    // A socket left behind by a program that ended without closing it is taken over.
    const QString stale = QString::fromStdString(dir.Path() + "stale.socket");
    {
      QLocalServer leftOver;
      QVERIFY(leftOver.listen(stale));
      dir.Write("marker", "");
    }
    dir.Write("stale.socket", "");  // a file where the socket was
    SingleInstance third(stale);
    QCOMPARE(third.ClaimInstance(), SingleInstance::Claim::First);
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::WindowPartsTest)
#include "window_parts_test.moc"
