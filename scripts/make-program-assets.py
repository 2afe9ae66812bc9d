#!/usr/bin/env python3
"""Writes the binary and Windows-1251 files of the shipped program folder.

The outputs are committed under program/; run this again only to change them.
"""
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
    tone("Sound/Click.wav", 0.03, 2200, 1800, 0.4)
    tone("Sound/Exit.wav", 0.35, 880, 440, 0.5)


if __name__ == "__main__":
    main()
