"""Checks of the game's texts as they ship: every text is there in English and Korean with the same
blanks to fill in both, the texts that the code fills take what it passes, and every text or message
key that the code names is in its table."""

import glob
import os
import re
import unittest
import xml.etree.ElementTree as ElementTree

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TABLES = os.path.join(ROOT, "assets", "data")
SOURCES = os.path.join(ROOT, "src")
LANGUAGES = {"en", "kr"}

# printf conversions (with flags, width and precision), and the bracketed words the quest list fills.
CONVERSION = re.compile(r"%(?:%|[-+ #0]*\d*(?:\.\d+)?[diouxXfFeEgGcsp])")
BRACKETED = re.compile(r"\[(?:value|arg|step)\]")

# The texts that the code fills with printf and the conversions it passes, in order. A key may be a
# pattern where the code builds it from a number.
FILLED = {
    "UI_COMMON_MESSAGE_BONUS_SCORE": ["%d"],
    "UI_COMMON_MESSAGE_SKILL_POINT": ["%d"],
    "UI_COMMON_MESSAGE_REMAINED_TIME": ["%d"],
    "UI_SPELL_LEVEL": ["%d"],
    "UI_SPELL_LEVEL_ZERO": ["%d"],
    r"UI_SPELL_CURRENT_DESC_\d+": ["%d"],
    "UI_ITEM_AMOUNT": ["%s"],
    "UI_ADVENTURE_READY_POPUP_TITLE": ["%d", "%d"],
    "GIVE_TICKETS_BY_AD": ["%s"],
    "UI_LOGIN_STEP": ["%d", "%s"],
    # The hint's one "%d" is replaced as a word, so it must be there exactly once.
    "UI_CHAT_INPUT_EXPLAIN": ["%d"],
}

# Where the live game's code hands a table text to printf, and the key it names there.
FILL_SITES = [
    re.compile(r'formatBannerText\(\s*"(\w+)"'),
    re.compile(r'formatUiString\(\s*(?:formatA\(\s*)?"([\w%]+)"'),
    re.compile(r'formatA\(\s*ResourceManager::GetUiString\(\s*"(\w+)"\)\.c_str\(\)'),
    re.compile(r'lengthHint[\s\S]{0,200}?GetUiString\(\s*"(\w+)"\)'),
]
# Literal keys of the text table and of the message table named by the code.
TEXT_KEY_SITES = [re.compile(r'GetUiString\(\s*"(\w+)"\)')]
MESSAGE_KEY_SITES = [re.compile(r'\b(?:Show|showNotice|ShowNotice|ShowMessage|showMessage)\(\s*"([a-z][a-z0-9_]*)"')]

# Korean texts that may be written in Latin letters alone: the level mark that Korean games use as
# it is, the count mark, and date patterns that are read as formats rather than shown.
LATIN_IN_KOREAN = {"UI_SPELL_LEVEL", "UI_SPELL_LEVEL_ZERO", "UI_SPELL_LEVEL_MAX", "UI_ITEM_AMOUNT",
                   "UI_DATE_TIME_FORMAT_SHORT", "UI_DATE_TIME_FORMAT_LONG", "UI_DATE_TIME_FORMAT_FULL"}


def localised(root):
    """(where, {language: text}) of every element that carries a text per language."""
    for element in root.iter():
        texts = {name[len("value_"):]: value for name, value in element.attrib.items()
                 if re.fullmatch(r"value_[a-z]{2}", name)}
        if texts:
            yield element, texts


def key_of(root, element):
    """The key of the table row that holds element, for messages."""
    parents = {child: parent for parent in root.iter() for child in parent}
    at = element
    while at is not None:
        if "key" in at.attrib:
            return at.attrib["key"]
        key = at.find("Key")
        if key is not None:
            return key.attrib.get("value", "?")
        at = parents.get(at)
    return "?"


def blanks(text):
    return [c for c in CONVERSION.findall(text) if c != "%%"], sorted(BRACKETED.findall(text))


def live_sources():
    for path in glob.glob(os.path.join(SOURCES, "**", "*.cpp"), recursive=True):
        if os.sep + "idle_battle" + os.sep not in path:
            with open(path, encoding="utf-8") as source:
                yield os.path.relpath(path, ROOT), source.read()


def ui_strings():
    root = ElementTree.parse(os.path.join(TABLES, "data_ui_string.xml")).getroot()
    strings = {}
    for row in root.findall("List"):
        for element, texts in localised(row):
            strings[row.attrib["key"]] = texts
    return strings


class ShippedTexts(unittest.TestCase):
    def test_every_text_in_both_languages_with_the_same_blanks(self):
        for path in sorted(glob.glob(os.path.join(TABLES, "*.xml"))):
            root = ElementTree.parse(path).getroot()
            for element, texts in localised(root):
                where = "%s %s %s" % (os.path.basename(path), key_of(root, element), element.tag)
                with self.subTest(where):
                    self.assertEqual(set(texts), LANGUAGES)
                    for language, text in texts.items():
                        self.assertTrue(text.strip(), language + " is empty")
                    self.assertEqual(blanks(texts["en"]), blanks(texts["kr"]), texts)

    def test_korean_texts_are_not_left_in_english(self):
        for path in sorted(glob.glob(os.path.join(TABLES, "*.xml"))):
            root = ElementTree.parse(path).getroot()
            for element, texts in localised(root):
                key = key_of(root, element)
                text = CONVERSION.sub("", texts.get("kr", ""))
                if key in LATIN_IN_KOREAN or not re.search("[A-Za-z]", text):
                    continue
                with self.subTest("%s %s" % (os.path.basename(path), key)):
                    self.assertTrue(re.search("[\uac00-\ud7a3]", text), texts["kr"])

    def test_filled_texts_take_what_the_code_passes(self):
        strings = ui_strings()
        for pattern, conversions in FILLED.items():
            keys = [key for key in strings if re.fullmatch(pattern, key)]
            self.assertTrue(keys, "no text " + pattern)
            for key in keys:
                for language, text in strings[key].items():
                    with self.subTest(key=key, language=language):
                        self.assertEqual(blanks(text)[0], conversions, text)
                        # A lone % would be read as the start of a conversion.
                        self.assertNotIn("%", CONVERSION.sub("", text), text)

    def test_every_filled_text_of_the_code_is_listed(self):
        listed = [re.compile(pattern) for pattern in FILLED]
        for path, text in live_sources():
            for site in FILL_SITES:
                for key in site.findall(text):
                    with self.subTest(path=path, key=key):
                        pattern = key.replace("%d", "0")
                        self.assertTrue(any(p.fullmatch(pattern) for p in listed),
                                        "%s fills %s, which FILLED does not list" % (path, key))

    def test_every_key_the_code_names_is_in_its_table(self):
        strings = ui_strings()
        popups = ElementTree.parse(os.path.join(TABLES, "data_popup.xml")).getroot()
        messages = {key.attrib["value"] for key in popups.iter("Key")}
        for path, text in live_sources():
            for site in TEXT_KEY_SITES:
                for key in site.findall(text):
                    with self.subTest(path=path, key=key):
                        self.assertTrue(key in strings, "no text " + key)
            for site in MESSAGE_KEY_SITES:
                for key in site.findall(text):
                    with self.subTest(path=path, key=key):
                        self.assertTrue(key in messages, "no message " + key)

    def test_every_game_mode_and_difficulty_of_the_stages_has_its_name(self):
        strings = ui_strings()
        stages = ElementTree.parse(os.path.join(TABLES, "data_dungeon.xml")).getroot()
        for field, name in (("gameMode", "GAME_MODE_TITLE_%s"), ("difficulty", "UI_DIFFICULTY_%s")):
            for value in sorted({element.attrib["value"] for element in stages.iter(field)}):
                with self.subTest(field=field, value=value):
                    self.assertTrue(name % value in strings, "no text " + name % value)

    def test_the_error_message_is_in_the_message_table(self):
        # The error popup is named after the first result code, as written in its declaration.
        with open(os.path.join(SOURCES, "data", "DataPopupList.h"), encoding="utf-8") as header:
            members = re.search(r"#define DATA_POPUP_RESULT_MEMBERS (.*)", header.read()).group(1)
        popups = ElementTree.parse(os.path.join(TABLES, "data_popup.xml")).getroot()
        key = members.split(",")[0].strip()
        self.assertTrue(key in {element.attrib["value"] for element in popups.iter("Key")}, "no message " + key)


if __name__ == "__main__":
    unittest.main()
