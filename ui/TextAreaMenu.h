#pragma once

class Clipboard;
class QMenu;
class QPlainTextEdit;

// The context menu of a plain-text area: "Отменить", "Вырезать",
// "Копировать", "Вставить", "Удалить" (the selection), "Выделить всё", each
// acting on that area. Cut, copy and paste go through the program's clipboard.
QMenu *attachTextAreaMenu(QPlainTextEdit *area, Clipboard &clipboard);
