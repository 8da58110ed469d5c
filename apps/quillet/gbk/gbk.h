#pragma once

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "platform/word/api/application.h"

namespace quillet {

// The character-code viewer: the codes of typed, imported or document text in code page 936,
// as hexadecimal or as GB 2312 row and cell. Typing converts as it goes; the buttons convert
// the whole text, and the result can go into a new document.
class GBK : public QWidget {
 public:
  // `word` gives the word processor the viewer takes text from and writes to.
  explicit GBK(std::function<word::Application()> word);

  QPushButton Command3{QStringLiteral("导入文本内容"), this};
  QPushButton Command1{QStringLiteral("获取当前文档内容"), this};
  QPushButton Command2{QStringLiteral("查看GBK码"), this};
  QPushButton Command4{QStringLiteral("查看区位码"), this};
  QPushButton Command5{QStringLiteral("复制到新文档"), this};
  QPushButton Command6{QStringLiteral("清空所有内容"), this};
  QGroupBox Frame2{this};
  QPlainTextEdit Text1{&Frame2};
  QGroupBox Frame1{this};
  QPlainTextEdit Text2{&Frame1};
  QRadioButton Option1{QStringLiteral("输入时转换为GBK内码"), this};
  QRadioButton Option2{QStringLiteral("输入时转换为区位码"), this};

  // The input text as a whole conversion takes it, lines ended by CR LF.
  QString SourceText;
  // The key last pressed in the input box (8 for Backspace).
  int LastKeyCode = 0;

  // Converts the input text into the result box by the option selected.
  void ConvertInputText();
  // The result as text, lines ended by CR.
  QString resultText() const;
  // Sets the input text without converting as one types (lines ended by CR, LF or both).
  void setInputText(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void convertInto(QString (*form)(QChar), const QString& caption);
  void liveConversion();
  void importText();
  void takeDocumentText();
  void copyToNewDocument();
  void clearAll();
  void setResult(const QString& result);

  std::function<word::Application()> word_;
};

}  // namespace quillet
