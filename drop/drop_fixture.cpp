#include "drop/drop_fixture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>

#include "engine/shared_state.h"

namespace drop {

DropTest::DropTest(engine::Provider provider) : shell::ShellTest(State::Running, provider) {
  defineDropWindows(forms.registry());
  for (const char* name : {"frmYQW", "Ktt"}) {
    forms.registry().define(QString::fromLatin1(name), [] { return new FakePalette; });
  }
  installTemplate(QStringLiteral("tavo.dot"));
  engine::SharedState& s = engine::shared();
  s.TemplatePath = inFolder(QStringLiteral("tavo.dot"));
  s.UserTemplatePath = inFolder(QStringLiteral("user.dot"));
  s.WordApp = wordProcessor->running();
  s.WordApp.addIns().add(s.TemplatePath);
  if (const auto& model = registry.current()) {
    model->screen.shapeRect = [app = model.get()](const word::model::Shape& shape) {
      const double scale = app->activeDocument()->view().zoom / 100.0 * app->pixelsPerInch / 72;
      const auto pixel = [&](double points) { return int(std::lround(points * scale)); };
      return QRect(kPageCorner + QPoint(pixel(shape.left), pixel(shape.top)),
                   QSize(pixel(shape.width), pixel(shape.height)));
    };
  }
}

DropTest::~DropTest() {
  forms.registry().End();
  settle();
}

shapeDr& DropTest::dropWindow() {
  auto* w = forms.registry().touch<shapeDr>(QString::fromLatin1(shapeDr::kFormName));
  EXPECT_NE(w, nullptr);
  return *w;
}

shapeDrL& DropTest::groupWindow() {
  auto* w = forms.registry().touch<shapeDrL>(QString::fromLatin1(shapeDrL::kFormName));
  EXPECT_NE(w, nullptr);
  return *w;
}

void DropTest::putWindowAt(forms::Form& window, QPoint pixel) {
  window.Show();
  window.move(pixel);
}

void DropTest::click(int button) { Q_EMIT dropWindow().Image1.MouseDown(button, 0, 1, 1); }

void DropTest::clickGroup(int button) { groupWindow().Form_MouseDown(button); }

void DropTest::key(int code, int shift) { dropWindow().Form_KeyDown(code, shift); }

word::Document DropTest::document() const { return engine::shared().WordApp.activeDocument(); }

word::Shape DropTest::shape(const QString& name) const { return document().shapes().item(name); }

QRect DropTest::screenBox(const QString& name) const {
  return engine::shared().WordApp.activeWindow().getPoint(shape(name));
}

QString DropTest::dumped() const { return wordProcessor->dump(document()); }

int DropTest::zoom() const { return engine::shared().WordApp.activeWindow().view().zoom(); }

QString onScreenUnavailable() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return QStringLiteral("No X server: run this test with QT_QPA_PLATFORM=xcb and DISPLAY set.");
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return QStringLiteral("xdotool is not installed; it makes the X server's clicks.");
  return QString();
}

void xdotool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  ASSERT_TRUE(p.waitForFinished(5000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

}  // namespace drop
