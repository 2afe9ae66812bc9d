#!/usr/bin/env python3
"""Writes the binary and Windows-1251 files of the shipped program folder.

The outputs are committed under program/; run this again only to change them.
"""
import base64
import math
import os
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program")

EMPTY_RTF = (b"{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 MS Sans Serif;}}\r\n"
             b"\\viewkind4\\uc1\\pard\\f0\\fs16\\par\r\n}\r\n")

HINTS = [
    "Нажмите Ctrl+S, чтобы быстро сохранить документ.",
    "Семь ячеек внутреннего буфера обмена хранят текст и после перезапуска программы.",
    "Быстрое сохранение кладёт копию документа в папку Quick Save с датой в имени файла.",
    "Перетащите файл на окно программы, чтобы открыть его или присоединить к тексту.",
    "В меню «Правка» => «Кодировки» можно перевести текст из ANSI в OEM и обратно.",
    "Транслитератор переводит русский текст в латинские буквы строка за строкой.",
    "Виртуальная клавиатура печатает русские и английские буквы прямо в документ.",
    "Горячие клавиши всех основных команд можно сменить в окне настройки.",
    "Редактор логов показывает, какие файлы вы открывали и сохраняли.",
    "Режим сна делает окно прозрачным, когда мышь уходит с него.",
    "Принцип MS Word'а предлагает имя файла по первой строке документа.",
    "Список «Последние файлы» помнит десять последних документов.",
]

NEWS = [
    "1.8.0.105",
    "12.12.2026",
    "1,2 МБ",
    "http://lettrix.example.org/LettrixSetup.exe",
    "Что нового:",
    "- исправлены ошибки и ускорена загрузка больших документов.",
]

def rgb(hex_colour):
    """#RRGGBB as a stored colour: 0x00BBGGRR."""
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return r | g << 8 | b << 16


def system(index):
    """A system colour: 0xFF000000 plus its index, as a signed integer."""
    return index - 0x01000000


# The menu styles shipped in Skins/: colours in file order (CheckedColor,
# Color, DisabledColor, IconBackColor, MenuBarColor, SelectBorderColor,
# SelectColor, SelectFontColor, SeparatorColor), Gradient, FlatMenu, [Info].
SKINS = {
    "Classic.lxs": ([system(7), system(4), system(17), system(15), system(30), system(13), system(13), system(14),
                     system(16)], False, True,
                    ["Классический", "1.0", "Lettrix", "12.12.2026", "",
                     "Цвета рабочего стола: меню выглядят как в других программах"]),
    "Dark.lxs": ([rgb("#8cc4ff"), rgb("#2b2b2b"), rgb("#7a7a7a"), rgb("#333333"), rgb("#202020"), rgb("#5a8cc4"),
                  rgb("#3d6a99"), rgb("#ffffff"), rgb("#4a4a4a")], False, True,
                 ["Тёмный", "1.0", "Lettrix", "12.12.2026", "", "Тёмные меню для работы вечером"]),
    "Office.lxs": ([rgb("#316ac5"), rgb("#fcfcf9"), rgb("#a0a0a0"), rgb("#c9d8f2"), rgb("#d6e2f7"), rgb("#316ac5"),
                    rgb("#c1d2ee"), rgb("#000000"), rgb("#a6a6a6")], True, False,
                   ["Офис", "1.0", "Lettrix", "12.12.2026", "", "Светлые меню с голубым градиентом"]),
    "Warm.lxs": ([rgb("#a0522d"), rgb("#fbf6ec"), rgb("#b4a58c"), rgb("#ecd9b0"), rgb("#e6cf9c"), rgb("#c8800a"),
                    rgb("#ffd38c"), rgb("#3c2000"), rgb("#d2b48c")], True, True,
                   ["Осень", "1.0", "Lettrix", "12.12.2026", "", "Тёплые жёлтые и коричневые тона"]),
}

COLOUR_KEYS = ["CheckedColor", "Color", "DisabledColor", "IconBackColor", "MenuBarColor", "SelectBorderColor",
               "SelectColor", "SelectFontColor", "SeparatorColor"]
INFO_KEYS = ["Name", "Ver", "Avtor", "Date", "Code", "About"]


def style_file(colours, gradient, flat, info):
    """The 20 lines of a style file in Windows-1251, stored as Base64 on one line."""
    lines = ["[Style]"] + [f"{k}={v}" for k, v in zip(COLOUR_KEYS, colours)]
    lines += ["[Settings]", f"Gradient={-1 if gradient else 0}", f"FlatMenu={-1 if flat else 0}", "[Info]"]
    lines += [f"{k}={v}" for k, v in zip(INFO_KEYS, info)]
    return base64.b64encode(cp1251_lines(lines))


ORDINALS = ["Первая", "Вторая", "Третья", "Четвёртая", "Пятая", "Шестая"]


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def cp1251_lines(lines):
    return "\r\n".join(lines).encode("cp1251") + b"\r\n"


def tone(rel, seconds, freq_from, freq_to, volume):
    rate = 22050
    frames = int(rate * seconds)
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        phase = 0.0
        data = bytearray()
        for i in range(frames):
            t = i / frames
            freq = freq_from + (freq_to - freq_from) * t
            phase += 2 * math.pi * freq / rate
            envelope = math.sin(math.pi * t) ** 2
            data += struct.pack("<h", int(32767 * volume * envelope * math.sin(phase)))
        w.writeframes(bytes(data))


def main():
    for k in range(1, 8):
        write(f"Files/Bufer{k}.lxd", EMPTY_RTF)
    for k, word in enumerate(ORDINALS, start=1):
        write(f"Files/Text{k}.lxd", cp1251_lines(["Содержание...", f"{word} ячейка"]))
    write("Files/Hints.lxd", cp1251_lines(HINTS))
    write("Files/New.lxd", cp1251_lines(NEWS))
    for name in ("Log", "Open", "Save"):
        write(f"Temp/{name}.log", b"")
        write(f"Temp/{name}.lxd", b"")
    for folder in ("Quick Save", "Skins"):
        write(f"{folder}/.gitkeep", b"")
    for name, (colours, gradient, flat, info) in SKINS.items():
        write(f"Skins/{name}", style_file(colours, gradient, flat, info))
    tone("Sound/Click.wav", 0.03, 2200, 1800, 0.4)
    tone("Sound/Exit.wav", 0.35, 880, 440, 0.5)


if __name__ == "__main__":
    main()
