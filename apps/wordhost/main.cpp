// The word processor stand-in. For now it runs its document model in-process:
// it types a short formatted sample through the automation interface and
// prints the document as the dump markup.
#include <QCoreApplication>
#include <QTextStream>

#include "platform/word/application.h"
#include "platform/word/dump.h"

int main(int argc, char** argv) {
  QCoreApplication qapp(argc, argv);
  QTextStream out(stdout);
  auto model = std::make_shared<word::model::Application>();
  const word::Application app = word::Application::inProcess(model);
  const word::Document doc = app.documents().add();
  const word::Selection sel = app.selection();

  sel.typeText(QStringLiteral("2H"));
  sel.font().setSubscript(true);
  sel.typeText(QStringLiteral("2"));
  sel.font().setSubscript(false);
  sel.typeText(QStringLiteral("＋O"));
  sel.font().setSubscript(true);
  sel.typeText(QStringLiteral("2"));
  sel.font().setSubscript(false);
  sel.typeText(QStringLiteral("＝2H"));
  sel.font().setSubscript(true);
  sel.typeText(QStringLiteral("2"));
  sel.font().setSubscript(false);
  sel.typeText(QStringLiteral("O"));
  sel.typeParagraph();
  sel.typeText(QStringLiteral("SO4"));
  sel.font().setSuperscript(true);
  sel.typeText(QStringLiteral("2"));
  sel.insertSymbol(-4051, QStringLiteral("Symbol"), true);

  out << "wordhost: in-process document model. Sample document \"" << doc.name() << "\":\n";
  out << word::dump(doc) << "\n";
  return 0;
}
