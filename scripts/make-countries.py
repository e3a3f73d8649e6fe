#!/usr/bin/python3
"""Writes resources/login/raw/countries.json, the login pages' country table.

Run once by hand; the build only reads the committed JSON. Needs Debian's iso-codes (names and their
zh_CN / zh_TW translations), python3-phonenumbers (calling codes) and unicode-data (Unihan readings for
the pinyin): apt-get install iso-codes python3-phonenumbers unicode-data
"""
import bz2
import gettext
import json
import pathlib
import unicodedata

import phonenumbers

ROOT = pathlib.Path(__file__).resolve().parent.parent
TARGET = ROOT / "resources/login/raw/countries.json"

# Territories that share a calling code with a larger neighbour are left out of the picker.
LEFT_OUT = {"AX", "SJ", "GG", "JE", "IM", "CX", "CC", "BQ", "BL", "MF", "EH", "YT", "VA", "IO", "NF"}

# Short everyday names where the standard gives the formal one: (simplified, traditional, English).
SHORT_NAMES = {
    "TW": ("中国台湾", "中國台灣", "Taiwan, China"),
    "HK": ("中国香港", "中國香港", "Hong Kong, China"),
    "MO": ("中国澳门", "中國澳門", "Macao, China"),
    "KR": ("韩国", "韓國", "South Korea"),
    "KP": ("朝鲜", "朝鮮", "North Korea"),
    "RU": ("俄罗斯", "俄羅斯", "Russia"),
    "IR": ("伊朗", "伊朗", "Iran"),
    "SY": ("叙利亚", "敘利亞", "Syria"),
    "LA": ("老挝", "寮國", "Laos"),
    "BO": ("玻利维亚", "玻利維亞", "Bolivia"),
    "VE": ("委内瑞拉", "委內瑞拉", "Venezuela"),
    "MD": ("摩尔多瓦", "摩爾多瓦", "Moldova"),
    "TZ": ("坦桑尼亚", "坦尚尼亞", "Tanzania"),
}


def readings():
    table = {}
    path = pathlib.Path("/usr/share/unicode/Unihan_Readings.txt.bz2")
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] == "kMandarin":
                table[chr(int(parts[0][2:], 16))] = parts[2].split()[0]
    # Readings that names use rather than the everyday one.
    table.update({"勒": "lè"})
    return table


def plain(syllable):
    syllable = syllable.replace("ü", "v")
    decomposed = unicodedata.normalize("NFD", syllable)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).lower()


def dial_code(region):
    code = str(phonenumbers.country_code_for_region(region))
    if code == "1" and region not in ("US", "CA"):
        # The other members of the North American plan are told apart by their area code.
        metadata = phonenumbers.PhoneMetadata.metadata_for_region(region)
        example = metadata.fixed_line.example_number if metadata and metadata.fixed_line else None
        if metadata and metadata.leading_digits and metadata.leading_digits.isdigit():
            code += metadata.leading_digits
        elif example:
            code += example[:3]
    return code


def main():
    zh_cn = gettext.translation("iso_3166-1", "/usr/share/locale", languages=["zh_CN"])
    zh_tw = gettext.translation("iso_3166-1", "/usr/share/locale", languages=["zh_TW"])
    mandarin = readings()
    entries = json.load(open("/usr/share/iso-codes/json/iso_3166-1.json"))["3166-1"]
    countries = []
    for entry in entries:
        region = entry["alpha_2"]
        if region in LEFT_OUT or not phonenumbers.country_code_for_region(region):
            continue
        name = entry["name"]
        simplified, traditional, english = SHORT_NAMES.get(
            region, (zh_cn.gettext(name), zh_tw.gettext(name), entry.get("common_name", name)))
        syllables = [plain(mandarin[c]) for c in simplified if c in mandarin]
        countries.append({
            "id": str(len(countries) + 1),
            "csName": simplified,
            "ctName": traditional,
            "enName": english,
            "code": dial_code(region),
            "pinyin": "".join(syllables),
            "pinyins": " ".join(syllables),
            "initial": "".join(s[0] for s in syllables),
        })
    TARGET.parent.mkdir(parents=True, exist_ok=True)
    TARGET.write_text(json.dumps(countries, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    print(f"{len(countries)} countries written to {TARGET.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
