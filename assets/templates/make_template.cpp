// Builds a template file from its readable source:
//   make_template SOURCE_FOLDER OUTPUT.dot
#include <QGuiApplication>
#include <QTextStream>

#include "assets/templates/template_source.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/text/list_model.h"

int main(int argc, char** argv) {
  // Created before the parse, which measures text and renders drawings: Qt's fonts need a running
  // QGuiApplication.
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 3) {
    err << "usage: make_template SOURCE_FOLDER OUTPUT.dot\n";
    // Wrong usage returns 2, a failed build 1.
    return 2;
  }
  const QString source = QString::fromLocal8Bit(argv[1]);
  try {
    // Every source is parsed before anything is written, so a faulty source ends the run before
    // the output is touched.
    word::model::Template t = templates::parseTemplateFolder(source);
    t.fullName = QString::fromLocal8Bit(argv[2]);
    word::docx::writeTemplate(t, word::model::ListGalleries(), t.fullName);
  } catch (const templates::SourceError& e) {
    err << "make_template: " << e.what() << "\n";
    return 1;
  } catch (const word::AutomationError& e) {
    err << "make_template: " << e.description() << "\n";
    return 1;
  }
  return 0;
}
