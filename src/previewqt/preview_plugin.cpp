// The drawing library that quorva-convert loads for --preview: the Qt canvases and the PNG.
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <memory>

#include "previewqt/preview_drawing.h"
#include "previewqt/preview_sheet.h"
#include "previewqt/qt_canvas.h"

namespace quorva::previewqt {

namespace {

// Qt's notes about the environment (no runtime directory, no display) are not the batch's
// business; its errors still reach standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

class QtPreviewDrawing : public PreviewDrawing {
 public:
  QtPreviewDrawing() {
    // Fonts need a GUI application; a program without one gets an off-screen one for as long
    // as the drawing lives.
    if (!QGuiApplication::instance()) {
      previousHandler_ = qInstallMessageHandler(QuietMessages);
      application_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
  }

  ~QtPreviewDrawing() override {
    application_.reset();
    if (previousHandler_)
      qInstallMessageHandler(previousHandler_);
  }

  preview::CanvasFactory& Canvases() override { return canvases_; }

  bool WritePng(const preview::PreviewPictures& pictures, const std::string& path) override {
    const QImage sheet = PreviewSheet(ToImages(pictures));
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
      return false;
    if (!sheet.save(&file, "PNG")) {
      file.cancelWriting();
      return false;
    }
    return file.commit();
  }

 private:
  char name_[16] = "quorva-convert";
  char platformOption_[16] = "-platform";
  char platform_[16] = "offscreen";
  char* argvStorage_[4] = {name_, platformOption_, platform_, nullptr};
  int argc_ = 3;
  char** argv_ = argvStorage_;
  QtMessageHandler previousHandler_ = nullptr;
  std::unique_ptr<QGuiApplication> application_;
  QtCanvasFactory canvases_;
};

}  // namespace

}  // namespace quorva::previewqt

extern "C" quorva::previewqt::PreviewDrawing* quorva_open_preview_drawing() {
  try {
    return new quorva::previewqt::QtPreviewDrawing();
  } catch (...) {
    return nullptr;
  }
}
