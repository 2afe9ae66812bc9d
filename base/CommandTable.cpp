/*
 * Holds the constant list of commands and answers two kinds of lookup on it: by id through find(),
 * and by [Hot] slot number through hotRow(). Both lookup structures are built lazily on their
 * first call and then reused. They store pointers into kRows itself, which lives for the whole
 * run, so a returned row pointer never dangles. rows() hands out the same array in declaration
 * order, and the registry walks it to create its actions. The comment above kRows gives the column
 * order each row must follow.
 */
#include "base/CommandTable.h"

#include <QHash>

#include <array>

namespace CommandTable {

namespace {

// C, R, M and H are one-letter aliases of Check, Radio, Menu and Hidden, so the rows of kRows stay
// short enough to line up in columns. Because they are unsigned constexpr values, they can be
// OR-ed inside the constant initializer. For example, M | H on the HTML menu row yields 4 | 8 =
// 12, while a row whose flags field is 0 is a plain command.
constexpr unsigned C = Check;
// Radio marks rows whose tick is exclusive. The registry's menu() puts such rows into one
// QActionGroup per built menu. Its constructor also makes them checkable, because it tests the
// mask Check | Radio, so a row never needs C and R together.
constexpr unsigned R = Radio;
// M rows become submenus. The registry never disables them in disableUnbound(), and menu()
// attaches a built QMenu to their action. Every M row in kRows has hot 0, so none of them can be
// reached through hotRow().
constexpr unsigned M = Menu;
// For an H row the registry constructs the action and then makes it invisible. The action exists
// and can be bound, but it shows nowhere until code calls setVisible(true) on it. In kRows, H is
// used on the HTML menu row together with M, and on two ordinary commands.
constexpr unsigned H = Hidden;

// clang-format off
// id, caption, hint, [Hot] number, main-window default, page default, flags, icon, hot-key page label.
constexpr Row kRows[] = {
    // Main menu bar
    {"FileMenu",   u"Файл",    u"", 0, 0, 0, M, nullptr, nullptr},
    {"EditMenu",   u"Правка",  u"", 0, 0, 0, M, nullptr, nullptr},
    {"FormatMenu", u"Формат",  u"", 0, 0, 0, M, nullptr, nullptr},
    {"N4",         u"Вид",     u"", 0, 0, 0, M, nullptr, nullptr},
    {"ToolsMenu",  u"Утилиты", u"", 0, 0, 0, M, nullptr, nullptr},
    {"HtmlMenu",   u"HTML",    u"", 0, 0, 0, M | H, nullptr, nullptr},
    {"HelpMenu",   u"Справка", u"", 0, 0, 0, M, nullptr, nullptr},

    // "Файл"
    {"N6",   u"Создать",            u"", 1, 16462, 16462, 0, "document-new", u"Создать"},
    {"N7",   u"Открыть...",         u"", 2, 16463, 16463, 0, "document-open", u"Открыть"},
    {"N8",   u"Сохранить",          u"", 3, 16467, 16467, 0, "document-save", u"Сохранить"},
    {"N9",   u"Сохранить как...",   u"", 4, 0, 0, 0, "document-save-as", u"Сохранить как"},
    {"N154", u"Сохранить в файл",   u"", 75, 0, 0, 0, "document-save-as", u"Сохранить в файл"},
    {"N143", u"Быстрое сохранение", u"", 72, 0, 0, 0, "document-save", u"Быстрое сохранение"},
    {"N171", u"Добавить в файл",    u"", 81, 0, 0, 0, "list-add", u"Добавить в файл"},
    {"N55",  u"Открыть ещё раз...", u"", 5, 0, 0, 0, "document-revert", u"Открыть ещё раз"},
    {"N112", u"Открыть бэкап-файл", u"", 6, 0, 0, 0, "document-open", u"Открыть бэкап-файл"},
    {"N172", u"Последние файлы",    u"", 0, 0, 0, M, "document-open-recent", nullptr},
    {"N14",  u"Объединить...",      u"", 7, 0, 0, 0, "insert-object", u"Объединить"},
    {"N50",  u"Только чтение",      u"", 8, 0, 0, C, nullptr, u"Только чтение"},
    {"N11",  u"Настройка печати",   u"", 9, 0, 0, 0, "document-page-setup", u"Настройка печати"},
    {"N12",  u"Печать",             u"", 10, 16464, 16464, 0, "document-print", u"Печать"},
    {"N16",  u"Выход",              u"", 11, 0, 0, 0, "application-exit", u"Выход"},

    // "Последние файлы"
    {"N173", u"<== Пусто ==>", u"1 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N174", u"<== Пусто ==>", u"2 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N175", u"<== Пусто ==>", u"3 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N176", u"<== Пусто ==>", u"4 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N177", u"<== Пусто ==>", u"5 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N178", u"<== Пусто ==>", u"6 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N179", u"<== Пусто ==>", u"7 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N180", u"<== Пусто ==>", u"8 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N181", u"<== Пусто ==>", u"9 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N182", u"<== Пусто ==>", u"10 ячейка", 0, 0, 0, 0, nullptr, nullptr},
    {"N184", u"Очистить",      u"Очистить список", 0, 0, 0, 0, "edit-clear", nullptr},
    {"N225", u"Проверить...",  u"Проверить последние файлы на работоспособность", 0, 0, 0, 0, nullptr, nullptr},

    // "Правка"
    {"N23",  u"Отменить",        u"", 12, 16474, 16474, 0, "edit-undo", u"Отменить"},
    {"N25",  u"Вырезать",        u"", 13, 16472, 16472, 0, "edit-cut", u"Вырезать"},
    {"CutToMenu",     u"Вырезать в...",   u"", 0, 0, 0, M, nullptr, nullptr},
    {"N26",  u"Копировать",      u"", 15, 16451, 16451, 0, "edit-copy", u"Копировать"},
    {"CopyToMenu",    u"Копировать в...", u"", 0, 0, 0, M, nullptr, nullptr},
    {"N27",  u"Вставить",        u"", 17, 16470, 16470, 0, "edit-paste", u"Вставить"},
    {"PasteFromMenu", u"Вставить из...",  u"", 0, 0, 0, M, nullptr, nullptr},
    {"N28",  u"Удалить",         u"", 18, 0, 0, 0, "edit-delete", u"Удалить"},
    {"MoreActionsMenu", u"Другие действия", u"", 0, 0, 0, M, nullptr, nullptr},
    {"N60",  u"Первый поиск",    u"", 20, 0, 0, 0, "edit-find", u"Первый поиск"},
    {"N61",  u"Найти...",        u"", 21, 16454, 16454, 0, "edit-find", u"Найти"},
    {"N62",  u"Найти далее...",  u"", 22, 114, 114, 0, "go-down", u"Найти далее"},
    {"N63",  u"Заменить...",     u"", 23, 16456, 16456, 0, "edit-find-replace", u"Заменить"},
    {"N30",  u"Выделить всё",    u"", 24, 16449, 16449, 0, "edit-select-all", u"Выделить всё"},
    {"TextMenu",      u"Текст",      u"", 0, 0, 0, M, nullptr, nullptr},
    {"EncodingsMenu", u"Кодировки",  u"", 0, 0, 0, M, nullptr, nullptr},
    {"AutotextMenu",  u"Автотекст",  u"", 0, 0, 0, M, nullptr, nullptr},
    {"TemplatesMenu", u"Шаблоны",    u"", 0, 0, 0, M, nullptr, nullptr},
    {"InsertMenu",    u"Вставка",    u"", 0, 0, 0, M, "insert-text", nullptr},

    // "Вырезать в...", "Копировать в...", "Вставить из..."
    {"N134", u"Ячейку №1", u"", 51, 0, 0, 0, nullptr, u"Вырезать в №1"},
    {"N210", u"Ячейку №2", u"", 52, 0, 0, 0, nullptr, u"Вырезать в №2"},
    {"N310", u"Ячейку №3", u"", 53, 0, 0, 0, nullptr, u"Вырезать в №3"},
    {"N410", u"Ячейку №4", u"", 54, 0, 0, 0, nullptr, u"Вырезать в №4"},
    {"N510", u"Ячейку №5", u"", 55, 0, 0, 0, nullptr, u"Вырезать в №5"},
    {"N610", u"Ячейку №6", u"", 56, 0, 0, 0, nullptr, u"Вырезать в №6"},
    {"N710", u"Ячейку №7", u"", 57, 0, 0, 0, nullptr, u"Вырезать в №7"},
    {"N135", u"Ячейку №1", u"", 58, 0, 0, 0, nullptr, u"Копировать в №1"},
    {"N211", u"Ячейку №2", u"", 59, 0, 0, 0, nullptr, u"Копировать в №2"},
    {"N311", u"Ячейку №3", u"", 60, 0, 0, 0, nullptr, u"Копировать в №3"},
    {"N411", u"Ячейку №4", u"", 61, 0, 0, 0, nullptr, u"Копировать в №4"},
    {"N511", u"Ячейку №5", u"", 62, 0, 0, 0, nullptr, u"Копировать в №5"},
    {"N611", u"Ячейку №6", u"", 63, 0, 0, 0, nullptr, u"Копировать в №6"},
    {"N711", u"Ячейку №7", u"", 64, 0, 0, 0, nullptr, u"Копировать в №7"},
    {"N136", u"Ячейки №1", u"", 65, 0, 0, 0, nullptr, u"Вставить из №1"},
    {"N212", u"Ячейки №2", u"", 66, 0, 0, 0, nullptr, u"Вставить из №2"},
    {"N312", u"Ячейки №3", u"", 67, 0, 0, 0, nullptr, u"Вставить из №3"},
    {"N412", u"Ячейки №4", u"", 68, 0, 0, 0, nullptr, u"Вставить из №4"},
    {"N512", u"Ячейки №5", u"", 69, 0, 0, 0, nullptr, u"Вставить из №5"},
    {"N612", u"Ячейки №6", u"", 70, 0, 0, 0, nullptr, u"Вставить из №6"},
    {"N712", u"Ячейки №7", u"", 71, 0, 0, 0, nullptr, u"Вставить из №7"},

    // "Другие действия"
    {"N44",  u"Вырезать всё",          u"", 14, 49240, 49240, 0, nullptr, u"Вырезать всё"},
    {"N45",  u"Копировать всё",        u"", 16, 49219, 49219, 0, nullptr, u"Копировать всё"},
    {"N46",  u"Очистить",              u"", 19, 16430, 16430, 0, "edit-clear", u"Очистить"},
    {"N164", u"Вставить в новый файл", u"", 80, 0, 0, 0, nullptr, u"Вставить в новый файл"},
    {"N240", u"Вверх",         u"Переместить курсор в начало документа с прокруткой страниц", 106, 0, 0, 0, "go-top", u"Вверх"},
    {"N239", u"Инвертировать", u"Инвертировать положение курсора с прокруткой страниц", 107, 0, 0, 0, nullptr, u"Инвертировать"},
    {"N238", u"Вниз",          u"Переместить курсор в конец документа с прокруткой страниц", 105, 0, 16452, 0, "go-bottom", u"Вниз"},

    // "Текст"
    {"N149", u"ЗАГЛАВНЫМИ", u"Преобразовать выделенный фрагмент текста в верхний регистр", 73, 0, 0, 0, nullptr, u"ЗАГЛАВНЫМИ"},
    {"N150", u"строчными",  u"Преобразовать выделенный фрагмент текста в нижний регистр", 74, 0, 0, 0, nullptr, u"строчными"},
    {"InvertCase", u"Инвертировать", u"", 104, 0, 0, 0, nullptr, u"Инвертировать"},
    {"N159", u"Простой",         u"Сделать текст не отформатированным (для некоторых видов документов)", 77, 0, 0, R, nullptr, u"Простой текст"},
    {"N160", u"Форматированный", u"Сделать текст отформатированным", 78, 0, 0, R, nullptr, u"Форматированный текст"},

    // "Кодировки"
    {"ANSIOem1",  u"ANSI в Oem",   u"", 93, 0, 0, 0, nullptr, u"ANSI в Oem"},
    {"OemANSI1",  u"Oem в ANSI",   u"", 94, 0, 0, 0, nullptr, u"Oem в ANSI"},
    {"ANSIUTF81", u"ANSI в UTF-8", u"", 101, 0, 0, 0, nullptr, u"ANSI в UTF-8"},
    {"UTF8ANSI1", u"UTF-8 в ANSI", u"", 102, 0, 0, 0, nullptr, u"UTF-8 в ANSI"},

    // "Автотекст" and its submenus
    {"AttentionMenu",  u"Внимание",         u"", 0, 0, 0, M, nullptr, nullptr},
    {"FooterMenu",     u"Колонтитул",       u"", 0, 0, 0, M, nullptr, nullptr},
    {"GreetingMenu",   u"Приветствие",      u"", 0, 0, 0, M, nullptr, nullptr},
    {"FarewellMenu",   u"Прощание",         u"", 0, 0, 0, M, nullptr, nullptr},
    {"ReferenceMenu",  u"Строка ссылки",    u"", 0, 0, 0, M, nullptr, nullptr},
    {"SubjectMenu",    u"Тема",             u"", 0, 0, 0, M, nullptr, nullptr},
    {"NotesMenu",      u"Указания",         u"", 0, 0, 0, M, nullptr, nullptr},
    {"UserTextsMenu",  u"Пользовательские", u"", 0, 0, 0, M, nullptr, nullptr},
    {"N73",      u"Внимание:",                u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N103",     u"Имя файла",                u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N129",     u"Пользователь",             u"", 0, 0, 0, 0, nullptr, nullptr},
    {"OC1",      u"OC",                       u"", 0, 0, 0, 0, nullptr, nullptr},
    {"Ujcgjlf1", u"Господа,",                 u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N127",     u"Господин",                 u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N74",      u"Дорогие",                  u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N104",     u"Дорогой",                  u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N105",     u"Дорогая",                  u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N75",      u"Получателю сего,",         u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N76",      u"Уважаемые господа,",       u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N77",      u"Привет,",                  u"", 0, 0, 0, 0, nullptr, nullptr},
    {"Hello1",   u"Hello",                    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"Hi1",      u"Hi",                       u"", 0, 0, 0, 0, nullptr, nullptr},
    {"Dear1",    u"Dear",                     u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N78",      u"Берегите себя,",           u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N79",      u"Большое спасибо",          u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N80",      u"Спасибо за помощь,",       u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N81",      u"Спасибо,",                 u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N82",      u"Ваш покорный слуга,",      u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N83",      u"До свидания,",             u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N84",      u"Заранее благодарю,",       u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N85",      u"Искренне Ваш,",            u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N86",      u"Мои наилучшие пожелания,", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N87",      u"Пиши,",                    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N88",      u"С уважением,",             u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N89",      u"Твой навеки,",             u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N90",      u"Целую,",                   u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N91",      u"В ответ на:",              u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N92",      u"НА:",                      u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N93",      u"Ответ:",                   u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N94",      u"Тема:",                    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N95",      u"АВИАПОЧТОЙ",               u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N96",      u"ЗАКАЗНОЕ",                 u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N97",      u"КУРЬЕРОМ",                 u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N98",      u"ЛИЧНОЕ",                   u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N99",      u"ПО ФАКСУ",                 u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N100",     u"СЛУЖЕБНОЕ",                u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N101",     u"СРОЧНОЙ АВИАПОЧТОЙ",       u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N102",     u"ЦЕННОЕ",                   u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N145",     u"Создайте в настройках",    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N146",     u"Создайте в настройках",    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N147",     u"Создайте в настройках",    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N151",     u"Создайте в настройках",    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N152",     u"Создайте в настройках",    u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N153",     u"Создайте в настройках",    u"", 0, 0, 0, 0, nullptr, nullptr},

    // "Шаблоны"
    {"HTML2",          u"HTML Document",  u"", 0, 0, 0, 0, nullptr, nullptr},
    {"WMLDocument1",   u"WML Document",   u"", 0, 0, 0, 0, nullptr, nullptr},
    {"XHTMLDocument1", u"XHTML Document", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"XSLStylesheet1", u"XSL Stylesheet", u"", 0, 0, 0, 0, nullptr, nullptr},

    // "Вставка"
    {"N107", u"Выбрать...",   u"", 25, 0, 0, 0, "insert-text", u"Вставка (выбрать)"},
    {"N32",  u"Время и дата", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N33",  u"Дата и время", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N34",  u"Дата",         u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N35",  u"Время",        u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N53",  u"Год",          u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N106", u"Месяц",        u"", 0, 0, 0, 0, nullptr, nullptr},

    // "Формат"
    {"N116", u"Полужирный",        u"", 26, 16450, 16450, C, "format-text-bold", u"Полужирный"},
    {"N117", u"Курсив",            u"", 27, 16457, 16457, C, "format-text-italic", u"Курсив"},
    {"N119", u"Подчёркнутый",      u"", 28, 16469, 16469, C, "format-text-underline", u"Подчёркнутый"},
    {"N118", u"Зачёркнутый",       u"", 29, 0, 0, C, "format-text-strikethrough", u"Зачёркнутый"},
    {"N121", u"Список",            u"", 30, 0, 0, C, nullptr, u"Список"},
    {"N122", u"По левому краю",    u"", 31, 0, 0, C, "format-justify-left", u"По левому краю"},
    {"N123", u"По центру",         u"", 32, 0, 0, C, "format-justify-center", u"По центру"},
    {"N124", u"По правому краю",   u"", 33, 0, 0, C, "format-justify-right", u"По правому краю"},
    {"N21",  u"Шрифт...",          u"", 34, 0, 0, 0, "preferences-desktop-font", u"Шрифт"},
    {"N52",  u"Цвет шрифта",       u"", 36, 0, 0, 0, "preferences-desktop-theme", u"Цвет шрифта"},
    {"N22",  u"Цвет фона",         u"", 35, 0, 0, 0, "preferences-desktop-wallpaper", u"Цвет фона"},
    {"N111", u"Абзац",             u"Настроить отступы: первой строки (красной), слева и справа", 37, 0, 0, 0, "format-indent-more", u"Абзац"},
    {"N20",  u"Перенос по словам", u"", 38, 0, 0, C, nullptr, u"Перенос по словам"},

    // "Вид"
    {"N228", u"Панель инструментов", u"", 0, 0, 0, M, "preferences-other", nullptr},
    {"N229", u"Вся панель...", u"", 96, 0, 0, C, nullptr, u"Вся панель"},
    {"N231", u"Панель \"Файл\"", u"", 97, 0, 0, C, nullptr, u"Панель \"Файл\""},
    {"N232", u"Панель \"Правка\"", u"", 98, 0, 0, C, nullptr, u"Панель \"Правка\""},
    {"N233", u"Панель \"Формат\"", u"", 99, 0, 0, C, nullptr, u"Панель \"Формат\""},
    {"N234", u"Панель \"Вид, Утилиты, Справка\"", u"", 100, 0, 0, C, nullptr, u"Панель \"Вид, Утилиты, Справка\""},
    {"N19",  u"Строка подсказок", u"", 39, 0, 0, C, nullptr, u"Строка подсказок"},
    {"N226", u"Строка состояния", u"", 95, 0, 0, C, nullptr, u"Строка состояния"},
    {"N51",  u"Поверх окон",      u"", 40, 0, 0, C, nullptr, u"Поверх окон"},
    {"N204", u"Закрыть все окна", u"", 87, 0, 0, 0, "window-close", u"Закрыть все окна"},
    {"N57",  u"По умолчанию",     u"", 41, 0, 0, 0, "edit-clear-all", u"По умолчанию"},
    {"N163", u"Обновить", u"Обновить внешний вид программы с восстановлением некоторых предыдущих настроек", 79, 0, 0, 0, "view-refresh", u"Обновить"},
    {"N206", u"Программа",        u"", 0, 0, 0, M, "preferences-system-windows", nullptr},
    {"N207", u"Развернуть",       u"", 89, 0, 0, 0, "view-fullscreen", u"Развернуть"},
    {"N208", u"Восстановить",     u"", 90, 0, 0, 0, "view-restore", u"Восстановить"},
    {"N209", u"Свернуть",         u"", 91, 0, 0, 0, nullptr, u"Свернуть"},
    {"N216", u"Выход",            u"", 0, 0, 0, 0, "application-exit", nullptr},
    {"N187", u"Плавающее окошко", u"", 82, 0, 0, H, nullptr, u"Плавающее окошко"},
    {"N48",  u"Настройка...",     u"", 42, 0, 0, 0, "preferences-system", u"Настройка"},

    // "Утилиты"
    {"N133", u"Внутренний буфер обмена", u"", 50, 0, 0, 0, "edit-paste", u"Внутренний буфер обмена"},
    {"N126", u"Виртуальная клавиатура",  u"Вызвать встроенную виртуальную клавиатуру", 43, 0, 0, 0, "input-keyboard", u"Виртуальная клавиатура"},
    {"N189", u"Буфер обмена",            u"", 84, 0, 0, 0, "edit-copy", u"Буфер обмена"},
    {"N203", u"Калькулятор",             u"Вызвать встроенный калькулятор", 86, 0, 0, 0, "accessories-calculator", u"Калькулятор"},
    {"N220", u"Редактор стилей меню", u"Встроенный редактор стилей меню для программы", 92, 0, 0, 0, "preferences-desktop", u"Редактор стилей меню"},
    {"N235", u"Транслитератор",          u"", 103, 0, 0, 0, "accessories-dictionary", u"Транслитератор"},

    // "HTML", hidden
    {"HtmlEdit",     u"Редактирование", u"Перейти в режим редактирования HTML-документа", 0, 0, 0, 0, nullptr, nullptr},
    {"HtmlView",     u"Просмотр",       u"Перейти в режим просмотра HTML-документа", 0, 0, 0, 0, nullptr, nullptr},
    {"HtmlMenuStd",  u"Стандартная",    u"", 0, 0, 0, R, nullptr, nullptr},
    {"HtmlMenuOwn",  u"Своя",           u"", 0, 0, 0, R, nullptr, nullptr},

    // "Справка"
    {"N59",  u"Справка",            u"", 44, 112, 112, 0, "help-contents", u"Справка"},
    {"N17",  u"О программе...",     u"", 45, 113, 113, 0, "help-about", u"О программе"},
    {"N128", u"О системе...",       u"", 49, 0, 0, 0, "computer", u"О системе"},
    {"N197", u"Подсказка дня...",   u"", 85, 0, 0, 0, "help-faq", u"Подсказка дня"},
    {"N114", u"История версий",     u"", 46, 0, 0, 0, nullptr, u"История версий"},
    {"N113", u"Лицензия",           u"", 47, 0, 0, 0, nullptr, u"Лицензия"},
    {"N188", u"Редактор логов",     u"", 83, 0, 0, 0, "text-x-generic", u"Редактор логов"},
    {"MailToAuthor", u"Отправить письмо...", u"Отправить письмо автору на E-mail", 48, 16460, 16460, 0, "mail-message-new", u"Написать письмо"},
    {"N157", u"Перейти на сайт...", u"", 76, 0, 0, 0, "web-browser", u"Перейти на сайт"},
    {"N219", u"Обновление...",      u"", 88, 0, 0, H, "system-software-update", u"Обновление"},

    // The editor's context menu
    {"PopupMenu1", u"", u"", 0, 0, 0, M, nullptr, nullptr},
    {"N36",  u"Отменить",     u"", 0, 0, 0, 0, "edit-undo", nullptr},
    {"N38",  u"Вырезать",     u"", 0, 0, 0, 0, "edit-cut", nullptr},
    {"CutToPopup",     u"Вырезать в...",   u"", 0, 0, 0, M, nullptr, nullptr},
    {"N39",  u"Копировать",   u"", 0, 0, 0, 0, "edit-copy", nullptr},
    {"CopyToPopup",    u"Копировать в...", u"", 0, 0, 0, M, nullptr, nullptr},
    {"N40",  u"Вставить",     u"", 0, 0, 0, 0, "edit-paste", nullptr},
    {"PasteFromPopup", u"Вставить из...",  u"", 0, 0, 0, M, nullptr, nullptr},
    {"N41",  u"Удалить",      u"", 0, 0, 0, 0, "edit-delete", nullptr},
    {"N43",  u"Выделить всё", u"", 0, 0, 0, 0, "edit-select-all", nullptr},
    {"N156", u"Сохранить в файл", u"", 0, 0, 0, 0, "document-save-as", nullptr},
    {"N140", u"Ячейку №1", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N213", u"Ячейку №2", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N313", u"Ячейку №3", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N413", u"Ячейку №4", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N513", u"Ячейку №5", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N613", u"Ячейку №6", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N713", u"Ячейку №7", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N141", u"Ячейку №1", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N214", u"Ячейку №2", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N314", u"Ячейку №3", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N414", u"Ячейку №4", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N514", u"Ячейку №5", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N614", u"Ячейку №6", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N714", u"Ячейку №7", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N142", u"Ячейки №1", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N215", u"Ячейки №2", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N315", u"Ячейки №3", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N415", u"Ячейки №4", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N515", u"Ячейки №5", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N615", u"Ячейки №6", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N715", u"Ячейки №7", u"", 0, 0, 0, 0, nullptr, nullptr},
    {"N165", u"Дополнительно", u"Пользовательские пункты меню", 0, 0, 0, M, nullptr, nullptr},
    {"N166", u"Настроить...", u"Настроить первую ячейку...", 0, 0, 0, 0, nullptr, nullptr},
    {"N167", u"Настроить...", u"Настроить вторую ячейку...", 0, 0, 0, 0, nullptr, nullptr},
    {"N168", u"Настроить...", u"Настроить третью ячейку...", 0, 0, 0, 0, nullptr, nullptr},
    {"N169", u"Настроить...", u"Настроить четвёртую ячейку...", 0, 0, 0, 0, nullptr, nullptr},
    {"N170", u"Настроить...", u"Настроить пятую ячейку...", 0, 0, 0, 0, nullptr, nullptr},

    // The tray menu
    {"PopupMenu2", u"", u"", 0, 0, 0, M, nullptr, nullptr},
    {"N190", u"Скрыть",       u"Скрыть программу", 0, 0, 0, 0, nullptr, nullptr},
    {"N196", u"Показать",     u"Показать программу", 0, 0, 0, 0, nullptr, nullptr},
    {"N192", u"О программе",  u"", 0, 0, 0, 0, "help-about", nullptr},
    {"N193", u"Справка",      u"", 0, 0, 0, 0, "help-contents", nullptr},
    {"N218", u"Настройка...", u"", 0, 0, 0, 0, "preferences-system", nullptr},
    {"N195", u"Выход",        u"", 0, 0, 0, 0, "application-exit", nullptr},
};
// clang-format on

const QHash<QString, const Row *> &index()
{
    // The hash is built once, on the first call, by an immediately invoked lambda. C++ guarantees
    // that a function-local static is initialised exactly once, even if first calls race. Later
    // calls therefore only return the hash that already exists.
    static const QHash<QString, const Row *> byId = [] {
        // Keys are QString so that comparison is by text rather than by the address of a char
        // literal. An id reaching find() as UTF-16 or as Latin-1 then matches the same entry.
        QHash<QString, const Row *> map;
        // Each row is keyed by its Latin-1 id. QHash::insert replaces an existing key, so if two
        // rows shared an id, find() would return the later one; the registry's constructor asserts
        // that ids are distinct, though only in builds where Q_ASSERT is active. The stored
        // pointers address elements of kRows, which has static storage duration, so they stay
        // valid for the whole run.
        for (const Row &row : kRows)
            map.insert(QLatin1String(row.id), &row);
        // The local map is returned into the static initialiser, so the map built here is the one
        // every later call reads.
        return map;
    }();
    // A const reference is returned, so every caller shares the single map without copying it.
    // Nothing writes to the map after the lambda fills it.
    return byId;
}

} // namespace

// Returns all rows in the order they are declared, which is the order in which the registry
// creates its actions. The span is a view over kRows itself, so it never allocates. Its elements
// are the same objects whose addresses find() and hotRow() return, so comparing pointers from
// these three functions is meaningful.
std::span<const Row> rows()
{
    // The built-in array converts implicitly to std::span<const Row>, taking its length from the
    // array. Adding or removing a row therefore needs no count kept anywhere else.
    return kRows;
}

// Looks up a row by id through the hash built in index(). The match is exact and case-sensitive:
// "filemenu" does not find the "FileMenu" row.
const Row *find(QAnyStringView id)
{
    // toString() makes a QString from whatever encoding the view holds, so callers passing a char
    // literal or a QString reach the same key. QHash::value returns a default-constructed pointer,
    // nullptr, for an absent key, which is what the header promises for unknown ids. The
    // registry's menu() relies on this to skip layout entries that name no row.
    return index().value(id.toString());
}

// Maps a [Hot] slot number to its command. Rows with hot 0 are never entered, so they cannot be
// found this way. A number in range that no row claims also comes back as nullptr.
const Row *hotRow(int number)
{
    // The array is built once, on the first call, under the same one-time initialisation rule as
    // index(). A fixed array is enough because the numbers are small integers bounded by HotCount,
    // so a slot is found by plain indexing with no hashing.
    static const auto byNumber = [] {
        // The {} initialiser value-initialises the array, so each of its HotCount slots starts as
        // nullptr before any row is placed. Any slot that no row fills stays null.
        std::array<const Row *, HotCount> table{};
        // Rows are visited in declaration order. If two rows carried the same hot number, the
        // later row would overwrite the earlier one's slot.
        for (const Row &row : kRows) {
            // This bounds check keeps hot 0, and any value above HotCount, out of the array
            // instead of writing past its end. Number n goes to index n − 1. For example,
            // "Создать" with hot 1 lands in slot 0, and the row with hot 107 ("Инвертировать"
            // under "Другие действия") lands in slot 106, the last one.
            if (row.hot >= 1 && row.hot <= HotCount)
                table[row.hot - 1] = &row;
        }
        // The lambda returns the filled array by value into the static. The array is just HotCount
        // pointers, so this happens once and costs nothing on later calls.
        return table;
    }();
    // The same 1..HotCount check guards the read, so 0, negative numbers and numbers above
    // HotCount yield nullptr without indexing. For example, hotRow(75) reads slot 74 and returns
    // the "Сохранить в файл" row (N154), while hotRow(108) returns nullptr.
    return number >= 1 && number <= HotCount ? byNumber[number - 1] : nullptr;
}

} // namespace CommandTable
