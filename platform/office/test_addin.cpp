// A small add-in for the tests: it logs each call of the contract and each application event
// it hears to the file named by OFFICE_TEST_ADDIN_LOG, one line each, and keeps a tool bar named
// "测试 " and its ProgID with three buttons; button k types "按钮k" at the selection. It builds
// the bar at start-up complete, finds and binds it again at every document event, and removes
// it at Quit and at the closing calls. A ProgID containing "Throws" makes its connection fail.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <array>
#include <stdexcept>

#include "platform/office/addin_contract.h"
#include "platform/office/command_bars.h"
#include "platform/word/api/application_events.h"

namespace {

constexpr int kButtons = 3;

void log(const QString& line) {
  QFile file(qEnvironmentVariable("OFFICE_TEST_ADDIN_LOG"));
  if (file.fileName().isEmpty() || !file.open(QIODevice::Append | QIODevice::Text)) return;
  file.write((line + u'\n').toUtf8());
}

// Face k of an add-in: a shape of the add-in's own colour on white.
QImage face(const QString& progId, int k) {
  QImage image(16, 16, QImage::Format_RGB888);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromHsv(int(qHash(progId) % 360), 200, 200));
  if (k == 0) p.drawRect(3, 3, 10, 10);
  if (k == 1) p.drawEllipse(2, 2, 12, 12);
  if (k == 2) p.drawPolygon(QPolygon({QPoint(8, 2), QPoint(14, 14), QPoint(2, 14)}));
  return image;
}

class TestAddIn : public office::AddIn {
 public:
  void OnConnection(const word::Application& application, int connectMode,
                    const word::Object& addInInst, word::VariantArray&) override {
    app_ = application;
    progId_ = addInInst.get(QStringLiteral("ProgId")).toString();
    log(QStringLiteral("OnConnection %1 %2").arg(progId_).arg(connectMode));
    events_.documentOpen = [this](const word::Document& doc) { heard(u"DocumentOpen", doc); };
    events_.newDocument = [this](const word::Document& doc) { heard(u"NewDocument", doc); };
    events_.windowActivate = [this](const word::Document& doc, const word::Window&) {
      heard(u"WindowActivate", doc);
    };
    events_.quit = [this] {
      log(QStringLiteral("Quit"));
      removeBar();
    };
    events_.bind(app_);
    if (progId_.contains(QStringLiteral("Throws"))) throw std::runtime_error("connection refused");
  }
  void OnDisconnection(int removeMode, word::VariantArray&) override {
    log(QStringLiteral("OnDisconnection %1").arg(removeMode));
    removeBar();
    events_.release();
  }
  void OnAddInsUpdate(word::VariantArray&) override { log(QStringLiteral("OnAddInsUpdate")); }
  void OnStartupComplete(word::VariantArray&) override {
    log(QStringLiteral("OnStartupComplete"));
    buildBar();
  }
  void OnBeginShutdown(word::VariantArray&) override {
    log(QStringLiteral("OnBeginShutdown"));
    removeBar();
  }

 private:
  QString barName() const { return QStringLiteral("测试 ") + progId_; }

  void heard(QStringView event, const word::Document& doc) {
    log(event.toString() + u' ' + doc.name());
    buildBar();
  }

  // Binds the bar's buttons when it exists, else makes it first.
  void buildBar() {
    const office::CommandBars bars(app_);
    for (int i = 1; i <= bars.count(); ++i) {
      const office::CommandBar bar = bars.item(i);
      if (bar.name() == barName()) {
        bind(bar);
        bar.setVisible(true);
        return;
      }
    }
    const office::CommandBar bar = bars.add(barName(), true);
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (int k = 0; k < kButtons; ++k) {
      clipboard->setImage(face(progId_, k));
      const office::CommandBarButton button = bar.controls().add(true);
      button.setStyle(office::msoButtonIcon);
      button.pasteFace();
      button.setTooltipText(QStringLiteral("测试按钮%1").arg(k + 1));
      button.setWidth(24);
    }
    clipboard->clear();
    bar.setPosition(office::msoBarTop);
    bar.setVisible(true);
    bind(bar);
  }

  void bind(const office::CommandBar& bar) {
    const office::CommandBarControls controls = bar.controls();
    for (int k = 0; k < kButtons; ++k) {
      buttons_[k].click = [this, k](const office::CommandBarButton&, bool&) {
        log(QStringLiteral("Click %1").arg(k + 1));
        app_.selection().typeText(QStringLiteral("按钮%1").arg(k + 1));
      };
      buttons_[k].bind(controls.item(k + 1));
    }
  }

  void removeBar() {
    try {
      office::CommandBars(app_).item(barName()).remove();
      log(QStringLiteral("removed %1").arg(barName()));
    } catch (const word::AutomationError&) {
      // Removed before, or the word processor is gone.
    }
  }

  word::Application app_;
  QString progId_;
  word::ApplicationEvents events_;
  std::array<office::CommandBarButtonEvents, kButtons> buttons_;
};

}  // namespace

WORDHOST_ADD_IN(TestAddIn)
