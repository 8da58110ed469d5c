#!/usr/bin/env python3
"""The checks of make-book-vok, each shown a planted wrong record: they run
on made-up package data, so the packages need not be installed."""
import importlib.machinery
import importlib.util
import os
import sys
import tempfile
import textwrap
import unittest

sys.dont_write_bytecode = True  # nothing written beside the sources
HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader('make_book_vok', os.path.join(HERE, 'make-book-vok'))
spec = importlib.util.spec_from_loader('make_book_vok', loader)
book = importlib.util.module_from_spec(spec)
loader.exec_module(book)

# Atomic weights and, for iron, the older figures a package may carry.
ELEMENTS = {
    'H': {'name': 'Hydrogen', 'mass': 1.008},
    'C': {'name': 'Carbon', 'mass': 12.011},
    'O': {'name': 'Oxygen', 'mass': 15.999},
    'S': {'name': 'Sulfur', 'mass': 32.06},
    'Fe': {'name': 'Iron', 'mass': 55.845, 'mp': 1535.0, 'bp': 2750.0},
}

CML_TEMPLATE = '''<?xml version="1.0" encoding="UTF-8"?>
<molecule xmlns="http://www.xml-cml.org/schema" id="test">
  <formula concise=" C 16 H 32 O 2 "/>
  <name convention="IUPAC">Hexadecanoic acid</name>
  <propertyList>
    <property dictRef="cml:molwt" title="Molecular weight">
      <scalar dataType="xsd:double" dictRef="cml:molwt" units="units:g">256.4241</scalar>
    </property>
    <property dictRef="cml:mp" title="Melting point">
      <scalar dataType="xsd:double" dictRef="cml:mp" units="units:celsius">{mp}</scalar>
    </property>
    <property dictRef="cml:bp" title="{bp_title}">
      <scalar dataType="xsd:double" dictRef="cml:bp" units="units:celsius">{bp}</scalar>{bp_extra}
    </property>
  </propertyList>
</molecule>
'''


class Checks(unittest.TestCase):
    def setUp(self):
        book.warnings.clear()
        for k in book.tally:
            book.tally[k] = 0
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def molecule(self, mp=62, bp=351, bp_title='Boiling point', bp_extra=''):
        path = os.path.join(self.folder.name, 'acid.cml')
        with open(path, 'w', encoding='utf-8') as f:
            f.write(CML_TEMPLATE.format(mp=mp, bp=bp, bp_title=bp_title, bp_extra=bp_extra))
        return {path: book.read_molecule(path)}, path

    def row(self, block, molecules=None, handbook=None):
        block = dict(block)
        block.setdefault('目录', 'Z')
        lines = book.make_row(block, ELEMENTS, molecules or {}, False, handbook)
        return {l.split(': ', 1)[0]: l.split(': ', 1)[1] for l in lines if ': ' in l
                and not l.startswith('#')}, [l for l in lines if l.startswith('#')]

    def acid(self, path, **extra):
        return dict({'中文名称': '软脂酸', '化学式': 'C15H31COOH', 'cml': path}, **extra)

    def test_a_boiling_point_at_reduced_pressure_is_dropped(self):
        planted = [
            {'bp_title': 'Boiling point at 100 mmHg'},
            {'bp_title': 'Boiling point (reduced pressure)'},
            {'bp_extra': '\n      <scalar dictRef="cml:pressure" units="units:mmHg">100</scalar>'},
            {'bp_extra': '\n      <scalar dictRef="cml:pressure" units="units:kPa">1.3</scalar>'},
            {'bp_extra': '\n      <conditionList><condition>15 torr</condition></conditionList>'},
        ]
        for case in planted:
            with self.subTest(case=case):
                book.warnings.clear()
                molecules, path = self.molecule(bp=271, **case)
                row, comments = self.row(self.acid(path), molecules)
                self.assertNotIn('沸点', row)
                self.assertEqual(row['熔点'], '62')
                self.assertTrue(any('reduced pressure' in c and '271' in c for c in comments))
                self.assertTrue(any('软脂酸' in w and 'reduced pressure' in w
                                    for w in book.warnings))
        normal = [
            {},
            {'bp_title': 'Boiling point at 760 mmHg'},
            {'bp_extra': '\n      <scalar dictRef="cml:pressure" units="units:kPa">101.325</scalar>'},
        ]
        for case in normal:
            with self.subTest(case=case):
                molecules, path = self.molecule(bp=351, **case)
                row, _ = self.row(self.acid(path), molecules)
                self.assertEqual(row['沸点'], '351')

    def test_a_swapped_pair_fails_naming_the_record(self):
        molecules, path = self.molecule(mp=-81, bp=-84)
        with self.assertRaisesRegex(ValueError, '软脂酸: melting point -81 not below'):
            self.row(self.acid(path), molecules)
        # A reviewed line is checked as well.
        molecules, path = self.molecule()
        handbook = {'软脂酸': {'熔点': '351.5', '沸点': '62.5'}}
        with self.assertRaisesRegex(ValueError, '软脂酸: melting point 351.5 not below'):
            self.row(self.acid(path), molecules, handbook)

    def test_a_mass_that_is_not_the_formulas_fails(self):
        hydrate = {'中文名称': '七水合硫酸亚铁；绿矾', '化学式': 'FeSO4·7H2O'}
        with self.assertRaisesRegex(ValueError, '七水合硫酸亚铁: 相对质量 151.9 is not the mass'):
            self.row(dict(hydrate, 相对质量='151.9'))
        row, _ = self.row(dict(hydrate, 相对质量='278.0'))
        self.assertEqual(row['相对质量'], '278.01')
        # The hydrate's name on the anhydrous salt's record: two substances.
        with self.assertRaisesRegex(ValueError, '硫酸亚铁: FeSO4 and FeSO4·7H2O are different'):
            self.row({'中文名称': '硫酸亚铁；绿矾', '化学式': 'FeSO4；FeSO4·7H2O'})
        # Two ways of writing one substance weigh the same.
        row, _ = self.row({'中文名称': '乙醇', '化学式': 'C2H5OH；CH3CH2OH；C2H6O'})
        self.assertEqual(row['相对质量'], '46.07')

    def test_packages_that_disagree_by_more_than_two_degrees_are_left_out(self):
        molecules, path = self.molecule(mp=62, bp=351)
        other = os.path.join(self.folder.name, 'other.cml')
        for mp, kept in ((63.5, True), (65, False)):
            with self.subTest(mp=mp):
                book.warnings.clear()
                molecules[other] = dict(molecules[path], mp=mp)
                row, comments = self.row(self.acid(path + ' ' + other), molecules)
                self.assertEqual('熔点' in row, kept)
                self.assertEqual(any('sources disagree' in w for w in book.warnings), not kept)

    def test_an_elements_older_figure_is_corrected_and_said_so(self):
        handbook = {'铁': {'熔点': '1538', '沸点': '2862', '密度': '7.87'}}
        row, comments = self.row({'中文名称': '铁', 'element': 'Fe'}, handbook=handbook)
        self.assertEqual((row['熔点'], row['沸点'], row['密度']), ('1538', '2862', '7.87'))
        for column, old in (('熔点', '1535'), ('沸点', '2750')):
            self.assertIn('# %s: CRC Handbook of Chemistry and Physics, at 101.325 kPa, reviewed, '
                          'corrected from %s of bodr elements.xml Fe' % (column, old),
                          '\n'.join(comments))
        self.assertEqual(book.tally['corrected'], 2)
        self.assertEqual(book.tally['added'], 1)

    def test_a_point_the_review_leaves_out_says_why(self):
        molecules, path = self.molecule(mp=-84, bp=-81)
        note = '常压下升华，无常压熔点和沸点'
        row, comments = self.row(self.acid(path), molecules,
                                 {'软脂酸': {'说明': note}})
        self.assertNotIn('熔点', row)
        self.assertNotIn('沸点', row)
        self.assertIn(note, row['其他性质'])
        self.assertTrue(any(c.startswith('# 熔点: left Null, reviewed') and '-84' in c
                            for c in comments))
        self.assertEqual(book.tally['dropped'], 2)

    def test_a_school_record_needs_its_reviewed_line_and_a_reason(self):
        school = {'中文名称': '氯化钠', '化学式': 'CH4', '目录': book.SCHOOL}
        with self.assertRaisesRegex(ValueError, '氯化钠: a school record without its reviewed'):
            self.row(school, handbook={})
        with self.assertRaisesRegex(ValueError, '氯化钠: 沸点 left Null without a reason'):
            self.row(school, handbook={'氯化钠': {'熔点': '801'}})
        with self.assertRaisesRegex(ValueError, '氯化钠: 沸点 left Null without a reason'):
            self.row(school, handbook={'氯化钠': {'熔点': '801', '说明': '熔化后分解'}})
        row, _ = self.row(school, handbook={'氯化钠': {'熔点': '801', '说明': '熔化后分解，无沸点'}})
        self.assertNotIn('沸点', row)
        row, _ = self.row(school, handbook={'氯化钠': {'熔点': '801', '沸点': '1465'}})
        self.assertEqual((row['熔点'], row['沸点']), ('801', '1465'))

    def test_the_reviewed_table_covers_every_school_record(self):
        handbook = book.read_handbook()
        school = [b['中文名称'].split('；')[0]
                  for b in book.read_blocks(os.path.join(HERE, 'school.txt'))]
        self.assertEqual([n for n in school if n not in handbook], [])
        for name, line in handbook.items():
            for column in ('熔点', '沸点'):
                if name in school and column not in line:
                    self.assertIn(column, line.get('说明', ''), name)


if __name__ == '__main__':
    unittest.main()
