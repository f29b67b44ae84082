// The preview window as a user meets it: after converting the sample's controls, View > Preview
// shows the three pictures and the controls, the worst first; zoom to fit and 1:1; choosing a
// control outlines it and brings it into view; the window keeps its size; code that cannot be
// run is told about instead.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "support/modal_script.h"
#include "support/screenshots.h"
#include "support/temp_dir.h"
#include "support/ui_session.h"
#include "support/window_steps.h"
#include "ui/preview_form.h"
#include "ui/preview_pictures.h"

namespace quorva {
namespace {

using testing::AddControlsThenOk;
using testing::ModalScript;
using testing::PickMainForm;
using testing::PickSample;
using testing::SaveScreenshot;
using testing::UiSession;

// The sample's controls converted, and the preview window opened through the menu.
PreviewForm& OpenPreview(UiSession& s, const std::vector<QString>& controls) {
  ModalScript modals;
  PickSample(s, modals);
  PickMainForm(s, modals);
  modals.Then(AddControlsThenOk(controls));
  s.Window().PickControlsCommand();
  s.Script().QueueAnswer(Answer::No);  // no new files
  s.Window().ExecuteCommand();
  s.Window().Action("menuPreview")->trigger();
  PreviewForm* form = s.Window().Preview();
  Q_ASSERT(form);
  if (!QTest::qWaitForWindowExposed(form))
    qWarning("the preview window was not exposed");
  return *form;
}

const std::vector<QString> kSampleControls = {
    "Label lblField(0)", "Label lblField(1)", "Label lblNotes", "Label lblStatus",
    "Line linSeparator", "Shape shpFrame",    "Shape shpLamp",  "Shape shpPhoto"};

class PreviewFormTest : public QObject {
  Q_OBJECT

 private slots:
  void showsThePicturesAndTheControlsWorstFirst() {
    UiSession s;
    s.LoadAndShow();
    PreviewForm& form = OpenPreview(s, kSampleControls);
    QVERIFY2(form.Failure().isEmpty(), qPrintable(form.Failure()));
    QTableWidget* list = form.List();
    QCOMPARE(list->rowCount(), static_cast<int>(kSampleControls.size()));
    double previous = 101;
    for (int row = 0; row < list->rowCount(); ++row) {
      const double share = list->item(row, 3)->text().chopped(1).toDouble();
      QVERIFY(share <= previous);
      previous = share;
    }
    // The worst, as quorva-convert names it.
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("shpLamp"));
    QCOMPARE(list->item(0, 2)->text(), QStringLiteral("circle"));

    // Zoomed to fit at first: the pictures fill the scrolled area without scroll bars.
    QVERIFY(form.Fitting());
    QScrollArea* scroller = form.Scroller();
    QVERIFY(form.Pictures()->width() <= scroller->viewport()->width());
    QVERIFY(form.Pictures()->height() <= scroller->viewport()->height());
    SaveScreenshot(form, "PreviewForm-fit");

    // 1:1: the pictures at their own pixels; the window is too small, so they scroll.
    form.findChild<QPushButton*>("cmdZoomActual")->click();
    QVERIFY(!form.Fitting());
    QCOMPARE(form.Pictures()->Zoom(), 1.0);
    QCOMPARE(form.Pictures()->width(), form.Pictures()->NaturalSize().width());
    QVERIFY(form.findChild<QPushButton*>("cmdZoomActual")->isChecked());
    QVERIFY(!form.findChild<QPushButton*>("cmdZoomFit")->isChecked());

    // Choosing the rounded rectangle, far right on the difference, outlines it and scrolls
    // there.
    const QList<QTableWidgetItem*> photo = list->findItems("shpPhoto", Qt::MatchExactly);
    QCOMPARE(photo.size(), 1);
    scroller->horizontalScrollBar()->setValue(0);
    list->setCurrentCell(photo.front()->row(), 0);
    QVERIFY(form.Pictures()->Chosen().has_value());
    QCOMPARE(form.Images().figures[*form.Pictures()->Chosen()].name, std::string("shpPhoto"));
    const QRect box =
        form.Pictures()->BoxOnPicture(2, form.Images().figures[*form.Pictures()->Chosen()].box);
    const QRect shown(
        QPoint(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value()),
        scroller->viewport()->size());
    QVERIFY2(shown.contains(box), "the chosen control is in view");
    QVERIFY(scroller->horizontalScrollBar()->value() > 0);
    SaveScreenshot(form, "PreviewForm-actual-chosen");

    // Back to fit: the choice stays outlined.
    form.findChild<QPushButton*>("cmdZoomFit")->click();
    QVERIFY(form.Pictures()->Zoom() < 1.0 ||
            form.Pictures()->width() <= scroller->viewport()->width());
    QVERIFY(form.Pictures()->Chosen().has_value());
  }

  void remembersItsSize() {
    testing::TempDir settings;
    QSize chosen;
    {
      PreviewForm form(nullptr, settings.Path());
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      chosen = form.size() + QSize(120, 80);
      form.resize(chosen);
      form.close();
    }
    PreviewForm again(nullptr, settings.Path());
    QCOMPARE(again.size(), chosen);
    // Without a settings folder it starts at its first size and keeps nothing.
    PreviewForm plain(nullptr, "");
    QVERIFY(plain.size() != chosen);
  }

  void tellsWhyThereIsNoPreview() {
    UiSession s;
    s.LoadAndShow();
    PreviewForm form(&s.Window(), s.SettingsFolder().Path());
    form.Prepare(s.App());  // nothing converted yet
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Failure(), QStringLiteral("nothing has been converted yet"));
    auto* text = form.findChild<QLabel*>("lblPreviewFailure");
    QVERIFY(text->isVisible());
    QVERIFY(text->text().endsWith("nothing has been converted yet"));
    QVERIFY(!form.List()->isVisible());
    SaveScreenshot(form, "PreviewForm-failure");
  }
};

}  // namespace
}  // namespace quorva

QTEST_MAIN(quorva::PreviewFormTest)
#include "preview_form_test.moc"
