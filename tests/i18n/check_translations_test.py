#!/usr/bin/env python3
"""scripts/check-translations on small source trees and .ts files made for each fault: an unfinished
entry, a text added to the sources without a translation, a translation whose text left the sources, a
lost placeholder and a lost accelerator each fail the check and say how to update; a complete file passes.

  check_translations_test.py LUPDATE
"""
import os, subprocess, sys, tempfile, unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check-translations')
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else 'lupdate'

SOURCE = '''#include <QObject>
class Panel : public QObject
{
  Q_OBJECT
  void Build() { tr("&Open"); tr("%1 colors").arg(3); }
};
'''


def ts(messages):
    body = ''.join('<message><source>%s</source><translation%s>%s</translation></message>' %
                   (source, '' if done else ' type="unfinished"', translation)
                   for source, translation, done in messages)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de_DE">'
            '<context><name>Panel</name>%s</context></TS>\n' % body)


COMPLETE = [('&amp;Open', '&amp;Öffnen', True), ('%1 colors', '%1 Farben', True)]


class CheckTranslations(unittest.TestCase):
    def run_check(self, messages, source=SOURCE):
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, 'src'))
            with open(os.path.join(folder, 'src', 'panel.cpp'), 'w') as stream:
                stream.write(source)
            path = os.path.join(folder, 'pigmentra_de.ts')
            with open(path, 'w') as stream:
                stream.write(ts(messages))
            run = subprocess.run([sys.executable, SCRIPT, LUPDATE, os.path.join(folder, 'src'), path],
                                 capture_output=True, text=True)
            return run.returncode, run.stdout + run.stderr

    def assert_fails_with(self, messages, words, source=SOURCE):
        code, output = self.run_check(messages, source)
        self.assertNotEqual(code, 0, output)
        self.assertIn(words, output)
        self.assertIn('update_translations', output)

    def test_complete_file_passes(self):
        code, output = self.run_check(COMPLETE)
        self.assertEqual(code, 0, output)

    def test_unfinished_entry_fails(self):
        self.assert_fails_with([COMPLETE[0], ('%1 colors', '', False)], 'not translated: Panel: "%1 colors"')

    def test_new_text_in_the_sources_fails(self):
        source = SOURCE.replace('tr("&Open");', 'tr("&Open"); tr("Close");')
        self.assert_fails_with(COMPLETE, 'new text without a translation: Panel: "Close"', source)

    def test_text_gone_from_the_sources_fails(self):
        self.assert_fails_with(COMPLETE + [('Gone', 'Weg', True)],
                               'translated text no longer in the sources: Panel: "Gone"')

    def test_lost_placeholder_fails(self):
        self.assert_fails_with([COMPLETE[0], ('%1 colors', 'Farben', True)], 'placeholders')

    def test_lost_accelerator_fails(self):
        self.assert_fails_with([('&amp;Open', 'Öffnen', True), COMPLETE[1]], 'keyboard accelerator')


if __name__ == '__main__':
    unittest.main()
