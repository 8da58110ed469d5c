// Draws every entry of a template as the word processor shows it, at its natural size, into
// PNG files named like the entry: NAME.png at 96 pixels an inch (the picture the drop window
// shows at the document's zoom) and NAME.icon.png four times finer (the icon, which the large
// tiles enlarge). The pictures of the shipped resources, so that a tile and the drawing it
// inserts never disagree.
//   render_entry_pictures TEMPLATE.dot OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "engine/entry_preview.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/files/docx_template.h"

constexpr int kIconDetail = 4;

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
      const struct {
        int detail;
        const char* suffix;
      } files[] = {{1, ".png"}, {kIconDetail, ".icon.png"}};
      for (const auto& file : files) {
        // The picture holds the resolution it was drawn at, which makes its natural size.
        const QImage picture = engine::EntryPreview(templatePath, entry.name, file.detail);
        if (picture.isNull()) {
          err << "render_entry_pictures: nothing to draw in " << entry.name << "\n";
          return 1;
        }
        // Joined by hand: QDir::filePath takes a name that starts with ":" (":::", an
        // electron-dot entry) for a resource path of its own and drops the folder.
        const QString path =
            out.absolutePath() + u'/' + entry.name + QString::fromLatin1(file.suffix);
        const QString temporary = path + QStringLiteral(".part");
        if (!picture.save(temporary, "PNG") || (QFile::exists(path) && !QFile::remove(path)) ||
            !QFile::rename(temporary, path)) {
          err << "render_entry_pictures: cannot write " << path << "\n";
          return 1;
        }
      }
    }
  } catch (const word::AutomationError& e) {
    err << "render_entry_pictures: " << e.description() << "\n";
    return 1;
  }
  return 0;
}
