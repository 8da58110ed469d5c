/*
 * Fills two trees side by side through their node collections, adding each parent before its
 * children because Add finds the relative by its key, and selects one node in each tree.
 */
#include "platform/forms/tree_view_samples.h"

#include <QHBoxLayout>

#include "platform/forms/tree_view.h"

namespace forms {

using namespace Qt::StringLiterals;

QWidget* makeTreeViewSamples(QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* layout = new QHBoxLayout(panel);

  auto* categories = new TreeView(panel);
  categories->setFontName(u"宋体"_s);
  categories->setFontSize(9);
  TreeNodes& c = categories->Nodes();
  c.Add(u"ID"_s, u"资源"_s);
  const QString names[] = {u"化学仪器"_s, u"实验装置"_s, u"有机结构"_s, u"我的图形"_s};
  for (int n = 1; const QString& name : names) c.Add(u"ID"_s, tvwChild, u"WZp%1"_s.arg(n++), name);
  c.Add(u"ID"_s, tvwChild, u"Zdy"_s, u"新增分类..."_s);
  c.Item(u"ID"_s).setExpanded(true);
  categories->setSelectedItem(c.Item(u"WZp2"_s));
  categories->setToolTipText(u"选中项目后按下Del键可删除此项目。"_s);
  layout->addWidget(categories);

  auto* catalogue = new TreeView(panel);
  catalogue->setFontName(u"宋体"_s);
  catalogue->setFontSize(9);
  TreeNodes& k = catalogue->Nodes();
  k.Add(u"ID"_s, u"目录"_s);
  k.Add(u"ID"_s, tvwChild, u"WZp"_s, u"物质篇"_s);
  k.Add(u"ID"_s, tvwChild, u"SSp"_s, u"史实篇"_s);
  k.Add(u"ID"_s, tvwChild, u"JXp"_s, u"教学篇"_s);
  k.Item(u"ID"_s).setExpanded(true);
  k.Add(u"WZp"_s, tvwChild, u"IDnum"_s, u"中学常见物质"_s);
  // The key joins the letter and its character code, which gives "A65" to "E69", while the text is
  // the letter alone.
  for (char16_t letter = u'A'; letter <= u'E'; ++letter)
    k.Add(u"WZp"_s, tvwChild, QString(QChar(letter)) + QString::number(letter), QChar(letter));
  k.Add(u"SSp"_s, tvwChild, u"hxj"_s, u"化学家"_s);
  const QString records[] = {u"氯化铝"_s, u"氨水"_s, u"硫酸铜"_s};
  // The records become R11, R12 and R13. Their relative IDnum must already be in the tree.
  for (int id = 11; const QString& name : records)
    k.Add(u"IDnum"_s, tvwChild, u"R%1"_s.arg(id++), name);
  k.Item(u"WZp"_s).setExpanded(true);
  // Nothing above opens IDnum; selecting R13 expands it as an ancestor, so the records come into
  // view.
  catalogue->setSelectedItem(k.Item(u"R13"_s));
  layout->addWidget(catalogue);
  return panel;
}

}  // namespace forms
