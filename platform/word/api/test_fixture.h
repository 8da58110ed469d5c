#pragma once

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <memory>

#include "platform/word/api/application.h"
#include "platform/word/api/dump.h"

namespace word {

// Colours as the model holds them: 0xBBGGRR.
constexpr int kRed = 0x0000FF;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;

// An in-process word processor with one new document, for tests. The
// system clipboard starts empty, whatever an earlier test left there.
struct WordFixture {
  WordFixture() {
    if (qGuiApp) QGuiApplication::clipboard()->clear();
  }

  std::shared_ptr<model::Application> model = std::make_shared<model::Application>();
  Application app = Application::inProcess(model);
  Document doc = app.documents().add();
  Selection sel = app.selection();

  QString dumped() const { return dump(doc); }
  // Selects the first `text` in the active document; whether it holds one.
  bool selectFirst(const QString& text) const {
    Selection active = app.selection();
    active.homeKey(wdStory);
    active.find().setText(text);
    return active.find().execute();
  }
  // Types `text` just after the first `after` in the active document.
  void typeAfter(const QString& after, const QString& text) const { typeBeside(after, text, true); }
  // Types `text` just before the first `before` in the active document.
  void typeBefore(const QString& before, const QString& text) const {
    typeBeside(before, text, false);
  }

 private:
  void typeBeside(const QString& beside, const QString& text, bool after) const {
    ASSERT_TRUE(selectFirst(beside)) << beside.toStdString();
    Selection active = app.selection();
    active.collapse(after ? wdCollapseEnd : wdCollapseStart);
    active.typeText(text);
  }
};

// The number of the automation error `call` raises, 0 when it raises none.
inline int errorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const AutomationError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace word
