// Draws every entry of a template as the word processor shows it, at its natural size, into a
// PNG file named like the entry: the pictures of the shipped resources, so that a tile and
// the drawing it inserts never disagree.
//   render_entry_pictures TEMPLATE.dot OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "engine/entry_preview.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_template.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  if (argc != 3) {
    err << "usage: render_entry_pictures TEMPLATE.dot OUTPUT_FOLDER\n";
    return 2;
  }
  const QString templatePath = QString::fromLocal8Bit(argv[1]);
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(QStringLiteral("."))) {
    err << "render_entry_pictures: cannot make " << out.path() << "\n";
    return 1;
  }
  try {
    for (const auto& entry : word::docx::readTemplate(templatePath).entries) {
      QImage picture = engine::EntryPreview(templatePath, entry.name);
      if (picture.isNull()) {
        err << "render_entry_pictures: nothing to draw in " << entry.name << "\n";
        return 1;
      }
      // 96 pixels an inch, the natural size the pixels were drawn at.
      picture.setDotsPerMeterX(3780);
      picture.setDotsPerMeterY(3780);
      const QString path = out.filePath(entry.name + QStringLiteral(".png"));
      const QString temporary = path + QStringLiteral(".part");
      if (!picture.save(temporary, "PNG") || (QFile::exists(path) && !QFile::remove(path)) ||
          !QFile::rename(temporary, path)) {
        err << "render_entry_pictures: cannot write " << path << "\n";
        return 1;
      }
    }
  } catch (const word::AutomationError& e) {
    err << "render_entry_pictures: " << e.description() << "\n";
    return 1;
  }
  return 0;
}
